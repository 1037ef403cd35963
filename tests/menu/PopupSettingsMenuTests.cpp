/*
 * Drives the settings popup and its start-screen variant, then checks their labels and the values
 * they store. Each test boots a world on the fixture's data folder, shows a popup through the
 * popup manager and lets frames run before it goes on. Booting twice within a test drops the world
 * and the store and opens the same folder again, which is how a restart is played. The warnings
 * gathered by the fixture are checked last: none are expected, except where an unknown level was
 * saved.
 */
#include "menu/PopupSettingsMenu.h"

#include <gtest/gtest.h>

#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "foundation/popups/PopupLanguages.h"
#include "menu/MenuPopupFixture.h"

namespace {

using SettingsMenuTest = MenuPopupTest;

TEST_F(SettingsMenuTest, VolumesMovedOnTheSlidersAreSavedAndShownAfterARestart) {
  boot();
  PopupSettingsMenu& first = openSettings();
  // The saved defaults: sound 1, music 0.75.
  EXPECT_FLOAT_EQ(first.soundSlider->value(), 1);
  EXPECT_FLOAT_EQ(first.musicSlider->value(), 0.75f);
  EXPECT_EQ(textOf(*first.musicSlider, "Value"), "75%");

  // The sliders run linearly from 0 to 1, so a tap a quarter of the way across gives about 0.25,
  // shown as 25%.
  tap(*first.musicSlider, 0.25f);
  tap(*first.soundSlider, 0.6f);
  EXPECT_NEAR(AudioManager::VolumeMusic(), 0.25f, 0.01f);
  EXPECT_NEAR(AudioManager::VolumeSound(), 0.6f, 0.01f);
  EXPECT_EQ(textOf(*first.musicSlider, "Value"), "25%");
  tap(named(first, "ButtonBack"));
  run(0.3);
  EXPECT_FALSE(first.gameObject().activeSelf());

  // This destroys the world that owns the popup, so `first` must not be used from here on.
  boot();  // the game starts again on the same data folder
  PopupSettingsMenu& again = openSettings();
  EXPECT_NEAR(again.musicSlider->value(), 0.25f, 0.01f);
  EXPECT_NEAR(again.soundSlider->value(), 0.6f, 0.01f);
  EXPECT_EQ(textOf(*again.soundSlider, "Value"), "60%");
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SettingsMenuTest, LanguageButtonOpensThePickerAndTheBoardSwitchesAtOnce) {
  boot();
  PopupSettingsMenu& settings = openSettings();
  EXPECT_EQ(textOf(settings, "Panel/Title"), "Settings");
  EXPECT_EQ(settings.language->text(), "English");
  EXPECT_EQ(settings.verText->text(), "Feedback-Version: " + eng::app::version());

  tap(named(settings, "ButtonLanguage"));
  PopupLanguages* picker = manager().InstantiatePopup<PopupLanguages>();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->gameObject().activeSelf());
  EXPECT_EQ(picker->transform().siblingIndex(), manager().transform().childCount() - 1);  // on top
  run(0.3);
  // The settings popup is not reopened after this tap, so its labels have to change in place.
  tap(named(*picker, "ButtonFrench"));

  // Everything on screen, the board below included, is French now.
  EXPECT_EQ(textOf(settings, "Panel/Title"), "Paramètres");
  EXPECT_EQ(textOf(settings, "Panel/SoundName"), "Sons");
  EXPECT_EQ(textOf(settings, "Panel/MusicName"), "Musique");
  EXPECT_EQ(settings.language->text(), "Français");
  EXPECT_EQ(settings.verText->text(), "Avis-Version: " + eng::app::version());
  EXPECT_EQ(textOf(settings, "Panel/ButtonBack"), "Retour");
  EXPECT_EQ(textOf(settings, "Panel/GraphicName"), "Graphismes");
  EXPECT_EQ(settings.graphicText->text(), "Élevé");
  EXPECT_EQ(textOf(*picker, "Panel/Title"), "Langue");

  tap(named(*picker, "ButtonBack"));
  run(0.3);
  EXPECT_FALSE(picker->gameObject().activeSelf());
  EXPECT_TRUE(settings.gameObject().activeSelf());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SettingsMenuTest, GraphicsSliderSavesTheLevelItIsMovedTo) {
  boot();
  PopupSettingsMenu& first = openSettings();
  // A fresh store: the high level.
  EXPECT_FLOAT_EQ(first.graphicSlider->value(), 2);
  EXPECT_EQ(first.graphicText->text(), "High");
  struct Case {
    float at;
    int level;
    const char* name;
  } cases[] = {{0.05f, 0, "Low"}, {0.5f, 1, "Medium"}, {0.97f, 2, "High"}, {0.45f, 1, "Medium"}};
  // The slider snaps to whole levels from 0 to 2: a tap at 0.45 falls near 0.9 and gives 1. The
  // last case leaves 1, so the restart below reads back something other than the default 2.
  for (const Case& c : cases) {
    tap(*first.graphicSlider, c.at);
    EXPECT_EQ(GameDatas::Graphic(), c.level) << c.at;
    EXPECT_FLOAT_EQ(first.graphicSlider->value(), static_cast<float>(c.level)) << c.at;
    EXPECT_EQ(first.graphicText->text(), c.name) << c.at;
  }
  boot();
  PopupSettingsMenu& again = openSettings();
  EXPECT_FLOAT_EQ(again.graphicSlider->value(), 1);
  EXPECT_EQ(again.graphicText->text(), "Medium");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SettingsMenuTest, AnUnknownSavedGraphicsLevelShowsHighAndIsLogged) {
  boot();
  // Stored before the popup opens, so the popup meets the unknown level while it sets itself up.
  GameDatas::Graphic(7);
  PopupSettingsMenu& settings = openSettings();
  EXPECT_FLOAT_EQ(settings.graphicSlider->value(), 2);
  EXPECT_EQ(settings.graphicText->text(), "High");
  // An ASSERT, so that a mismatch ends the test before front() could be called on an empty list.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("graphics level 7"), std::string::npos) << problems.front();
  EXPECT_EQ(GameDatas::Graphic(), 7) << "kept until the player moves the slider";
}

// The start screen's variant is ready as soon as it starts and keeps
// following the language while it is hidden.
TEST_F(SettingsMenuTest, StartScreenVariantSetsItselfUpAndFollowsTheLanguage) {
  boot();
  SettingsMenuStart* start = manager().ShowImmediately<SettingsMenuStart>();
  ASSERT_NE(start, nullptr);
  world->step();
  EXPECT_EQ(start->verText->text(), "Feedback-Version: " + eng::app::version());
  EXPECT_EQ(start->language->text(), "English");
  run(0.3);
  start->Back();
  run(0.3);
  EXPECT_FALSE(start->gameObject().activeSelf());
  // No frame runs between the switch and the checks, so the labels have to change within this
  // call.
  language::LanguageManager::language("French");
  EXPECT_EQ(start->language->text(), "Français");
  EXPECT_EQ(start->verText->text(), "Avis-Version: " + eng::app::version());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
