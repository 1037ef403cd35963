// The tower panel on a stand-in slot: the panel as the battle lays it out,
// tower kinds with known prices, gold set by the test. Button handlers are
// called as the panel's buttons call them; the whole-game test presses them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle_ui/panel/TowerPanelLayout.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "support/LogCapture.h"
#include "units/UnitHooks.h"
#include "units/towers/BaseTower.h"
#include "units/towers/SpawnArmy.h"

namespace {

// The ability text is empty whichever index is asked for, so these tests need no packaged
// descriptions.
class TestTowerDb : public TowerDatabase {
 public:
  std::string GetAbilityDescribe(int) const override { return {}; }
};

// Range and attack time are the same for each record, so price alone tells the levels apart. A new
// object is made per call, so changing one level's data in a test cannot touch another level.
std::shared_ptr<TowerData> priced(int price) {
  auto d = std::make_shared<TowerData>();
  d->range = 3;
  d->price = price;
  d->timeAttack = 1;
  return d;
}

// One tower kind in the short form that addKind turns into data and templates. Index 0 of a price
// list is level 1, and the branch lists start again at index 0. The name loop in addKind runs to 3
// whatever the list lengths are, so each list needs three prices to match.
struct Kind {
  TowerID id;
  std::string key;
  std::vector<int> normal;  // prices of levels 1..3
  std::vector<int> a, b;    // prices of branch levels 1..3
  bool barracks = false;
};

// Within one kind no price occurs twice, so a price read off the panel points to one level: 250 on
// an archer can only be A2. Keep it that way when changing numbers, or a test could pass on the
// wrong level's price.
const Kind kArcher{TowerID::archer, "archer", {100, 120, 150}, {200, 250, 300}, {210, 260, 310}};
const Kind kWizard{TowerID::wizard, "wizard", {90, 110, 130}, {180, 220, 260}, {190, 230, 270}};
const Kind kTurret{TowerID::turret, "turret", {150, 160, 170}, {230, 240, 250}, {235, 245, 255}};
const Kind kTrooper{TowerID::trooper, "trooper", {80, 90, 100}, {160, 170, 180}, {165, 175, 185}, true};

// The world and its objects are new for each test, but the prefs pointer, the resource registry
// and the collection are reached through static access and outlive it. The constructor therefore
// fills them from scratch and the destructor empties them again.
class TowerPanelTest : public ::testing::Test {
 protected:
  TowerPanelTest() {
    // An in-memory store starts empty and keeps what a test writes away from the disk and from the
    // next test.
    store.openInMemory();
    setFoundationPrefs(&store);
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    registry = std::make_shared<ResourcesData>();
    ResourcesData::SetInstance(registry);
    // This has to come before addKind, which writes into the collection; called afterwards it
    // would throw the new trees away.
    CollectionManager::Unload();
    for (const Kind& k : {kArcher, kWizard, kTurret, kTrooper}) addKind(k);
    // The deck order decides which button a tower gets: archer 0, wizard 1, turret 2, trooper 3.
    // The build view test relies on it.
    GameDatas::towersUsed({TowerID::archer, TowerID::wizard, TowerID::turret, TowerID::trooper});
    AudioManager::CreateInstance();
    data = &world.createObject("GamePlay").addComponent<GamePlay_Data>();
    slot = makeSlot("TowerBuild");
    eng::Canvas& canvas = eng::createCanvas("UiGamePlay", 10);
    panel = &TowerPanelLayout::Build(world, canvas.transform());
    // One step before the test body runs, so that a test meets the panel after its start-up, when
    // it is closed.
    world.step();
  }
  // The prefs pointer leads into this fixture's own store, so it is taken back before the members
  // are destroyed.
  ~TowerPanelTest() override {
    CollectionManager::Unload();
    ResourcesData::SetInstance(nullptr);
    setFoundationPrefs(nullptr);
  }

  // Registers a kind in the three places a build goes through: a database record with the prices,
  // an upgrade tree with the names, and a world template for each name. Names are key, branch
  // letter and level, such as archer2 or archerB1; tree and template must spell them alike or the
  // slot finds nothing to build.
  void addKind(const Kind& k) {
    auto db = std::make_shared<TestTowerDb>();
    db->towerID = k.id;
    db->icon = "icon_tower_" + k.key;
    db->mergeAbility = TypeMergeBuff::Crit;
    for (int p : k.normal) db->dataNormals.push_back(priced(p));
    for (int p : k.a) db->dataBranch1.push_back(priced(p));
    for (int p : k.b) db->dataBranch2.push_back(priced(p));
    registry->towerDatabases.push_back(db);
    auto tree = std::make_shared<BuildTowerConfig>();
    tree->TowerID = k.id;
    tree->Key = k.key;
    tree->TypeA = k.key + "_branchA";
    tree->TypeB = k.key + "_branchB";
    // The empty branch name stands for the normal levels, which therefore get names without a
    // letter.
    for (std::string branch : {"", "A", "B"}) {
      for (int n = 1; n <= 3; ++n) {
        const std::string name = k.key + branch + std::to_string(n);
        DataBuildTower d;
        d.tower = name;
        d.Icon = name;
        auto& levels = branch.empty() ? tree->NormalDatas : branch == "A" ? tree->TypeADatas : tree->TypeBDatas;
        levels.add(name, d);
        // A tower on a branch keeps 4 as its first number and counts in its branch's own place:
        // archer2 is {2, 0, 0}, archerA1 is {4, 1, 0} and archerB3 is {4, 0, 3}.
        const TowerLevel at = branch.empty() ? TowerLevel{n, 0, 0}
                              : branch == "A" ? TowerLevel{4, n, 0}
                                              : TowerLevel{4, 0, n};
        // The lambda copies the kind and the level because it runs later, each time a tower of
        // this name is made, when the loop's variables are gone.
        world.templates().add(eng::Template(name, [this, k, at](eng::SceneObject& o) { buildTower(o, k, at); }));
      }
    }
    CollectionManager::Instance().BuildTowerConfig.set(k.key, tree);
  }

  // Plays the part of a tower prefab. The three level numbers go to Setup_Tower, so archerB2 gets
  // origin 4, A 0 and B 2, and the id is written to both the set-up and the tower.
  void buildTower(eng::SceneObject& o, const Kind& k, TowerLevel at) {
    o.addComponent<BaseObject>();
    auto& setup = o.addComponent<Setup_Tower>();
    setup.TowerID = k.id;
    setup.LevelOrigin = at.x;
    setup.LevelA = at.y;
    setup.LevelB = at.z;
    auto& tower = o.addComponent<BaseTower>();
    tower.ID = k.id;
    auto& up = world.createObject("PivotSpawnUp", &o.transform());
    up.transform().setLocalPosition({0, 1, 0});
    tower.PivotSpawnUp = &up.transform();
    // The SpawnArmy component is what sets a barracks apart from the other kinds here; with zero
    // units the test needs no soldiers.
    if (k.barracks) o.addComponent<SpawnArmy>().Units = 0;
  }

  // The world owns the slot and its three child objects; the raw pointers handed out hold as long
  // as those objects live.
  BuildTower* makeSlot(const std::string& name) {
    auto& o = world.createObject(name);
    BuildTower* s = &o.addComponent<BuildTower>();
    s->PivotSpawn = &world.createObject("PivotSpawn", &o.transform()).transform();
    s->PivotTarget = &world.createObject("PivotTarget", &o.transform()).transform();
    s->Range = &world.createObject("Range", &o.transform()).addComponent<eng::SpriteRenderer>();
    return s;
  }

  // Sets the balance outright instead of adding to it: gold(119) followed by gold(120) leaves 120.
  void gold(int g) { GamePlay_Data::Money(g); }
  // Four steps make 0.2 seconds, enough for a new tower to finish its set-up. Stars, prices and
  // the sell value are read after this, since they follow the set-up and not the purchase itself.
  void settle() {
    for (int i = 0; i < 4; ++i) world.step(0.05);
  }
  // Builds `key` on the slot from the build view with just enough gold.
  BaseTower* build(const std::string& key, bool onTop = false) {
    // Stacking skips InitBase, so the panel goes on with the slot it already holds. That needs an
    // earlier build or opening on that slot.
    if (onTop) panel->ShowAddTowerTable();
    else panel->InitBase(*slot);
    // The price is looked up and not written out, so a successful build leaves the balance at 0
    // for whichever kind was asked.
    gold(tower_panel::BuildPrice(CollectionManager::Instance().GetConfig(key)->TowerID));
    panel->OnAddTower(key);
    settle();
    // The last tower in the list is the top of the stack; an empty slot gives null.
    return slot->Towers.empty() ? nullptr : slot->Towers.back().get();
  }
  // The index is the position in the stack, counted from the bottom. A position outside the list
  // throws through at() and fails the test instead of reading past the end.
  UIUpgradeTowerButton& row(int i) { return *panel->UpgradeBuild->TowerButtons.at(static_cast<size_t>(i)).get(); }
  UpgradeType& chooser(int i) { return *row(i).upgradeType.get(); }
  // A missing object counts as hidden, and only the object's own switch is read: a hidden parent
  // does not change the answer.
  static bool shown(const eng::Handle<eng::SceneObject>& o) { return o && o->activeSelf(); }
  // The price tag is the label's parent object, so the label itself may be active while its tag is
  // switched off.
  static bool tagShown(const eng::Handle<eng::Text>& label) {
    return label && label->transform().parent()->gameObject().activeSelf();
  }
  // A mark counts when it is both visible and switched on; a visible but empty star does not.
  static int starsOn(const std::vector<eng::Handle<eng::Toggle>>& marks) {
    int n = 0;
    for (auto& m : marks)
      if (m->gameObject().activeSelf() && m->isOn()) ++n;
    return n;
  }
  bool open() const { return panel->gameObject().activeSelf(); }

  // Members are destroyed in reverse order, so the store, declared before the world, is still
  // there while the world's objects go.
  eng::Prefs store;
  eng::World world;
  std::shared_ptr<ResourcesData> registry;
  GamePlay_Data* data = nullptr;
  BuildTower* slot = nullptr;
  UIUpgradeTower* panel = nullptr;
};

TEST_F(TowerPanelTest, BuildViewListsTheDeckWithBuildPricesAndGreysWhatTheGoldCannotPay) {
  EXPECT_FALSE(open()) << "hidden until a slot is tapped";
  gold(100);
  panel->InitBase(*slot);
  ASSERT_TRUE(open());
  EXPECT_TRUE(panel->FirstBuild->activeSelf());
  EXPECT_FALSE(panel->UpgradeBuild->gameObject().activeSelf());
  const TowerID deck[] = {TowerID::archer, TowerID::wizard, TowerID::turret, TowerID::trooper};
  // These are the first prices of each kind's normal list, in deck order.
  const char* prices[] = {"100", "90", "150", "80"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(panel->UIAdds[i]->key, ExtensionMethods::ToStringCached(deck[i]));
    EXPECT_EQ(panel->BillTexts[i]->text(), prices[i]);
  }
  // 100 gold: the turret (150) is grey, the archer at exactly 100 is not.
  auto grey = [&](TowerID t) { return panel->IconBuyNewTowers[t]->color.r < 0.75f; };
  // A red value under 0.75 is what the test takes as grey, so a slight change of the tint does not
  // break it.
  EXPECT_FALSE(grey(TowerID::archer));
  EXPECT_FALSE(grey(TowerID::trooper));
  EXPECT_TRUE(grey(TowerID::turret));
  // Gold changes regrey the icons, also while the panel is closed.
  panel->OffShow();
  // 85 lies between the trooper's 80 and the wizard's 90, so just the trooper stays affordable.
  gold(85);
  EXPECT_TRUE(grey(TowerID::archer));
  EXPECT_TRUE(grey(TowerID::wizard));
  EXPECT_FALSE(grey(TowerID::trooper));
}

TEST_F(TowerPanelTest, GoldEqualToTheBuildPriceBuildsAndClosesOneLessShowsTheNotice) {
  struct Case {
    int gold;
    bool builds;
  };
  // The archer costs 100: exactly 100 builds and leaves 0, 99 is one short and stays 99, 250
  // leaves 150.
  for (Case c : {Case{100, true}, Case{99, false}, Case{250, true}}) {
    // Without this the second and third case would count the tower left by the one before.
    slot->Towers.clear();
    gold(c.gold);
    panel->InitBase(*slot);
    // The notice counter runs on over the cases, so each case compares with its value just before
    // the press.
    const int notices = panel->coinShortNotices;
    panel->OnAddTower("archer");
    EXPECT_EQ(slot->Towers.size(), c.builds ? 1u : 0u) << "gold " << c.gold;
    EXPECT_EQ(GamePlay_Data::Money(), c.builds ? c.gold - 100 : c.gold) << "gold " << c.gold;
    EXPECT_EQ(open(), !c.builds) << "gold " << c.gold;
    EXPECT_EQ(panel->coinShortNotices, notices + (c.builds ? 0 : 1)) << "gold " << c.gold;
    if (c.builds) {
      EXPECT_EQ(slot->Towers[0]->ConfigName, "archer1");
      EXPECT_EQ(panel->CurrentBaseTower(), slot->Towers[0].get());
    }
    settle();
  }
}

TEST_F(TowerPanelTest, ABuildOrUpgradeThatMakesNoTowerTakesNoGoldAndLeavesThePanelOpen) {
  // Collects the error lines of the failed builds, to be checked at the end of the test.
  testing_support::LogCapture log;
  // The archer's first level names no template: the slot builds nothing.
  CollectionManager::Instance().BuildTowerConfig["archer"]->NormalDatas["archer1"].tower = "missing";
  gold(500);
  panel->InitBase(*slot);
  panel->OnAddTower("archer");
  EXPECT_TRUE(slot->Towers.empty());
  EXPECT_EQ(GamePlay_Data::Money(), 500);
  EXPECT_TRUE(open());

  // A wizard whose second level names no template: the upgrade buys nothing.
  CollectionManager::Instance().BuildTowerConfig["wizard"]->NormalDatas["wizard2"].tower = "missing";
  BaseTower* w = build("wizard");
  ASSERT_TRUE(w);
  panel->InitUpgrade(*w);
  // 500 is far above the 110 of wizard2, so lack of gold cannot be what stops the upgrade.
  gold(500);
  row(0).ClickUpgrade();
  // The pointer is compared, not just the name: the old tower must have stayed, not been removed
  // and built anew.
  EXPECT_EQ(slot->Towers[0].get(), w);
  EXPECT_EQ(row(0).ConfigName, "wizard1");
  EXPECT_EQ(GamePlay_Data::Money(), 500);
  EXPECT_TRUE(open());

  // A branch that makes no tower is not paid for either.
  CollectionManager::Instance().BuildTowerConfig["wizard"]->TypeBDatas["wizardB1"].tower = "missing";
  // The way through wizard2 is broken in this test, so the slot is told directly to put wizard3 in
  // place. That takes no gold, and the balance is still 500 below.
  BaseTower* w3 = slot->ChangeOrUpgrade(0, "wizard", "wizard3");
  settle();
  panel->InitUpgrade(*w3);
  // wizardB1 would cost 190, which the 500 covers.
  chooser(0).ClickB();
  EXPECT_EQ(slot->Towers[0]->ConfigName, "wizard3");
  EXPECT_EQ(GamePlay_Data::Money(), 500);
  EXPECT_FALSE(log.errors.empty()) << "each failed build is reported";
}

TEST_F(TowerPanelTest, EachNormalLevelShowsItsStarsAndTheNextLevelsPrice) {
  struct Case {
    const char* level;
    int stars;
    const char* price;  // of the next level; none at the branch choice
  };
  // ChangeOrUpgrade below replaces the tower at position 0, so one has to stand there first.
  BaseTower* t = build("archer");
  ASSERT_TRUE(t);
  for (Case c : {Case{"archer1", 1, "120"}, Case{"archer2", 2, "150"}, Case{"archer3", 3, nullptr}}) {
    // A change puts a new tower in the place of the old one, so the pointer is taken again in each
    // round.
    t = slot->ChangeOrUpgrade(0, "archer", c.level);
    settle();
    // With nothing in the purse the icon has to be grey for both levels that have a price.
    gold(0);
    panel->InitUpgrade(*t);
    UIUpgradeTowerButton& b = row(0);
    EXPECT_EQ(starsOn(b.levelUp), c.stars) << c.level;
    if (c.price) {
      EXPECT_TRUE(shown(b.BgBill)) << c.level;
      EXPECT_EQ(b.Text_Price->text(), c.price) << c.level;
      EXPECT_LT(b.IconTower->color.r, 0.75f) << c.level << ": no gold, grey";
      EXPECT_FALSE(shown(b.Bg_ChoiceBranch)) << c.level;
    } else {
      // The last normal level shows the branch choice with both first prices.
      EXPECT_FALSE(shown(b.BgBill));
      EXPECT_TRUE(shown(b.Bg_ChoiceBranch));
      EXPECT_TRUE(shown(b.Upgrade));
      // 200 and 210 are the prices of archerA1 and archerB1. No branch is taken yet, so neither
      // side is locked.
      EXPECT_EQ(chooser(0).UI_A->text(), "200");
      EXPECT_EQ(chooser(0).UI_B->text(), "210");
      EXPECT_TRUE(tagShown(chooser(0).UI_A));
      EXPECT_TRUE(tagShown(chooser(0).UI_B));
      EXPECT_FALSE(shown(chooser(0).lockA));
      EXPECT_FALSE(shown(chooser(0).lockB));
    }
  }
}

TEST_F(TowerPanelTest, UpgradesPayTheNextLevelsPriceAndShortGoldChangesNothing) {
  BaseTower* t = build("archer");
  ASSERT_TRUE(t);
  panel->InitUpgrade(*t);
  // archer2 costs 120, so this is one short; the press must raise the notice and leave both tower
  // and gold alone.
  gold(119);
  const int notices = panel->coinShortNotices;
  row(0).ClickUpgrade();
  EXPECT_EQ(panel->coinShortNotices, notices + 1);
  EXPECT_EQ(slot->Towers[0]->ConfigName, "archer1");
  EXPECT_EQ(GamePlay_Data::Money(), 119);

  gold(120);
  row(0).ClickUpgrade();
  EXPECT_EQ(slot->Towers[0]->ConfigName, "archer2");
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  EXPECT_TRUE(open()) << "the upgrade view stays for the next step";
  // Name and gold change within the press, while stars and price wait for the new tower's set-up.
  settle();
  EXPECT_EQ(starsOn(row(0).levelUp), 2);
  EXPECT_EQ(row(0).Text_Price->text(), "150");

  // At the last normal level the press opens the chooser and reads no price.
  gold(150);
  row(0).ClickUpgrade();
  settle();
  // 1000 would pay for either branch, so an unchanged balance proves that the press itself buys
  // nothing.
  gold(1000);
  row(0).ClickUpgrade();
  EXPECT_EQ(slot->Towers[0]->ConfigName, "archer3");
  EXPECT_EQ(GamePlay_Data::Money(), 1000);
  EXPECT_FALSE(shown(row(0).BgBill)) << "no price tag over the chooser";
  EXPECT_TRUE(shown(row(0).Upgrade));
}

TEST_F(TowerPanelTest, TakingABranchPaysItsFirstLevelLocksTheOtherAndClimbsToItsThird) {
  struct Case {
    bool a;
    std::vector<int> prices;
  };
  for (Case c : {Case{true, {200, 250, 300}}, Case{false, {210, 260, 310}}}) {
    const std::string tag = c.a ? "A" : "B";
    // Each branch starts from an empty slot, since a tower already on A could not show the way
    // through B.
    slot->Towers.clear();
    BaseTower* t = build("archer");
    ASSERT_TRUE(t);
    t = slot->ChangeOrUpgrade(0, "archer", "archer3");
    settle();
    panel->InitUpgrade(*t);
    // The panel is opened once, before this loop. The chooser must follow each bought level by
    // itself, without another InitUpgrade.
    for (int level = 1; level <= 3; ++level) {
      const int price = c.prices[static_cast<size_t>(level - 1)];
      UpgradeType& ch = chooser(0);
      eng::Handle<eng::Text> own = c.a ? ch.UI_A : ch.UI_B;
      EXPECT_EQ(own->text(), std::to_string(price)) << tag << level;
      // Each level is tried one gold short and then with the exact price. For A2, 249 stays 249
      // and 250 becomes 0.
      gold(price - 1);
      c.a ? ch.ClickA() : ch.ClickB();
      EXPECT_EQ(GamePlay_Data::Money(), price - 1) << tag << level << ": too little gold";
      gold(price);
      c.a ? ch.ClickA() : ch.ClickB();
      EXPECT_EQ(GamePlay_Data::Money(), 0) << tag << level;
      EXPECT_EQ(slot->Towers[0]->ConfigName, "archer" + tag + std::to_string(level));
      settle();
      // The other branch is locked, this one shows its level in pips.
      EXPECT_TRUE(shown(c.a ? chooser(0).lockB : chooser(0).lockA)) << tag << level;
      EXPECT_FALSE(shown(c.a ? chooser(0).lockA : chooser(0).lockB)) << tag << level;
      // Index 0 holds the pips of branch A and index 1 those of branch B.
      EXPECT_EQ(starsOn(chooser(0).levels[c.a ? 0 : 1]), level) << tag << level;
      eng::Button* other = (c.a ? chooser(0).bntB : chooser(0).bntA).get();
      EXPECT_FALSE(other->interactable) << tag << level;
    }
    // After the third level: no price, no presses.
    UpgradeType& ch = chooser(0);
    EXPECT_FALSE(tagShown(ch.UI_A));
    EXPECT_FALSE(tagShown(ch.UI_B));
    EXPECT_FALSE(ch.typeA->raycastTarget);
    EXPECT_FALSE(ch.typeB->raycastTarget);
    EXPECT_TRUE(row(0).ControllConfirmBranch->Done);
  }
}

TEST_F(TowerPanelTest, ThePressOnATowerOnABranchOffersTheBranchsNextLevelAtItsOwnPrice) {
  BaseTower* t = build("archer");
  ASSERT_TRUE(t);
  // The slot does not ask for the levels in between, so the tower goes from archer1 straight to
  // archerA1.
  t = slot->ChangeOrUpgrade(0, "archer", "archerA1");
  settle();
  panel->InitUpgrade(*t);
  row(0).ClickUpgrade();
  EXPECT_EQ(chooser(0).UI_A->text(), "250") << "A2's price, for A2";
  EXPECT_EQ(starsOn(chooser(0).levels[0]), 1);
  gold(250);
  chooser(0).ClickA();
  EXPECT_EQ(slot->Towers[0]->ConfigName, "archerA2");
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  settle();
  // At A2 the press still lets A3 be bought.
  row(0).ClickUpgrade();
  // The second press must behave like the first: the price tag is up and the branch can still be
  // pressed, now for the 300 of A3.
  EXPECT_TRUE(tagShown(chooser(0).UI_A));
  EXPECT_TRUE(chooser(0).typeA->raycastTarget);
  EXPECT_EQ(chooser(0).UI_A->text(), "300");
}

TEST_F(TowerPanelTest, StackPositionsShowTowersThenTheAddButtonThenLocks) {
  ASSERT_TRUE(build("archer"));
  // With one tower in the stack, position 0 shows the tower, position 1 the add button and
  // position 2 a lock.
  panel->InitUpgrade(*slot->Towers[0]);
  EXPECT_FALSE(row(0).IsAdd || row(0).IsLock);
  EXPECT_TRUE(row(1).IsAdd);
  EXPECT_TRUE(shown(row(1).Bg_AddTower));
  EXPECT_TRUE(row(2).IsLock);
  EXPECT_TRUE(shown(row(2).Lock));
  // The add button stacks the next tower on top.
  row(2).ClickAdd();
  EXPECT_FALSE(panel->FirstBuild->activeSelf()) << "a locked position adds nothing";
  row(1).ClickAdd();
  EXPECT_TRUE(panel->FirstBuild->activeSelf());
  EXPECT_FALSE(panel->FirstSetup);
  gold(90);
  panel->OnAddTower("wizard");
  settle();
  ASSERT_EQ(slot->Towers.size(), 2u);
  EXPECT_EQ(slot->Towers[1]->ConfigName, "wizard1");
  panel->InitUpgrade(*slot->Towers[1]);
  EXPECT_EQ(row(1).ConfigName, "wizard1");
  // The second tower took the place of the add button, which moved up to the position that was
  // locked before.
  EXPECT_TRUE(row(2).IsAdd);
  // Upgrading the top tower replaces it in its own place.
  gold(110);
  // wizard2 costs 110. The press on row 1 must reach tower 1 and leave the archer below it
  // untouched.
  row(1).ClickUpgrade();
  EXPECT_EQ(slot->Towers[1]->ConfigName, "wizard2");
  EXPECT_EQ(slot->Towers[0]->ConfigName, "archer1");
}

TEST_F(TowerPanelTest, SellingPaysThreeQuartersOfEachTowersCurrentLevelAndClosesThePanel) {
  ASSERT_TRUE(build("archer"));  // 100
  BaseTower* top = build("wizard", true);
  ASSERT_TRUE(top);
  // The wizard cost 90 to build, but its value now comes from the 130 of level 3, not from what
  // was paid on the way.
  slot->ChangeOrUpgrade(1, "wizard", "wizard3");  // 130
  settle();
  panel->InitUpgrade(*slot->Towers[1]);
  // Three quarters of 100 is 75 and of 130 is 97.5; the fraction of the total 172.5 is not paid.
  EXPECT_EQ(panel->SellValue->text(), "172") << "75 + 97";
  gold(10);
  panel->ClickSell();
  // The sale is added to the balance: 10 and 172 make 182.
  EXPECT_EQ(GamePlay_Data::Money(), 182);
  EXPECT_TRUE(slot->Towers.empty());
  EXPECT_FALSE(open());
  // A sound that has just started is reported as blocked, which lets the test tell that it was
  // played without any audio output.
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("sell_tower")) << "just played";
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("collect_coin")) << "just played";
}

TEST_F(TowerPanelTest, SellValueOfTowersAt100And150Is187) {
  ASSERT_TRUE(build("archer"));
  ASSERT_TRUE(build("turret", true));
  // Replacing the lower tower by its own level must leave the tower above it, and its price of
  // 150, in place.
  slot->ChangeOrUpgrade(0, "archer", "archer1");
  settle();
  EXPECT_FLOAT_EQ(slot->Towers[0]->Price, 100);
  EXPECT_FLOAT_EQ(slot->Towers[1]->Price, 150);
  // The value covers the whole stack even though the panel is opened on the lower tower: 75 and
  // 112.5 show as 187.
  panel->InitUpgrade(*slot->Towers[0]);
  EXPECT_EQ(panel->SellValue->text(), "187");
  // A tower that finishes its set-up rewrites the value.
  slot->ChangeOrUpgrade(0, "archer", "archer2");
  settle();
  EXPECT_EQ(panel->SellValue->text(), "202") << "90 + 112";
}

TEST_F(TowerPanelTest, TheTutorialsLockKeepsThePanelOpen) {
  ASSERT_TRUE(build("archer"));
  panel->InitUpgrade(*slot->Towers[0]);
  panel->isLockUpgrade = true;
  panel->OffShow();
  EXPECT_TRUE(open());
  // Outside code closes the panel through this hook, so the lock has to hold there as well as in
  // OffShow.
  ASSERT_TRUE(BuildTowerHooks::closeTowerPanel);
  BuildTowerHooks::closeTowerPanel();
  EXPECT_TRUE(open());
  panel->isLockUpgrade = false;
  BuildTowerHooks::closeTowerPanel();
  EXPECT_FALSE(open());
}

TEST_F(TowerPanelTest, ThePanelPopsInOnRealTimeAlsoWhileTheBattleIsFrozen) {
  ASSERT_TRUE(build("archer"));
  // At time scale 0 the steps below move real time but not game time, so a pop-in on the game's
  // clock would stay at its first size.
  world.setTimeScale(0);
  panel->InitUpgrade(*slot->Towers[0]);
  eng::Transform& view = panel->UpgradeBuild->transform();
  EXPECT_FLOAT_EQ(view.localScale().x, 0.6f);
  // Six steps are 0.3 seconds, by which time the view must have grown from 0.6 to its full size.
  for (int i = 0; i < 6; ++i) world.step(0.05);
  EXPECT_FLOAT_EQ(view.localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(view.localScale().y, 1.0f);
  world.setTimeScale(1);
}

TEST_F(TowerPanelTest, ABarracksShowsTheSoldierButtonAnotherTowerHidesIt) {
  ASSERT_TRUE(build("trooper"));
  panel->InitUpgrade(*slot->Towers[0]);
  EXPECT_TRUE(shown(panel->UpgradeBuild->ButtonControlSoldier));
  // The same slot now gets an archer, so a soldier button left over from the barracks would be
  // seen.
  slot->Towers.clear();
  ASSERT_TRUE(build("archer"));
  panel->InitUpgrade(*slot->Towers[0]);
  EXPECT_FALSE(shown(panel->UpgradeBuild->ButtonControlSoldier));
}

// A test without the fixture, because it needs a deck of its own and the panel must be built from
// that deck.
TEST(TowerPanelDeck, NoTowerEntriesAndRepeatsAreSkippedAndTheRestFillTheButtonsInOrder) {
  eng::Prefs store;
  store.openInMemory();
  setFoundationPrefs(&store);
  eng::World world;
  auto registry = std::make_shared<ResourcesData>();
  ResourcesData::SetInstance(registry);
  CollectionManager::Unload();
  for (TowerID t : {TowerID::archer, TowerID::turret}) {
    auto db = std::make_shared<TestTowerDb>();
    db->towerID = t;
    registry->towerDatabases.push_back(db);
    // The trees carry no levels: for the deck, an id and a key are enough.
    auto tree = std::make_shared<BuildTowerConfig>();
    tree->TowerID = t;
    tree->Key = ExtensionMethods::ToStringCached(t);
    CollectionManager::Instance().BuildTowerConfig.set(tree->Key, tree);
  }
  // Of these four entries, none is dropped and the second turret is dropped, which leaves turret
  // and archer in that order.
  GameDatas::towersUsed({TowerID::none, TowerID::turret, TowerID::turret, TowerID::archer});
  EXPECT_EQ(tower_panel::DeckTowers(), (std::vector<TowerID>{TowerID::turret, TowerID::archer}));
  eng::Canvas& canvas = eng::createCanvas("UiGamePlay", 10);
  UIUpgradeTower& panel = TowerPanelLayout::Build(world, canvas.transform());
  world.step();
  EXPECT_EQ(panel.UIAdds[0]->key, "turret");
  EXPECT_EQ(panel.UIAdds[1]->key, "archer");
  // Two towers for four buttons: the last two buttons are hidden.
  EXPECT_FALSE(panel.UIAdds[2]->gameObject().activeSelf());
  EXPECT_FALSE(panel.UIAdds[3]->gameObject().activeSelf());
  CollectionManager::Unload();
  ResourcesData::SetInstance(nullptr);
  setFoundationPrefs(nullptr);
}

}  // namespace
