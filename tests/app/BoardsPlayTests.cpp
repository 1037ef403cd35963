// The end and pause boards played through the input layer: mouse clicks at
// the screen points of their buttons. Stage 3 is won and continued into
// stage 4, stage 2 is won and left for home, stage 4 is lost and played
// again, and a battle is paused and quit for the menu; the player's
// balances are checked after each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle_ui/EndBoards.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/boards/PopupSettingsGamePlay.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupNotice.h"
#include "app/GameBoot.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"

namespace {

using test_support::shownPopup;

constexpr double kDt = 0.05;

using test_support::Mouse;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

bool battleReady(eng::World& world, LoadingManager& lm) {
  return game_boot::run(world,
                        [&] {
                          return activeScene(world) == 2 && game_boot::waveWaitingForCall() && !lm.IsLoading() &&
                                 !GamePlay_Data::IsEndBattle;
                        },
                        1200, kDt);
}

// Every enemy on the road falls a moment after it appears, and every wave
// is called at once: the battle is won with all its lives.
bool winBattle(eng::World& world) {
  return game_boot::run(world,
                        [&] {
                          for (MoveFollowPath* w : world.findObjectsOfType<MoveFollowPath>()) {
                            BaseObject* unit = w->BaseObject.get();
                            HeathObject* heath = unit ? unit->Heath.get() : nullptr;
                            if (heath && !heath->isDeath && !w->isEndPath) heath->KillUnit();
                          }
                          if (game_boot::waveWaitingForCall()) GamePlay_SpawnEnemies::Instance()->ForceNextWave();
                          return shownPopup<PopupVictory>() != nullptr;
                        },
                        30000, kDt);
}

struct Balance {
  int gem = GameDatas::Gem(), crystal = GameDatas::Crystal(), badges = GameDatas::Badges();
};

TEST(BoardsPlay, WinContinueWinHomeLoseReplayPauseQuitByClicks) {
  testing_support::LogCapture log;
  eng::World world;
  eng::Renderer& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setDrawing(false);
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  Mouse mouse{world};

  // Stage 3 won with every life: 35 gems, a badge and the first three stars'
  // 10 crystals; Continue plays stage 4.
  game_boot::launchBattle(*lm, 3);
  ASSERT_TRUE(battleReady(world, *lm));
  Balance before;
  ASSERT_TRUE(winBattle(world));
  PopupVictory* victory = shownPopup<PopupVictory>();
  ASSERT_TRUE(victory);
  EXPECT_EQ(victory->star, 3);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(GameDatas::Gem() - before.gem, 35);
  EXPECT_EQ(GameDatas::Badges() - before.badges, 1);
  EXPECT_EQ(GameDatas::Crystal() - before.crystal, 10);
  EXPECT_EQ(GameDatas::StageCurrent(), 4);
  game_boot::run(world, [] { return false; }, 40, kDt);  // stars and cells revealed
  ASSERT_TRUE(mouse.click(victory->gameObject(), "ButtonContinue"));
  ASSERT_TRUE(battleReady(world, *lm));
  EXPECT_EQ(GameSetup::stageSelect(), 4);

  // Stage 2 (won before at three stars): no Continue; Home leads to the menu.
  game_boot::launchBattle(*lm, 2);
  GameDatas::StageCurrent(5);
  ASSERT_TRUE(battleReady(world, *lm));
  Balance before2;
  ASSERT_TRUE(winBattle(world));
  victory = shownPopup<PopupVictory>();
  ASSERT_TRUE(victory);
  EXPECT_EQ(GameDatas::Gem() - before2.gem, 30);
  EXPECT_EQ(GameDatas::Crystal() - before2.crystal, 10) << "stage 2's first three stars";
  game_boot::run(world, [] { return false; }, 40, kDt);
  EXPECT_FALSE(mouse.click(victory->gameObject(), "ButtonContinue")) << "stage 2 offers only the way home";
  ASSERT_TRUE(mouse.click(victory->gameObject(), "ButtonHome"));
  ASSERT_TRUE(game_boot::run(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 400, kDt));
  EXPECT_EQ(MenuReturnState::_curentShowType, ShowStageType::Win);

  // Stage 4 lost: the defeat board credits nothing; Play again reloads it.
  game_boot::launchBattle(*lm, 4);
  ASSERT_TRUE(battleReady(world, *lm));
  Balance before3;
  GamePlay_Data::Healthy(0);
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupDefeat>() != nullptr; }, 100, kDt));
  EXPECT_EQ(world.time().timeScale, 0.0f);
  game_boot::run(world, [] { return false; }, 30, kDt);
  PopupDefeat* defeat = shownPopup<PopupDefeat>();
  ASSERT_TRUE(defeat);
  EXPECT_FALSE(defeat->_gifts.empty());
  ASSERT_TRUE(mouse.click(defeat->gameObject(), "ButtonPlayAgain"));
  EXPECT_EQ(world.time().timeScale, 1.0f);
  ASSERT_TRUE(battleReady(world, *lm));
  EXPECT_EQ(GameSetup::stageSelect(), 4);
  EXPECT_EQ(GamePlay_Data::Healthy(), GameSetup::Healthy());
  EXPECT_EQ(GameDatas::Gem(), before3.gem);
  EXPECT_EQ(GameDatas::Crystal(), before3.crystal);

  // Paused from the HUD's button and quit behind the confirm dialog.
  GamePlay_UIControll* hud = GamePlay_UIControll::Instance();
  ASSERT_TRUE(hud && hud->Settings);
  {
    const eng::Rect box = eng::rectTransformOf(*hud->Settings).worldRect();
    mouse.click({box.x + box.width / 2, box.y + box.height / 2});
  }
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupSettingsGamePlay>() != nullptr; }, 40, kDt));
  PopupSettingsGamePlay* pause = shownPopup<PopupSettingsGamePlay>();
  EXPECT_EQ(world.time().timeScale, 0.0f);
  EXPECT_FALSE(pause->rows.empty()) << "the stage's enemies are listed";
  for (auto& r : pause->rows) {
    const auto* row = r->getComponent<CharacterInformation>();
    ASSERT_TRUE(row);
    for (const std::string& text : {row->nameText->text(), row->describeText->text()}) {
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find("enemy_"), std::string::npos) << "a key, not a text: " << text;
      EXPECT_EQ(text.find("Have no key"), std::string::npos) << text;
    }
  }
  ASSERT_TRUE(mouse.click(pause->gameObject(), "ButtonQuit"));
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupConfirm>() != nullptr; }, 40, kDt));
  ASSERT_TRUE(mouse.click(shownPopup<PopupConfirm>()->gameObject(), "ButtonConfirm"));
  ASSERT_TRUE(game_boot::run(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 400, kDt));
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(GameDatas::Gem(), before3.gem);
  EXPECT_EQ(GameDatas::StageCurrent(), 5);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The last stage with a battle map won: Continue leads to the menu, and the
// word that more is coming is still there to read once the menu has loaded.
TEST(BoardsPlay, ContinueAfterTheLastMapShowsTheComingSoonNoticeOverTheMenu) {
  testing_support::LogCapture log;
  eng::World world;
  eng::Renderer& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setDrawing(false);
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  Mouse mouse{world};

  int last = 1;
  while (EndBoards::StageHasMap(last + 1)) ++last;
  game_boot::launchBattle(*lm, last);
  ASSERT_TRUE(battleReady(world, *lm));
  ASSERT_TRUE(winBattle(world));
  PopupVictory* victory = shownPopup<PopupVictory>();
  ASSERT_TRUE(victory);
  game_boot::run(world, [] { return false; }, 40, kDt);
  ASSERT_TRUE(mouse.click(victory->gameObject(), "ButtonContinue"));
  auto notice = [] {
    PopupManager* m = PopupManager::Instance();
    auto* n = m ? dynamic_cast<PopupNotice*>(m->FindInstance(typeid(PopupNotice))) : nullptr;
    return n && n->gameObject().activeInHierarchy() && n->desText == "Comming soon!" ? n : nullptr;
  };
  ASSERT_TRUE(game_boot::run(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 400, kDt));
  EXPECT_EQ(GameSetup::stageSelect(), last) << "no stage past the last map is selected";
  game_boot::run(world, [] { return false; }, 20, kDt);
  EXPECT_TRUE(notice()) << "the notice is on screen over the menu";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
