// The quest board in the whole game, played through the input layer: a
// returning player two wins into the three-win daily quest wins the frontier
// stage, opens the quest board from the menu's button, sees the win counted,
// claims the quest and finds its gems on the wallet's counter.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "BattleWins.h"
#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "data/QuestValue.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupQuest.h"
#include "menu/counters/Gem.h"
#include "menu/quests/QuestGenerator.h"
#include "menu/quests/QuestItem.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

using battle_wins::kDt;
using test_support::shownPopup;
using test_support::Mouse;

QuestItem* rowOf(PopupQuest& board, const std::string& quest) {
  QuestGenerator* tab = board.currentQuestTab.get();
  if (!tab) return nullptr;
  for (auto& h : tab->questItemObjs)
    if (h && h->activeInHierarchy())
      if (QuestItem* row = h->getComponent<QuestItem>(); row && row->questData && row->questData->name == quest)
        return row;
  return nullptr;
}

std::string gemCounterText(eng::World& world) {
  for (Gem* counter : world.findObjectsOfType<Gem>())
    if (counter->gameObject().activeInHierarchy() && counter->text) return counter->text->text();
  return "<no gem counter>";
}

TEST(QuestBoardPlay, AWonFrontierStageCountsOnTheBoardAndItsClaimReachesTheGemCounter) {
  testing_support::LogCapture log;
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  Mouse mouse{world};
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  auto wait = [&](const std::function<bool()>& done, int frames = 600) { return game_boot::run(world, done, frames, kDt); };
  ASSERT_TRUE(wait([&] { return world.scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); }));
  QuestValue::countStageWin(2);  // one more win for "win 3 stages"
  const int gems = GameDatas::Gem();

  game_boot::launchBattle(*lm, 3);
  ASSERT_TRUE(battle_wins::winAndGoHome(world, mouse, *lm));
  EXPECT_EQ(QuestValue::countStageWin(), 3);
  wait([] { return false; }, 20);
  PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups
  wait([] { return false; }, 10);
  const int before = GameDatas::Gem();  // the victory's own gems are in by now

  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonQuest"));
  ASSERT_TRUE(wait([] { return shownPopup<PopupQuest>() != nullptr; }, 40));
  PopupQuest& board = *shownPopup<PopupQuest>();
  EXPECT_EQ(board.tabCurrent, "Daily");
  QuestItem* row = rowOf(board, "QuestWinStage2");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->progressText->text(), "3/3");
  ASSERT_TRUE(row->buttonClaim->activeInHierarchy());
  eng::Renderer& renderer = world.service<eng::Renderer>();
  renderer.setDrawing(true);
  world.step(0.0);
  EXPECT_TRUE(renderer.saveScreenshot(std::filesystem::temp_directory_path() / "vardel-quest-board-play.png"));
  renderer.setDrawing(false);

  mouse.click(*row->buttonClaim);
  EXPECT_EQ(GameDatas::Gem(), before + 50) << "the three-win quest pays 50 gems";
  EXPECT_GT(GameDatas::Gem(), gems);
  EXPECT_TRUE(row->questData->claimed());
  // The counter rolls up to the new balance.
  ASSERT_TRUE(wait([&] { return gemCounterText(world) == std::to_string(GameDatas::Gem()); }, 200))
      << gemCounterText(world) << " shown for " << GameDatas::Gem();
  for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

}  // namespace
