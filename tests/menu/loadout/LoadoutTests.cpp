// The loadout editors inside the stage popup, driven by taps: hero slots and
// hero list, item slots and item list, the slot-picking deck. Every change
// is in the saved lists at once, and every view follows the saved lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ResourcesData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SavePrefs.h"
#include "menu/Board_UIs.h"
#include "menu/loadout/HeroEquip.h"
#include "menu/loadout/HeroesDeck.h"
#include "menu/widgets/ImageSmooth.h"
#include "menu/loadout/ItemEquip.h"
#include "menu/stage/StagePopupFixture.h"

namespace {

using Heroes = std::vector<HeroID>;
using Items = std::vector<ItemID>;

// Tests save a stage, heroes or items first, then call boot() and open(), and from there act by
// taps. The accessors below find their view again on each call, so they keep working after the
// popup has been opened anew. Checks usually come in pairs, one on the saved list and one on what
// the views show.
class LoadoutTest : public StagePopupTest {
 protected:
  // The listeners capture this, so they must be gone before the counters are. The destructor runs
  // after every test, including those that never called countSaves().
  ~LoadoutTest() override {
    EventDispatcher::RemoveEvent(EventID::ItemsUsedChanged, eng::CallbackKey::tag(this, 1));
    EventDispatcher::RemoveEvent(EventID::HeroesUsedChanged, eng::CallbackKey::tag(this, 2));
  }
  // Owned heroes and the deck, saved before the popup opens.
  void own(const Heroes& heroes, const Heroes& deck) {
    // Heroes are unlocked before the deck is saved, so the saved deck can name them as owned.
    for (HeroID h : heroes) GameDatas::UnlockHero(h);
    GameDatas::heroesUsed(deck);
  }
  HeroEquipTable& heroTable() { return named<HeroEquipTable>(popup(), "HeroEquipTable"); }
  HeroEquipInventory& heroList() { return named<HeroEquipInventory>(popup(), "HeroEquipInventory"); }
  ItemEquipTable& itemTable() { return named<ItemEquipTable>(popup(), "ItemEquipTable"); }
  HeroesDeck& deck() { return *popup().heroesDeck; }
  HeroesInventory& deckList() { return *popup().heroesInventory; }
  HeroEquipTableItem& heroSlot(int i) { return *heroTable().equipItems[static_cast<size_t>(i)]; }
  ItemEquipTableItem& itemSlot(int i) { return *itemTable().equipItems[static_cast<size_t>(i)]; }
  // Looked up anew on each call, because the list may rearrange its rows when a hero is unlocked.
  HeroEquipInventoryItem& heroRow(HeroID h) {
    HeroEquipInventoryItem* row = heroList().GetEquipInventoryItem(h);
    EXPECT_NE(row, nullptr) << ExtensionMethods::ToStringCached(h);
    return *row;
  }
  ItemEquipInventoryItem& itemRow(ItemID id) {
    // Rows without a record are passed over. When no row matches, the failure is recorded and the
    // first row is returned only because the function has to return a reference.
    std::vector<ItemEquipInventoryItem*> rows;
    popup().gameObject().getComponentsInChildren(rows, true);
    for (auto* r : rows)
      if (r->database && r->database->itemID == id) return *r;
    ADD_FAILURE() << "no row for item " << ExtensionMethods::ToStringCached(id);
    return *rows.front();
  }
  // Reads the heroes from the slots themselves and not from the saved list, in slot order and
  // leaving out empty slots. Comparing it with heroesUsed() shows whether view and save agree.
  Heroes shownDeck() {
    Heroes out;
    for (auto& s : heroTable().equipItems)
      if (s->database) out.push_back(s->database->heroID);
    return out;
  }
  // Counts every announcement of a saved list.
  void countSaves() {
    // Tags 1 and 2 keep the two listeners apart, and the destructor must use the same pairs.
    EventDispatcher::AddEvent(EventID::ItemsUsedChanged, eng::CallbackKey::tag(this, 1),
                              [this](const EventParam&) { ++itemSaves; });
    EventDispatcher::AddEvent(EventID::HeroesUsedChanged, eng::CallbackKey::tag(this, 2),
                              [this](const EventParam&) { ++heroSaves; });
  }
  // gtest builds a new fixture object for each test, so both counts start at zero.
  int itemSaves = 0, heroSaves = 0;
};

TEST_F(LoadoutTest, HeroSlotsOpenAtStagesZeroThreeAndFiveAndTheListFillsOnlyTheOpenOnes) {
  // With Arden that makes four candidates for at most three slots, so even the widest case has a
  // tap that must be ignored.
  const Heroes owned{HeroID::fariosArcher, HeroID::RedDeath, HeroID::MoonFang};
  struct Case {
    int frontier, open;
  };
  // The pairs stand on both sides of each threshold: stages 2 and 3 give one and two slots, 4 and
  // 5 give two and three.
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}, Case{9, 3}}) {
    SCOPED_TRACE(c.frontier);
    // Clears the deck saved by the previous pass, which would otherwise fill the slots before the
    // first tap.
    store.deleteAll();
    GameDatas::StageCurrent(c.frontier);
    own(owned, {HeroID::Arden});
    boot();
    open(c.frontier);
    EXPECT_EQ(GameDatas::maxSlotHero(), c.open);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(shown(heroSlot(i).lockObj), i >= c.open) << "slot " << i;
      EXPECT_EQ(shown(named<HeroUIDeck>(popup(), "Slot" + std::to_string(i)).lockUI), i >= c.open) << "deck slot " << i;
    }
    for (HeroID h : owned) tap(heroRow(h));
    Heroes expected{HeroID::Arden, HeroID::fariosArcher, HeroID::RedDeath};
    // Cuts the full deck down to the open slots: at stage 3 two are open, which leaves Arden and
    // fariosArcher.
    expected.resize(static_cast<size_t>(c.open));
    EXPECT_EQ(GameDatas::heroesUsed(), expected) << "taps past the open slots are ignored";
    EXPECT_EQ(shownDeck(), expected);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(shown(heroSlot(i).addObj), false) << "slot " << i << ": open slots are full, the rest locked";
  }
}

TEST_F(LoadoutTest, AddingAndRemovingHeroesSavesTheDeckAndEveryViewFollows) {
  GameDatas::StageCurrent(6);
  own({HeroID::fariosArcher, HeroID::RedDeath}, {HeroID::Arden});
  boot();
  open(6);
  // Counting starts after the deck was prepared and the popup opened, so only the taps below add
  // to it.
  countSaves();
  EXPECT_EQ(shownDeck(), (Heroes{HeroID::Arden}));
  EXPECT_TRUE(shown(heroSlot(1).addObj));
  tap(heroRow(HeroID::fariosArcher));
  // The new hero is greeted in its slot: a flash and its voice.
  EXPECT_TRUE(heroSlot(1).iconHighlight->Flashing());
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("fariosArcher"));
  EXPECT_FALSE(heroSlot(0).iconHighlight->Flashing()) << "a slot keeping its hero is not";
  tap(heroRow(HeroID::fariosArcher));  // already in: ignored
  tap(heroRow(HeroID::RedDeath));
  // Three taps but two saves: the repeated hero changes nothing and is not announced.
  EXPECT_EQ(heroSaves, 2);
  // The deck is stored as hero numbers in slot order: Arden is 1, fariosArcher 2 and RedDeath 4.
  EXPECT_EQ(SavePrefs::GetString("HeroesUsed", ""), "[1,2,4]");
  EXPECT_EQ(shownDeck(), (Heroes{HeroID::Arden, HeroID::fariosArcher, HeroID::RedDeath}));
  EXPECT_TRUE(shown(heroRow(HeroID::RedDeath).selectObj));
  EXPECT_EQ(named<HeroUIDeck>(popup(), "Slot2").heroID, HeroID::RedDeath) << "the other deck follows";

  // The middle hero out: the last one moves up into its slot.
  tap(heroSlot(1));
  EXPECT_TRUE(heroSlot(1).anim->isInState("poc"));
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::Arden, HeroID::RedDeath}));
  EXPECT_EQ(shownDeck(), (Heroes{HeroID::Arden, HeroID::RedDeath}));
  EXPECT_TRUE(shown(heroSlot(2).addObj));
  EXPECT_FALSE(shown(heroRow(HeroID::fariosArcher).selectObj));
  tap(heroSlot(2));  // empty: nothing to take out
  // Two additions and one removal make three; the tap on the empty slot must not save.
  EXPECT_EQ(heroSaves, 3);
}

TEST_F(LoadoutTest, ADeckLargerThanTheOpenSlotsShowsTheLockAndLetsTheExtraHeroBeTakenOut) {
  // Stage 1 opens one slot, but two heroes are saved in the deck, so the second stands in a locked
  // slot.
  GameDatas::StageCurrent(1);
  own({HeroID::fariosArcher}, {HeroID::Arden, HeroID::fariosArcher});
  boot();
  open(1);
  HeroEquipTableItem& extra = heroSlot(1);
  EXPECT_TRUE(shown(extra.lockObj));
  EXPECT_FALSE(shown(extra.normalObj));
  // The locked slot still refers to its hero, which is what lets the tap at the end take him out.
  ASSERT_NE(extra.database, nullptr);
  // A locked slot forgets its hero, so every refresh greets it again; an
  // open one keeps its hero and stays quiet.
  run(0.5);
  // A voice counts as blocked for a short while after it has played. Waiting until both are free
  // makes a block seen after Setup() proof of a new greeting.
  EXPECT_FALSE(AudioManager::Instance()->IsSoundBlocked("fariosArcher"));
  EXPECT_FALSE(AudioManager::Instance()->IsSoundBlocked("Arden"));
  heroTable().Setup();
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("fariosArcher"));
  EXPECT_FALSE(AudioManager::Instance()->IsSoundBlocked("Arden"));
  EXPECT_FALSE(heroSlot(0).iconHighlight->Flashing());
  tap(extra);
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::Arden}));
}

TEST_F(LoadoutTest, TheHeroListShowsOwnedHeroesFirstThenLockedOnesAndFollowsAnUnlock) {
  GameDatas::StageCurrent(4);
  own({HeroID::MoonFang}, {HeroID::Arden});
  boot();
  open(4);
  // A reference to the list itself, so the checks after the unlock read its current rows without
  // fetching it again.
  const auto& rows = heroList().heroEquipInventoryItems;
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0]->database->heroID, HeroID::Arden);
  EXPECT_EQ(rows[1]->database->heroID, HeroID::MoonFang);
  EXPECT_TRUE(shown(rows[1]->levelObj));
  EXPECT_EQ(rows[1]->levelText->text(), "1");
  EXPECT_TRUE(shown(rows[2]->lockObj));
  for (auto& r : rows) EXPECT_TRUE(r->database->Playable) << r->database->Name << " is kept out of the menus";
  const size_t listed = rows.size();

  // Unlocked while the popup is open: among the owned rows at once.
  ResourcesData::GetHeroDatabase(HeroID::Crogi)->Unlock();
  // The hero moves from the locked rows to the owned ones; a changed size would mean he was listed
  // twice or lost.
  ASSERT_EQ(rows.size(), listed);
  // Index 2 is the first place after the two owned heroes, Arden and MoonFang.
  EXPECT_EQ(rows[2]->database->heroID, HeroID::Crogi);
  EXPECT_TRUE(shown(rows[2]->levelObj));
  EXPECT_FALSE(shown(rows[2]->lockObj));
}

// A board of the stack that counts its openings.
struct CountingBoard : eng::Component, IBoard {
  int begins = 0;
  void OnBegin() override { ++begins; }
  void OnClose() override {}
};

TEST_F(LoadoutTest, ALockedHeroOpensTheHeroBoardThroughTheBoardStack) {
  GameDatas::StageCurrent(4);
  // Has to be set before boot(), so that the board stack is there when the hero row looks for it.
  menuExtras = [](eng::World& w) {
    eng::SceneObject& stack = w.createObject("Boards");
    eng::SceneObject& board = w.createObject("PopupHeroSetup", &stack.transform());
    board.addComponent<CountingBoard>();
    // The board starts hidden and is registered only once it hangs under the stack, so opening it
    // by name is what makes it begin.
    board.setActive(false);
    stack.addComponent<Board_UIs>().RegisterBoards();
  };
  boot();
  open(4);
  tap(heroRow(HeroID::Crogi));
  Board_UIs& boards = *Board_UIs::Instance();
  EXPECT_TRUE(boards.IsBoardOpening("PopupHeroSetup"));
  // Exactly one begin: the tap must not open the board twice.
  EXPECT_EQ(boards.GetBoard("PopupHeroSetup")->getComponent<CountingBoard>()->begins, 1);
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::Arden})) << "a locked hero does not join";
}

TEST_F(LoadoutTest, ItemsJoinUpToFiveEachOnceAndEveryTapSaves) {
  GameDatas::SetItemQuantity(ItemID::hellfire, 5);
  GameDatas::SetItemQuantity(ItemID::stuny, 2);
  // Starts from an empty list, so the first tap fills slot 0.
  GameDatas::itemsUsed({});
  boot();
  open(7);
  countSaves();
  tap(itemRow(ItemID::hellfire));
  tap(itemRow(ItemID::hellfire));
  EXPECT_EQ(GameDatas::itemsUsed(), (Items{ItemID::hellfire}));
  // This differs from the hero list, where a tap on a hero already in the deck does not save.
  EXPECT_EQ(itemSaves, 2) << "the second tap saves the same list again";
  EXPECT_TRUE(shown(itemRow(ItemID::hellfire).selectedObj));
  EXPECT_EQ(itemRow(ItemID::hellfire).database->avatar, "icon_item_hellfire");
  // Hellfire's slot shows what a battle takes (3 at most), its row what stays.
  EXPECT_TRUE(shown(itemSlot(0).iconObj));
  // Of the 5 in stock the battle takes 3, and the row shows the 2 that stay.
  EXPECT_EQ(itemSlot(0).countText->text(), "3");
  EXPECT_EQ(itemRow(ItemID::hellfire).countText->text(), "2");
  EXPECT_FALSE(shown(itemSlot(1).iconObj));

  for (ItemID id : {ItemID::stuny, ItemID::dynamicBox, ItemID::magicHand, ItemID::energyBox, ItemID::item_vesk})
    tap(itemRow(id));
  const Items five{ItemID::hellfire, ItemID::stuny, ItemID::dynamicBox, ItemID::magicHand, ItemID::energyBox};
  EXPECT_EQ(GameDatas::itemsUsed(), five) << "a sixth item is ignored";
  // Two saves from before plus four new items make six; the tap on the item that finds no room
  // does not save.
  EXPECT_EQ(itemSaves, 6);
  // Items are stored by number in the order they joined, not sorted: stuny, number 3, stands
  // second.
  EXPECT_EQ(SavePrefs::GetString("ItemsUsed", ""), "[0,3,1,2,4]");
  // With only 2 in stock, below the limit of 3, the slot shows all of them.
  EXPECT_EQ(itemSlot(1).countText->text(), "2");

  // Taking out the second item moves the later ones up one slot each, so the last slot becomes
  // empty.
  tap(itemSlot(1));
  EXPECT_EQ(GameDatas::itemsUsed(), (Items{ItemID::hellfire, ItemID::dynamicBox, ItemID::magicHand, ItemID::energyBox}));
  EXPECT_EQ(itemSlot(1).database->itemID, ItemID::dynamicBox);
  EXPECT_FALSE(shown(itemSlot(4).iconObj));
  EXPECT_FALSE(shown(itemRow(ItemID::stuny).selectedObj));
  // Stock bought elsewhere shows at once.
  GameDatas::SetItemQuantity(ItemID::hellfire, 9);
  // 9 in stock less the 3 for the battle leaves 6. Only the quantity was written, so the row has
  // to follow by itself.
  EXPECT_EQ(itemRow(ItemID::hellfire).countText->text(), "6");
}

TEST_F(LoadoutTest, TheSlotPickingDeckPutsTheTappedHeroIntoTheTappedSlot) {
  GameDatas::StageCurrent(3);
  own({HeroID::fariosArcher, HeroID::RedDeath}, {HeroID::Arden});
  boot();
  open(3);
  HeroUIDeck& first = named<HeroUIDeck>(popup(), "Slot0");
  HeroUIDeck& second = named<HeroUIDeck>(popup(), "Slot1");
  HeroUIDeck& third = named<HeroUIDeck>(popup(), "Slot2");
  EXPECT_TRUE(shown(deck().ScrollGift));
  EXPECT_FALSE(deckList().gameObject().activeSelf());
  EXPECT_TRUE(shown(second.AddIconUI));

  // At stage 3 two slots are open, so the third must not even open the list.
  tap(third);  // not open until stage 5
  EXPECT_FALSE(deckList().gameObject().activeSelf());

  tap(second);
  EXPECT_TRUE(shown(second.SelectionUI));
  EXPECT_TRUE(deckList().gameObject().activeSelf());
  EXPECT_FALSE(shown(deck().ScrollGift)) << "the list stands where the rewards were";
  EXPECT_EQ(deckList().HeroUIInventorys.count(HeroID::Arden), 0u) << "heroes in the deck are not offered";
  EXPECT_EQ(deckList().HeroUIInventorys.count(HeroID::Arden_Tut), 0u) << "nor heroes kept out of the menus";
  // Checked before the lookup with [], which on a standard map would add an empty entry for a
  // missing key.
  ASSERT_EQ(deckList().HeroUIInventorys.count(HeroID::Crogi), 1u);
  HeroUIInventory& crogi = *deckList().HeroUIInventorys[HeroID::Crogi];
  EXPECT_TRUE(crogi.locked);
  tap(crogi);  // a hero not owned yet cannot join
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::Arden}));

  // The list stays open while the target slot changes, so the next hero goes into slot 0.
  tap(first);  // another slot: the first one's look comes back
  EXPECT_FALSE(shown(second.SelectionUI));
  EXPECT_TRUE(shown(second.AddIconUI));
  tap(*deckList().HeroUIInventorys[HeroID::RedDeath]);
  // The hero replaces Arden in place; the deck stays one long instead of growing.
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::RedDeath})) << "the hero in the slot is replaced";
  EXPECT_EQ(first.heroID, HeroID::RedDeath);
  EXPECT_FALSE(deckList().gameObject().activeSelf());
  EXPECT_TRUE(shown(deck().ScrollGift));
  EXPECT_EQ(shownDeck(), (Heroes{HeroID::RedDeath})) << "the hero slots follow";

  // Slot 1 is empty, so this time the hero is added behind RedDeath.
  tap(second);
  tap(*deckList().HeroUIInventorys[HeroID::fariosArcher]);
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::RedDeath, HeroID::fariosArcher}));
  EXPECT_EQ(SavePrefs::GetString("HeroesUsed", ""), "[4,2]");
}

TEST_F(LoadoutTest, ViewsStillFollowTheSavedListsAfterTheMenuHasBeenLeftAndReloaded) {
  GameDatas::StageCurrent(6);
  own({HeroID::fariosArcher}, {HeroID::Arden});
  boot();
  open(6);
  // The popup is hidden before the menu is left and not opened again until the menu is back.
  popup().HidePopup();
  run(0.4);
  // To a battle and back: the bus drops its listeners, the popup stays.
  loader().LoadScene(2);
  // Loading takes several steps, so the world is stepped until it is over; starting the next load
  // before that would overlap the two.
  ASSERT_TRUE(world->stepUntil([&] { return !loader().IsLoading(); }, 1000));
  loader().LoadScene(1);
  ASSERT_TRUE(world->stepUntil([&] { return !loader().IsLoading(); }, 1000));
  // Showing the popup again is the point where its views have to start listening anew; the taps
  // and writes below would otherwise change only the saved lists.
  open(6);
  tap(heroRow(HeroID::fariosArcher));
  EXPECT_EQ(shownDeck(), (Heroes{HeroID::Arden, HeroID::fariosArcher}));
  // Written straight into the saved list without a tap, so the slot and the row can learn of it
  // only from the announcement.
  GameDatas::itemsUsed({ItemID::stuny});
  EXPECT_EQ(itemSlot(0).database->itemID, ItemID::stuny);
  EXPECT_TRUE(shown(itemRow(ItemID::stuny).selectedObj));
}

}  // namespace
