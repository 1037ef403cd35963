// The hero board in the whole game, by mouse: a returning player with gems
// in the save opens the board from the menu's hero button, picks Arden,
// buys two levels with gems, closes the board, and the next battle's Arden
// has the hit points and attack damage of the new level, as the board's
// bars said. The board is saved as a picture ("vardel-hero-board-play" in
// the temporary folder) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "data/HeroCloudData.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/heroes/HeroDetails.h"
#include "menu/heroes/HeroInventory.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BaseAttack.h"

namespace {

using test_support::shownPopup;

namespace fs = std::filesystem;
constexpr double kDt = 0.05;
using test_support::Mouse;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

TEST(HeroBoardPlay, GemsBuyArdenTwoLevelsOnTheBoardAndTheNextBattlesArdenHasThem) {
  testing_support::LogCapture log;
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  Mouse mouse{world};
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  auto wait = [&](const std::function<bool()>& done, int frames = 600) { return game_boot::run(world, done, frames, kDt); };
  ASSERT_TRUE(wait([&] { return activeScene(world) == 1 && !lm->IsLoading(); }));
  GameDatas::StageCurrent(4);
  GameDatas::Gem(1000);
  ASSERT_EQ(GameDatas::GetHeroLevel(HeroID::Arden), 1);
  wait([] { return false; }, 10);
  PopupManager::Instance()->HideAllPopup();

  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonHero"));
  ASSERT_TRUE(wait([] { return shownPopup<PopupHeroSetup>() != nullptr; }, 40));
  PopupHeroSetup& board = *shownPopup<PopupHeroSetup>();
  HeroInventory& panel = *board.heroInventory;
  HeroInventoryItem* arden = panel.ItemOf(HeroID::Arden);
  ASSERT_NE(arden, nullptr);
  mouse.click(arden->gameObject());
  ASSERT_EQ(panel.heroSelected()->heroID, HeroID::Arden);

  // Levels 1 and 2 cost 100 gems each.
  for (int level : {2, 3}) {
    ASSERT_TRUE(mouse.click(board.gameObject(), "ButtonUpgrade")) << "to level " << level;
    EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::Arden), level);
  }
  EXPECT_EQ(GameDatas::Gem(), 800);
  EXPECT_EQ(panel.heroProcess->levelText->text(), "3");
  wait([] { return false; }, 12);  // the bars slide in
  eng::Renderer& renderer = world.service<eng::Renderer>();
  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-hero-board-play";
  fs::create_directories(out);
  EXPECT_TRUE(renderer.saveScreenshot(out / "board_arden_level3.png"));
  renderer.setDrawing(false);
  const HeroBarValues bars = ComputeHeroBarValues(*ResourcesData::GetHeroDatabase(HeroID::Arden));

  ASSERT_TRUE(mouse.click(board.gameObject(), "ButtonClose"));
  wait([] { return false; }, 10);
  game_boot::launchBattle(*lm, 3);
  BaseObject* hero = nullptr;
  ASSERT_TRUE(wait(
      [&] {
        hero = nullptr;
        for (BaseObject* u : world.findObjectsOfType<BaseObject>()) {
          auto* setup = dynamic_cast<Setup_Hero*>(u->SetupData.get());
          if (setup && setup->heroID == HeroID::Arden && setup->IsLoadData) hero = u;
        }
        return hero && !lm->IsLoading();
      },
      1200));
  auto record = VardelCloudSetting::Instance().GetHeroData("Arden");
  ASSERT_TRUE(record && hero->Heath);
  // Level 3: 30 hit points and 2 damage a level on the record's 900 and 32.
  EXPECT_FLOAT_EQ(hero->Heath->MaxHP, record->maxHp + 30 * 3);
  EXPECT_FLOAT_EQ(hero->Heath->MaxHP, bars.health) << "the board's health bar";
  ASSERT_FALSE(hero->TypeAttacks.empty());
  EXPECT_FLOAT_EQ(-hero->TypeAttacks[0]->damage.value, record->NormalAttacks[0] + 2 * 3);
  EXPECT_FLOAT_EQ(-hero->TypeAttacks[0]->damage.value, bars.damage) << "the board's damage bar";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
