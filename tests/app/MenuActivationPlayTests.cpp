// The menu's progress buttons in the whole game, played through the input
// layer: a new game's menu shows the arena and the tournament grey, their
// taps open nothing, the quest button's click opens the quest board; the same
// store saved at stage 16 and started again shows both in full colour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/boards/PopupQuest.h"
#include "services/ServiceSettings.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

namespace fs = std::filesystem;
using test_support::Mouse;
using test_support::shownPopup;

constexpr double kDt = 0.05;

class MenuActivationPlay : public ::testing::Test {
 protected:
  MenuActivationPlay() : dir(fs::temp_directory_path() / ("vardel_activation_play_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::app::setDataDir(dir);
    ServiceSettings::SetInstance(nullptr);
  }
  ~MenuActivationPlay() override {
    world.reset();
    ServiceSettings::SetInstance(nullptr);
    eng::app::setDataDir({});
    fs::remove_all(dir);
  }

  // The game started on the test's data folder, past the start screen, in
  // the menu with its arrival popups put away.
  bool startToMenu() {
    world.reset();
    world = std::make_unique<eng::World>(eng::WorldConfig{.headless = true, .dataDir = dir, .assetRoot = {}});
    if (!game_boot::drawOffscreen(*world, 1280, 720)) return false;
    LoadingManager* lm = game_boot::bootPastTapPrompt(*world);
    if (!lm) return false;
    if (!game_boot::run(*world, [&] { return world->scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); },
                        600, kDt))
      return false;
    game_boot::run(*world, [] { return false; }, 20, kDt);
    PopupManager::Instance()->HideAllPopup();
    game_boot::run(*world, [] { return false; }, 10, kDt);
    return true;
  }
  eng::Button* button(const std::string& name) {
    for (eng::Button* b : world->findObjectsOfType<eng::Button>())
      if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
  }
  int shownPopups() {
    int n = 0;
    for (Popup* p : world->findObjectsOfType<Popup>()) n += p->gameObject().activeInHierarchy();
    return n;
  }
  // The grey amount and brightness of a button's disc.
  std::pair<float, float> shading(const std::string& name) {
    eng::Button* b = button(name);
    ImageMaterial* m = b ? b->gameObject().getComponent<ImageMaterial>() : nullptr;
    if (!m) return {-1, -1};
    return {m->GetFloat("_EffectAmount"), m->GetFloat("_BrightnessAmount")};
  }

  testing_support::LogCapture log;
  fs::path dir;
  std::unique_ptr<eng::World> world;
};

TEST_F(MenuActivationPlay, ModeButtonsShowTheSavedProgressAndTheQuestButtonOpensItsBoard) {
  const std::pair<float, float> grey{1.0f, 0.6f}, colour{0.0f, 1.0f};
  ASSERT_TRUE(startToMenu());
  ASSERT_EQ(GameDatas::StageCurrent(), 1);
  EXPECT_EQ(shading("ButtonArena"), grey);
  EXPECT_EQ(shading("ButtonTournament"), grey);

  Mouse mouse{*world, kDt};
  ASSERT_TRUE(mouse.click(world->findObjectsOfType<eng::Button>(), "ButtonArena"));
  ASSERT_TRUE(mouse.click(world->findObjectsOfType<eng::Button>(), "ButtonTournament"));
  game_boot::run(*world, [] { return false; }, 10, kDt);
  EXPECT_EQ(shownPopups(), 0) << "a locked mode opens nothing";

  ASSERT_TRUE(mouse.click(world->findObjectsOfType<eng::Button>(), "ButtonQuest"));
  ASSERT_TRUE(game_boot::run(*world, [] { return shownPopup<PopupQuest>() != nullptr; }, 40, kDt));

  // Saved at stage 16 and started again: both modes are open.
  GameDatas::StageCurrent(16);
  world->prefs().save();
  ASSERT_TRUE(startToMenu());
  ASSERT_EQ(GameDatas::StageCurrent(), 16);
  EXPECT_EQ(shading("ButtonArena"), colour);
  EXPECT_EQ(shading("ButtonTournament"), colour);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
