// The menu's settings, rate and feedback popups in the whole game, played
// through the input layer by a returning player: the graphics level moved
// on its slider and found again after a restart, five stars that open the
// store page, two stars that lead to the feedback popup, and a topic there
// that opens the support mail. The run is headless: links are only logged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/PopupSettingsMenu.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupRate.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

using test_support::shownPopup;
constexpr double kDt = 0.05;
// Must match the start of the engine's log line to the letter: opened() recognises links by this
// prefix alone, so a different wording there makes it return an empty list.
constexpr const char* kOpened = "openUrl (headless, not opened): ";

// Worlds are locals of the test bodies, so they are gone before the destructor deletes the folder
// they store to.
class MenuPopupsPlay : public ::testing::Test {
 protected:
  MenuPopupsPlay() {
    // The headless flag belongs to the process, not to a world, so its old value is kept and put
    // back for the tests that run afterwards.
    wasHeadless = eng::app::headless();
    eng::app::setHeadless(true);
    // The process id keeps test processes running side by side out of each other's folder;
    // emptying it first drops whatever an earlier process with the same id left behind.
    dir = std::filesystem::temp_directory_path() / ("vardel-menu-popups-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~MenuPopupsPlay() override {
    eng::app::setHeadless(wasHeadless);
    std::filesystem::remove_all(dir);
  }

  // Steps the game until `done` holds or the frames run out; 200 frames of 0.05 s are 10 s of game
  // time. With a predicate that stays false it is a plain pause, and its result is ignored.
  bool wait(eng::World& world, const std::function<bool()>& done, int frames = 200) {
    return game_boot::run(world, done, frames, kDt);
  }
  // A returning player at stage 10 in the menu (on the test's data folder),
  // the arrival popups put away.
  void toMenu(eng::World& world) {
    // The store is opened and marked before the boot, so that the boot already finds a returning
    // player's data in the test's folder.
    ASSERT_TRUE(world.prefs().open(dir));
    ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
    world.prefs().setInt("fistPlay", 1);
    LoadingManager* lm = game_boot::bootToTapPrompt(world);
    ASSERT_TRUE(lm);
    // Set before the tap that loads the menu; the feedback mail later carries this 10 as its map
    // number.
    GameDatas::StageCurrent(10);
    lm->TapToContinue();
    ASSERT_TRUE(wait(world, [&] { return world.scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); }, 600));
    wait(world, [] { return false; }, 10);
    // Hiding reaches just the popups already up, hence the ten frames before it; the ten after it
    // let them go away.
    PopupManager::Instance()->HideAllPopup();
    wait(world, [] { return false; }, 10);
  }
  std::vector<std::string> opened() const {
    std::vector<std::string> out;
    for (const auto& [level, line] : log.lines)
      if (line.rfind(kOpened, 0) == 0) out.push_back(line.substr(std::string(kOpened).size()));
    return out;
  }
  // A click at `fraction` across a slider's track.
  static void clickAlong(test_support::Mouse& mouse, eng::Slider& slider, float fraction) {
    // A track starting at x = 100 and 200 wide, clicked at 0.05, is hit at x = 110, halfway up its
    // height.
    const eng::Rect r = eng::rectTransformOf(slider.gameObject()).worldRect();
    mouse.click(eng::Vec2{r.x + r.width * fraction, r.y + r.height / 2});
  }

  testing_support::LogCapture log;
  bool wasHeadless = false;
  std::filesystem::path dir;
};

TEST_F(MenuPopupsPlay, GraphicsLevelMovedOnTheSliderIsThereAfterARestart) {
  {
    // The inner block destroys the first world before the second one opens the same folder.
    eng::World world;
    test_support::Mouse mouse{world, kDt};
    toMenu(world);
    ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonSettings"));
    ASSERT_TRUE(wait(world, [] { return shownPopup<PopupSettingsMenu>() != nullptr; }, 40));
    wait(world, [] { return false; }, 10);
    PopupSettingsMenu& settings = *shownPopup<PopupSettingsMenu>();
    // The level on an empty store; checking it first shows that the click below really changes
    // something.
    EXPECT_EQ(settings.graphicText->text(), "High");
    clickAlong(mouse, *settings.graphicSlider, 0.05f);
    EXPECT_EQ(GameDatas::Graphic(), 0);
    EXPECT_EQ(settings.graphicText->text(), "Low");
    ASSERT_TRUE(mouse.click(settings.gameObject(), "ButtonBack"));
    ASSERT_TRUE(wait(world, [] { return !shownPopup<PopupSettingsMenu>(); }, 40));
  }
  eng::World world;
  test_support::Mouse mouse{world, kDt};
  toMenu(world);
  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonSettings"));
  ASSERT_TRUE(wait(world, [] { return shownPopup<PopupSettingsMenu>() != nullptr; }, 40));
  // This world's slider has not been touched, so the level can only come from the earlier session.
  EXPECT_FLOAT_EQ(shownPopup<PopupSettingsMenu>()->graphicSlider->value(), 0);
  EXPECT_EQ(shownPopup<PopupSettingsMenu>()->graphicText->text(), "Low");
  // The capture belongs to the fixture and covers both worlds. The message is built only on
  // failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(MenuPopupsPlay, FiveStarsOpenTheStoreTwoLeadToAMailOnTheChosenTopic) {
  eng::World world;
  test_support::Mouse mouse{world, kDt};
  toMenu(world);
  auto rateWith = [&](int stars) {
    EXPECT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonRate"));
    EXPECT_TRUE(wait(world, [] { return shownPopup<PopupRate>() != nullptr; }, 40));
    wait(world, [] { return false; }, 10);
    PopupRate& rate = *shownPopup<PopupRate>();
    EXPECT_TRUE(mouse.click(rate.gameObject(), "Star" + std::to_string(stars)));
    EXPECT_TRUE(mouse.click(rate.gameObject(), "ButtonOk"));
    wait(world, [] { return false; }, 10);
  };

  rateWith(5);
  EXPECT_TRUE(GameDatas::rateOnStore());
  // Comparing the whole list also proves that the link was opened exactly once.
  EXPECT_EQ(opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.vardel.torvale"});
  EXPECT_FALSE(shownPopup<PopupRate>());

  // Five stars left the flag true and a link in the log. Both are reset, or the checks after two
  // stars would see the first rating's results.
  GameDatas::rateOnStore(false);
  log.lines.clear();
  rateWith(2);
  EXPECT_FALSE(GameDatas::rateOnStore());
  EXPECT_TRUE(opened().empty());
  ASSERT_TRUE(shownPopup<PopupFeedback>());
  ASSERT_TRUE(mouse.click(shownPopup<PopupFeedback>()->gameObject(), "ButtonIdea"));
  ASSERT_EQ(opened().size(), 1u);
  const std::string mail = opened().front();
  const std::string start =
      "mailto:support@vardel-games.example,feedback@vardel-games.example?subject=Torvale%20-%20Idea&body=";
  EXPECT_EQ(mail.rfind(start, 0), 0u)
      << mail;
  // Decoded, this reads " - Map: 10 - Your feedback".
  EXPECT_NE(mail.find("%20-%20Map%3A%2010%20-%20Your%20feedback"), std::string::npos) << mail;
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
