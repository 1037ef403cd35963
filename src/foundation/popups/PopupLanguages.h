#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"
#include "foundation/ui/ImageComponents.h"

// The language picker: one ButtonLanguage per language of the tables.
class PopupLanguages : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupLanguages";

  void LoadData() override {}
  // Bound to the back button.
  void Back() { HidePopup(); }
};

// One language of the picker: its name written in that language, and the
// selected picture while it is the player's language. Pressing it switches
// the game's language, which every visible text follows at once.
class ButtonLanguage : public eng::Component {
 public:
  static constexpr int kNormal = 0, kSelected = 1;

  eng::Handle<eng::Text> title;
  eng::Handle<ImageUI> image;
  std::string language;  // a column title of the language tables

  void start() override;
  void onDestroy() override;
  void Setup();
  // Bound to the button.
  void Select();

 private:
  bool subscribed_ = false;
};
