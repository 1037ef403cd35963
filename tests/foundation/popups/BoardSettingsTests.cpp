/*
 * Checks that a settings board fills its sliders and version line from saved state at each show,
 * and that moving a slider writes the volume back. The board is a small one built here, with
 * slider ranges of 0 to 10, so that a volume of 0 to 1 has to be scaled both ways. It is
 * registered with the popup system like any other popup, and the same board object is shown twice
 * to prove that it refreshes.
 */
#include "foundation/popups/BoardSettings.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/AppServices.h"
#include "foundation/AudioManager.h"
#include "foundation/SoundComponents.h"
#include "foundation/popups/PopupFixture.h"
#include "foundation/popups/PopupLayout.h"

namespace {

// A board with sliders of range 0..10, as a pause board may have them.
struct PauseBoard : BoardSettingGraphic {};

// Builds the board's object tree and fills the fields that BoardSettingGraphic works through. The
// catcher components sit on the slider objects themselves. The range has to stay 0 to 10, since
// the expected values below are ten times the volumes.
void buildPauseBoard(eng::SceneObject& o) {
  PauseBoard& board = popup_layout::root<PauseBoard>(o, "popup_panel_settings", {900, 640});
  eng::Transform& panel = popup_layout::panelOf(o);
  eng::Slider& sound = popup_layout::slider(panel, "SliderSound", {0, 100}, {400, 28});
  eng::Slider& music = popup_layout::slider(panel, "SliderMusic", {0, 0}, {400, 28});
  sound.setRange(0, 10);
  music.setRange(0, 10);
  sound.gameObject().addComponent<SoundVolumeCatcher>();
  music.gameObject().addComponent<MusicVolumeCatcher>();
  board.soundSlider = sound;
  board.musicSlider = music;
  board.verText = popup_layout::label(panel, "Version", {0, -100}, {800, 60}, 34);
}

class BoardSettingsTest : public PopupScene {
 protected:
  // The base fixture has already loaded the menu scene by now. The template name and the
  // registered name must match for the manager to find the board.
  BoardSettingsTest() {
    useTables({{"texts", "KEY\tEnglish\tFrench\nfeedback\tFeedback\tAvis\nversion\tVersion\tVersion\n"}});
    world.templates().add(eng::Template("PauseBoard", &buildPauseBoard, false));
    PopupHolder::Register<PauseBoard>("PauseBoard");
  }
};

TEST_F(BoardSettingsTest, EachShowSetsTheSlidersFromTheSavedVolumesAndTheVersionLine) {
  AudioManager::SetVolumeMusic(0.3f);  // changed elsewhere, in the battle say
  PauseBoard* board = manager().ShowImmediately<PauseBoard>();
  ASSERT_NE(board, nullptr);
  EXPECT_FLOAT_EQ(board->musicSlider->value(), 3);  // on the slider's own scale
  // No sound volume was set here, so the slider stands at the top of its range for full volume.
  EXPECT_FLOAT_EQ(board->soundSlider->value(), 10);
  // Setting a slider from code could fire its change handler and save a rounded volume; the saved
  // value must come through unchanged.
  EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.3f);  // showing writes nothing new
  EXPECT_EQ(board->verText->text(), "Feedback-Version: " + eng::app::version());

  // Moving the slider saves at once: 5 on a range of 10 becomes 0.5.
  board->musicSlider->setValue(5);
  EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.5f);
  run(0.3);
  board->HidePopup();
  run(0.3);
  // Language and sound volume both change while the board is hidden, so the second show has to
  // read them afresh.
  language::LanguageManager::language("French");
  AudioManager::SetVolumeSound(0.2f);
  manager().ShowImmediately<PauseBoard>();
  EXPECT_FLOAT_EQ(board->soundSlider->value(), 2);
  // The 0.5 saved through the slider during the first show comes back as 5.
  EXPECT_FLOAT_EQ(board->musicSlider->value(), 5);
  EXPECT_EQ(board->verText->text(), "Avis-Version: " + eng::app::version());
}

// Fractions are cut towards zero, so 2.9 gives 2 and -1.5 gives -1. Converting a float that
// doesn't fit in an int32_t is undefined in C++, so infinities, NaN and 3e9 (above 2147483647)
// must all end as the lowest int32_t.
TEST_F(BoardSettingsTest, GraphicsSliderKeepsTheWholePartAndNeverOverflows) {
  PauseBoard* board = manager().InstantiatePopup<PauseBoard>();
  ASSERT_NE(board, nullptr);
  constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
  struct Case {
    float value;
    int32_t stored;
  };
  for (Case c : {Case{2.9f, 2}, Case{-1.5f, -1}, Case{0, 0}, Case{std::numeric_limits<float>::infinity(), lowest},
                 Case{-std::numeric_limits<float>::infinity(), lowest},
                 Case{std::numeric_limits<float>::quiet_NaN(), lowest}, Case{3e9f, lowest}}) {
    board->SliderGraphicValueChanged(c.value);
    EXPECT_EQ(board->graphic, c.stored) << c.value;
  }
}

}  // namespace
