// The quest board drawn offscreen at the game's two screen sizes and in both
// languages, with a claimable row, a row claimable again by ad and the
// milestone bar: every label shown lies on the board with ink on it. The
// pictures stay in the temporary folder ("vardel-quest-board-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/QuestData.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "engine/core/AppServices.h"
#include "engine/render/Renderer.h"
#include "menu/boards/PopupQuest.h"
#include "menu/quests/QuestGenerator.h"
#include "menu/quests/QuestItem.h"
#include "menu/shell/MenuShellFixture.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;

// Opens the quest board with real rendering and checks what a player would see: label boxes are
// measured against the panel, and pixels are sampled where the text should be. The fixture forces
// the network state and the ad-ready answer, both shared by the whole process, so each test must
// hand them back. Quest state is set before the board opens, because opening is what lists the
// rows.
class QuestBoardShotsTest : public MenuShellTest {
 protected:
  QuestBoardShotsTest() {
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    QuestData::hooks().rewardReady = [] { return true; };
  }
  // The world goes first, so no board is left that could ask the hook once it is cleared.
  ~QuestBoardShotsTest() override {
    world.reset();
    QuestData::hooks().rewardReady = nullptr;
    eng::app::forceReachability(-1);
  }
};

using test_support::inside;

TEST_F(QuestBoardShotsTest, TheBoardReadsAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-quest-board-shots";
  fs::create_directories(out);
  forEachLook([&](eng::Vec2 size, const char* lang) {
    language::LanguageManager::language(lang);
    QuestValue::countStageWin(1);
    GameDatas::QuestPoint(50);
    // Marking the quest claimed while the hook reports an ad ready is what lists it with its ad
    // button; offline it would drop off the list.
    for (const auto& q : ResourcesData::GetQuestDatas())
      if (q->name == "QuestEarnGem1") q->claimed(true);
    PopupQuest& board = *manager().ShowImmediately<PopupQuest>();
    run(0.6);
    auto& r = world->service<eng::Renderer>();
    const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));
    world->step();
    // A failed ASSERT leaves only this lambda, not the test body.
    ASSERT_TRUE(r.saveScreenshot(out / ("daily_" + where + ".png")));

    const eng::Rect boardRect = board._popupPanel->worldRect();
    std::vector<eng::Text*> texts;
    board.gameObject().getComponentsInChildren(texts);
    int checked = 0;
    for (eng::Text* t : texts) {
      if (!t->gameObject().activeInHierarchy() || t->text().empty()) continue;
      if (t->transform().parent()->gameObject().name() == "Ribbon") continue;  // the frame's title stands above
      const eng::Rect box = eng::rectTransformOf(t->gameObject()).worldRect();
      EXPECT_TRUE(inside(box, boardRect)) << where << " " << t->gameObject().name() << " " << t->text();
      EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << " " << t->gameObject().name();
      ++checked;
    }
    // Without this floor, a board that showed no labels would pass the loop above untested.
    EXPECT_GT(checked, 20) << where;
    // Needs at least two rows in the opening tab.
    for (QuestItem* row : {board.currentQuestTab->questItemObjs[0]->getComponent<QuestItem>(),
                           board.currentQuestTab->questItemObjs[1]->getComponent<QuestItem>()}) {
      const test_support::Ink ink =
          test_support::inkIn(r, eng::rectTransformOf(row->describeText->gameObject()).worldRect(), 0.5f);
      EXPECT_GT(ink.inked, 0) << where << ": " << row->describeText->text();
    }
    const test_support::Ink line =
        test_support::inkIn(r, eng::rectTransformOf(board.timeText->gameObject()).worldRect(), 0.5f);
    EXPECT_GT(line.inked, 0) << where << ": the refresh line is drawn";

    // The tab changes last, since the ink checks above read the rows of the tab shown at opening.
    board.SelectTab("Battle");
    run(0.2);
    ASSERT_TRUE(r.saveScreenshot(out / ("battle_" + where + ".png")));
  });
}

}  // namespace
