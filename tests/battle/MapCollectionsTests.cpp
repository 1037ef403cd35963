/*
 * Checks the upgrade trees, the template lookup, the folder loader and the map themes, mostly on
 * small JSON texts written in the tests. A tree is parsed once and then queried by level name or
 * by a three-figure level, and the two forms have to agree with each other. The loader tests go
 * through CollectionManager::Init, once on a temporary folder with broken files and once on the
 * shipped assets. The last tests cover the theme records and the scene objects switched on for a
 * theme. Log output is a global service here, so tests that silence or subscribe to it undo that
 * before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "battle/CollectionManager.h"
#include "battle/MapVisual.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"

namespace {

// Builds a tree of three normal levels and two branches of three. Doubled braces are fmt's escape
// for a literal brace, so only the key and the N2 cost are filled in. The branch records are empty
// objects, which the reader accepts.
std::shared_ptr<BuildTowerConfig> tree(const char* key = "turret", int n2Cost = 0) {
  auto j = Json::parse(fmt::format(R"({{"Key": "{}", "TowerID": "turret",
    "NormalDatas": {{"N1": {{"cost": 0}}, "N2": {{"cost": {}}}, "N3": {{"cost": 0}}}},
    "TypeADatas": {{"A1": {{}}, "A2": {{}}, "A3": {{}}}},
    "TypeBDatas": {{"B1": {{}}, "B2": {{}}, "B3": {{}}}}}})",
                                   key, n2Cost));
  return BuildTowerConfig::FromJson(j, "test");
}

// The first figure of a level counts the normal levels and stays at 4 on a branch; the second and
// third count branches A and B. Going up raises only the figure in use: A2 is {4, 2, 0} and
// becomes {4, 3, 0}.
TEST(UpgradeTreeTest, ConvertsNamesToLevelTuples) {
  auto t = tree();
  struct Case {
    const char* key;
    TowerLevel level, up;
  };
  // N3 goes up to {4, 0, 0}, the point where no branch is chosen yet. An unknown name falls back
  // to {1, 0, 0} and is not raised from there.
  for (const Case& c : {Case{"N1", {1, 0, 0}, {2, 0, 0}}, Case{"N3", {3, 0, 0}, {4, 0, 0}},
                        Case{"A2", {4, 2, 0}, {4, 3, 0}}, Case{"B3", {4, 0, 3}, {4, 0, 4}},
                        Case{"nothing", {1, 0, 0}, {1, 0, 0}}}) {
    EXPECT_EQ(t->ConvertLevel(c.key), c.level) << c.key;
    EXPECT_EQ(t->ConvertLevelUp(c.key), c.up) << c.key;
  }
  // GetLevel counts from zero inside the group, so B2 gives 1. An unknown name gives 0 and no
  // error value.
  EXPECT_EQ(t->GetLevel("B2"), 1);
  EXPECT_EQ(t->GetLevel("nothing"), 0);
  EXPECT_EQ(t->GetFirstNameBuildTower(), "N1");
  EXPECT_EQ(t->GetLastNormalBuildTower(), "N3");
  EXPECT_EQ(t->GetFirstBranchBuildTower(), (std::array<std::string, 2>{"A1", "B1"}));
}

// Normal figures match the name directly, {2, 0, 0} being N2, but on a branch the figure 4 finds
// the third record. That is what ConvertLevelUp returns for B3, while ConvertLevel gives {4, 0,
// 3}. {4, 0, 0} has no branch and so no record.
TEST(UpgradeTreeTest, FindsTheRecordOfALevel) {
  auto t = tree();
  EXPECT_EQ(t->GetDataConfig(TowerLevel{4, 0, 4}), t->TypeBDatas.tryGet("B3"));
  EXPECT_EQ(t->GetDataConfig(TowerLevel{4, 4, 0}), t->TypeADatas.tryGet("A3"));
  EXPECT_EQ(t->GetDataConfig(TowerLevel{2, 0, 0}), t->NormalDatas.tryGet("N2"));
  EXPECT_EQ(t->GetDataConfig(TowerLevel{4, 0, 0}), nullptr);
  EXPECT_EQ(t->GetDataConfig("A1"), t->TypeADatas.tryGet("A1"));
  EXPECT_EQ(t->GetDataConfig("nothing"), nullptr);
  // A level beyond the tree is no record, not a crash.
  eng::log::setConsoleEnabled(false);
  EXPECT_EQ(t->GetDataConfig(TowerLevel{4, 0, 7}), nullptr);
  EXPECT_EQ(t->GetDataConfig(TowerLevel{0, 0, 0}), nullptr);
  // The console switch outlives the test, so it is turned back on for those that follow.
  eng::log::setConsoleEnabled(true);
}

TEST(UpgradeTreeTest, CanUpgradeListsTheNextLevels) {
  auto t = tree();
  struct Case {
    const char* key;
    bool result, maxNormal;
    std::vector<std::string> next;
  };
  // The last normal level offers the first level of both branches, while A2 stays inside its own
  // branch. A3 and an unknown name give the same answer: no upgrade, an empty list and maxNormal
  // true.
  for (const Case& c : {Case{"N2", true, false, {"N3"}}, Case{"N3", true, true, {"A1", "B1"}},
                        Case{"A2", true, true, {"A3"}}, Case{"A3", false, true, {}}, Case{"nothing", false, true, {}}}) {
    // Both outputs start with wrong values, so the checks fail if CanUpgrade leaves either one
    // unwritten or appends to the old list.
    bool maxNormal = !c.maxNormal;
    std::vector<std::string> next{"stale"};
    EXPECT_EQ(t->CanUpgrade(c.key, 0, maxNormal, next), c.result) << c.key;
    EXPECT_EQ(maxNormal, c.maxNormal) << c.key;
    EXPECT_EQ(next, c.next) << c.key;
  }
}

// The figure passed in is compared with the cost of the level named, not of the one it leads to.
// N2 costs 50, so 40 is too little at N2, yet 40 is enough at N1, which costs 0.
TEST(UpgradeTreeTest, CanUpgradeComparesTheCurrentLevelsFigure) {
  auto t = tree("turret", 50);
  bool maxNormal = false;
  std::vector<std::string> next;
  EXPECT_FALSE(t->CanUpgrade("N2", 40, maxNormal, next));
  EXPECT_TRUE(next.empty());
  EXPECT_TRUE(t->CanUpgrade("N1", 40, maxNormal, next));
}

TEST(TemplateCollectionTest, LooksTemplatesUpByGroupAndName) {
  eng::World world;
  world.templates().add(eng::Template("hitFx", [](eng::SceneObject&) {}));
  auto c = TemplatesCollections::FromJson(Json::parse(R"({"Datas": {"VFX": {"MainHPTakeDmg": "hitFx",
    "Lost": "notRegistered"}}})"),
                                          "test");
  EXPECT_EQ(c.GetTemplate("MainHPTakeDmg", TemplatesCollectionsType::VFX), world.templates().find("hitFx"));
  // The three misses differ: a group that is absent, a name whose template was never registered,
  // and a name the group lacks. Each gives null.
  EXPECT_EQ(c.GetTemplate("MainHPTakeDmg", TemplatesCollectionsType::OTHER), nullptr);
  EXPECT_EQ(c.GetTemplate("Lost", TemplatesCollectionsType::VFX), nullptr);
  EXPECT_EQ(c.GetTemplate("Other", TemplatesCollectionsType::VFX), nullptr);
}

// Gives each test a folder of its own, named after the run's seed and the test, and removes it
// with everything inside when the fixture is destroyed.
class TempAssets : public ::testing::Test {
 protected:
  TempAssets() {
    root = std::filesystem::temp_directory_path() /
           ("map_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root);
  }
  ~TempAssets() override { std::filesystem::remove_all(root); }
  // Creates the parent folders first, because an output stream does not. The stream is a
  // temporary, so the file is closed and complete when the statement ends.
  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  }
  std::filesystem::path root;
};

// Files a and b share a key and the first one read stays, so "turret" keeps first1. File d holds
// an array instead of an object and is refused without stopping the rest.
TEST_F(TempAssets, DuplicateTreeKeyIsReportedAndSkipped) {
  write("BuildTowerTypeConfig/a.json", R"({"Key": "turret", "NormalDatas": {"first1": {}}})");
  write("BuildTowerTypeConfig/b.json", R"({"Key": "turret", "NormalDatas": {"second1": {}}})");
  write("BuildTowerTypeConfig/c.json", R"({"Key": "archer", "NormalDatas": {"archer1": {}}})");
  write("BuildTowerTypeConfig/d.json", R"([1, 2])");
  write("PrefabsCollections.json", R"({"Datas": {"VFX": {"BuildTower": "BuildTower"}}})");
  std::vector<std::string> errors;
  eng::log::setConsoleEnabled(false);
  // The callback writes into the local list by reference, so it has to be unsubscribed before that
  // list goes away.
  int token = eng::log::subscribe([&](eng::LogLevel l, const std::string& m) {
    if (l == eng::LogLevel::Error) errors.push_back(m);
  });
  CollectionManager m;
  m.Init(eng::Assets(root));
  eng::log::unsubscribe(token);
  eng::log::setConsoleEnabled(true);
  ASSERT_EQ(m.BuildTowerConfig.size(), 2u);
  EXPECT_EQ(m.GetConfig("turret")->GetFirstNameBuildTower(), "first1");
  EXPECT_EQ(m.GetConfig("archer")->GetFirstNameBuildTower(), "archer1");
  EXPECT_EQ(m.GetConfig("wizard"), nullptr);
  // One error for the repeated key and one for the array. The repeated key comes first because b
  // is read before d.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"turret\" is taken"), std::string::npos) << errors[0];
  EXPECT_EQ(m.TemplatesPool.Datas.size(), 1u);
}

TEST(ShippedCollectionsTest, EveryTowerTypeHasATreeOfThreeLevelsAndTwoBranches) {
  eng::World world;
  CollectionManager m;
  m.Init(world.assets());
  for (TowerID id : {TowerID::trooper, TowerID::archer, TowerID::wizard, TowerID::turret, TowerID::golem,
                     TowerID::electric, TowerID::ice, TowerID::alien, TowerID::fridge}) {
    const std::string& key = ExtensionMethods::ToStringCached(id);
    const BuildTowerConfig* t = m.GetConfig(key);
    // Stops the test here on a missing tree, since the lines below dereference the pointer.
    ASSERT_NE(t, nullptr) << key;
    EXPECT_EQ(t->TowerID, id);
    EXPECT_EQ(t->NormalDatas.size(), 3u) << key;
    EXPECT_EQ(t->TypeADatas.size(), 3u) << key;
    EXPECT_EQ(t->TypeBDatas.size(), 3u) << key;
    // Ties the level names to the tower's name: the archer tree has to begin with "archer1".
    EXPECT_EQ(t->GetFirstNameBuildTower(), key + "1");
  }
  EXPECT_EQ(LevelEnemiesCollections::GetDataAI(4), nullptr);
}

TEST(MapVisualTest, EarlierRecordOfAThemeWins) {
  auto d = MapVisualDatas::FromJson(Json::parse(R"({"MapVisuals": [
    {"MapType": "Winter", "BackGround": "first"}, {"MapType": "Winter", "BackGround": "second"},
    {"MapType": "Desert", "BackGround": "sand", "Road": [0, 128, 0, 255]}]})"),
                                    "test");
  ASSERT_NE(d.GetBackGroundSpawn(MapType::Winter), nullptr);
  EXPECT_EQ(d.GetBackGroundSpawn(MapType::Winter)->BackGround, "first");
  // Colour arrays are read in the order red, green, blue, alpha, so the second number, 128, is the
  // green channel.
  EXPECT_EQ(d.GetBackGroundSpawn(MapType::Desert)->Road.g, 128);
  // A theme without a record gives null and not some other theme's record, so callers have to
  // check.
  EXPECT_EQ(d.GetBackGroundSpawn(MapType::Grass), nullptr);
}

TEST(MapVisualTest, EnvironmentSwitchesExactlyTheThemesSet) {
  eng::World world;
  auto& env = world.createObject("env").addComponent<MapEnvironment>();
  // Keeps the objects of all four themes, so that each switch is also checked on the themes that
  // must stay off.
  std::map<MapType, std::pair<eng::SceneObject*, eng::SceneObject*>> objs;
  for (MapType t : {MapType::Grass, MapType::Desert, MapType::DeathArea, MapType::Winter}) {
    DataEnvironment d;
    auto* rt = &world.createObject("rt");
    auto* hw = &world.createObject("hw");
    d.VFX_Realtime.emplace_back(rt);
    d.VFX_HardWave.emplace_back(hw);
    env.Config.set(t, d);
    objs[t] = {rt, hw};
  }
  env.StartEnvironment(MapType::Desert);
  for (auto& [t, o] : objs) {
    EXPECT_EQ(o.first->activeSelf(), t == MapType::Desert);
    EXPECT_FALSE(o.second->activeSelf());
  }
  // The hard wave replaces the normal effects entirely: Desert's realtime object, on until now,
  // goes off, and Winter's own realtime object stays off.
  env.StartEnvironmentHard(MapType::Winter);
  for (auto& [t, o] : objs) {
    EXPECT_FALSE(o.first->activeSelf());
    EXPECT_EQ(o.second->activeSelf(), t == MapType::Winter);
  }
  // Going back within the same theme has to swap the two sets, not add one to the other.
  env.StartEnvironment(MapType::Winter);
  EXPECT_TRUE(objs[MapType::Winter].first->activeSelf());
  EXPECT_FALSE(objs[MapType::Winter].second->activeSelf());
}

}  // namespace
