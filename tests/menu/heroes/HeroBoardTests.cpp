// The hero board in the menu scene, played by taps on its buttons: the hero
// list (playable heroes in stored order, then five coming-soon cells), the
// detail panel's visibility rules, unlock with crystals and levels with
// gems, the five property bars and their tops, the intrinsic row, the
// tooltip's bands, the equipment tab's stage gate, the pet marker, and the
// ways in from the stage popup and the hero introduction board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupNotice.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/Board_UIs.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/heroes/BoardIntroduceHero.h"
#include "menu/heroes/HeroDetails.h"
#include "menu/heroes/HeroInventory.h"
#include "menu/heroes/InfoPopup.h"
#include "menu/loadout/HeroEquip.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/stage/PopupSelectStage.h"
#include "menu/widgets/ImageSmooth.h"

namespace {

// Null and sprite-less images both come back as "<missing>", so a comparison against a sprite name
// fails with readable text instead of dereferencing null.
std::string spriteOf(const eng::Image* i) { return i && i->sprite() ? i->sprite()->name : "<missing>"; }

// A handle without an object counts as not shown, and so does an object whose own flag is on but
// whose parent is hidden.
bool shown(const eng::Handle<eng::SceneObject>& h) { return h.get() && h->activeInHierarchy(); }
// Handles to components go through their game object. For a scene object handle the plain overload
// above wins, because overload resolution prefers a non-template function on an equal match.
template <class T>
bool shown(const eng::Handle<T>& h) {
  return h.get() && h->gameObject().activeInHierarchy();
}

// Changes a hero record for one test and puts it back afterwards (the
// registry lives as long as the test binary).
class RecordChange {
 public:
  // The change goes through the shared record itself, so code that holds the same record sees the
  // new stage at once.
  RecordChange(HeroID id, int stageOpen) : hero_(ResourcesData::GetHeroDatabase(id)), old_(hero_->stageOpen) {
    hero_->stageOpen = stageOpen;
  }
  // This runs also when a failed ASSERT leaves the test early. In a loop it runs at the end of
  // each pass, so the next RecordChange reads the stored stage and not the one set for the
  // previous case.
  ~RecordChange() { hero_->stageOpen = old_; }

 private:
  // Must stay declared before old_: members are initialised in declaration order, and old_ reads
  // its value through this pointer.
  std::shared_ptr<HeroCloudData> hero_;
  int old_;
};

// Tests write progress into GameDatas, show the board and then tap its cells and buttons. open()
// covers the case where the stage is all that has to be set; tests that need owned heroes or
// levels in place before the board is first shown boot the menu and show the board themselves.
class HeroBoardTest : public MenuShellTest {
 protected:
  // A menu on a fresh store at `stage`, the hero board open.
  PopupHeroSetup& open(int stage = 5, bool draw = false) {
    // Only the menu is booted here; the store is not cleared. A test that calls open() more than
    // once has to call freshStore() first, as the equipment tab test does.
    bootMenu({1920, 1080}, draw);
    GameDatas::StageCurrent(stage);
    PopupHeroSetup* board = manager().ShowImmediately<PopupHeroSetup>();
    // ASSERT_NE returns void from the enclosing function, so helpers that return a reference have
    // to use the EXPECT form.
    EXPECT_NE(board, nullptr);
    run(0.5);
    return *board;
  }
  HeroInventory& panel(PopupHeroSetup& board) { return *board.heroInventory; }
  // The cell is found by hero and not by position, so callers do not depend on the order of the
  // list.
  HeroInventoryItem& cellOf(PopupHeroSetup& board, HeroID id) {
    HeroInventoryItem* cell = panel(board).ItemOf(id);
    EXPECT_NE(cell, nullptr) << ExtensionMethods::ToStringCached(id);
    return *cell;
  }
  void pick(PopupHeroSetup& board, HeroID id) { click(cellOf(board, id)); }
  // This hands out the registry's own record, so calls such as Unlock() or EquipPet() on it change
  // the hero the board shows.
  std::shared_ptr<HeroCloudData> hero(HeroID id) { return ResourcesData::GetHeroDatabase(id); }

  // Which of the detail panel's four objects show.
  // Warnings and errors of this test, less those of sprite sheets being
  // redrawn by their makers at the moment.
  std::vector<std::string> ownProblems() const {
    // Returned as a copy without the sheet warnings. Callers stream ownProblems().front() into the
    // failure message; gtest evaluates that part only when the check has failed, which means the
    // list is not empty there.
    std::vector<std::string> out;
    for (const std::string& p : problems)
      if (p.find("lies outside its sheet") == std::string::npos) out.push_back(p);
    return out;
  }
  // Lists the showing objects in a fixed order, each word followed by a space. Comparing the whole
  // string checks two things at once: the expected object shows and the other three do not. If the
  // price button and the state text both showed, the result would be "state unlock " and match no
  // expected value.
  std::string visible(HeroInventory& inv) {
    std::string s;
    if (shown(inv.stateUnlockText)) s += "state ";
    if (shown(inv.buttonUpgrade)) s += "upgrade ";
    if (shown(inv.maxObj)) s += "max ";
    if (shown(inv.buttonUnlockByCrystal)) s += "unlock ";
    return s;
  }
};

TEST_F(HeroBoardTest, TheListHoldsThePlayableHeroesInStoredOrderThenFiveComingSoonCells) {
  PopupHeroSetup& board = open(5, true);
  HeroInventory& inv = panel(board);
  std::vector<HeroID> expected;
  // The expected order is taken from the registry with the same Playable filter, so reordering the
  // hero table does not break this test, while a change in the number of playable heroes does.
  for (const auto& h : ResourcesData::GetHeroDatabases())
    if (h->Playable) expected.push_back(h->heroID);
  ASSERT_EQ(expected.size(), 14u) << "the tutorial's and the ad offer's copies stay out";
  // Fatal on purpose: both loops below index the cells by these sizes.
  ASSERT_EQ(inv.heroInventoryItems.size(), expected.size() + 5);
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(inv.heroInventoryItems[i]->database) << i;
    EXPECT_EQ(inv.heroInventoryItems[i]->database->heroID, expected[i]) << i;
  }
  for (size_t i = expected.size(); i < inv.heroInventoryItems.size(); ++i) {
    HeroInventoryItem& cell = *inv.heroInventoryItems[i];
    // A cell without a database is what makes it a coming-soon cell; it has no hero to select and
    // no level to show.
    EXPECT_FALSE(cell.database) << i;
    EXPECT_EQ(spriteOf(cell.iconGray.get()), "hero_board_coming_soon") << i;
    EXPECT_TRUE(shown(cell.lockObj)) << i;
    EXPECT_FALSE(shown(cell.levelObj)) << i;
  }
  // The first hero is selected, and its cell carries the mark.
  EXPECT_EQ(inv.heroSelected()->heroID, HeroID::Arden);
  EXPECT_TRUE(shown(inv.heroInventoryItems[0]->selectedObj));
  EXPECT_EQ(inv.heroNameText->text(), "Arden");

  // The last cell is one of the five coming-soon cells, so the tap must end in a notice and leave
  // the selection on Arden.
  click(*inv.heroInventoryItems.back());
  ASSERT_TRUE(isShown<PopupNotice>());
  EXPECT_EQ(live<PopupNotice>()->describeText->text(), "Coming soon!");
  EXPECT_EQ(inv.heroSelected()->heroID, HeroID::Arden) << "a coming-soon cell selects nothing";

  // Locked heroes show their lock, owned ones their level.
  HeroInventoryItem& crogi = cellOf(board, HeroID::Crogi);
  EXPECT_TRUE(shown(crogi.lockObj));
  EXPECT_FALSE(shown(crogi.levelObj));
  EXPECT_TRUE(shown(inv.heroInventoryItems[0]->levelObj));
  EXPECT_EQ(inv.heroInventoryItems[0]->levelText->text(), "1");
  EXPECT_TRUE(ownProblems().empty()) << ownProblems().front();
}

TEST_F(HeroBoardTest, TheDetailPanelShowsWhatTheHerosStateAllows) {
  struct Case {
    const char* what;
    int stageOpen;  // with the player at stage 5
    bool owned;
    int level;
    std::string shown;
  } cases[] = {
      {"stage not reached, locked", 12, false, 1, "state "},
      {"stage not reached, owned", 12, true, 4, "state "},
      {"reached, locked", 3, false, 1, "unlock "},
      {"reached, owned", 3, true, 4, "upgrade "},
      {"reached, owned, at the cap", 3, true, 30, "max "},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty store, otherwise the unlock and level of one case would leak
    // into the next.
    freshStore();
    // The record is changed before the menu boots, so whatever reads the opening stage while the
    // board is built already gets the value of this case.
    RecordChange change(HeroID::Crogi, c.stageOpen);
    bootMenu();
    GameDatas::StageCurrent(5);
    if (c.owned) GameDatas::UnlockHero(HeroID::Crogi);
    // The level is written for locked heroes too. The player stands at stage 5: an opening stage
    // of 12 gives the state text whether or not the hero is owned, while with 3 ownership decides
    // between the unlock and upgrade buttons, and level 30 replaces the upgrade button with the
    // max mark.
    GameDatas::SetHeroLevel(HeroID::Crogi, c.level);
    PopupHeroSetup& board = *manager().ShowImmediately<PopupHeroSetup>();
    run(0.3);
    pick(board, HeroID::Crogi);
    HeroInventory& inv = panel(board);
    EXPECT_EQ(visible(inv), c.shown) << c.what;
    if (c.shown == "state ") { EXPECT_EQ(inv.stateUnlockText->text(), "Reach stage 12 to unlock this hero.") << c.what; }
    if (c.shown == "unlock ") { EXPECT_EQ(inv.priceUnlockText->text(), "1000 " + TextIcon::crystal) << c.what; }
    if (c.shown == "upgrade ") { EXPECT_EQ(inv.priceUpgradeText->text(), "200 " + TextIcon::gem) << c.what; }
    // Grey follows ownership alone: the owned hero whose stage is not reached keeps his colours
    // although the panel shows only the state text.
    EXPECT_EQ(inv.heroPreviewImage->image()->effectAmount() > 0.5f, !c.owned) << c.what << ": a locked hero is grey";
  }
}

TEST_F(HeroBoardTest, ExactlyTheCrystalPriceUnlocksTheHeroAndLeavesNone) {
  PopupHeroSetup& board = open(5);
  HeroInventory& inv = panel(board);
  pick(board, HeroID::Crogi);
  // Pins the price the amounts below are built on: 999 is one short, 1000 is exact.
  ASSERT_EQ(hero(HeroID::Crogi)->priceUnlock, 1000);

  GameDatas::Crystal(999);
  click(inv.buttonUnlockByCrystal->transform());
  EXPECT_FALSE(hero(HeroID::Crogi)->unlocked()) << "one crystal short";
  // A refused purchase must not take anything from the purse.
  EXPECT_EQ(GameDatas::Crystal(), 999);
  ASSERT_TRUE(isShown<PopupConfirm>()) << "the shortage notice";
  // The shortage notice is cancelled and given time to go before the second attempt at the same
  // button.
  live<PopupConfirm>()->OnCancel();
  run(0.5);

  GameDatas::Crystal(1000);
  click(inv.buttonUnlockByCrystal->transform());
  EXPECT_TRUE(hero(HeroID::Crogi)->unlocked());
  // 1000 owned minus the price of 1000 leaves 0, so the price check must accept equality.
  EXPECT_EQ(GameDatas::Crystal(), 0);
  EXPECT_TRUE(shown(inv.unlockObj));
  EXPECT_EQ(visible(inv), "upgrade ");
  // The board was neither reopened nor the cell tapped again, so the cell and the panel have to
  // react to the unlock itself.
  EXPECT_FALSE(shown(cellOf(board, HeroID::Crogi).lockObj)) << "the cell heard the unlock";
  EXPECT_EQ(cellOf(board, HeroID::Crogi).levelText->text(), "1");
  EXPECT_EQ(inv.heroPreviewImage->image()->effectAmount(), 0.f);
}

TEST_F(HeroBoardTest, GemsBuyALevelAndTheLastLevelBringsTheMaxMark) {
  bootMenu();
  GameDatas::StageCurrent(5);
  // Ownership and level are saved before the board is shown, which is why open() is not used here.
  GameDatas::UnlockHero(HeroID::RedDeath);
  GameDatas::SetHeroLevel(HeroID::RedDeath, 5);
  PopupHeroSetup& board = *manager().ShowImmediately<PopupHeroSetup>();
  run(0.3);
  HeroInventory& inv = panel(board);
  pick(board, HeroID::RedDeath);
  std::vector<HeroID> upgraded;
  // The lambda holds the local vector by reference, so the listener has to be removed before the
  // vector goes out of scope. The same key, this with 1, is used for the removal at the end of the
  // test.
  EventDispatcher::AddEvent(EventID::HeroUpgraded, eng::CallbackKey::tag(this, 1), [&](const EventParam& p) {
    upgraded.push_back(*EventParamAs<HeroID>(p));
  });

  GameDatas::Gem(199);  // level 5 costs 200
  click(inv.buttonUpgrade->transform());
  EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::RedDeath), 5);
  EXPECT_EQ(GameDatas::Gem(), 199);
  // The refused tap must not announce an upgrade either; the later comparison with a single entry
  // would also catch a stray event.
  EXPECT_TRUE(upgraded.empty());
  ASSERT_TRUE(isShown<PopupConfirm>()) << "the shortage notice";
  live<PopupConfirm>()->OnCancel();
  run(0.5);

  GameDatas::Gem(1000);
  click(inv.buttonUpgrade->transform());
  EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::RedDeath), 6);
  // 1000 minus the 200 for level 5 leaves 800.
  EXPECT_EQ(GameDatas::Gem(), 800);
  // One tap buys one level and sends one event, which carries the hero's id.
  EXPECT_EQ(upgraded, (std::vector<HeroID>{HeroID::RedDeath}));
  EXPECT_EQ(inv.priceUpgradeText->text(), "300 " + TextIcon::gem) << "level 6 costs 300";
  EXPECT_EQ(cellOf(board, HeroID::RedDeath).levelText->text(), "6");
  EXPECT_EQ(inv.heroProcess->levelText->text(), "6");

  // The last level: the button gives way to the max mark.
  GameDatas::SetHeroLevel(HeroID::RedDeath, 29);
  // The level was written straight into the saved data, so the hero is picked again before the
  // panel's button is used.
  pick(board, HeroID::RedDeath);
  // Read after the level is set to 29: the call takes no level, and its result depends on the one
  // the hero has now. Giving the player exactly this amount must leave 0 gems.
  const int price = hero(HeroID::RedDeath)->priceUpgradeForLevel();
  GameDatas::Gem(price);
  click(inv.buttonUpgrade->transform());
  EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::RedDeath), 30);
  EXPECT_EQ(GameDatas::Gem(), 0);
  EXPECT_EQ(visible(inv), "max ");
  // At the cap there is no next level to fill towards, so the same experience value stands on both
  // sides of the slash.
  const std::string full = std::to_string(HeroCloudData::ExpForLevel(30));
  EXPECT_EQ(inv.heroProcess->processText->text(), full + "/" + full) << "a full bar at the cap";
  EventDispatcher::RemoveEvent(EventID::HeroUpgraded, eng::CallbackKey::tag(this, 1));
}

TEST_F(HeroBoardTest, BarTopsComeFromThePlayableHeroesAtLevelThirty) {
  const HeroBarMaxima m = ComputeHeroBarMaxima(ResourcesData::GetHeroDatabases());
  // Health is the base plus the gain per level times 30: 1300 + 44 * 30 = 2620. Damage works out
  // the same way to 42 + 84 = 126 and skill damage to 170 + 300 = 470. These are the tops the bar
  // test below divides by.
  EXPECT_FLOAT_EQ(m.maxHp, 1300 + 44 * 30.f);     // Gregron
  EXPECT_FLOAT_EQ(m.maxDame, 42 + 2.8f * 30);     // Gregron
  EXPECT_FLOAT_EQ(m.maxDmgSkill, 170 + 10 * 30.f);  // Gregron
  EXPECT_FLOAT_EQ(m.maxSpeedMove, 2.1f);          // Nonja
  // Attack speed is the inverse of the time one attack takes, so the shortest time gives the
  // highest top: 1 / 0.7 is about 1.43 attacks per second.
  EXPECT_FLOAT_EQ(m.maxSpeedAttack, 1 / 0.7f);    // Nonja

  // A hero kept out of the menus never raises a top.
  auto strong = std::make_shared<HeroCloudData>(*ResourcesData::GetHeroDatabase(HeroID::Gregron));
  strong->Name = "NotInTheTables";
  // This flag alone has to keep the hero out. With it set to true, the values below would raise
  // the tops; the attack time of 0.01, for instance, would give a speed of 100.
  strong->Playable = false;
  strong->maxHp = 99999;
  strong->NormalAttacks = {9999};
  strong->speedMove = 50;
  strong->timeAttack = 0.01f;
  // Plain auto makes a copy of the list, so the added hero stays local to this test.
  auto heroes = ResourcesData::GetHeroDatabases();
  heroes.push_back(strong);
  const HeroBarMaxima same = ComputeHeroBarMaxima(heroes);
  EXPECT_FLOAT_EQ(same.maxHp, m.maxHp);
  EXPECT_FLOAT_EQ(same.maxDame, m.maxDame);
  EXPECT_FLOAT_EQ(same.maxSpeedMove, m.maxSpeedMove);
  EXPECT_FLOAT_EQ(same.maxSpeedAttack, m.maxSpeedAttack);
}

TEST_F(HeroBoardTest, BarsShowTheSavedLevelsValuesAndFillInHalfASecondEvenWhenPaused) {
  bootMenu();
  GameDatas::StageCurrent(5);
  GameDatas::UnlockHero(HeroID::Gregron);
  GameDatas::SetHeroLevel(HeroID::Gregron, 10);
  PopupHeroSetup& board = *manager().ShowImmediately<PopupHeroSetup>();
  // The bars' first slide gets more than its half second while time still runs, so the motion
  // measured later comes from the pick.
  run(0.6);
  // From here on game time stands still. The bars must go on filling, which they can do only on
  // real time.
  world->setTimeScale(0);
  pick(board, HeroID::Gregron);
  HeroInventoryPropertiesTable& bars = *panel(board).propertiesTable;
  // The text is null where the label is not checked, which is the case for attack speed. The value
  // divided by the top gives the fill: health is 44 * 10 + 1300 = 1740 of 2620, about 0.66, and
  // attack speed is (1 / 1.4) / (1 / 0.7) = 0.5.
  struct Bar {
    const char* name;
    HeroPropertyItem& item;
    float value, top;
    const char* text;
  } rows[] = {
      {"damage", *bars.damageItem, 2.8f * 10 + 42, 126, "70"},
      {"health", *bars.healthyItem, 44 * 10 + 1300, 2620, "1740"},
      {"attack speed", *bars.speedAttackItem, 1 / 1.4f, 1 / 0.7f, nullptr},
      {"skill damage", *bars.skillDmgItem, 10 * 10 + 170, 470, "270"},
      {"movement", *bars.movementItem, 1.2f, 2.1f, "1.2"},
  };
  for (const Bar& b : rows) {
    // valueFill is the target and is right as soon as the hero is picked; the image's fillAmount
    // only slides towards it.
    EXPECT_NEAR(b.item.valueFill, b.value / b.top, 1e-5f) << b.name;
    if (b.text) { EXPECT_EQ(b.item.Value->text(), b.text) << b.name; }
  }
  // Half way through the slide the bar is between where it was and its
  // target; after half a second of real time it is there, frozen game or not.
  const float start = rows[0].item.fillImg->fillAmount();
  run(0.25);
  const float mid = rows[0].item.fillImg->fillAmount();
  // Two checks are needed: the bar has left its starting point, and it has come closer to the
  // target instead of moving away from it.
  EXPECT_GT(std::abs(mid - start), 0.f);
  EXPECT_LT(std::abs(mid - rows[0].item.valueFill), std::abs(start - rows[0].item.valueFill));
  // Together with the first 0.25 this makes 0.65 seconds, past the half second the slide may take.
  run(0.4);
  for (const Bar& b : rows) EXPECT_NEAR(b.item.fillImg->fillAmount(), b.item.valueFill, 1e-4f) << b.name;
  world->setTimeScale(1);
}

TEST_F(HeroBoardTest, IntrinsicCellsOpenWithTheHerosLevelAndExplainThemselvesInTheTooltip) {
  bootMenu({1920, 1080}, true);
  GameDatas::StageCurrent(5);
  // Level 5 sits exactly on the second threshold, so this also checks that a perk opens at its
  // level and not one later.
  GameDatas::SetHeroLevel(HeroID::Arden, 5);
  PopupHeroSetup& board = *manager().ShowImmediately<PopupHeroSetup>();
  run(0.3);
  HeroInventorySkillTable& row = *panel(board).skillTable;
  ASSERT_EQ(row.intrinsics.size(), 4u);
  const bool open[] = {true, true, false, false};  // levels 1, 5, 10, 20
  const char* names[] = {"Falling Blade", "Regeneration", "Shield Wall", "Legend"};
  for (int i = 0; i < 4; ++i) {
    HeroInventoryIntrinsic& cell = *row.intrinsics[static_cast<size_t>(i)];
    // The name is read from the cell's field and not from its label, because a closed cell hides
    // the label but still knows its skill.
    EXPECT_EQ(cell.skillName, names[i]) << i;
    EXPECT_EQ(cell.typeText->text(), i == 0 ? "Active" : "Passive") << i;
    EXPECT_EQ(spriteOf(cell.icon.get()), "icon_intrinsic_Arden_" + std::to_string(i)) << i;
    // The grey effect is all or nothing: 0 for an open cell, 1 for a closed one.
    EXPECT_EQ(cell.iconMaterial->GetFloat("_EffectAmount"), open[i] ? 0.f : 1.f) << i;
    EXPECT_EQ(shown(cell.nameText), open[i]) << i;
    EXPECT_EQ(shown(cell.levelText), open[i]) << i;
    EXPECT_EQ(shown(cell.lockObj), !open[i]) << i;
  }
  EXPECT_EQ(row.intrinsics[2]->describeToUnlockText->text(), "Opens at hero level 10");

  // A hero whose perks are still to come names only its main skill.
  pick(board, HeroID::Nonja);
  EXPECT_EQ(row.intrinsics[0]->skillName, "Shuriken Storm");
  EXPECT_EQ(row.intrinsics[1]->skillName, "????");
  EXPECT_EQ(row.intrinsics[3]->describeToUnlockText->text(), "????");

  // Back to Arden, whose second perk is open and has a real title and text for the tooltip.
  pick(board, HeroID::Arden);
  click(*row.intrinsics[1]->icon);
  InfoPopup* tip = live<InfoPopup>();
  ASSERT_TRUE(tip && tip->gameObject().activeSelf());
  EXPECT_EQ(tip->titleText->text(), "Regeneration");
  EXPECT_EQ(tip->describeText->text(), "Arden heals himself all the time, even right after a hit.");
  int arrows = 0;
  // The loop goes over the addresses of the six handles and adds each shown() as 0 or 1, so a
  // second arrow left on from an earlier placement would be counted.
  for (auto* a : {&tip->directBotLeft, &tip->directBotRight, &tip->directTopLeft, &tip->directTopRight,
                  &tip->directLeft, &tip->directRight})
    arrows += shown(*a);
  EXPECT_EQ(arrows, 1);
  // The cell sits more than five units right of the centre, a little below
  // it: the box opens to its left and stays on the screen.
  EXPECT_EQ(tip->arrowShown(), InfoPopup::Arrow::Right);
  const eng::Rect box = tip->root->worldRect();
  // 0 and 1920 are the left and right edges of the screen size this test boots with.
  EXPECT_GE(box.x, 0);
  EXPECT_LE(box.x + box.width, 1920);
  click(*tip);  // a tap closes it
  run(0.3);
  EXPECT_FALSE(tip->gameObject().activeSelf());
  EXPECT_TRUE(ownProblems().empty()) << ownProblems().front();
}

// Place() is called without a menu or a board, since the result depends only on the two points
// handed in.
TEST(InfoPopupBands, TheBoxGoesToTheBandAndColumnOfItsPoint) {
  // The centre is away from the origin, so a placement that measured from zero would fail. The
  // point (10, 10) lies 10 below it and less than 5 to its right: bottom band, left column, box at
  // +3 and +2.5. In the right column the x offset turns to -3, in the top band the y offset to
  // -2.5, and the middle band uses 4 sideways and 1 up.
  const eng::Vec2 c{10, 20};
  struct Case {
    eng::Vec2 p;
    InfoPopup::Arrow arrow;
    eng::Vec2 box;
  } cases[] = {
      {{10, 10}, InfoPopup::Arrow::BotLeft, {13, 12.5f}},
      {{15, 10}, InfoPopup::Arrow::BotRight, {12, 12.5f}},      // x = cx + 5: the right column
      {{14.99f, 10}, InfoPopup::Arrow::BotLeft, {17.99f, 12.5f}},
      {{10, 17}, InfoPopup::Arrow::Left, {14, 18}},             // y = cy - 3: the middle band
      {{10, 16.99f}, InfoPopup::Arrow::BotLeft, {13, 19.49f}},
      {{20, 22.99f}, InfoPopup::Arrow::Right, {16, 23.99f}},
      {{10, 23}, InfoPopup::Arrow::TopLeft, {13, 20.5f}},      // y = cy + 3: the top band
      {{15, 23}, InfoPopup::Arrow::TopRight, {12, 20.5f}},
  };
  for (const Case& k : cases) {
    const InfoPopup::Placement place = InfoPopup::Place(k.p, c);
    EXPECT_EQ(place.arrow, k.arrow) << k.p.x << ", " << k.p.y;
    // The tolerance absorbs float rounding in sums such as 14.99 + 3.
    EXPECT_NEAR(place.box.x, k.box.x, 1e-4f) << k.p.x << ", " << k.p.y;
    EXPECT_NEAR(place.box.y, k.box.y, 1e-4f) << k.p.x << ", " << k.p.y;
  }
}

TEST_F(HeroBoardTest, TheEquipmentTabOpensFromStageNineteenAndSaysSoBefore) {
  for (int stage : {18, 19}) {
    // open() keeps the store, so it is cleared here to give the second pass the same start as the
    // first.
    freshStore();
    PopupHeroSetup& board = open(stage);
    ASSERT_EQ(board.tabs.size(), 3u);
    EXPECT_EQ(board.tabShown(), PopupHeroSetup::kTabHeroes);
    // The button and the tab it opens share an index: button 2 belongs to tab 2.
    click(*board.buttons[2]);
    InfoPopup* tip = live<InfoPopup>();
    if (stage == 18) {
      ASSERT_TRUE(tip && tip->gameObject().activeSelf());
      EXPECT_EQ(tip->describeText->text(), "Unlocks at stage 19.");
      EXPECT_FALSE(tip->titleText->gameObject().activeSelf()) << "no title";
      EXPECT_TRUE(shown(board.tabs[0])) << "still on the heroes";
      EXPECT_FALSE(shown(board.tabs[2]));
    } else {
      // Both outcomes are right here: no tooltip was ever created, or one exists and is hidden.
      EXPECT_TRUE(!tip || !tip->gameObject().activeSelf());
      EXPECT_TRUE(shown(board.tabs[2]));
      EXPECT_FALSE(shown(board.tabs[0]));
      EXPECT_FALSE(shown(board.tabs[1]));
      EXPECT_TRUE(shown(board.buttons[2]->selectImage));
      EXPECT_FALSE(shown(board.buttons[0]->selectImage));
    }
  }
  // The pet tab has no gate.
  PopupHeroSetup& board = *live<PopupHeroSetup>();
  click(*board.buttons[1]);
  EXPECT_TRUE(shown(board.tabs[1]));
  EXPECT_EQ(board.tabShown(), PopupHeroSetup::kTabPets);
}

TEST_F(HeroBoardTest, ThePetMarkerAsksForAPetWhileOneIsFreeAndTheHeroCarriesNone) {
  bootMenu();
  GameDatas::StageCurrent(30);
  const auto& pets = ResourcesData::GetPetDatabases();
  ASSERT_FALSE(pets.empty());
  PopupHeroSetup& board = *manager().ShowImmediately<PopupHeroSetup>();
  run(0.3);
  HeroInventory& inv = panel(board);
  // Precondition for the check below: a pet counts as free when it is unlocked and carried by no
  // hero. One such pet in the starting data would turn the marker on too early.
  for (const auto& pet : pets) ASSERT_FALSE(pet->unlocked() && pet->heroEquipped() == HeroID::none) << "a free pet already";
  EXPECT_FALSE(shown(inv.noticeUsePetObj)) << "no pet to give";

  pets.front()->Unlock();
  // Unlocking the pet is followed by a pick, so the marker is worked out again with a free pet
  // present.
  pick(board, HeroID::Arden);
  EXPECT_TRUE(shown(inv.noticeUsePetObj));
  pick(board, HeroID::Gregron);
  EXPECT_FALSE(shown(inv.noticeUsePetObj)) << "a locked hero is not asked";
  pick(board, HeroID::Arden);
  // Nothing is tapped between this call and the check, so the marker has to follow the change of
  // the pet by itself. Taking the pet off again with PetID::none makes it free and brings the
  // marker back.
  hero(HeroID::Arden)->EquipPet(pets.front()->petID);
  EXPECT_FALSE(shown(inv.noticeUsePetObj)) << "heard the pet change";
  hero(HeroID::Arden)->EquipPet(PetID::none);
  EXPECT_TRUE(shown(inv.noticeUsePetObj));
}

TEST_F(HeroBoardTest, ALockedHeroOfTheStagePopupOpensTheBoardOnThatHero) {
  bootMenu();
  GameDatas::StageCurrent(5);
  // The stage number travels to the popup as its std::any argument.
  PopupSelectStage* stagePopup = manager().ShowImmediately<PopupSelectStage>(std::any(5));
  ASSERT_NE(stagePopup, nullptr);
  run(0.5);
  HeroEquipInventory& list = named<HeroEquipInventory>(*stagePopup, "HeroEquipInventory");
  HeroEquipInventoryItem* row = list.GetEquipInventoryItem(HeroID::AhShi);
  ASSERT_NE(row, nullptr);
  click(*row);
  run(0.5);
  // The board was opened by the tap and not by this test, so it has to be looked up among the live
  // objects.
  PopupHeroSetup* board = live<PopupHeroSetup>();
  ASSERT_TRUE(board && board->gameObject().activeSelf());
  EXPECT_EQ(board->heroInventory->heroSelected()->heroID, HeroID::AhShi);
  // The hero is still locked but his stage is reached, so the panel offers the crystal price.
  EXPECT_EQ(visible(*board->heroInventory), "unlock ");
}

TEST_F(HeroBoardTest, TheIntroductionBoardNamesTheHeroAndLeadsOnToItOnTheHeroBoard) {
  bootMenu({1920, 1080}, true);
  GameDatas::StageCurrent(5);
  Board_UIs* boards = Board_UIs::Instance();
  ASSERT_NE(boards, nullptr);
  eng::SceneObject& o = eng::createUiObject("BoardIntroduceHero", &boards->transform());
  BoardIntroduceHero& intro = o.addComponent<BoardIntroduceHero>();
  // The explicit return type matters: without it the lambda would return a copy, and the board
  // would not be wired to the component on the cell.
  auto describe = [&](const char* name) -> HeroSkillDescribe& {
    eng::SceneObject& cell = eng::createUiObject(name, &o.transform());
    HeroSkillDescribe& d = cell.addComponent<HeroSkillDescribe>();
    d.titleText = eng::createUiObject("Title", &cell.transform()).addComponent<eng::Text>();
    d.describeText = eng::createUiObject("Text", &cell.transform()).addComponent<eng::Text>();
    d.icon = eng::createUiObject("Icon", &cell.transform()).addComponent<eng::Image>();
    return d;
  };
  intro.titleText = eng::createUiObject("Title", &o.transform()).addComponent<eng::Text>();
  intro.mainSkill = describe("Main");
  intro.intrinsicSkills = {&describe("First"), &describe("Second")};
  // Registration comes after the board hangs under the stack and before OpenBoard() asks for it by
  // name.
  boards->RegisterBoards();
  boards->OpenBoard("BoardIntroduceHero");
  intro.Setup(HeroID::MoonFang);
  EXPECT_EQ(intro.titleText->text(), "MoonFang");
  EXPECT_EQ(intro.intrinsicSkills[0]->titleText->text(), "Feast");
  EXPECT_EQ(intro.intrinsicSkills[1]->titleText->text(), "Steel Fur");
  // Picture 0 belongs to the main skill, so the second intrinsic cell, index 1, uses picture 2.
  EXPECT_EQ(spriteOf(intro.intrinsicSkills[1]->icon.get()), "icon_intrinsic_MoonFang_2");

  intro.ViewHero();
  run(0.5);
  // ViewHero() has two effects to check: the introduction closes, and the hero board opens on the
  // same hero.
  EXPECT_FALSE(boards->IsBoardOpening(&o));
  PopupHeroSetup* board = live<PopupHeroSetup>();
  ASSERT_TRUE(board && board->gameObject().activeSelf());
  EXPECT_EQ(board->heroInventory->heroSelected()->heroID, HeroID::MoonFang);
}

TEST_F(HeroBoardTest, ACellsRedDotShowsSkillPointsLeftToSpend) {
  bootMenu();
  GameDatas::StageCurrent(5);
  GameDatas::SetHeroLevel(HeroID::Arden, 1);
  PopupHeroSetup& board = *manager().ShowImmediately<PopupHeroSetup>();
  run(0.3);
  HeroInventoryItem& arden = cellOf(board, HeroID::Arden);
  // The points at level 1 are read and not assumed, so the check only ties the dot to whether any
  // are left.
  const int points = hero(HeroID::Arden)->upgradePoint();
  EXPECT_EQ(arden.NoticeActivate(), points > 0);
  GameDatas::SetHeroLevel(HeroID::Arden, 10);
  // Neither the board nor the cell was refreshed after the level changed, so the answer must come
  // from the current saved data.
  EXPECT_TRUE(arden.NoticeActivate());
  EXPECT_TRUE(PopupHeroSetup::HasNotice());
  EXPECT_FALSE(cellOf(board, HeroID::Crogi).NoticeActivate()) << "a locked hero reads as maxed";
  // The last cell has no hero record, so the check must answer false without reading one.
  EXPECT_FALSE(panel(board).heroInventoryItems.back()->NoticeActivate());
}

}  // namespace

namespace {

// The board outlives the menu scene; the scene's unload drops every
// listener, and the next showing listens again.
TEST_F(HeroBoardTest, AfterTheMenuReloadsTheShownBoardStillFollowsUnlocksAndSkins) {
  bootMenu();
  GameDatas::StageCurrent(5);
  PopupHeroSetup* board = manager().ShowImmediately<PopupHeroSetup>();
  run(0.3);
  board->HidePopup();
  run(0.5);
  reloadMenu();
  board = manager().ShowImmediately<PopupHeroSetup>();
  run(0.3);
  HeroInventory& inv = panel(*board);
  // Taken after the second showing, so it refers to the cell the board uses now.
  HeroInventoryItem& crogi = cellOf(*board, HeroID::Crogi);
  ASSERT_TRUE(shown(crogi.lockObj));
  // The unlock goes through the record and not through the panel's button, so the cell can learn
  // of it only by listening.
  hero(HeroID::Crogi)->Unlock();
  EXPECT_FALSE(shown(crogi.lockObj)) << "the cell heard the unlock";
  EXPECT_EQ(inv.heroSelected()->heroID, HeroID::Crogi) << "and selected itself";

  // The selected hero's new skin reaches the big picture.
  pick(*board, HeroID::Arden);
  // Skins are counted from 0, so index 1 exists only with at least two of them.
  ASSERT_GE(hero(HeroID::Arden)->maxSkin(), 2);
  GameDatas::UnlockHeroSkin(HeroID::Arden, 1);
  // Picking Arden changes the big picture as well; its flash has to end first, so that the target
  // checked below belongs to the skin change.
  run(0.5);
  ImageSmooth& preview = *inv.heroPreviewImage;
  hero(HeroID::Arden)->skinIndex(1);
  // spriteTarget holds the picture waiting to be swapped in and is empty once the swap is done, as
  // the last check shows. value_or() keeps a missing target readable in the failure text.
  EXPECT_EQ(preview.spriteTarget.value_or("<none>"), "hero_skin_large_Arden_1") << "swapped at the flash's peak";
  run(0.5);
  EXPECT_FALSE(preview.spriteTarget.has_value());
}

}  // namespace
