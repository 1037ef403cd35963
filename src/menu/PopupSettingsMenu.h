#pragma once
#include <string>

#include "engine/core/Object.h"
#include "foundation/popups/BoardSettings.h"

namespace eng {
class Text;
class World;
}  // namespace eng

// The menu's settings popup, also opened from the start screen: the sound
// and music sliders, the language button that opens the language picker,
// the version line and a back button. Its texts follow a language change at
// once.
class PopupSettingsMenu : public BoardSettingGraphic {
 public:
  static constexpr const char* kTemplateName = "PopupSettingsMenu";

  void LoadData() override;
  void OnShowComplete() override;
  // Also points the menu's hint at the settings button.
  void OnHideComplete() override;
  void onDestroy() override;
  // Bound to the back button.
  void Back();
  // Bound to the language button: the language picker over this popup.
  void OpenLanguage();

  // Adds the popup's template (and the picker's) to `world` and lists them
  // for the popup manager.
  static void Register(eng::World& world);

 private:
  void RefreshLanguage();
  bool listening_ = false;
};
