#pragma once
#include "engine/core/Object.h"
#include "foundation/popups/BoardSettings.h"

namespace eng {
class Text;
class World;
}  // namespace eng

// The menu's settings popup, also opened from the start screen: the sound
// and music sliders, the graphics level (low, medium, high; saved as the
// player moves it), the language button that opens the language picker, the
// version line and a back button. Its texts follow a language change at once.
class PopupSettingsMenu : public BoardSettingGraphic {
 public:
  static constexpr const char* kTemplateName = "PopupSettingsMenu";
  static constexpr int kGraphicLevels = 3;  // 0 low .. 2 high

  eng::Handle<eng::Slider> graphicSlider;
  eng::Handle<eng::Text> graphicText;  // the level's name beside the slider

  void LoadData() override;
  void OnShowComplete() override;
  // Also points the menu's hint at the settings button.
  void OnHideComplete() override;
  void onDestroy() override;
  // Bound to the back button.
  void Back();
  // Bound to the language button: the language picker over this popup.
  void OpenLanguage();
  // Bound to the graphics slider: keeps and saves the level.
  void GraphicValueChanged(float value);

  // Leaderboard, privacy page, social page, gift code and profile: there is
  // nothing behind them, so the popup has no buttons for them.
  void OpenLeaderBoard() {}
  void OpenPrivacy() {}
  void OpenFacebook() {}
  void OpenGiftCode() {}
  void OpenProfile() {}

  // Adds the popup's templates (this one, the start screen's and the
  // picker's) to `world` and lists them for the popup manager.
  static void Register(eng::World& world);

 protected:
  void RefreshLanguage();
  void Listen();
  void StopListening();
  // The start screen's variant keeps following the language while hidden.
  bool listenWhileHidden_ = false;

 private:
  bool listening_ = false;
};

// The start screen's settings popup: sets up its version line and language
// name as soon as it starts and follows language changes for as long as it
// lives.
class SettingsMenuStart : public PopupSettingsMenu {
 public:
  static constexpr const char* kTemplateName = "SettingsMenuStart";
  void start() override;
};
