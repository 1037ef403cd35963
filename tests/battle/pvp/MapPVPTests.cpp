/*
 * Builds the two-team map from its template in a private world and checks how its halves are
 * shared out: slots, paths, hero starts and touch areas. The player registry has to exist before
 * the map is instantiated, and each rebuild drops the old world first. A second fixture builds on
 * the first, adds an archer tree and checks which tower variant, team and id a slot gives its
 * towers. Unusable map files are written to a scratch folder to show that the map then wakes
 * without paths or slots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/MapTemplates.h"
#include "battle/pvp/BuildTowerPVP.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/towers/BaseTower.h"

namespace {

// A missing way type or movement type gives a shared empty list, so callers can loop without a
// check. The list is static because a reference to it is returned.
const std::vector<PathLanes>& pathsOf(const Map::WayTable& t, MovementType type) {
  static const std::vector<PathLanes> none;
  const auto* byType = t.tryGet(WayType::normal);
  const auto* list = byType ? byType->tryGet(type) : nullptr;
  return list ? *list : none;
}

// Every point of every lane of the table on one side of the divider.
bool allOnHalf(const Map::WayTable& t, bool below) {
  // A height of exactly 0 counts as the upper half. A table without points passes for either half,
  // so the number of paths and lanes is checked in a test of its own.
  for (MovementType type : {MovementType::road, MovementType::air})
    for (const PathLanes& path : pathsOf(t, type))
      for (const Lane& lane : path)
        for (const eng::Vec3& p : lane)
          if ((p.y < 0) != below) return false;
  return true;
}

// The shipped two-team map in a world of its own, with the two-team
// registry made first (the map reads the player's team when it wakes).
class TwoTeamMap : public ::testing::Test {
 protected:
  TwoTeamMap() {
    store.openInMemory();
    setFoundationPrefs(&store);
  }
  ~TwoTeamMap() override {
    // The world goes while the preferences are still set, so its components are torn down with
    // them in place.
    world.reset();
    setFoundationPrefs(nullptr);
  }
  // The old world is destroyed before the new one is made, so two never exist at once. The
  // returned map belongs to the new world: references from an earlier call are dead after the next
  // one.
  MapPVP& build(int playerTeam, eng::WorldConfig config = {}) {
    world.reset();
    world = std::make_unique<eng::World>(config);
    RegisterMapTemplates(world->templates());
    RegisterMapPVPTemplate(world->templates());
    world->createObject("PlayerPvP").addComponent<PlayerPvP>().PlayerTeam = playerTeam;
    map = world->instantiate(*world->templates().find(MapPVP::kTemplateName)).getComponent<MapPVP>();
    return *map;
  }

  eng::Prefs store;
  std::unique_ptr<eng::World> world;
  MapPVP* map = nullptr;
};

TEST_F(TwoTeamMap, ThePlayersTeamHalfBecomesTheMapsOwn) {
  for (int team : {0, 1}) {
    SCOPED_TRACE("player team " + std::to_string(team));
    MapPVP& m = build(team);
    ASSERT_EQ(m.buildTowerListTeam0.size(), 7u);
    ASSERT_EQ(m.buildTowerListTeam1.size(), 7u);
    // The same expectations then serve both sides: whichever team the player has, its list must be
    // the map's own and the other the enemy's.
    const auto& own = team == 0 ? m.buildTowerListTeam0 : m.buildTowerListTeam1;
    const auto& other = team == 0 ? m.buildTowerListTeam1 : m.buildTowerListTeam0;
    EXPECT_EQ(m.buildTowerList, own);
    EXPECT_EQ(m.buildTowerListEnemy, other);
    // Team 0 plays the bottom half, team 1 the top.
    EXPECT_TRUE(allOnHalf(m.ways, team == 0));
    EXPECT_TRUE(allOnHalf(m.waysEnemy, team != 0));
    // ways0 and ways1 stay with their teams whichever side the player takes; ways and waysEnemy
    // are the pair that swaps.
    EXPECT_TRUE(allOnHalf(m.ways0, true));
    EXPECT_TRUE(allOnHalf(m.ways1, false));
    ASSERT_NE(Map::GetPaths(), nullptr);
    // Compared by address: the static accessor must give this map's own table, also in the second
    // round, after the first map went with its world.
    EXPECT_EQ(Map::GetPaths(), &m.ways);
    // Slots in child order of their team's parent.
    for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(own[i]->transform().siblingIndex(), static_cast<int>(i));
    // No end points: the lists exist and stay empty.
    for (const Map::EndTable* ends : {&m.wayEndPaths0, &m.wayEndPaths1, &m.wayEndPaths}) {
      // tryGet gives a null pointer for a missing key, so each level is asserted before it is
      // dereferenced.
      ASSERT_TRUE(ends->tryGet(WayType::normal));
      for (MovementType type : {MovementType::road, MovementType::air}) {
        ASSERT_TRUE(ends->tryGet(WayType::normal)->tryGet(type));
        EXPECT_TRUE(ends->tryGet(WayType::normal)->tryGet(type)->empty());
      }
    }
  }
}

// Every pack walks the same path and lane on both halves.
TEST_F(TwoTeamMap, BothHalvesHaveTheSamePathsAndLanes) {
  MapPVP& m = build(0);
  for (MovementType type : {MovementType::road, MovementType::air}) {
    const auto& a = pathsOf(m.ways0, type);
    const auto& b = pathsOf(m.ways1, type);
    ASSERT_EQ(a.size(), 1u) << ExtensionMethods::ToStringCached(type);
    // Equal counts are asserted first because the loops use one index for both halves.
    ASSERT_EQ(b.size(), a.size());
    for (size_t p = 0; p < a.size(); ++p) {
      ASSERT_EQ(a[p].size(), 3u);
      ASSERT_EQ(b[p].size(), a[p].size());
      for (size_t l = 0; l < a[p].size(); ++l) {
        EXPECT_FALSE(a[p][l].empty());
        EXPECT_FALSE(b[p][l].empty());
        // Right to left: enemies come in on the right.
        EXPECT_GT(a[p][l].front().x, a[p][l].back().x);
      }
    }
  }
}

// The nav mesh covers each team's road and hero start, and nothing joins the
// halves: a hero stays on its team's side.
TEST_F(TwoTeamMap, HeroesWalkTheirOwnHalfOnly) {
  MapPVP& m = build(0);
  // The path queries below need a mesh, so the bake comes first and its failure ends the test.
  ASSERT_TRUE(m.BakeNavMesh());
  ASSERT_NE(m.heroStartPoint, nullptr);
  ASSERT_NE(m.HeroStartTeam1, nullptr);
  const eng::Vec2 start0 = m.heroStartPoint->position().xy();
  const eng::Vec2 start1 = m.HeroStartTeam1->position().xy();
  EXPECT_EQ(start0, (eng::Vec2{-8, -2.5f}));
  EXPECT_EQ(start1, (eng::Vec2{-8, 2.5f}));
  // The fourth point of the first lane on the first road, so that lane needs at least four points.
  const eng::Vec2 road0 = pathsOf(m.ways0, MovementType::road)[0][0][3].xy();
  const eng::Vec2 road1 = pathsOf(m.ways1, MovementType::road)[0][0][3].xy();
  eng::NavMeshPath path;
  ASSERT_TRUE(eng::navigation().calculatePath(start0, road0, eng::kAllAreas, path));
  EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathComplete);
  ASSERT_TRUE(eng::navigation().calculatePath(start1, road1, eng::kAllAreas, path));
  EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathComplete);
  // Crossing over may fail outright or give an incomplete path. Just a complete path from one half
  // to the other road breaks the rule.
  bool reached = eng::navigation().calculatePath(start0, road1, eng::kAllAreas, path);
  EXPECT_FALSE(reached && path.status == eng::NavMeshPathStatus::PathComplete);
  // Every slot rallies on its own team's road.
  for (auto* list : {&m.buildTowerListTeam0, &m.buildTowerListTeam1})
    for (auto& slot : *list) {
      ASSERT_NE(slot->PivotTarget, nullptr);
      // Compares the side of the rally point with the side of its slot, so one line covers both
      // halves.
      EXPECT_EQ(slot->PivotTarget->position().y < 0, slot->transform().position().y < 0);
    }
}

TEST_F(TwoTeamMap, SlotsShowTheirTeamAndOnlyThePlayersTakeTouches) {
  for (int team : {0, 1}) {
    SCOPED_TRACE("player team " + std::to_string(team));
    MapPVP& m = build(team);
    // The touch areas the battle interface gives slots.
    for (auto* list : {&m.buildTowerListTeam0, &m.buildTowerListTeam1})
      for (auto& slot : *list) slot->Collider2D = &slot->gameObject().addComponent<eng::CircleCollider2D>(0.7f);
    // The step comes after the colliders are attached, since it is during the step that each slot
    // brings its collider, sprite and arrow in line with its team.
    world->step();
    for (int t : {0, 1}) {
      const auto& list = t == 0 ? m.buildTowerListTeam0 : m.buildTowerListTeam1;
      const bool own = t == team;
      for (size_t i = 0; i < list.size(); ++i) {
        BuildTower& slot = *list[i];
        auto* pvp = slot.getComponent<BuildTowerPVP>();
        ASSERT_NE(pvp, nullptr);
        // Child index first, then team: the fourth slot of team 1 is "TowerBuild31".
        const std::string id = "TowerBuild" + std::to_string(i) + std::to_string(t);
        SCOPED_TRACE(id);
        // TeamPVP is the slot's team while playerID is the player's. A slot is the player's own
        // where the two are equal.
        EXPECT_EQ(pvp->TeamPVP, t);
        EXPECT_EQ(pvp->playerID, team);
        EXPECT_EQ(pvp->ObjectID, id);
        EXPECT_EQ(slot.IDObject, id);
        EXPECT_EQ(pvp->Sprite->spriteName(), own ? BuildTowerPVP::kOwnSlotSprite : BuildTowerPVP::kOtherSlotSprite);
        EXPECT_EQ(pvp->Arrow->activeSelf(), own);
        EXPECT_EQ(slot.BlockDetech, !own);
        EXPECT_EQ(slot.Collider2D->enabled(), own);
      }
    }
    // The arrow follows the slot's team.
    BuildTowerPVP& first = *m.buildTowerListTeam0[0]->getComponent<BuildTowerPVP>();
    // One minus the team swaps 0 and 1. This slot began on team 0 and now counts as team 1, so its
    // arrow should show just for a player on team 1, and a single step has to be enough to notice
    // the change.
    first.TeamPVP = 1 - first.TeamPVP;
    world->step();
    EXPECT_EQ(first.Arrow->activeSelf(), team == 1);
  }
}

// A map asset the game cannot use leaves a map with no paths and no slots
// (the wave loop then stops the battle for missing content).
TEST_F(TwoTeamMap, AMissingOrMalformedAssetGivesAMapWithoutPaths) {
  // A usable half with one road of three points. Most cases below pair it with a bad half, so that
  // the outcome can be put down to the bad half alone.
  const std::string team = R"({"paths": [{"type": "road", "points": [[9, -2], [0, -2], [-9, -2]]}],
                               "slots": [[0, -4]], "heroStart": [-8, -2]})";
  const std::string airTeam = R"({"paths": [{"type": "road", "points": [[9, 2], [0, 2], [-9, 2]]},
                                            {"type": "air", "points": [[9, 3], [0, 3], [-9, 3]]}],
                                  "slots": [[0, 4]], "heroStart": [-8, 2]})";
  struct Case {
    const char* what;
    std::string json;  // empty: no file
  };
  // One unusable half is enough to lose the whole map: no case keeps the good team's paths or
  // slots. In "unequal air paths" both halves are usable alone, but just one has an air path, so
  // packs could not walk the same path on both.
  const std::vector<Case> cases{
      {"no file", ""},
      {"not json", "{\"teams\": ["},
      {"one team", "{\"teams\": [" + team + "]}"},
      {"a path of two points", R"({"teams": [{"paths": [{"type": "road", "points": [[9, -2], [-9, -2]]}],
                                   "slots": [], "heroStart": [0, 0]}, )" + team + "]}"},
      {"unknown path type", R"({"teams": [{"paths": [{"type": "rocket", "points": [[9, 2], [0, 2], [-9, 2]]}],
                                "slots": [], "heroStart": [0, 0]}, )" + team + "]}"},
      {"unequal air paths", "{\"teams\": [" + team + ", " + airTeam + "]}"},
      {"a slot off the map", R"({"teams": [{"paths": [{"type": "road", "points": [[9, 2], [0, 2], [-9, 2]]}],
                                "slots": [[1e9, 0]], "heroStart": [0, 0]}, )" + team + "]}"},
      {"bad lane count", "{\"countLand\": 2.5, \"teams\": [" + team + ", " + team + "]}"},
  };
  const auto root = std::filesystem::temp_directory_path() / "map_pvp_malformed";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from an empty folder, so no file from an earlier case or an interrupted run
    // is read.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "PvP");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the map reads it.
    if (!c.json.empty()) std::ofstream(root / "PvP" / "MapPVP.json") << c.json;
    eng::WorldConfig config;
    config.assetRoot = root;
    testing_support::LogCapture log;
    MapPVP& m = build(0, config);
    // Other errors may be logged for the same asset, so it is enough that one of them names the
    // two-team map.
    bool named = false;
    for (const auto& e : log.errors) named |= e.find("Two-team map") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_TRUE(m.ways.empty());
    EXPECT_TRUE(m.waysEnemy.empty());
    EXPECT_TRUE(m.buildTowerList.empty());
    EXPECT_TRUE(m.buildTowerListEnemy.empty());
  }
  // The last world was built on this asset folder, so it is destroyed before the folder is
  // removed.
  world.reset();
  std::filesystem::remove_all(root);
}

// ------------------------------------------------------------ towers on two-team slots

class TestTowerDb : public TowerDatabase {
 public:
  // Answers with an empty text; no test here reads it.
  std::string GetAbilityDescribe(int) const override { return {}; }
};

// The shipped map with an archer tree whose two-team levels carry a team
// record ("archerN" plain, "archerNPVP" for the two-team battle).
class TwoTeamTowers : public TwoTeamMap {
 protected:
  TwoTeamTowers() {
    GameSetup::stageSelect(6);
    registry = std::make_shared<ResourcesData>();
    ResourcesData::SetInstance(registry);
    // Drops what an earlier test left in the shared collections, so the tree added below goes into
    // a fresh instance.
    CollectionManager::Unload();
    build(0);
    world->createObject("GamePlay").addComponent<GamePlay_Data>();
    auto db = std::make_shared<TestTowerDb>();
    db->towerID = TowerID::archer;
    // Three levels here match the three in the tree below, so an upgrade from "archer1" to
    // "archer2" has data for both.
    for (int n = 0; n < 3; ++n) {
      auto d = std::make_shared<TowerData>();
      d->range = 3;
      d->price = 70;
      db->dataNormals.push_back(d);
    }
    registry->towerDatabases.push_back(db);
    auto tree = std::make_shared<BuildTowerConfig>();
    tree->TowerID = TowerID::archer;
    tree->Key = "archer";
    for (int n = 1; n <= 3; ++n) {
      const std::string name = "archer" + std::to_string(n);
      DataBuildTower d;
      d.tower = name;
      d.towerPVP = name + "PVP";
      tree->NormalDatas.add(name, d);
      // The two templates of a level differ in one thing, the team child that the "PVP" one
      // carries. The tests tell from it which variant was built.
      world->templates().add(eng::Template(name, [](eng::SceneObject& o) { tower(o, false); }));
      world->templates().add(eng::Template(name + "PVP", [](eng::SceneObject& o) { tower(o, true); }));
    }
    // A level whose two-team template lacks its team record.
    DataBuildTower broken;
    // Both names lead to the plain template, so even the two-team battle gets a tower without a
    // team record from this level.
    broken.tower = broken.towerPVP = "archer1";
    tree->NormalDatas.add("archerBroken", broken);
    CollectionManager::Instance().BuildTowerConfig.set("archer", tree);
    world->step();
  }
  ~TwoTeamTowers() override {
    // The world goes first, so its towers are gone before the collections and resources they were
    // built from.
    world.reset();
    CollectionManager::Unload();
    ResourcesData::SetInstance(nullptr);
  }
  // Static, so that the templates need nothing from the fixture; the current world is reached
  // through eng::world() instead.
  static void tower(eng::SceneObject& o, bool pvp) {
    o.addComponent<BaseObject>();
    auto& setup = o.addComponent<Setup_Tower>();
    setup.TowerID = TowerID::archer;
    o.addComponent<BaseTower>().ID = TowerID::archer;
    eng::world().createObject("Visual", &o.transform()).addComponent<eng::SortingGroup>();
    if (pvp) eng::world().createObject("Team", &o.transform()).addComponent<TeamPvP>();
  }
  // Null in gives null out, so a tower that was not built shows up as a failed check rather than a
  // crash.
  static TeamPvP* teamOf(BaseTower* t) { return t ? t->getComponentInChildren<TeamPvP>() : nullptr; }

  std::shared_ptr<ResourcesData> registry;
};

TEST_F(TwoTeamTowers, TowersJoinTheirSlotsTeamWithIdsBySlotNameAndStackIndex) {
  BuildTower& slot = *map->buildTowerListTeam1[3];  // TowerBuild31, the bot's
  BaseTower* bottom = slot.OnSpawnedTower("archer", "archer1", slot.PivotSpawn.get());
  ASSERT_NE(teamOf(bottom), nullptr) << "the two-team battle builds the two-team variant";
  // The id is slot id, underscore, tree key and place in the stack. The last digit is the place,
  // not the level: two "archer1" towers get archer0 and archer1.
  EXPECT_EQ(teamOf(bottom)->ObjectID, "TowerBuild31_archer0");
  EXPECT_EQ(teamOf(bottom)->TeamPVP, 1);
  BaseTower* top = slot.OnSpawnedTowerHigher("archer", "archer1");
  ASSERT_NE(teamOf(top), nullptr);
  EXPECT_EQ(teamOf(top)->ObjectID, "TowerBuild31_archer1");
  world->step();
  // An upgrade in place: the new tower takes the same form of id.
  BaseTower* upgraded = slot.ChangeOrUpgrade(0, "archer", "archer2");
  ASSERT_NE(teamOf(upgraded), nullptr);
  EXPECT_NE(upgraded, bottom);
  // Now an "archer2", but still at the bottom of the stack, so the id ends in 0 as before.
  EXPECT_EQ(teamOf(upgraded)->ObjectID, "TowerBuild31_archer0");
  EXPECT_EQ(teamOf(upgraded)->TeamPVP, 1);

  BuildTower& mine = *map->buildTowerListTeam0[0];
  BaseTower* own = mine.OnSpawnedTower("archer", "archer1", mine.PivotSpawn.get());
  ASSERT_NE(teamOf(own), nullptr);
  EXPECT_EQ(teamOf(own)->ObjectID, "TowerBuild00_archer0");
  EXPECT_EQ(teamOf(own)->TeamPVP, 0);
}

// A finished tower shows its slot's range until the player taps elsewhere;
// on the bot's half no tap ever comes, so its circles go at once.
TEST_F(TwoTeamTowers, OnlyThePlayersSlotsKeepTheirRangeCircleUp) {
  BuildTower& theirs = *map->buildTowerListTeam1[2];
  BuildTower& mine = *map->buildTowerListTeam0[2];
  // Both slots get the same calls, so the one difference left is whose half they stand on.
  for (BuildTower* slot : {&theirs, &mine}) {
    ASSERT_NE(slot->OnSpawnedTower("archer", "archer1", slot->PivotSpawn.get()), nullptr);
    slot->ShowRangeBigger();
    slot->ShowRangeInCreate();
  }
  world->step();
  world->step();
  ASSERT_TRUE(mine.Range && theirs.Range);
  EXPECT_TRUE(mine.Range->gameObject().activeSelf());
  EXPECT_FALSE(theirs.Range->gameObject().activeSelf());
  EXPECT_FALSE(theirs.IsShowRange || theirs.isShowCreate);
}

TEST_F(TwoTeamTowers, ATowerWithoutATeamRecordIsLogged) {
  testing_support::LogCapture log;
  BuildTower& slot = *map->buildTowerListTeam0[2];
  // The tower is still built; the missing record is just reported. The message has to name the
  // slot, here child 2 of team 0.
  ASSERT_NE(slot.OnSpawnedTower("archer", "archerBroken", slot.PivotSpawn.get()), nullptr);
  ASSERT_FALSE(log.errors.empty());
  EXPECT_NE(log.errors.back().find("TowerBuild20"), std::string::npos) << log.errors.back();
}

// Without the registry every battle builds the plain towers.
TEST_F(TwoTeamTowers, OutsideTheTwoTeamBattleSlotsBuildThePlainTowers) {
  // The destroyed registry is gone after the step. The map and its slots stay, so its absence
  // alone makes the slot pick "archer1" over "archer1PVP".
  world->destroy(world->findObjectOfType<PlayerPvP>());
  world->step();
  ASSERT_FALSE(PlayerPvP::IsOn());
  BuildTower& slot = *map->buildTowerListTeam0[0];
  BaseTower* t = slot.OnSpawnedTower("archer", "archer1", slot.PivotSpawn.get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(teamOf(t), nullptr);
}

}  // namespace
