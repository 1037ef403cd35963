#pragma once
#include <string>

#include "engine/core/Object.h"
#include "foundation/Popup.h"

namespace eng {
class Text;
class World;
}  // namespace eng

// The menu's settings popup, also opened from the start screen: for now the
// version line, the language name and a back button.
class PopupSettingsMenu : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupSettingsMenu";

  eng::Handle<eng::Text> verText;
  eng::Handle<eng::Text> language;

  // "feedback-version: <application version>", each word in the player's language.
  static std::string VersionLine();

  void LoadData() override;
  void OnShowComplete() override;
  void OnHideComplete() override;
  void onDestroy() override;
  // Bound to the back button.
  void Back();

  // Adds the popup's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);

 private:
  void RefreshLanguage();
  bool listening_ = false;
};
