/*
 * Drives one tower slot through building, stacking, merging, selling, replacing, rallying and
 * freezing, and checks the towers, the battle record and the hooks afterwards. The fixture wires a
 * bare slot by hand, and each test registers its tower kinds before it builds, because a build
 * looks up both an upgrade tree and a template by name. Building steps the world once so that the
 * tower's set-up has run before anything is checked. The registry, collections, preferences and
 * hooks are shared by the whole process, so the fixture sets them on entry and clears them on
 * exit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "support/LogCapture.h"
#include "units/towers/BaseTower.h"
#include "units/UnitHooks.h"
#include "units/towers/ArmyTower.h"
#include "units/towers/SpawnArmy.h"

namespace {

// Gives the kinds a concrete database; the ability text stays empty because the tests here check
// numbers only.
class TestTowerDb : public TowerDatabase {
 public:
  std::string GetAbilityDescribe(int) const override { return {}; }
};

// Stats not passed here keep the defaults of TowerData. The price counts twice: selling pays a
// part of it, and the upgrade hint compares the gold with it.
std::shared_ptr<TowerData> level(float range, int price, float timeAttack = 1) {
  auto d = std::make_shared<TowerData>();
  d->range = range;
  d->price = price;
  d->timeAttack = timeAttack;
  return d;
}

// One tower kind for the tests: its stats, merge buff and upgrade tree.
struct Kind {
  TowerID id;
  std::string key;
  std::vector<float> ranges;  // normal levels 1..3
  // Needs an entry for each range, since addKind reads both lists with the same index.
  std::vector<int> prices;
  TypeMergeBuff merge = TypeMergeBuff::Crit;
  // The unit depends on the merge type: damage points for Dmg, a share of the attack time for
  // Speed.
  float mergeValue = 0;
  // Goes to the normal levels only; branch levels take the default of 1 from level().
  float timeAttack = 1;
  // Chooses an ArmyTower with a SpawnArmy in place of a plain BaseTower.
  bool barracks = false;
};

// A battle with a stand-in slot: tower kinds made from Kind tables, their
// templates ("<key>1".."<key>3", "<key>A1".."<key>A3"), the battle state and
// the interface hooks recorded.
class BuildTowerTest : public ::testing::Test {
 protected:
  BuildTowerTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::stageSelect(4);
    registry = std::make_shared<ResourcesData>();
    ResourcesData::SetInstance(registry);
    // Upgrade trees live in a shared instance, so unloading here and in the destructor keeps one
    // test's trees out of the next.
    CollectionManager::Unload();
    data = &world.createObject("GamePlay").addComponent<GamePlay_Data>();
    world.templates().add(eng::Template("Soldier", [](eng::SceneObject& o) {
      o.addComponent<BaseObject>();
      o.addComponent<ArmyObject>();
    }));
    // Keeps handles, not pointers: a handle turns empty when its tower is destroyed, so the record
    // can outlive a sold or replaced tower.
    BuildTowerHooks::targetTower = [this](BaseTower& t, eng::SceneObject&) { targeted.emplace_back(&t); };
    BuildTowerHooks::closeTowerPanel = [this] { ++panelClosed; };
    auto& o = world.createObject("TowerBuild");
    slot = &o.addComponent<BuildTower>();
    slot->PivotSpawn = &world.createObject("PivotSpawn", &o.transform()).transform();
    slot->PivotTarget = &world.createObject("PivotTarget", &o.transform()).transform();
    slot->PivotSpawnArmy = &world.createObject("PivotSpawnArmy", &o.transform()).transform();
    auto& range = world.createObject("Range", &o.transform()).addComponent<eng::SpriteRenderer>();
    slot->Range = &range;
    auto& badge = world.createObject("Badge", &o.transform());
    // The badge test climbs two parents up from the circle to reach the badge, so this object in
    // between has to exist.
    auto& mid = world.createObject("Frame", &badge.transform());
    slot->CircleUpgrades = &world.createObject("Circle", &mid.transform()).addComponent<eng::SpriteRenderer>();
    slot->CircleMax = {"max_one", "max_two"};
    slot->UpgradeHint = &world.createObject("UpgradeHint", &o.transform());
    // Three overlays, all off at first, so a test with two towers can see that the third stays
    // off.
    for (int i = 0; i < 3; ++i) {
      auto& freeze = world.createObject("Freeze", &o.transform());
      freeze.setActive(false);
      slot->Freezes.emplace_back(&freeze);
    }
    world.step();
  }
  // The two tower hooks capture this fixture, so they have to go before it does. Hooks in
  // UnitHooks are not reset here; a test that sets one clears it itself.
  ~BuildTowerTest() override {
    BuildTowerHooks::targetTower = nullptr;
    BuildTowerHooks::closeTowerPanel = nullptr;
    CollectionManager::Unload();
    ResourcesData::SetInstance(nullptr);
    setFoundationPrefs(nullptr);
  }

  // Registers a kind under its key: three normal levels, three A levels priced 201 to 203, the
  // upgrade tree and six templates. Call it before build() asks for the kind. It needs at least
  // one range, because the A levels reuse the last one.
  void addKind(const Kind& k) {
    auto db = std::make_shared<TestTowerDb>();
    db->towerID = k.id;
    db->mergeAbility = k.merge;
    db->valueMergeAbility = k.mergeValue;
    for (size_t i = 0; i < k.ranges.size(); ++i) db->dataNormals.push_back(level(k.ranges[i], k.prices[i], k.timeAttack));
    for (int a = 1; a <= 3; ++a) db->dataBranch1.push_back(level(k.ranges.back(), 200 + a));
    registry->towerDatabases.push_back(db);

    auto tree = std::make_shared<BuildTowerConfig>();
    tree->TowerID = k.id;
    tree->Key = k.key;
    // The empty branch fills the normal levels and "A" the first branch, so the key "archer" gives
    // archer1 to archer3 and archerA1 to archerA3.
    for (std::string branch : {std::string(), std::string("A")}) {
      for (int n = 1; n <= 3; ++n) {
        const std::string name = k.key + branch + std::to_string(n);
        DataBuildTower d;
        d.tower = name;
        (branch.empty() ? tree->NormalDatas : tree->TypeADatas).add(name, d);
        // archer2 becomes {2, 0, 0} and archerA3 becomes {4, 3, 0}. buildTower reads only y and z,
        // so the three normal templates make equal objects and differ by name alone.
        const TowerLevel at = branch.empty() ? TowerLevel{n, 0, 0} : TowerLevel{4, n, 0};
        // The kind and level are captured by value because the template runs long after this loop
        // has ended.
        world.templates().add(eng::Template(name, [this, k, at](eng::SceneObject& o) { buildTower(o, k, at); }));
      }
    }
    CollectionManager::Instance().BuildTowerConfig.set(k.key, tree);
  }

  // Each level has its own template, which knows its branch levels.
  void buildTower(eng::SceneObject& o, const Kind& k, TowerLevel at) {
    o.addComponent<BaseObject>();
    auto& setup = o.addComponent<Setup_Tower>();
    setup.TowerID = k.id;
    setup.LevelA = at.y;
    setup.LevelB = at.z;
    BaseTower& tower = k.barracks ? static_cast<BaseTower&>(o.addComponent<ArmyTower>()) : o.addComponent<BaseTower>();
    tower.ID = k.id;
    auto& up = world.createObject("PivotSpawnUp", &o.transform());
    // One unit above the tower's foot; the next tower in the stack is expected to stand at this
    // height.
    up.transform().setLocalPosition({0, 1, 0});
    tower.PivotSpawnUp = &up.transform();
    world.createObject("Visual", &o.transform()).addComponent<eng::SortingGroup>();
    // Indexed by the value of TypeMergeBuff, so the list has to reach the highest buff a test
    // shows.
    for (int i = 0; i < 4; ++i) tower.PopupBuff.emplace_back(&world.createObject("Popup", &o.transform()).transform());
    if (k.barracks) {
      auto& army = o.addComponent<SpawnArmy>();
      // The constructor registers the Soldier template, so it is there before any barracks is
      // built. Three units each is why a second barracks starts numbering at 3.
      army.army = world.templates().find("Soldier");
      army.Units = 3;
    }
  }

  // Builds on top of the stack (on the slot when empty) and lets the
  // tower's set-up run.
  BaseTower* build(const std::string& config, const std::string& key) {
    // Mind the order: build() takes the config first and the key second, while the slot's own
    // calls take the key first.
    BaseTower* t = slot->Towers.empty() ? slot->OnSpawnedTower(key, config, slot->PivotSpawn.get())
                                        : slot->OnSpawnedTowerHigher(key, config);
    world.step();
    return t;
  }
  // Steps 0.05 s at a time until the sum reaches the given time. Rounding in the float sum can add
  // a step, so tests leave a margin, such as 2.1 s for a freeze of 2 s.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) world.step(0.05);
  }

  eng::Prefs store;
  eng::World world;
  std::shared_ptr<ResourcesData> registry;
  GamePlay_Data* data = nullptr;
  BuildTower* slot = nullptr;
  std::vector<eng::Handle<BaseTower>> targeted;
  int panelClosed = 0;
};

// The prices 100, 70 and 70 are chosen so that three quarters of 70 is not whole, which shows how
// the sell value is rounded.
const Kind kArcher{TowerID::archer, "archer", {3, 3.5f, 4}, {100, 70, 70}, TypeMergeBuff::Dmg, 10};
// Equal ranges on all levels let a test stack two of them and see how a tie is settled. The
// stack's range bonus comes out as 0.15, so the 0.5 here is not the bonus itself.
const Kind kRanger{TowerID::ice, "ice", {2, 2, 2}, {70, 70, 70}, TypeMergeBuff::Range, 0.5f};
const Kind kDmg{TowerID::wizard, "wizard", {1, 1, 1}, {70, 70, 70}, TypeMergeBuff::Dmg, 10};
const Kind kSpeed{TowerID::electric, "electric", {1, 1, 1}, {70, 70, 70}, TypeMergeBuff::Speed, 0.2f, 1.5f};
// A merge value of 0, so the army bonuses in the tests come from other towers or are set by hand.
const Kind kBarracks{TowerID::trooper, "trooper", {1.5f, 1.5f, 1.5f}, {80, 90, 100}, TypeMergeBuff::Crit, 0, 1, true};

TEST_F(BuildTowerTest, BuildStacksTowersAndRecordsThem) {
  addKind(kArcher);
  int sellRefreshes = 0;
  UnitHooks::updateSellUI = [&sellRefreshes] { ++sellRefreshes; };
  BaseTower* bottom = build("archer1", "archer");
  ASSERT_NE(bottom, nullptr);
  BaseTower* top = build("archer2", "archer");
  ASSERT_NE(top, nullptr);

  ASSERT_EQ(slot->Towers.size(), 2u);
  EXPECT_EQ(bottom->Index, 0);
  EXPECT_EQ(top->Index, 1);
  EXPECT_EQ(top->BuildTower.get(), slot);
  // Both towers measure their range from the slot, not from their own height in the stack.
  EXPECT_EQ(top->BaseObject->PivotAttack.get(), &slot->transform());
  EXPECT_EQ(top->ConfigName, "archer2");
  EXPECT_EQ(top->Key, "archer");
  EXPECT_FLOAT_EQ(top->Price, 70);
  // The second stands on the first.
  EXPECT_FLOAT_EQ(top->transform().position().y, bottom->PivotSpawnUp->position().y);
  // A higher tower is drawn in front of the bottom one.
  EXPECT_EQ(bottom->VisualSorting()->sortingOrder(), ExtensionMethods::OrderInSprite(bottom->transform(), 0));
  EXPECT_EQ(top->VisualSorting()->sortingOrder(), bottom->VisualSorting()->sortingOrder() + 1);

  EXPECT_EQ(data->DataTrackLevel.Towers, (std::vector<std::string>{"archer", "archer"}));
  // One entry for two towers: the tower that starts a stack is recorded here, the one placed on it
  // is not.
  EXPECT_EQ(data->DataTrackLevel.StackTowerVollum, (std::vector<std::string>{"archer"}));
  ASSERT_EQ(targeted.size(), 2u);
  EXPECT_EQ(targeted.back().get(), top);
  EXPECT_EQ(sellRefreshes, 2) << "the open panel's sell value follows each tower's set-up";
  // The hook refers to a local counter, so it has to be dropped before the test returns.
  UnitHooks::Clear();
}

TEST_F(BuildTowerTest, UnknownLevelOrEmptyStackBuildsNothing) {
  testing_support::LogCapture log;
  addKind(kArcher);
  // archer9 lies past the three levels addKind makes. The next call names a real level but has no
  // tower to stand on.
  EXPECT_EQ(slot->OnSpawnedTower("archer", "archer9", slot->PivotSpawn.get()), nullptr);
  EXPECT_EQ(slot->OnSpawnedTowerHigher("archer", "archer1"), nullptr);
  EXPECT_TRUE(slot->Towers.empty());
  EXPECT_TRUE(data->DataTrackLevel.Towers.empty());
  EXPECT_TRUE(data->DataTrackLevel.StackTowerVollum.empty());
}

TEST_F(BuildTowerTest, RangeMergeGivesTheWholeStackTheLargestRangePlusFifteenPercent) {
  addKind(kArcher);
  addKind(kRanger);
  BaseTower* archer = build("archer1", "archer");
  BaseTower* ranger = build("ice1", "ice");
  EXPECT_FLOAT_EQ(slot->BonusRange, 0.15f);
  EXPECT_EQ(slot->CurrentTargetMax.get(), archer);
  // The archer's 3 beats the ranger's 2, and 3 x 1.15 = 3.45 goes to both towers.
  EXPECT_NEAR(archer->BaseObject->ConfigRangeAttack, 3.45f, 1e-5f);
  EXPECT_NEAR(ranger->BaseObject->ConfigRangeAttack, 3.45f, 1e-5f);
  // The circle grows to the stack's range: scale twice the range.
  run(0.9f);
  EXPECT_NEAR(slot->Range->transform().localScale().x, 6.9f, 1e-3f);
}

TEST_F(BuildTowerTest, OfEqualRangesTheHigherTowerSetsTheRange) {
  addKind(kRanger);
  build("ice1", "ice");
  BaseTower* top = build("ice2", "ice");
  // Both have range 2, so a later tower takes over on an equal range, not only on a larger one.
  EXPECT_EQ(slot->CurrentTargetMax.get(), top);
}

TEST_F(BuildTowerTest, DamageMergeAddsUpOnTowersAndKeepsTheLastOnBarracks) {
  addKind(kArcher);
  addKind(kDmg);
  addKind(kBarracks);
  BaseTower* bottom = build("archer1", "archer");
  BaseTower* middle = build("wizard1", "wizard");
  build("wizard2", "wizard");
  // Buffs go down the stack only: the bottom tower gets 10 from each wizard, the middle one only
  // the 10 from the wizard above it.
  EXPECT_FLOAT_EQ(bottom->BaseObject->BonusDmg, 20);
  EXPECT_FLOAT_EQ(middle->BaseObject->BonusDmg, 10);

  slot->SellAll();
  // Sold towers leave one after another, so give them time to go before the slot is used again.
  run(1);
  BaseTower* barracks = build("trooper1", "trooper");
  build("wizard1", "wizard");
  build("wizard2", "wizard");
  // Two buffs of 10 leave 10, not 20, and the barracks itself gets none because its soldiers do
  // the hitting.
  EXPECT_FLOAT_EQ(barracks->getComponent<SpawnArmy>()->BonusDmgArmy, 10);
  EXPECT_FLOAT_EQ(barracks->BaseObject->BonusDmg, 0);
  // The barracks' soldiers carry it into their hits.
  run(1);
  SpawnArmy* army = barracks->getComponent<SpawnArmy>();
  // Stops here when the soldiers are missing, since a loop over an empty list would pass without
  // checking anything.
  ASSERT_EQ(army->units.size(), 3u);
  for (auto& s : army->units) EXPECT_FLOAT_EQ(s->BaseObject->BonusDmg, 10);
}

TEST_F(BuildTowerTest, SpeedMergeSetsTheAttackTimeBonusFromTheTowersAttackTime) {
  addKind(kSpeed);
  BaseTower* bottom = build("electric1", "electric");
  ASSERT_FLOAT_EQ(bottom->BaseObject->TimeAttack, 1.5f);
  // A value the merge has to overwrite: the result is -(0.2 x 1.5) = -0.3, where adding would give
  // -7.3.
  bottom->BaseObject->BonusTimeAttack = -7;
  build("electric2", "electric");
  EXPECT_NEAR(bottom->BaseObject->BonusTimeAttack, -0.3f, 1e-6f);
}

TEST_F(BuildTowerTest, MergeBuffPopupShowsOnTheTowersBelow) {
  addKind(kArcher);
  addKind(kDmg);
  BaseTower* bottom = build("archer1", "archer");
  build("wizard1", "wizard");
  // Without a build animation the popup shows at once.
  const int dmg = static_cast<int>(TypeMergeBuff::Dmg);
  EXPECT_TRUE(bottom->PopupBuff[dmg]->gameObject().activeSelf());
  EXPECT_FALSE(bottom->PopupBuff[0]->gameObject().activeSelf());
}

TEST_F(BuildTowerTest, SellingPaysThreeQuartersOfEachPriceAndRemovesTopTowerFirst) {
  addKind(kArcher);
  eng::Handle<BaseTower> bottom = build("archer1", "archer");
  eng::Handle<BaseTower> middle = build("archer2", "archer");
  eng::Handle<BaseTower> top = build("archer3", "archer");
  // Each tower is rounded down on its own: 75 + 52 + 52 = 179. Rounding the total instead would
  // give 180.
  EXPECT_EQ(slot->GetAllCostSell(), 75 + 52 + 52);
  EXPECT_EQ(slot->GetAllCostSell(), 179);

  slot->SellAll();
  EXPECT_TRUE(slot->Towers.empty());
  EXPECT_EQ(slot->CurrentTargetMax.get(), nullptr);
  EXPECT_FLOAT_EQ(slot->BonusRange, 0);
  EXPECT_FALSE(slot->IsShowRange);
  EXPECT_EQ(panelClosed, 1);
  EXPECT_EQ(slot->GetAllCostSell(), 0);

  // The list is emptied at once, but the objects go later: the top within 0.05 s, the middle by
  // about 0.4 s and the bottom by about 0.8 s.
  world.step(0.05);
  EXPECT_FALSE(top);
  EXPECT_TRUE(middle);
  run(0.35f);
  EXPECT_FALSE(middle);
  EXPECT_TRUE(bottom);
  run(0.4f);
  EXPECT_FALSE(bottom);
}

TEST_F(BuildTowerTest, ReplacingKeepsThePlaceAndMovesTheTowersAbove) {
  addKind(kArcher);
  addKind(kDmg);
  eng::Handle<BaseTower> old = build("archer1", "archer");
  BaseTower* above = build("wizard1", "wizard");
  ASSERT_FLOAT_EQ(old->BaseObject->BonusDmg, 10);

  BaseTower* n = slot->ChangeOrUpgrade(0, "archer", "archer2");
  ASSERT_NE(n, nullptr);
  world.step();
  EXPECT_EQ(slot->Towers[0].get(), n);
  EXPECT_EQ(n->Index, 0);
  EXPECT_EQ(n->ConfigName, "archer2");
  // The old tower may be destroyed or just switched off, so the handle is tested before it is
  // used.
  EXPECT_FALSE(old && old->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(above->transform().position().y, n->PivotSpawnUp->position().y);
  // The new tower starts without the buff the old one had.
  EXPECT_FLOAT_EQ(n->BaseObject->BonusDmg, 0);
  EXPECT_EQ(targeted.back().get(), n);
  EXPECT_EQ(data->DataTrackLevel.Towers.back(), "archer");

  testing_support::LogCapture log;
  // An unknown config and an index past the stack are both refused, and the standing tower keeps
  // its place.
  EXPECT_EQ(slot->ChangeOrUpgrade(0, "archer", "nope"), nullptr);
  EXPECT_EQ(slot->ChangeOrUpgrade(5, "archer", "archer3"), nullptr);
  EXPECT_EQ(slot->Towers[0].get(), n);
}

TEST_F(BuildTowerTest, ReplacedBarracksKeepsItsArmyBonusesAndItsPlaceInTheArmies) {
  addKind(kBarracks);
  BaseTower* old = build("trooper1", "trooper");
  run(1);  // the soldiers come out
  SpawnArmy* oldArmy = old->getComponent<SpawnArmy>();
  ASSERT_EQ(oldArmy->units.size(), 3u);
  // Set by hand, with no merging tower in the stack, so the new barracks can only have them from
  // the old one.
  oldArmy->BonusDmgArmy = 10;
  oldArmy->BonusSpeedArmy = 0.2f;

  BaseTower* n = slot->ChangeOrUpgrade(0, "trooper", "trooper2");
  ASSERT_NE(n, nullptr);
  SpawnArmy* army = n->getComponent<SpawnArmy>();
  ASSERT_EQ(slot->armies.size(), 1u);
  EXPECT_EQ(slot->armies[0].get(), army);
  EXPECT_FLOAT_EQ(army->BonusDmgArmy, 10);
  EXPECT_FLOAT_EQ(army->BonusSpeedArmy, 0.2f);
  // No world step has run since the swap, so the soldiers change hands inside ChangeOrUpgrade
  // itself.
  EXPECT_EQ(army->units.size(), 3u);
  EXPECT_TRUE(oldArmy->units.empty());
  EXPECT_EQ(slot->GetAllUnits(), 3);
}

TEST_F(BuildTowerTest, RallyPlacesLieOnTheCircleAroundThePivot) {
  slot->radius = 5;
  slot->StartAngle = 0;
  slot->PivotTarget->setPosition({0, 0, 0});
  // Five places lie 72 degrees apart. With a start angle of 0 the first is at 180 degrees, the
  // next at 108: 5 x cos 108 = -1.545 and 5 x sin 108 = 4.755.
  const std::vector<eng::Vec2> expected{{-5, 0}, {-1.545f, 4.755f}, {4.045f, 2.939f}, {4.045f, -2.939f}, {-1.545f, -4.755f}};
  auto places = slot->GetAllPivot(5);
  ASSERT_EQ(places.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(places[i].x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(places[i].y, expected[i].y, 1e-3f) << i;
  }
  slot->cachePivotUnit = places;
  // A sixth soldier waits on the pivot until the places are recomputed.
  eng::Vec3 sixth = slot->GetSpawnPos(5);
  EXPECT_FLOAT_EQ(sixth.x, 0);
  EXPECT_FLOAT_EQ(sixth.y, 0);
  EXPECT_TRUE(slot->GetAllPivot(0).empty());
}

TEST_F(BuildTowerTest, SoldiersAreNumberedInBuildOrderAndDeadOnesDropOut) {
  addKind(kBarracks);
  build("trooper1", "trooper");
  build("trooper1", "trooper");
  run(1);
  ASSERT_EQ(slot->GetAllUnits(), 6);
  ASSERT_EQ(slot->cachePivotUnit.size(), 6u);
  SpawnArmy& second = *slot->armies[1];
  // Numbers run on across the armies: the first holds 0 to 2, so the second starts at 3.
  EXPECT_EQ(second.units[0]->IDPos, 3);

  // With a soldier of the first army gone, the move renumbers the rest as 0 and 1, and the second
  // army starts at 2. The six cached places stay as they were.
  world.destroy(&slot->armies[0]->units[1]->gameObject());
  world.step();
  slot->ChangeMoveAllUnit(1);
  EXPECT_EQ(slot->GetAllUnits(), 5);
  EXPECT_EQ(slot->cachePivotUnit.size(), 6u);
  EXPECT_EQ(slot->armies[0]->units[1]->IDPos, 1);
  EXPECT_EQ(second.units[0]->IDPos, 2);
}

TEST_F(BuildTowerTest, PreviewShowsOnlyForANewTower) {
  addKind(kArcher);
  auto& figure = world.createObject("PreviewArcher", &slot->transform());
  slot->VisualPreviews.add(TowerID::archer, &figure.transform());
  BaseTower* top = build("archer1", "archer");

  slot->PreviewTower(TowerID::archer, {1, 0, 0}, true);
  EXPECT_TRUE(figure.activeSelf());
  EXPECT_FLOAT_EQ(figure.transform().position().y, top->PivotSpawnUp->position().y);
  // Level 2 would be an upgrade of a standing tower, so the figure shown for level 1 has to go
  // away.
  slot->PreviewTower(TowerID::archer, {2, 0, 0}, true);
  EXPECT_FALSE(figure.activeSelf());
  slot->PreviewTower(TowerID::archer, {1, 0, 0}, false);
  slot->OffPreview();
  EXPECT_FALSE(figure.activeSelf());
}

TEST_F(BuildTowerTest, UpgradeHintFollowsTheGold) {
  addKind(kArcher);
  build("archer1", "archer");  // next level costs 70
  struct Case {
    int gold;
    bool shown;
  };
  // 69 and 70 lie on either side of the price, and the last 0 shows that the hint also goes out
  // again.
  for (Case c : {Case{69, false}, Case{70, true}, Case{500, true}, Case{0, false}}) {
    GamePlay_Data::Money(c.gold);
    EXPECT_EQ(slot->UpgradeHint->activeSelf(), c.shown) << c.gold;
  }
  auto* setup = slot->Towers[0]->SetupTower();
  // The hint reads this list at each check, so a new price of 100 moves the limit without a
  // rebuild.
  setup->TowerDataNext = {level(1, 100)};
  slot->OnCheckUpgradeHint(99);
  EXPECT_FALSE(slot->UpgradeHint->activeSelf());
  slot->OnCheckUpgradeHint(100);
  EXPECT_TRUE(slot->UpgradeHint->activeSelf());
}

TEST_F(BuildTowerTest, LastLevelBadgeCountsTowersAtTheEndOfABranch) {
  addKind(kArcher);
  eng::SceneObject& badge = slot->CircleUpgrades->transform().parent()->parent()->gameObject();
  EXPECT_FALSE(badge.activeSelf());
  build("archerA3", "archer");
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_EQ(slot->CircleUpgrades->spriteName(), "max_one");
  build("archerA3", "archer");
  EXPECT_EQ(slot->CircleUpgrades->spriteName(), "max_two");
  // A normal level does not count towards the badge, so it stays at two.
  build("archer1", "archer");
  EXPECT_EQ(slot->CircleUpgrades->spriteName(), "max_two");
}

TEST_F(BuildTowerTest, FreezeStopsEveryTowerUntilItsTimeIsUp) {
  addKind(kArcher);
  BaseTower* a = build("archer1", "archer");
  BaseTower* b = build("archer2", "archer");
  slot->OnDisableTowers(2);
  world.step();
  EXPECT_TRUE(slot->IsFreeze);
  EXPECT_FALSE(a->BaseObject->CanAttack);
  EXPECT_FALSE(b->BaseObject->CanAttack);
  EXPECT_TRUE(slot->Freezes[0]->activeSelf());
  EXPECT_TRUE(slot->Freezes[1]->activeSelf());
  EXPECT_FALSE(slot->Freezes[2]->activeSelf());
  run(2.1f);
  EXPECT_FALSE(slot->IsFreeze);
  EXPECT_TRUE(a->BaseObject->CanAttack);
  EXPECT_FALSE(slot->Freezes[0]->activeSelf());
}

TEST_F(BuildTowerTest, FreezeWithTooFewOverlaysStillFreezes) {
  testing_support::LogCapture log;
  addKind(kArcher);
  // One overlay for two towers: the second tower has to be frozen although it has no overlay to
  // show.
  slot->Freezes.resize(1);
  BaseTower* a = build("archer1", "archer");
  BaseTower* b = build("archer2", "archer");
  slot->OnDisableTowers(1);
  world.step();
  EXPECT_FALSE(a->BaseObject->CanAttack);
  EXPECT_FALSE(b->BaseObject->CanAttack);
}

}  // namespace
