// The shop's battle items in the whole game, played by clicks: a returning
// player opens the shop from the menu, goes to the items tab, buys an item
// for crystals and claims a free refill; the stock, the crystals and the
// refill's wait are all still there after the game is started again on the
// same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "ShopClicks.h"
#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupShop.h"
#include "menu/shop/ItemShopItem.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

namespace fs = std::filesystem;
using test_support::shownPopup;
// Shared by the waits, the mouse and the shop helper, so they all step the game at the same pace.
constexpr double kDt = 0.05;

// Keeps the save folder and the log outside the worlds, so both outlast the restart in the middle
// of the test.
class ShopItemsPlay : public ::testing::Test {
 protected:
  ShopItemsPlay() {
    // Named by process id to keep parallel runs apart, and emptied first so that no stock or
    // balance from an earlier run is counted.
    dir = fs::temp_directory_path() / ("vardel-shop-items-play-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~ShopItemsPlay() override { fs::remove_all(dir); }

  static bool wait(eng::World& world, const std::function<bool()>& done, int frames = 400) {
    return game_boot::run(world, done, frames, kDt);
  }
  // A returning player's start on the test's data folder, in the menu with
  // its arrival popups put away.
  static bool boot(eng::World& world, const fs::path& dir) {
    // Must come before the boot, so the game starts from the test's saved values.
    EXPECT_TRUE(world.prefs().open(dir));
    EXPECT_TRUE(world.service<eng::Renderer>().open(world, true, 1280, 720));
    // Frames are stepped undrawn until the test wants its picture.
    world.service<eng::Renderer>().setDrawing(false);
    LoadingManager* lm = game_boot::bootPastTapPrompt(world);
    if (!lm) return false;
    // The menu scene can be active while loading still goes on, so both conditions are needed
    // before anything is clicked.
    if (!wait(world, [&] { return world.scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); }, 600))
      return false;
    // One second for the arrival popups to show up, and another after hiding them, so that they do
    // not cover the shop button.
    wait(world, [] { return false; }, 20);
    PopupManager::Instance()->HideAllPopup();
    wait(world, [] { return false; }, 20);
    return true;
  }
  fs::path dir;
  testing_support::LogCapture log;
};

// The first block buys and claims, the second starts a new world on the same folder and compares.
// The order matters: the first world must be destroyed before the second opens the store.
TEST_F(ShopItemsPlay, AnItemBoughtForCrystalsAndAFreeRefillAreKeptAfterARestart) {
  // Read from the shop's row in the first run and kept out here, so the second run can work out
  // the same balance without a fixed price in the test.
  int price = 0;
  {
    eng::World world;
    test_support::Mouse mouse{world, kDt};
    ASSERT_TRUE(boot(world, dir));
    GameDatas::StageCurrent(3);
    GameDatas::Crystal(100);
    PopupShop* shop = shop_clicks::openItems(world, mouse, kDt);
    ASSERT_TRUE(shop);

    ItemNormalShopItem* fire = shop_clicks::row<ItemNormalShopItem>(*shop, ItemID::hellfire);
    ASSERT_TRUE(fire);
    price = fire->price;
    ASSERT_TRUE(mouse.click(fire->gameObject(), "ButtonBuy"));
    // With a price of 30, for example, the balance would be 70 here and again after the restart.
    EXPECT_EQ(GameDatas::Crystal(), 100 - price);
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::hellfire)->quantity(), 1);
    EXPECT_EQ(fire->countText->text(), "Own: 1");

    ItemFreeShopItem* box = shop_clicks::row<ItemFreeShopItem>(*shop, ItemID::dynamicBox);
    ASSERT_TRUE(box);
    // Checked before the click, because a refill still waiting has no claim button to press.
    ASSERT_TRUE(box->buttonClaim->activeInHierarchy());
    mouse.click(*box->buttonClaim);
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::dynamicBox)->quantity(), 1);
    // Claiming swaps the button for the timer, so the two must not be shown together.
    EXPECT_FALSE(box->buttonClaim->activeInHierarchy());
    EXPECT_TRUE(box->timerObj->activeInHierarchy());
    // The countdown has just started from four hours. The seconds are left out of the comparison,
    // since they depend on how many have passed by now.
    EXPECT_EQ(box->timeText->text().substr(0, 6), "03:59:");

    eng::Renderer& renderer = world.service<eng::Renderer>();
    renderer.setDrawing(true);
    // A step of zero time draws the frame without moving the game on.
    world.step(0.0);
    EXPECT_TRUE(renderer.saveScreenshot(fs::temp_directory_path() / "vardel-shop-items-play.png"));
    renderer.setDrawing(false);
    // Reported before the world goes, so errors of the first run are listed even if the second
    // stops early.
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
  }
  {
    eng::World world;
    test_support::Mouse mouse{world, kDt};
    ASSERT_TRUE(boot(world, dir));
    // No balance is set in this run, so the number has to come from the store.
    EXPECT_EQ(GameDatas::Crystal(), 100 - price);
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::hellfire)->quantity(), 1);
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::dynamicBox)->quantity(), 1);
    PopupShop* shop = shop_clicks::openItems(world, mouse, kDt);
    ASSERT_TRUE(shop);
    ItemFreeShopItem* box = shop_clicks::row<ItemFreeShopItem>(*shop, ItemID::dynamicBox);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->buttonClaim->activeInHierarchy()) << "the refill still waits";
    // Just the hour is compared, which leaves room for the minutes to have moved on during the
    // restart.
    EXPECT_EQ(box->timeText->text().substr(0, 3), "03:");
    EXPECT_EQ(box->countText->text(), "Own: 1");
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
  }
}

}  // namespace
