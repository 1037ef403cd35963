#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

// Base of the settings popups (the battle's pause board, the menu's
// settings): each show sets the two sliders to the saved volumes. The
// sliders write the volumes themselves (their volume catchers), so the board
// needs no confirm button. Boards add their own set-up in awake, start and
// onEnable.
class BoardSettingsBase : public Popup {
 public:
  eng::Handle<eng::Slider> soundSlider;
  eng::Handle<eng::Slider> musicSlider;

  void LoadData() override;
  // Bound to the "more games" button: nothing to show yet.
  void MoreGame() {}
};

// The settings base with the version line and the graphics slider.
class BoardSettingGraphic : public BoardSettingsBase {
 public:
  eng::Handle<eng::Text> verText;
  eng::Handle<eng::Text> language;  // the language name, kept by the menu's popup
  int32_t graphic = 0;

  // "feedback-version: <application version>", each word in the player's language.
  static std::string VersionLine();

  void LoadData() override;
  // Bound to the graphics slider: its whole part; a value that is not a
  // finite number in the integer range stores the smallest integer.
  void SliderGraphicValueChanged(float value);
};
