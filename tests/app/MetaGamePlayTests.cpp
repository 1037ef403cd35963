// The menu's gifts and the shop in one sitting, played by clicks: a player
// at stage 6 takes the thank-you gift the menu greets them with, claims the
// first day of the calendar, buys a battle item in the shop, finds it in the
// stage popup's loadout and takes it into the battle; started again on the
// same data folder, the balances, the stock and both timers are as they were
// left, and the thank-you gift is not offered again before its time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "BattleWins.h"
#include "ShopClicks.h"
#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupShop.h"
#include "menu/boards/PopupStickman.h"
#include "menu/boards/PopupThankYou.h"
#include "menu/gifts/DailyGiftItem.h"
#include "menu/loadout/ItemEquip.h"
#include "menu/shop/ItemShopItem.h"
#include "menu/stage/PopupSelectStage.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

namespace fs = std::filesystem;
using battle_wins::kDt;
using test_support::Mouse;
using test_support::shownPopup;

class MetaGamePlay : public ::testing::Test {
 protected:
  MetaGamePlay() {
    dir = fs::temp_directory_path() / ("vardel-meta-game-play-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~MetaGamePlay() override { fs::remove_all(dir); }

  static bool wait(eng::World& world, const std::function<bool()>& done, int frames = 600) {
    return game_boot::run(world, done, frames, kDt);
  }
  // The game on the test's data folder (opened by the caller), in the menu
  // with its arrival popups still up.
  LoadingManager* boot(eng::World& world) {
    EXPECT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
    LoadingManager* lm = game_boot::bootPastTapPrompt(world);
    if (!lm) return nullptr;
    if (!wait(world, [&] { return world.scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); })) return nullptr;
    wait(world, [] { return false; }, 20);
    return lm;
  }
  template <class P>
  static bool closeBy(eng::World& world, Mouse& mouse, const char* button) {
    P* p = shownPopup<P>();
    if (!p || !mouse.click(p->gameObject(), button)) return false;
    return wait(world, [] { return shownPopup<P>() == nullptr; }, 40);
  }
  static bool openFromMenu(eng::World& world, Mouse& mouse, const char* button) {
    return mouse.click(world.findObjectsOfType<eng::Button>(), button);
  }
  fs::path dir;
  testing_support::LogCapture log;
};

TEST_F(MetaGamePlay, GiftsClaimedAndAnItemBoughtByClicksGoIntoTheBattleAndSurviveARestart) {
  int gems = 0, crystals = 0;
  {
    eng::World world;
    Mouse mouse{world, kDt};
    ASSERT_TRUE(world.prefs().open(dir));
    world.prefs().setInt("StageCurrent", 6);
    world.prefs().setInt("Crystal", 100);
    LoadingManager* lm = boot(world);
    ASSERT_TRUE(lm);
    // The arrival popups: the rate popup over the stick-man over the gift.
    ASSERT_TRUE(closeBy<PopupRate>(world, mouse, "ButtonClose"));
    ASSERT_TRUE(closeBy<PopupStickman>(world, mouse, "ButtonOk"));
    PopupThankYou* thanks = shownPopup<PopupThankYou>();
    ASSERT_TRUE(thanks) << "the thank-you gift is due on the first arrival";
    const int start = GameDatas::Gem();
    ASSERT_TRUE(mouse.click(thanks->gameObject(), "ButtonClaim"));
    EXPECT_EQ(GameDatas::Gem(), start + 200);
    EXPECT_FALSE(PopupThankYou::canClaim());
    ASSERT_TRUE(closeBy<PopupThankYou>(world, mouse, "ButtonOk"));
    wait(world, [] { return false; }, 10);

    const int beforeDay = GameDatas::Gem() + GameDatas::Crystal();
    ASSERT_TRUE(openFromMenu(world, mouse, "ButtonDailyGift"));
    ASSERT_TRUE(wait(world, [] { return shownPopup<PopupDailyGift>() != nullptr; }, 40));
    PopupDailyGift& calendar = *shownPopup<PopupDailyGift>();
    wait(world, [] { return false; }, 20);
    ASSERT_FALSE(calendar.items.empty());
    DailyGiftItem& first = *calendar.items[0];
    ASSERT_TRUE(first.buttonClaim->activeInHierarchy());
    mouse.click(*first.buttonClaim);
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2);
    EXPECT_GT(GameDatas::Gem() + GameDatas::Crystal(), beforeDay) << "day 1 pays gems or crystals";
    EXPECT_FALSE(PopupDailyGift::HasNotice()) << "day 2 waits for midnight";
    ASSERT_TRUE(closeBy<PopupDailyGift>(world, mouse, "ButtonClose"));

    PopupShop* items = shop_clicks::openItems(world, mouse, kDt);
    ASSERT_TRUE(items);
    ItemNormalShopItem* fire = shop_clicks::row<ItemNormalShopItem>(*items, ItemID::hellfire);
    ASSERT_TRUE(fire);
    const int crystalsBefore = GameDatas::Crystal();
    ASSERT_TRUE(mouse.click(fire->gameObject(), "ButtonBuy"));
    EXPECT_EQ(GameDatas::Crystal(), crystalsBefore - fire->price);
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::hellfire)->quantity(), 1);
    ASSERT_TRUE(closeBy<PopupShop>(world, mouse, "ButtonClose"));
    gems = GameDatas::Gem();
    crystals = GameDatas::Crystal();

    // The item is in the battle's loadout (the new game's list holds it).
    ASSERT_TRUE(openFromMenu(world, mouse, "ButtonPlay"));
    ASSERT_TRUE(wait(world, [] { return shownPopup<PopupSelectStage>() != nullptr; }, 40));
    wait(world, [] { return false; }, 10);
    PopupSelectStage& stage = *shownPopup<PopupSelectStage>();
    std::vector<ItemEquipTableItem*> slots;
    stage.gameObject().getComponentsInChildren(slots);
    auto slot = std::find_if(slots.begin(), slots.end(), [](ItemEquipTableItem* s) {
      return s->database && s->database->itemID == ItemID::hellfire;
    });
    ASSERT_NE(slot, slots.end()) << "hellfire has a loadout slot";
    EXPECT_EQ((*slot)->countText->text(), "1");
    ASSERT_TRUE(mouse.click(stage.gameObject(), "ButtonPlay"));
    ASSERT_TRUE(wait(world, [&] { return world.scenes().activeScene().buildIndex == 2 && !lm->IsLoading(); }, 1200));
    const std::vector<ItemID> taken = GameSetup::itemUsed();
    EXPECT_NE(std::find(taken.begin(), taken.end(), ItemID::hellfire), taken.end()) << "the battle takes it along";
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::hellfire)->count(), 1);
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
  }
  {
    eng::World world;
    ASSERT_TRUE(world.prefs().open(dir));
    ASSERT_TRUE(boot(world));
    EXPECT_EQ(shownPopup<PopupThankYou>(), nullptr) << "the next thank-you gift is half an hour away";
    EXPECT_EQ(GameDatas::Gem(), gems);
    EXPECT_EQ(GameDatas::Crystal(), crystals);
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::hellfire)->quantity(), 1);
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2);
    EXPECT_FALSE(PopupDailyGift::HasNotice());
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
  }
}

}  // namespace
