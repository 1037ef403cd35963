#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

// Keeps the label on its object showing the text of `key` in the player's
// language, filled with `formats` as {0}, {1}, ... when there are any.
class LanguageText : public eng::Component {
 public:
  std::string key;
  std::vector<std::string> formats;

  void awake() override;
  void onEnable() override;
  void onDestroy() override;
  void SetTextLanguage();

 private:
  eng::Handle<eng::Text> text;
  bool subscribed = false;
};
