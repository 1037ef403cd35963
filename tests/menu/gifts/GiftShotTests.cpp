// The calendar and the reward ladder drawn offscreen at the game's two
// screen sizes and in both languages: every label shown lies on its board,
// and the labels that matter carry ink. The pictures stay in the temporary
// folder ("vardel-gift-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/render/Renderer.h"
#include "menu/boards/PopupAdsReward.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/gifts/AdsRewardItem.h"
#include "menu/gifts/DailyGiftItem.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/widgets/ScrollRectFixed.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;
using test_support::inside;

using GiftShotsTest = MenuShellTest;

// Labels of `board` shown on screen lie on its panel (the calendar's cards
// may run past the view's ends, so only the shown ones count); returns how
// many were checked.
int checkLabels(Popup& board, const std::string& where, const eng::Rect* clip = nullptr) {
  const eng::Rect panel = board._popupPanel->worldRect();
  std::vector<eng::Text*> texts;
  board.gameObject().getComponentsInChildren(texts);
  int checked = 0;
  for (eng::Text* t : texts) {
    if (!t->gameObject().activeInHierarchy() || t->text().empty()) continue;
    if (t->transform().parent()->gameObject().name() == "Ribbon") continue;  // the title stands above
    const eng::Rect box = eng::rectTransformOf(t->gameObject()).worldRect();
    if (clip && !inside(box, *clip)) continue;
    EXPECT_TRUE(inside(box, panel)) << where << " " << t->gameObject().name() << " " << t->text();
    EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << " " << t->gameObject().name();
    ++checked;
  }
  return checked;
}

void expectInk(eng::Renderer& r, const eng::Text& t, const std::string& where) {
  const test_support::Ink ink = test_support::inkIn(r, eng::rectTransformOf(t.gameObject()).worldRect(), 0.5f);
  EXPECT_GT(ink.inked, 0) << where << ": " << t.text();
}

TEST_F(GiftShotsTest, TheCalendarAndTheLadderReadAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-gift-shots";
  fs::create_directories(out);
  forEachLook([&](eng::Vec2 size, const char* lang) {
    language::LanguageManager::language(lang);
    const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));
    auto& r = world->service<eng::Renderer>();

    // Days 1 and 2 claimed, day 3 to claim.
    GameDatas::dayClaimDailyGift(3);
    GameDatas::timeClaimDailyGift(DateTime::now());
    PopupDailyGift& calendar = *manager().ShowImmediately<PopupDailyGift>();
    run(2);
    world->step();
    ASSERT_TRUE(r.saveScreenshot(out / ("calendar_" + where + ".png")));
    const eng::Rect view = eng::rectTransformOf(calendar.scrollRect->gameObject()).worldRect();
    EXPECT_GT(checkLabels(calendar, where, &view), 8) << where;
    DailyGiftItem& today = *calendar.items[2];
    expectInk(r, *today.dayText, where);
    expectInk(r, *today.buttonClaim->getComponentInChildren<eng::Text>(), where);
    calendar.HidePopup();
    run(0.5);

    // Step 1 claimed, step 2 to claim; then the closed ladder's countdown.
    GameDatas::indexAdsReward(2);
    PopupAdsReward& ladder = *manager().ShowImmediately<PopupAdsReward>();
    run(0.6);
    world->step();
    ASSERT_TRUE(r.saveScreenshot(out / ("ladder_" + where + ".png")));
    EXPECT_GT(checkLabels(ladder, where), 8) << where;
    expectInk(r, *ladder.adsRewardItems[1]->buttonWatch->getComponentInChildren<eng::Text>(), where);
    ladder.adsRewardItems[1]->ClaimVideo();
    ladder.adsRewardItems[2]->ClaimVideo();
    run(0.3);
    world->step();
    ASSERT_TRUE(r.saveScreenshot(out / ("ladder_closed_" + where + ".png")));
    checkLabels(ladder, where);
    expectInk(r, *ladder.timeResetText, where);
  });
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
