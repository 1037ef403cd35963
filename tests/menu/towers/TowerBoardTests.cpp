// The tower board in the menu scene, played by clicks on its buttons: the
// list in registry order, the detail panel's visibility rules, unlocking
// with crystals, placing towers into the four deck slots and taking them
// out (an empty slot stays `none` in the saved deck), the slot mark of the
// selected tower, and the board following deck and unlock changes made
// elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "engine/render/Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/ui/PoolingObject.h"
#include "menu/boards/PopupTower.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/towers/TowerEquipTable.h"
#include "menu/towers/TowerInventory.h"

namespace {

using Deck = std::vector<TowerID>;
// Short names let a deck be written as a row of slots. In such a row none is a place holder, so
// the towers after an empty slot keep their index.
constexpr TowerID none = TowerID::none, trooper = TowerID::trooper, archer = TowerID::archer,
                  wizard = TowerID::wizard, turret = TowerID::turret, golem = TowerID::golem,
                  electric = TowerID::electric, alien = TowerID::alien;

// An empty handle counts as not shown instead of being dereferenced. The check covers the parents
// too, so an object that is active itself but sits under a hidden one is not shown.
bool shown(const eng::Handle<eng::SceneObject>& h) { return h.get() && h->activeInHierarchy(); }
// For handles to components, which are asked through their game object. A handle to a SceneObject
// picks the plain overload above, since a non-template match wins over an equal template.
template <class T>
bool shown(const eng::Handle<T>& h) {
  return h.get() && h->gameObject().activeInHierarchy();
}
// The same text is a part of sprite and template names, as in "inventory_tower_" + name(id) and
// "Preview_" + name(id).
std::string name(TowerID id) { return ExtensionMethods::ToStringCached(id); }

// Opens the board on a chosen stage and deck, turns clicks into short calls, and reads back what
// the board displays. The tests compare that display with the deck saved in GameDatas, so the two
// are checked separately.
class TowerBoardTest : public MenuShellTest {
 protected:
  // The callback added in open captures this fixture, so it must be gone before the fixture is.
  // The key has to be the one used there, the same pointer with tag 1.
  ~TowerBoardTest() override { EventDispatcher::RemoveEvent(EventID::TowerInventoryChanged, eng::CallbackKey::tag(this, 1)); }

  // A menu on a fresh store at `stage` with `deck` saved (the default deck
  // when empty), the tower board open.
  PopupTower& open(int stage = 1, Deck deck = {}, bool draw = false) {
    bootMenu({1920, 1080}, draw);
    GameDatas::StageCurrent(stage);
    // An empty argument writes nothing and leaves the default deck, so an empty saved deck cannot
    // be asked for through this parameter.
    if (!deck.empty()) GameDatas::towersUsed(deck);
    // A test may call open several times, as the detail panel test does for each case. Taking out
    // the earlier registration first keeps one callback for this fixture, so a built list is
    // counted once. It is added before the board is shown, so the first build counts as well.
    EventDispatcher::RemoveEvent(EventID::TowerInventoryChanged, eng::CallbackKey::tag(this, 1));
    EventDispatcher::AddEvent(EventID::TowerInventoryChanged, eng::CallbackKey::tag(this, 1),
                              [this](const EventParam&) { ++listsBuilt; });
    PopupTower* board = manager().ShowImmediately<PopupTower>();
    EXPECT_NE(board, nullptr);
    run(0.5);
    // Whatever was reported while booting and opening is dropped here. A later check of problems
    // therefore speaks only of what happened after the latest open.
    problems.clear();
    return *board;
  }
  TowerInventory& inv(PopupTower& board) { return *board.towerInventory; }
  TowerEquipTable& deckRow(PopupTower& board) { return *inv(board).equipTable; }
  // The index must be that of an existing slot, 0 to 3 here: the expectation reports a missing
  // one, but the reference is taken right after it.
  TowerEquipTableItem& slot(PopupTower& board, int i) {
    TowerEquipTableItem* s = deckRow(board).SlotAt(i);
    EXPECT_NE(s, nullptr) << "slot " << i;
    return *s;
  }
  // The tower must have a cell in the list, so none is not a valid argument.
  TowerInventoryItem& cell(PopupTower& board, TowerID id) {
    TowerInventoryItem* c = inv(board).ItemOf(id);
    EXPECT_NE(c, nullptr) << name(id);
    return *c;
  }
  void pick(PopupTower& board, TowerID id) { click(cell(board, id)); }
  // A slot is tapped on its frame, where the player's finger lands.
  void tapSlot(PopupTower& board, int i) { click(named(slot(board, i), "Frame")); }
  void clickButton(PopupTower& board, const std::string& button) { click(named(board, button)); }

  // The towers the slots show, `none` for an empty one.
  Deck slots(PopupTower& board) {
    Deck out;
    for (int i = 0; i < 4; ++i) {
      TowerEquipTableItem& s = slot(board, i);
      // A slot counts as filled only if it has a database and its activeObj shows. The result has
      // four entries whatever the length of the saved deck: a saved {archer, none, turret} reads
      // back as {archer, none, turret, none}.
      out.push_back(s.database && shown(s.activeObj) ? s.database->towerID : none);
    }
    return out;
  }
  // The slots showing the mark of the selected tower.
  std::vector<int> marked(PopupTower& board) {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      if (shown(slot(board, i).activateObj)) out.push_back(i);
    return out;
  }
  // Which of the detail panel's objects show.
  std::string visible(TowerInventory& i) {
    // The words come in this fixed order, each with a space after it, and expected strings must
    // match that exactly: an owned tower out of the deck gives "equip abilities picture ". One
    // comparison thus also proves that the other objects are hidden.
    std::string s;
    if (shown(i.buttonEquip)) s += "equip ";
    if (shown(i.buttonEquipped)) s += "equipped ";
    if (shown(i.buttonUpdate)) s += "abilities ";
    if (shown(i.buttonUnlock)) s += "unlock ";
    if (shown(i.noticeUnlockStage)) s += "notice ";
    if (shown(i.towerRen)) s += "picture ";
    if (shown(i.towerRenGray)) s += "grey ";
    return s;
  }
  bool shortageShown() { return isShown<PopupConfirm>(); }

  // Counts TowerInventoryChanged events since the fixture was made; open does not set it back to
  // zero.
  int listsBuilt = 0;
};

TEST_F(TowerBoardTest, TheListHoldsEveryTowerInRegistryOrderWithTheFirstSelected) {
  PopupTower& board = open(1, {}, true);  // drawn, so that pictures are looked up
  TowerInventory& i = inv(board);
  const auto& towers = ResourcesData::GetTowerDatabases();
  // Both sizes are asserted, not merely expected, because the loop below indexes the two lists
  // with the same k.
  ASSERT_EQ(i.towerInventoryItems.size(), towers.size());
  ASSERT_EQ(towers.size(), 8u);
  for (size_t k = 0; k < towers.size(); ++k) {
    TowerInventoryItem& c = *i.towerInventoryItems[k];
    EXPECT_EQ(c.database, towers[k]) << k;
    EXPECT_EQ(shown(c.selectObj), k == 0) << k;
    // Asserted because the next line reads the sprite's name through this pointer.
    ASSERT_TRUE(c.icon->sprite()) << "cell picture " << towers[k]->iconInventory;
    EXPECT_EQ(c.icon->sprite()->name, "inventory_tower_" + name(towers[k]->towerID));
    // The four starting towers are owned and in the default deck.
    const bool starter = k < 4;
    EXPECT_EQ(shown(c.lockObj), !starter) << k;
    EXPECT_EQ(shown(c.icon), starter) << k;
    EXPECT_EQ(shown(c.iconGray), !starter) << k;
    EXPECT_EQ(shown(c.usedObj), starter) << k;
  }
  EXPECT_EQ(i.towerSelected()->towerID, trooper);
  EXPECT_EQ(i.towerNameText->text(), "Barracks");
  EXPECT_EQ(i.towerDescribeText->text(), "Trains soldiers who block the road and hold enemies in place.");
  pick(board, wizard);
  // A sound being blocked is taken here as the sign that it has just been played.
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("sound_tower_wizard")) << "the selected tower is heard";
  EXPECT_TRUE(shown(cell(board, wizard).selectObj));
  EXPECT_FALSE(shown(cell(board, trooper).selectObj));
  // Selecting the wizard did not build the list again: the one event comes from the opening.
  EXPECT_EQ(listsBuilt, 1);
  // The deck has its own order: turret stands first here, while the list begins with trooper.
  EXPECT_EQ(slots(board), (Deck{turret, trooper, archer, wizard}));

  // Shown again, the list reuses its cells.
  std::vector<eng::SceneObject*> before;
  // Raw pointers are kept so that the comparison below is by identity and order. New cells with
  // the same content would not pass it.
  for (auto& h : i.towerInventoryItemObjs) before.push_back(h.get());
  board.HidePopup();
  run(0.5);
  manager().ShowImmediately<PopupTower>();
  run(0.5);
  EXPECT_EQ(listsBuilt, 2);
  std::vector<eng::SceneObject*> after;
  for (auto& h : i.towerInventoryItemObjs) after.push_back(h.get());
  EXPECT_EQ(after, before);
  EXPECT_EQ(i.towerSelected()->towerID, trooper) << "each showing starts on the first tower";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TowerBoardTest, TheDetailPanelShowsWhatCanBeDoneWithTheTower) {
  // golem opens at stage 8 for 600 crystals.
  const struct {
    const char* what;
    int stage;
    Deck deck;
    TowerID tower;
    bool owned;
    std::string expected;
  } cases[] = {
      {"owned, in the deck", 1, {}, archer, true, "equipped abilities picture "},
      {"owned, out of the deck", 1, {turret, trooper, none, wizard}, archer, true, "equip abilities picture "},
      {"bought tower not yet placed", 8, {}, golem, true, "equip abilities picture "},
      {"locked, its stage reached", 8, {}, golem, false, "unlock grey "},
      {"locked, its stage ahead", 7, {}, golem, false, "notice grey "},
  };
  for (const auto& c : cases) {
    freshStore();
    PopupTower& board = open(c.stage, c.deck);
    // A tower with unlockAwake needs no purchase, so only the others are unlocked. This happens
    // with the board already open, and the pick that follows must show the new state.
    if (c.owned && !ResourcesData::GetTowerDatabase(c.tower)->unlockAwake) GameDatas::UnlockTower(c.tower);
    pick(board, c.tower);
    TowerInventory& i = inv(board);
    EXPECT_EQ(visible(i), c.expected) << c.what;
    // Both pictures are set to the selected tower whether it is owned or not; ownership only
    // decides which of the two shows, and visible has checked that above.
    EXPECT_EQ(i.towerRen->templates(), world->templates().find("Preview_" + name(c.tower))) << c.what;
    EXPECT_EQ(i.towerRenGray->templates(), world->templates().find("PreviewGray_" + name(c.tower))) << c.what;
    // Both texts are checked in both locked cases, although only one of them is on view: at stage
    // 8 the price shows and the notice is hidden, at stage 7 it is the other way round.
    if (!c.owned) {
      EXPECT_EQ(i.priceUnlockText->text(), TextIcon::crystal + " 600") << c.what;
      EXPECT_EQ(i.noticeUnlockStageText->text(), "Unlocks at stage 8.") << c.what;
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TowerBoardTest, UnlockingPaysCrystalsAndIsRefusedWithTooFew) {
  PopupTower& board = open(8);
  // One crystal short of the golem's price of 600, the closest amount that must still be refused.
  GameDatas::Crystal(599);
  pick(board, golem);
  clickButton(board, "ButtonUnlock");
  EXPECT_TRUE(shortageShown()) << "the shortage notice offers the shop";
  EXPECT_FALSE(GameDatas::IsUnlockedTower(golem));
  EXPECT_EQ(GameDatas::Crystal(), 599);
  live<PopupConfirm>()->HidePopup();
  run(0.5);

  // 650 pays the 600 and leaves 50. The golem is not picked again, so its selection has to outlast
  // the shortage notice.
  GameDatas::Crystal(650);
  clickButton(board, "ButtonUnlock");
  EXPECT_TRUE(GameDatas::IsUnlockedTower(golem));
  EXPECT_EQ(GameDatas::Crystal(), 50);
  TowerInventory& i = inv(board);
  EXPECT_EQ(visible(i), "equip abilities picture ");
  EXPECT_FALSE(shown(cell(board, golem).lockObj));
  EXPECT_TRUE(shown(cell(board, golem).icon));
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("unlock"));
}

TEST_F(TowerBoardTest, EquipThenASlotPlacesTheTowerAndDropsTheOneThatStoodThere) {
  PopupTower& board = open(8);
  GameDatas::UnlockTower(golem);
  pick(board, golem);
  clickButton(board, "ButtonEquip");
  TowerEquipTable& row = deckRow(board);
  EXPECT_EQ(row.towerEquip, golem);
  // Every slot is offered as a target, the filled ones included.
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(shown(slot(board, s).highlightObj)) << s;
  EXPECT_TRUE(shown(row.equipCanvas)) << "the row is lifted above the board";
  EXPECT_EQ(row.describeText->text(), "Tap a slot for Golem Forge.");

  tapSlot(board, 1);  // trooper's slot
  // Slot 1 held the trooper, who leaves the deck, while the towers at 0, 2 and 3 stay where they
  // were.
  EXPECT_EQ(GameDatas::towersUsed(), (Deck{turret, golem, archer, wizard}));
  EXPECT_EQ(slots(board), (Deck{turret, golem, archer, wizard}));
  // The waiting tower is cleared by the placing. That is what makes the next tap on a slot select
  // its tower instead of placing the golem a second time.
  EXPECT_EQ(row.towerEquip, none);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(shown(slot(board, s).highlightObj)) << s;
  EXPECT_FALSE(shown(row.equipCanvas));
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("sound_tower_golem"));
  // The cells and the panel follow the saved deck.
  EXPECT_FALSE(shown(cell(board, trooper).usedObj));
  EXPECT_TRUE(shown(cell(board, golem).usedObj));
  EXPECT_EQ(inv(board).towerSelected()->towerID, golem);
  EXPECT_EQ(visible(inv(board)), "equipped abilities picture ");
  EXPECT_EQ(marked(board), std::vector<int>{1});

  // A tap on a slot with nothing waiting selects the slot's tower.
  tapSlot(board, 3);
  EXPECT_EQ(inv(board).towerSelected()->towerID, wizard);
  EXPECT_EQ(marked(board), std::vector<int>{3});
  EXPECT_EQ(GameDatas::towersUsed(), (Deck{turret, golem, archer, wizard}));
}

TEST_F(TowerBoardTest, ATapOnTheShadeGivesUpThePlacing) {
  // The trooper starts out of the deck, because the equip button shows only for an owned tower
  // that is not in it.
  PopupTower& board = open(1, {turret, none, archer, wizard});
  pick(board, trooper);
  clickButton(board, "ButtonEquip");
  ASSERT_TRUE(shown(deckRow(board).equipCanvas));
  // Over the list, away from the deck row.
  click(cell(board, archer));
  EXPECT_EQ(deckRow(board).towerEquip, none);
  EXPECT_FALSE(shown(deckRow(board).equipCanvas));
  // The tap was aimed at the archer's cell, so had it reached the list the selection would now be
  // the archer.
  EXPECT_EQ(inv(board).towerSelected()->towerID, trooper) << "the shade takes the tap";
  EXPECT_EQ(GameDatas::towersUsed(), (Deck{turret, none, archer, wizard}));
  EXPECT_EQ(deckRow(board).describeText->text(), "These four towers go into battle.");
}

TEST_F(TowerBoardTest, RemoveLeavesAnEmptySlotAndTheOthersKeepTheirPlaces) {
  PopupTower& board = open(1);
  pick(board, archer);
  EXPECT_EQ(marked(board), std::vector<int>{2});
  clickButton(board, "ButtonRemove");
  EXPECT_EQ(GameDatas::towersUsed(), (Deck{turret, trooper, none, wizard}));
  EXPECT_EQ(slots(board), (Deck{turret, trooper, none, wizard}));
  // The archer is still the selected tower; the mark goes because it follows the deck as well as
  // the selection.
  EXPECT_TRUE(marked(board).empty()) << "no slot holds the archer now";
  EXPECT_FALSE(shown(cell(board, archer).usedObj));
  EXPECT_EQ(visible(inv(board)), "equip abilities picture ");
  // Nothing waits and no tower sits there: the tap changes nothing.
  tapSlot(board, 2);
  EXPECT_EQ(inv(board).towerSelected()->towerID, archer);
  EXPECT_EQ(GameDatas::towersUsed(), (Deck{turret, trooper, none, wizard}));
  // The removed tower goes back in.
  clickButton(board, "ButtonEquip");
  // The same tap that did nothing a moment ago now places the archer, since the equip button has
  // set a waiting tower.
  tapSlot(board, 2);
  EXPECT_EQ(GameDatas::towersUsed(), (Deck{turret, trooper, archer, wizard}));
}

TEST_F(TowerBoardTest, AShortSavedDeckShowsEmptySlotsAndGrowsWhenASlotPastItsEndIsFilled) {
  PopupTower& board = open(1, {turret});
  EXPECT_EQ(slots(board), (Deck{turret, none, none, none}));
  pick(board, archer);
  EXPECT_TRUE(marked(board).empty()) << "a tower out of the deck marks no slot";
  clickButton(board, "ButtonEquip");
  tapSlot(board, 3);
  // Slot 3 lies past the end of a deck of one, so indices 1 and 2 are filled with none to keep the
  // archer at index 3.
  EXPECT_EQ(GameDatas::towersUsed(), (Deck{turret, none, none, archer}));
  EXPECT_EQ(slots(board), (Deck{turret, none, none, archer}));
  EXPECT_EQ(marked(board), std::vector<int>{3});
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// Checks the deck rule by itself, without a menu or a saved store: PlaceInDeck takes a deck and
// returns the changed one.
TEST(TowerDeck, PlacingATower) {
  const struct {
    Deck deck;
    size_t index;
    TowerID tower;
    Deck expected;
  } cases[] = {
      {{turret, trooper, archer, wizard}, 0, golem, {golem, trooper, archer, wizard}},
      {{}, 2, alien, {none, none, alien}},
      {{turret}, 3, archer, {turret, none, none, archer}},
      {{turret, none, archer, wizard}, 1, trooper, {turret, trooper, archer, wizard}},
      // A tower already in the deck moves; it is never there twice.
      {{turret, trooper, archer, wizard}, 3, turret, {none, trooper, archer, turret}},
      {{electric, none}, 0, electric, {electric, none}},
  };
  // The deck grows only as far as the index needs: placing at 2 in an empty deck gives three
  // entries, not four. Moving turret from 0 to 3 leaves none at 0 and drops the wizard from 3. A
  // tower placed on its own slot must stay there, so clearing its old place may not wipe the new
  // one.
  for (const auto& c : cases)
    EXPECT_EQ(TowerEquipTable::PlaceInDeck(c.deck, c.index, c.tower), c.expected)
        << testing::PrintToString(c.deck) << " at " << c.index;
}

TEST_F(TowerBoardTest, TheBoardFollowsDeckAndUnlockChangesMadeElsewhere) {
  PopupTower& board = open(8);
  pick(board, archer);
  // Three entries on purpose: the fourth slot must then show as empty. The archer moves from slot
  // 2 to slot 0, and its mark has to move along.
  GameDatas::towersUsed({archer, none, turret});
  // The board is looked at after one step of the world, with no click in between, so it has to
  // pick up the change by itself.
  world->step();
  EXPECT_EQ(slots(board), (Deck{archer, none, turret, none}));
  EXPECT_FALSE(shown(cell(board, trooper).usedObj));
  EXPECT_TRUE(shown(cell(board, archer).usedObj));
  EXPECT_EQ(visible(inv(board)), "equipped abilities picture ");
  EXPECT_EQ(marked(board), std::vector<int>{0});
  GameDatas::towersUsed({none, none, turret});
  world->step();
  // The archer has left the deck but is still selected, so its panel goes back from equipped to
  // equip.
  EXPECT_EQ(visible(inv(board)), "equip abilities picture ");

  // A tower unlocked elsewhere is set up again and selected.
  ResourcesData::GetTowerDatabase(golem)->Unlock();
  world->step();
  // The selection moves from the archer to the golem without a pick.
  EXPECT_EQ(inv(board).towerSelected()->towerID, golem);
  EXPECT_FALSE(shown(cell(board, golem).lockObj));
  EXPECT_EQ(visible(inv(board)), "equip abilities picture ");
}

TEST_F(TowerBoardTest, TheBoardsRedDotsFollowTheAbilitiesThatCanBePaid) {
  PopupTower& board = open(1);
  // With no badges no ability can be paid, which gives the dots a known dark start.
  GameDatas::Badges(0);
  EXPECT_FALSE(PopupTower::HasNotice());
  EXPECT_FALSE(cell(board, archer).NoticeActivate());
  GameDatas::Badges(10);
  EXPECT_TRUE(PopupTower::HasNotice());
  EXPECT_TRUE(cell(board, archer).NoticeActivate());
  // The same 10 badges light the archer's notice, so it is the lock and not the price that keeps
  // this one dark.
  EXPECT_FALSE(cell(board, golem).NoticeActivate()) << "a locked tower buys nothing";
  // NoticeActivate answers from the current badges at once, while the dot object is checked only
  // after a step of the world.
  world->step();
  // Looks at the dot's own switch, so the result does not depend on whether its parents are
  // showing.
  EXPECT_TRUE(named<eng::Image>(cell(board, archer), "RedDot").gameObject().activeSelf());
}

}  // namespace
