// The shop's battle-item rows in the menu scene, on a device clock the test
// moves by hand: the free refill (claim, four-hour wait and its countdown,
// the refill coming back, the cap at what a battle takes, the clock moved
// across a restart), the crystal purchase with enough and too few crystals,
// the hint mark, and the items tab's dot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/shop/ItemShopItem.h"
#include "menu/shop/ShopPages.h"
#include "menu/shop/TabItemShop.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;
// The backing panel in showPage is 40 larger each way, which leaves a margin of 20 on every side
// of the page.
constexpr eng::Vec2 kPage{1400, 700};

// Holds the items page outside the shop popup and gives the tests their handles on it: rows found
// by item, the visible parts of a free row, and claims and purchases made by real clicks. Calling
// showPage again boots the menu anew over the same saved data, which is how a test plays a
// restart; references to rows of the earlier page must not be used after that.
class ShopItemsTest : public MenuShellTest {
 protected:
  // The listener captures this fixture, so it has to leave the shared dispatcher before the
  // fixture is gone. The key must be the same one showPage registers with.
  ~ShopItemsTest() override { EventDispatcher::RemoveEvent(EventID::ItemFreeLoaded, eng::CallbackKey::tag(this, 1)); }

  // The menu, and the items page on a canvas of its own as the shop holds it.
  TabItemShop& showPage(eng::Vec2 screen = {1920, 1080}, bool draw = false) {
    bootMenu(screen, draw);
    // A test may show the page more than once. Removing the earlier listener first keeps a single
    // one, so one refill raises the count by one and not by two.
    EventDispatcher::RemoveEvent(EventID::ItemFreeLoaded, eng::CallbackKey::tag(this, 1));
    EventDispatcher::AddEvent(EventID::ItemFreeLoaded, eng::CallbackKey::tag(this, 1),
                              [this](const EventParam&) { ++loaded; });
    eng::Canvas& canvas = eng::createCanvas("Canvas", 5);
    popup_layout::flat(canvas.transform(), "Back", {0, 0}, kPage + eng::Vec2{40, 40}, {0.12f, 0.14f, 0.22f, 1});
    eng::SceneObject& page = popup_layout::node(canvas.transform(), "Items", {0, 0}, kPage);
    TabItemShop& tab = shop_pages::BuildItemsPage(page.transform(), kPage);
    // One frame passes before the page is handed out, so the tests read rows that have already
    // been through a step.
    world->step();
    return tab;
  }
  // The row type is part of the search because one item can have two rows, a free one and one for
  // crystals, as hellfire does. Switched-off rows are searched too, so a test can find a row it
  // has hidden and turn it on again. With no match the test fails and gets the first row, so at
  // least one row of the type must exist.
  template <class Cell>
  Cell& cell(TabItemShop& tab, ItemID id) {
    std::vector<Cell*> cells;
    tab.gameObject().getComponentsInChildren(cells, true);
    for (Cell* c : cells)
      if (c->itemDatabase && c->itemDatabase->itemID == id) return *c;
    ADD_FAILURE() << "no row for " << ExtensionMethods::ToStringCached(id);
    return *cells.front();
  }
  ItemFreeShopItem& free(TabItemShop& tab, ItemID id = ItemID::hellfire) { return cell<ItemFreeShopItem>(tab, id); }
  ItemNormalShopItem& sold(TabItemShop& tab, ItemID id) { return cell<ItemNormalShopItem>(tab, id); }

  // Asks for activity in the whole hierarchy, so a part under a hidden parent counts as not shown,
  // and so does an empty handle.
  static bool shown(const eng::Handle<eng::SceneObject>& h) { return h && h->activeInHierarchy(); }
  // Max mark, claim button, timer.
  static std::vector<bool> looks(const ItemFreeShopItem& c) {
    return {shown(c.maxObj), shown(c.buttonClaim), shown(c.timerObj)};
  }
  static std::shared_ptr<ItemDatabase> item(ItemID id) { return ResourcesData::GetItemDatabase(id); }
  // Goes through the item's own setter, with 3 being the cap at which a free row stops offering a
  // claim.
  static void setAllFree(int quantity) {
    for (ItemID id : shop_item_offers::FreeOffers()) item(id)->quantity(quantity);
  }
  // Clicks the button on the screen instead of calling Claim, so the button has to be there and in
  // reach.
  void claim(ItemFreeShopItem& c) { click(*c.buttonClaim->getComponent<eng::Button>()); }
  void buy(ItemNormalShopItem& c) { click(named(c, "ButtonBuy")); }

  // Refills announced since the test began; showing the page again does not reset it.
  int loaded = 0;
};

TEST_F(ShopItemsTest, AClaimAddsOneItemAndTheRefillComesBackAfterFourHours) {
  TabItemShop& tab = showPage();
  ItemFreeShopItem& c = free(tab);
  EXPECT_EQ(c.timeReload, 4);
  EXPECT_EQ(c.nameText->text(), "Hellfire");
  EXPECT_EQ(c.countText->text(), "Own: 0");
  EXPECT_EQ(c.maxText->text(), "Max: 3");
  EXPECT_EQ(c.describeText->text(), "Rains fire on an area and burns every enemy in it.");
  EXPECT_EQ(looks(c), (std::vector<bool>{false, true, false}));

  // Read before the click, yet the saved time can be compared exactly, because the device clock
  // moves only when the test moves it.
  const DateTime claimedAt = DateTime::now();
  claim(c);
  EXPECT_EQ(item(ItemID::hellfire)->quantity(), 1);
  EXPECT_EQ(GameDatas::GetTimeLoadItem(ItemID::hellfire), claimedAt.addSeconds(4 * 3600));
  EXPECT_EQ(c.countText->text(), "Own: 1");
  EXPECT_EQ(looks(c), (std::vector<bool>{false, false, true}));
  // The label stands one second under the full wait from the start: 14400 seconds left read as
  // 03:59:59.
  EXPECT_EQ(c.timeText->text(), "03:59:59");
  // The countdown runs on game time from its own reading of the clock.
  run(1.05);
  // 1.05 seconds hold exactly one tick of the countdown, while the device clock has not moved at
  // all.
  EXPECT_EQ(c.timeText->text(), "03:59:58");
  c.Claim();  // the button is gone and a call changes nothing either
  EXPECT_EQ(item(ItemID::hellfire)->quantity(), 1);

  // Back two seconds before the end (a restart reads the saved time).
  advanceClock(4 * 3600 - 2);
  TabItemShop& again = showPage();
  ItemFreeShopItem& c2 = free(again);
  EXPECT_EQ(c2.timeText->text(), "00:00:01");
  run(1.05);
  EXPECT_EQ(c2.timeText->text(), "00:00:00");
  // The label has reached zero, but on the device clock the saved time is still two seconds away,
  // so nothing is announced and the row goes on waiting.
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(looks(c2), (std::vector<bool>{false, false, true}));
  // The clock now equals the saved time to the second, which already counts as refilled.
  advanceClock(2);
  run(1.05);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(looks(c2), (std::vector<bool>{false, true, false}));
  claim(c2);
  EXPECT_EQ(item(ItemID::hellfire)->quantity(), 2);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShopItemsTest, TheStockAndTheSavedRefillTimeDecideWhatTheRowShows) {
  struct Case {
    // The cap comes first: from 3 on the row shows only the max mark, whatever time is saved.
    // Below it a saved time still ahead shows the timer, while one already past, such as -1, acts
    // as if none were saved.
    int quantity;
    int refillInSeconds;  // 0: nothing saved
    std::vector<bool> looks;
    bool claimable;
  } cases[] = {
      {0, 0, {false, true, false}, true},      {2, 0, {false, true, false}, true},
      {2, 3600, {false, false, true}, false},  {2, -1, {false, true, false}, true},
      {3, 0, {true, false, false}, false},     {3, 3600, {true, false, false}, false},
      {9, 3600, {true, false, false}, false},
  };
  for (const Case& k : cases) {
    freshStore();
    bootMenu();
    // Stock and time are written before the page is built, so the row is judged on the look it
    // starts with and not on a later update.
    item(ItemID::hellfire)->quantity(k.quantity);
    // Zero skips the call, so that the row is also tried with no saved time at all.
    if (k.refillInSeconds) GameDatas::SetTimeLoadItem(ItemID::hellfire, DateTime::now().addSeconds(k.refillInSeconds));
    ItemFreeShopItem& c = free(showPage());
    const std::string where = std::to_string(k.quantity) + " / " + std::to_string(k.refillInSeconds);
    EXPECT_EQ(looks(c), k.looks) << where;
    EXPECT_EQ(c.canClaim(), k.claimable) << where;
    // The same question asked of the item alone, without a row; the two answers have to agree.
    EXPECT_EQ(ItemFreeShopItem::CanClaim(*item(ItemID::hellfire)), k.claimable) << where;
  }
}

TEST_F(ShopItemsTest, TheWaitFollowsTheDeviceClockAcrossARestart) {
  ItemFreeShopItem& c = free(showPage());
  claim(c);
  // Turned back an hour: the wait grows by it.
  advanceClock(-3600);
  ItemFreeShopItem& back = free(showPage());
  EXPECT_EQ(back.timeText->text(), "04:59:59");
  EXPECT_FALSE(back.canClaim());
  // Turned on past the refill: claimable at once.
  advanceClock(3600 + 4 * 3600);
  // The first hour undoes the step back and the other four land right on the saved time.
  ItemFreeShopItem& on = free(showPage());
  EXPECT_EQ(looks(on), (std::vector<bool>{false, true, false}));
  // A refill only opens the next claim; it adds no item by itself.
  EXPECT_EQ(item(ItemID::hellfire)->quantity(), 1);
}

TEST_F(ShopItemsTest, CrystalsBuyOneItemAndTooFewChangeNothing) {
  TabItemShop& tab = showPage();
  std::vector<ItemID> offered;
  for (const auto& offer : shop_item_offers::CrystalOffers()) {
    offered.push_back(offer.item);
    ItemNormalShopItem& c = sold(tab, offer.item);
    EXPECT_EQ(c.price, offer.price);
    EXPECT_EQ(c.priceText->text(), TextIcon::crystal + " " + std::to_string(offer.price));
    EXPECT_GE(offer.price, 20);
    EXPECT_LE(offer.price, 60);
    // A label equal to the item's raw name would mean that no display text was found for it.
    EXPECT_NE(c.nameText->text(), c.itemDatabase->itemName) << "no name text";
    EXPECT_EQ(c.describeText->text().find("Have no key"), std::string::npos) << c.itemDatabase->itemName;
  }
  std::vector<ItemID> all;
  for (const auto& i : ResourcesData::GetItemDatabases()) all.push_back(i->itemID);
  // Compares the order as well, so the offers have to follow the item list, each item once.
  EXPECT_EQ(offered, all) << "every item is sold";

  // The top row of those for crystals: in view without scrolling.
  ItemNormalShopItem& fire = sold(tab, ItemID::hellfire);
  const int price = fire.price;
  // Five over the price, so the rest shows that the price was taken exactly once: at a price of
  // 20, 25 becomes 5.
  GameDatas::Crystal(price + 5);
  buy(fire);
  EXPECT_EQ(GameDatas::Crystal(), 5);
  EXPECT_EQ(item(ItemID::hellfire)->quantity(), 1);
  EXPECT_EQ(fire.countText->text(), "Own: 1");
  EXPECT_FALSE(isShown<PopupConfirm>());
  // Bought past what a battle takes: no cap.
  item(ItemID::hellfire)->quantity(3);
  GameDatas::Crystal(price);
  buy(fire);
  EXPECT_EQ(GameDatas::Crystal(), 0);
  EXPECT_EQ(item(ItemID::hellfire)->quantity(), 4);

  // One crystal short, the closest case that must be refused, with neither crystals nor stock
  // touched.
  GameDatas::Crystal(price - 1);
  buy(fire);
  run(0.3);
  EXPECT_EQ(GameDatas::Crystal(), price - 1);
  EXPECT_EQ(item(ItemID::hellfire)->quantity(), 4);
  EXPECT_TRUE(isShown<PopupConfirm>()) << "the shortage notice";
}

TEST_F(ShopItemsTest, OnlyTheChangedItemsRowsLightTheirHint) {
  TabItemShop& tab = showPage();
  std::vector<ItemShopItem*> rows;
  // Collected by the base type, so free rows and crystal rows are checked together.
  tab.gameObject().getComponentsInChildren(rows, true);
  for (ItemShopItem* r : rows) EXPECT_FALSE(shown(r->hintObj));
  claim(free(tab, ItemID::dynamicBox));
  for (ItemShopItem* r : rows) {
    // The claim is made on the free row, but the item's crystal row must light up and count along
    // with it.
    const bool own = r->itemDatabase->itemID == ItemID::dynamicBox;
    EXPECT_EQ(shown(r->hintObj), own) << r->itemDatabase->name;
    EXPECT_EQ(r->countText->text(), own ? "Own: 1" : "Own: 0") << r->itemDatabase->name;
  }
}

TEST_F(ShopItemsTest, TheTabDotCountsOnlyRowsThatAreOnAndClaimable) {
  TabItemShop& tab = showPage();
  EXPECT_TRUE(tab.NoticeActivate());
  EXPECT_TRUE(ItemFreeShopItem::AnyClaimable());
  setAllFree(3);
  EXPECT_FALSE(tab.NoticeActivate());
  EXPECT_FALSE(ItemFreeShopItem::AnyClaimable());

  // Below the cap and with no refill time saved, so this one item is enough to bring the dot back.
  item(ItemID::magicHand)->quantity(1);
  EXPECT_TRUE(tab.NoticeActivate());
  EXPECT_TRUE(ItemFreeShopItem::AnyClaimable());
  // The page hidden behind another tab: its dot still tells.
  tab.gameObject().setActive(false);
  EXPECT_TRUE(tab.NoticeActivate());
  tab.gameObject().setActive(true);
  // A row switched off within the page is not found.
  free(tab, ItemID::magicHand).gameObject().setActive(false);
  EXPECT_FALSE(tab.NoticeActivate());
  free(tab, ItemID::magicHand).gameObject().setActive(true);
  // The stock goes to 2, still under the cap, so it is the running wait that puts the dot out; the
  // other free items are still full.
  claim(free(tab, ItemID::magicHand));
  EXPECT_FALSE(tab.NoticeActivate()) << "waiting for the refill";
  EXPECT_FALSE(ItemFreeShopItem::AnyClaimable());
}

// Drawn at both sizes and in both languages, with a row claimable, one
// counting down and one full: every label lies inside its row and fits.
TEST_F(ShopItemsTest, TheRowsReadAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-shop-items-shots";
  fs::create_directories(out);
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    for (const char* lang : {"English", "French"}) {
      // Each look starts from an empty store; otherwise the claim of the look before would leave
      // dynamicBox waiting, with no button to click.
      freshStore();
      TabItemShop& tab = showPage(size, true);
      // Switched after the page is built, so the labels on show have to take up the new language.
      language::LanguageManager::language(lang);
      claim(free(tab, ItemID::dynamicBox));
      item(ItemID::magicHand)->quantity(3);
      run(0.2);
      const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));
      std::vector<ItemShopItem*> rows;
      tab.gameObject().getComponentsInChildren(rows);
      // Only active rows are collected here, so the count also proves that no offer's row is
      // hidden.
      ASSERT_EQ(rows.size(), shop_item_offers::FreeOffers().size() + shop_item_offers::CrystalOffers().size());
      for (ItemShopItem* row : rows) {
        const eng::Rect rowRect = eng::rectTransformOf(row->gameObject()).worldRect();
        const eng::Sprite* icon = row->icon->sprite();
        EXPECT_EQ(icon ? icon->name : "<none>", row->itemDatabase->avatar) << where;
        std::vector<eng::Text*> texts;
        row->gameObject().getComponentsInChildren(texts);
        for (eng::Text* t : texts) {
          if (t->text().empty()) continue;
          const eng::Rect box = eng::rectTransformOf(t->gameObject()).worldRect();
          const std::string what = where + " " + row->itemDatabase->name + " " + t->gameObject().name();
          EXPECT_TRUE(test_support::inside(box, rowRect)) << what;
          // The world rectangle above tells where the label lies; the preferred sizes are in the
          // label's own units and are held against its local rectangle, with one unit of slack for
          // rounding.
          const eng::Rect local = eng::rectTransformOf(t->gameObject()).rect();
          EXPECT_LE(t->preferredWidth(), local.width + 1) << what << ": " << t->text();
          EXPECT_LE(t->preferredHeight(), local.height + 1) << what << ": " << t->text();
        }
      }
      ASSERT_TRUE(world->service<eng::Renderer>().saveScreenshot(out / ("items_" + where + ".png")));
    }
  }
}

}  // namespace
