// The gift boards in the whole game, played with the mouse: a returning
// player opens the daily calendar from the menu's button, claims day 1 and
// sees the button's red dot go; then opens the reward ladder and claims its
// first step; the gem and crystal counters roll up to the new balances.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "BattleWins.h"
#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupAdsReward.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/counters/Gem.h"
#include "menu/gifts/AdsRewardItem.h"
#include "menu/gifts/DailyGiftItem.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

using battle_wins::kDt;
using test_support::Mouse;
using test_support::shownPopup;

// Reads the first visible gem counter that has a label and skips hidden ones. With none on screen
// the placeholder comes back, which equals no balance, so a comparison fails and the message shows
// why.
std::string gemCounterText(eng::World& world) {
  for (Gem* counter : world.findObjectsOfType<Gem>())
    if (counter->gameObject().activeInHierarchy() && counter->text) return counter->text->text();
  return "<no gem counter>";
}

// A button of that name without a RedDot child is passed over. False stands for a hidden dot and
// also for no such button, so a check for false means something only after the same button was
// seen with its dot on.
bool redDotOn(eng::World& world, const std::string& button) {
  for (eng::Button* b : world.findObjectsOfType<eng::Button>())
    if (b->gameObject().name() == button)
      if (eng::Transform* dot = b->transform().find("RedDot")) return dot->gameObject().activeInHierarchy();
  return false;
}

TEST(GiftsPlay, TheDailyGiftAndALadderStepAreClaimedFromTheMenuByClicks) {
  // Declared ahead of the world, so it is destroyed after it and is already in place while the
  // game boots.
  testing_support::LogCapture log;
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  Mouse mouse{world};
  // A player well into the game, so every menu button is open.
  world.prefs().setInt("StageCurrent", 12);
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  // Runs frames until done holds or the limit is reached. A condition that is always false simply
  // lets that many frames pass, and its result is ignored.
  auto wait = [&](const std::function<bool()>& done, int frames = 600) { return game_boot::run(world, done, frames, kDt); };
  ASSERT_TRUE(wait([&] { return world.scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); }));
  wait([] { return false; }, 20);
  PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups (the calendar among them)
  wait([] { return false; }, 10);
  EXPECT_TRUE(redDotOn(world, "ButtonDailyGift")) << "day 1 waits to be claimed";
  const int gems = GameDatas::Gem();

  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonDailyGift"));
  ASSERT_TRUE(wait([] { return shownPopup<PopupDailyGift>() != nullptr; }, 40));
  PopupDailyGift& calendar = *shownPopup<PopupDailyGift>();
  wait([] { return false; }, 20);  // the glide to day 1
  // The list counts from 0 and the days from 1, so item 0 is day 1 and the day to claim moves on
  // to 2 after it.
  DailyGiftItem& first = *calendar.items[0];
  ASSERT_TRUE(first.buttonClaim->activeInHierarchy());
  mouse.click(*first.buttonClaim);
  EXPECT_EQ(GameDatas::Gem(), gems + 22) << "day 1 gives 22 gems";
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2);
  EXPECT_TRUE(first.claimedObj->activeInHierarchy());
  // The balance has already changed here; the label gets up to 200 frames to catch up. From 100
  // gems it has to end on exactly "122".
  ASSERT_TRUE(wait([&] { return gemCounterText(world) == std::to_string(GameDatas::Gem()); }, 200))
      << gemCounterText(world) << " shown for " << GameDatas::Gem();
  mouse.click(calendar.gameObject(), "ButtonClose");
  // The manager is tested first, so the popup is not looked up when there is none.
  ASSERT_TRUE(wait([] { return !PopupManager::Instance() || !shownPopup<PopupDailyGift>(); }, 40));
  wait([] { return false; }, 10);
  EXPECT_FALSE(redDotOn(world, "ButtonDailyGift")) << "nothing more to claim today";

  const int crystals = GameDatas::Crystal();
  // Read afresh because day 1 has already raised the balance: from 100 gems at the start this is
  // 122, and ladder step 1 must make it 142.
  const int before = GameDatas::Gem();
  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonAdsReward"));
  ASSERT_TRUE(wait([] { return shownPopup<PopupAdsReward>() != nullptr; }, 40));
  PopupAdsReward& ladder = *shownPopup<PopupAdsReward>();
  ASSERT_TRUE(ladder.adsRewardItems[0]->buttonWatch->activeInHierarchy());
  eng::Renderer& renderer = world.service<eng::Renderer>();
  renderer.setDrawing(true);
  // A step of zero seconds gives the renderer a frame to save without moving game time on.
  world.step(0.0);
  EXPECT_TRUE(renderer.saveScreenshot(std::filesystem::temp_directory_path() / "vardel-gifts-play.png"));
  renderer.setDrawing(false);
  mouse.click(*ladder.adsRewardItems[0]->buttonWatch);
  EXPECT_EQ(GameDatas::Gem(), before + 20) << "step 1 gives 20 gems";
  EXPECT_EQ(GameDatas::indexAdsReward(), 2);
  // Claiming step 1 must open step 2 on the same board, as the next click needs that button
  // active.
  EXPECT_TRUE(ladder.adsRewardItems[1]->buttonWatch->activeInHierarchy());
  mouse.click(*ladder.adsRewardItems[1]->buttonWatch);
  EXPECT_EQ(GameDatas::Crystal(), crystals + 30) << "step 2 gives 30 crystals";
  ASSERT_TRUE(wait([&] { return gemCounterText(world) == std::to_string(GameDatas::Gem()); }, 200))
      << gemCounterText(world) << " shown for " << GameDatas::Gem();
  // Reports every logged error as its own failure, and does nothing when the list is empty.
  for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

}  // namespace
