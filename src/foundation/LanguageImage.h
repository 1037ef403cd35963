#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

// One picture per language (a banner with words in it).
struct ImageLanguage {
  std::string language;
  std::string Sprite;  // the sprite's name in the sprite library
};

struct ImageLanguageData {
  std::vector<ImageLanguage> ImageLanguages;
};

// Shows on its image the picture of the player's language, the first entry's
// when that language has none.
class LanguageImage : public eng::Component {
 public:
  eng::Handle<eng::Image> langguageImg;
  std::shared_ptr<const ImageLanguageData> languageData;

  void start() override;
  void onDestroy() override;
  void SetImageLanguage();
  int GetIndexLanguage() const;
};
