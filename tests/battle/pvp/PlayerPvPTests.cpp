// The two-team registry: unit teams, and the bot record played on the bot
// team's own slots and heroes, one due action a frame.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/pvp/MapPVP.h"
#include "battle/WaveHooks.h"
#include "battle/pvp/GamePlay_SpawnEnemiesPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle/pvp/PvPScene.h"
#include "battle/pvp/PvPHooks.h"
#include "battle/pvp/TeamPvP.h"
#include "data/EnemyDatabase.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/popups/FoundationPopups.h"
#include "support/LogCapture.h"
#include "TwoTeamStage.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"
#include "units/skills/SkillActiveController.h"
#include "units/towers/BaseTower.h"

namespace {

namespace fs = std::filesystem;

// Notes each ordered position instead of moving, so a test can read what the bot asked for without
// waiting for a walk.
class RecordingMove : public MoveObject {
 public:
  std::vector<eng::Vec2> orders;
  void ForceMoveToPosition(eng::Vec2 position, bool, bool) override { orders.push_back(position); }
};

// Notes where each cast was aimed and calls neither callback, so nothing follows from a cast.
class RecordingSkill : public SkillActiveController {
 public:
  std::vector<eng::Vec3> casts;
  void ActiveSkill(eng::Vec3 pivot, std::function<void(float)>, std::function<void()>) override {
    casts.push_back(pivot);
  }
};

class TestTowerDb : public TowerDatabase {
 public:
  std::string GetAbilityDescribe(int) const override { return {}; }
};

// Pointers into one hero object's components; the world owns them.
struct Hero {
  BaseObject* unit = nullptr;
  RecordingMove* move = nullptr;
  RecordingSkill* skill = nullptr;
};

// A two-team battle in a test world: seven slots a side on a hand-set
// two-team map, the archer and wizard trees, one hero per team, and bot
// records written to a scratch assets folder.
class PlayerPvPTest : public ::testing::Test {
 protected:
  PlayerPvPTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::stageSelect(6);
    registry = std::make_shared<ResourcesData>();
    ResourcesData::SetInstance(registry);
    CollectionManager::Unload();
    world.createObject("GamePlay").addComponent<GamePlay_Data>();
    for (auto [id, key] : {std::pair{TowerID::archer, "archer"}, std::pair{TowerID::wizard, "wizard"}}) addTree(id, key);

    fs::create_directories(root / "PvP");
    setFoundationAssets(&assets);
    // Records are loaded once and kept. Clearing them makes the next load read the file a test
    // writes, which therefore has to be written before startBattle.
    bot_records::ClearLoaded();
    // Counts calls that would reach the player's tower panel, so the tests can show that the bot's
    // actions cause none.
    BuildTowerHooks::targetTower = [this](BaseTower&, eng::SceneObject&) { ++panelTargeted; };
    BuildTowerHooks::closeTowerPanel = [this] { ++panelClosed; };
    // Spawns nothing and notes hero name plus team, so Arden for team 1 is recorded as "Arden1".
    PvPHooks::setupBotPvP = [this](int team, const Dictionary<std::string, HeroBot>& heroes) {
      for (const auto& [name, _] : heroes) heroSetups.push_back(name + std::to_string(team));
    };
    // Arden exists for teams 0 and 1. Any other hero or team gives null, which the test of bad
    // actions relies on.
    PvPHooks::teamHero = [this](int team, HeroID id) -> BaseObject* {
      return id == HeroID::Arden && team >= 0 && team < 2 ? heroes[team].unit : nullptr;
    };
    for (int team = 0; team < 2; ++team) heroes[team] = makeHero(team);
  }
  ~PlayerPvPTest() override {
    // The hooks set in the constructor capture this fixture, so they must be cleared before it is
    // gone.
    PvPHooks::Clear();
    BuildTowerHooks::targetTower = nullptr;
    BuildTowerHooks::closeTowerPanel = nullptr;
    bot_records::ClearLoaded();
    setFoundationAssets(nullptr);
    CollectionManager::Unload();
    ResourcesData::SetInstance(nullptr);
    setFoundationPrefs(nullptr);
    fs::remove_all(root);
  }

  void addTree(TowerID id, const std::string& key) {
    auto db = std::make_shared<TestTowerDb>();
    db->towerID = id;
    for (int i = 0; i < 3; ++i) {
      auto d = std::make_shared<TowerData>();
      d->range = 3;
      db->dataNormals.push_back(d);
    }
    registry->towerDatabases.push_back(db);
    auto tree = std::make_shared<BuildTowerConfig>();
    tree->TowerID = id;
    tree->Key = key;
    // The empty branch gives the normal levels and "A" the first branch, so the archer tree holds
    // "archer1" to "archer3" and "archerA1" to "archerA3".
    for (std::string branch : {std::string(), std::string("A")})
      for (int n = 1; n <= 3; ++n) {
        const std::string name = key + branch + std::to_string(n);
        DataBuildTower d;
        // Both variants name the same template, so it makes no difference here which one a slot
        // picks.
        d.tower = d.towerPVP = name;
        (branch.empty() ? tree->NormalDatas : tree->TypeADatas).add(name, d);
        // Captures the id by value, since the template runs long after this call has returned. The
        // fixture pointer stays good because the world, and the templates with it, is a member of
        // the fixture.
        world.templates().add(eng::Template(name, [this, id](eng::SceneObject& o) {
          o.addComponent<BaseObject>();
          o.addComponent<Setup_Tower>().TowerID = id;
          auto& tower = o.addComponent<BaseTower>();
          tower.ID = id;
          // The point where the next tower of a stack stands, one unit above this one.
          tower.PivotSpawnUp = &world.createObject("PivotSpawnUp", &o.transform()).transform();
          tower.PivotSpawnUp->setLocalPosition({0, 1, 0});
        }));
      }
    CollectionManager::Instance().BuildTowerConfig.set(key, tree);
  }

  Hero makeHero(int team) {
    auto& o = world.createObject("Arden" + std::to_string(team));
    Hero h;
    h.unit = &o.addComponent<BaseObject>();
    h.move = &o.addComponent<RecordingMove>();
    // Set by hand so that orders given through the unit end up in the recorder.
    h.unit->Movement = h.move;
    h.skill = &o.addComponent<RecordingSkill>();
    return h;
  }

  // The map with both teams' slots: the player's as the map's own, the
  // other team's as the enemy's.
  void makeMap(int playerTeam) {
    auto& o = world.createObject("MapPVP");
    map = &o.addComponent<MapPVP>();
    auto& start0 = world.createObject("HeroStart0", &o.transform());
    start0.transform().setPosition({-8, -2.5f, 0});
    auto& start1 = world.createObject("HeroStart1", &o.transform());
    start1.transform().setPosition({-8, 2.5f, 0});
    map->heroStartPoint = &start0.transform();
    map->HeroStartTeam1 = &start1.transform();
    // Emptied first, so the lists hold just the slots made below, in child order.
    map->buildTowerList.clear();
    map->buildTowerListEnemy.clear();
    for (int team = 0; team < 2; ++team)
      for (int i = 0; i < 7; ++i) {
        auto& s = world.createObject("Slot", &o.transform());
        // Slots run from right to left three units apart: slot 0 at x 9, slot 6 at 9 - 18 = -9.
        // Team 0 is below the divider and team 1 above it.
        s.transform().setPosition({9.0f - 3 * i, team == 0 ? -4.5f : 4.5f, 0});
        auto& slot = s.addComponent<BuildTower>();
        slot.IDObject = "TowerBuild" + std::to_string(i) + std::to_string(team);
        slot.PivotSpawn = &world.createObject("PivotSpawn", &s.transform()).transform();
        slot.PivotTarget = &world.createObject("PivotTarget", &s.transform()).transform();
        // Indexed by team, unlike the map's lists, which go by own and enemy. With the player on
        // team 1, the bot's slots are slots[0].
        slots[team].push_back(&slot);
        (team == playerTeam ? map->buildTowerList : map->buildTowerListEnemy).emplace_back(&slot);
      }
  }

  // The stream closes at the end of the statement, so the file is complete when the records are
  // loaded.
  void writeRecords(const std::string& json) { std::ofstream(root / "PvP" / "BotRecords.json") << json; }

  // A team 1 record of these actions (JSON nodes), with Arden.
  void writeRecord(const std::string& nodes) {
    writeRecords(R"({"records": [{"name": "test", "TeamID": 1, "HeroIDs": ["Arden"],
      "DataHeroes": {"Arden": {"Level": 1, "Codename": "A"}}, "History": [)" +
                 nodes + "]}]}");
  }

  // The map and the registry are made and stepped once before Init, which takes a record and asks
  // for the bot's heroes. A test must have written its records by then.
  PlayerPvP& startBattle(int playerTeam) {
    makeMap(playerTeam);
    pvp = &world.createObject("PlayerPvP").addComponent<PlayerPvP>();
    world.step();
    pvp->Init(playerTeam);
    return *pvp;
  }

  // One frame of `seconds` of game time.
  void frame(float seconds) {
    // A step longer than the maximum would be cut short, so the maximum is raised to the step
    // itself. With a scale of 1, frame(1) then moves the timeline by exactly 1.
    world.time().maximumDeltaTime = seconds;
    world.time().timeScale = 1;
    world.step(seconds);
  }

  // Gives the level name of the uppermost tower, or an empty text when the slot has no tower or
  // the handle to it is dead.
  std::string top(BuildTower& slot) const {
    return slot.Towers.empty() || !slot.Towers.back() ? "" : slot.Towers.back()->ConfigName;
  }

  // The test's name is part of the folder name, so different tests do not write over each other's
  // records.
  fs::path root = fs::temp_directory_path() / ("vardel-pvp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Declared after root, because members are initialised in order and this one is built from it.
  eng::Assets assets{root};
  eng::Prefs store;
  eng::World world;
  std::shared_ptr<ResourcesData> registry;
  MapPVP* map = nullptr;
  PlayerPvP* pvp = nullptr;
  std::vector<BuildTower*> slots[2];
  Hero heroes[2];
  std::vector<std::string> heroSetups;
  int panelTargeted = 0, panelClosed = 0;
};

// ---------------------------------------------------------------- registry

TEST_F(PlayerPvPTest, TheRegistryIgnoresNullReplacesAndAnswersNullForStrangers) {
  auto& registryObject = world.createObject("PlayerPvP").addComponent<PlayerPvP>();
  world.step();
  ASSERT_EQ(PlayerPvP::Instance(), &registryObject);
  auto& o = world.createObject("Unit");
  BaseObject& unit = o.addComponent<BaseObject>();
  TeamPvP& first = o.addComponent<TeamPvP>();
  TeamPvP& second = world.createObject("Other").addComponent<TeamPvP>();
  BaseObject& stranger = world.createObject("Stranger").addComponent<BaseObject>();

  // A null unit must not become a key: the collection stays empty.
  registryObject.AddTeamPvp(nullptr, &first);
  EXPECT_TRUE(registryObject.TeamPvpCollection.empty());
  registryObject.AddTeamPvp(&unit, &first);
  // The second record for the same unit replaces the first, so there is still one entry.
  registryObject.AddTeamPvp(&unit, &second);
  EXPECT_EQ(registryObject.TeamPvpCollection.size(), 1u);
  EXPECT_EQ(registryObject.GetTeamPvp(&unit), &second);
  EXPECT_EQ(registryObject.GetTeamPvp(&stranger), nullptr);
  EXPECT_EQ(registryObject.GetTeamPvp(nullptr), nullptr);

  // Destroys the object that carries the registered record while the unit lives on. The lookup has
  // to notice that the record is gone rather than hand out a dead pointer.
  world.destroy(&second.gameObject());
  world.step();
  EXPECT_EQ(registryObject.GetTeamPvp(&unit), nullptr) << "a record destroyed with its object is absent";

  world.destroy(&registryObject.gameObject());
  world.step();
  EXPECT_FALSE(PlayerPvP::IsOn());
}

TEST_F(PlayerPvPTest, ABotBrainNamesItsUnitAndRegistersItWhileTheModeIsOn) {
  auto& o = world.createObject("Hero");
  BaseObject& unit = o.addComponent<BaseObject>();
  BotBrain& brain = o.addComponent<BotBrain>();
  brain.Target = &unit;
  brain.Init(1, "Arden1");  // no registry yet: named, but nowhere to register
  EXPECT_EQ(unit.IDObject, "Arden1");
  EXPECT_EQ(brain.ObjectID, "Arden1");
  EXPECT_EQ(brain.TeamPVP, 1);

  auto& registryObject = world.createObject("PlayerPvP").addComponent<PlayerPvP>();
  world.step();
  // Registration happens in Init: a registry made later does not find brains that were named
  // before it existed.
  EXPECT_EQ(registryObject.GetTeamPvp(&unit), nullptr);
  brain.Init(0, "Arden0");
  EXPECT_EQ(registryObject.GetTeamPvp(&unit), &brain);
  EXPECT_EQ(unit.IDObject, "Arden0");
  EXPECT_EQ(registryObject.GetTeamPvp(&unit)->TeamPVP, 0);

  // A team record on its own takes an id and a team as a brain does, but it does not enter the
  // collection.
  TeamPvP& plain = world.createObject("Slot").addComponent<TeamPvP>();
  plain.Init(1, "TowerBuild31");
  EXPECT_EQ(plain.ObjectID, "TowerBuild31");
  EXPECT_EQ(registryObject.TeamPvpCollection.size(), 1u) << "a plain team record registers nothing";
}

// ---------------------------------------------------------------- set-up and timeline

TEST_F(PlayerPvPTest, InitCopiesARecordSpawnsItsHeroesForTheBotTeamAndStartsTheTimeline) {
  // Due at 5 s and no frame runs after Init, so the action is still waiting when the list is
  // counted.
  writeRecord(R"({"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild01", "IDObjectUse": "archer", "Time": 5})");
  PlayerPvP& p = startBattle(0);
  EXPECT_EQ(p.PlayerTeam, 0);
  EXPECT_EQ(p.BotTeam(), 1);
  EXPECT_TRUE(p.IsRunning);
  EXPECT_FLOAT_EQ(p.TimeLine, 0);
  ASSERT_TRUE(p.DataBot);
  EXPECT_EQ(p.DataBot.get(), p.getComponent<DataBot>());
  // The registry points at the record's own sorted list, so an action taken off it is gone from
  // DataBot as well.
  EXPECT_EQ(p.historySort, &p.DataBot->HistorySort());
  ASSERT_EQ(p.historySort->size(), 1u);
  EXPECT_EQ(heroSetups, (std::vector<std::string>{"Arden1"}));

  p.Init(0);  // a second start takes a fresh copy on the same component
  EXPECT_EQ(p.DataBot.get(), p.getComponent<DataBot>());
  // One again, not two: the fresh copy replaces the first list instead of adding to it.
  EXPECT_EQ(p.historySort->size(), 1u);
}

TEST_F(PlayerPvPTest, WithoutRecordsTheBotSpawnsNoHeroAndTheTimelineStops) {
  writeRecords(R"({"records": []})");
  // Opened before the battle starts, so the one error expected at the end covers both Init and the
  // frame after it.
  testing_support::LogCapture log;
  PlayerPvP& p = startBattle(0);
  EXPECT_TRUE(heroSetups.empty());
  frame(0.1f);
  EXPECT_FALSE(p.IsRunning);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PlayerPvPTest, OneDueActionIsPerformedEachFrameThenTheTimelineStops) {
  // Listed with the later action first, so the order in which the slots fill shows that the
  // timeline sorts by time.
  writeRecord(R"({"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild11", "IDObjectUse": "archer", "Time": 0.6},
                 {"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild01", "IDObjectUse": "wizard", "Time": 0.5})");
  PlayerPvP& p = startBattle(0);
  // One second is past both due times, yet a single action is taken; the other waits for the next
  // frame.
  frame(1);
  EXPECT_EQ(top(*slots[1][0]), "wizard1") << "the earlier action first";
  EXPECT_EQ(top(*slots[1][1]), "");
  // An action that has been performed leaves the list.
  EXPECT_EQ(p.historySort->size(), 1u);
  frame(1);
  EXPECT_EQ(top(*slots[1][1]), "archer1");
  EXPECT_TRUE(p.historySort->empty());
  // The frame that plays the last action does not stop the timeline. The next one finds the list
  // empty and does.
  EXPECT_TRUE(p.IsRunning);
  frame(1);
  EXPECT_FALSE(p.IsRunning);
  // The stopping frame still counts: three frames of one second make 3.
  EXPECT_FLOAT_EQ(p.TimeLine, 3);
  for (BuildTower* own : slots[0]) EXPECT_TRUE(own->Towers.empty()) << own->IDObject;
  EXPECT_EQ(panelTargeted, 0) << "the bot's builds leave the player's panel alone";
}

TEST_F(PlayerPvPTest, AnActionWaitsForItsTime) {
  writeRecord(R"({"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild01", "IDObjectUse": "archer", "Time": 0.5})");
  startBattle(0);
  // 0.3 is short of 0.5, so nothing happens; the second frame reaches 0.6 and the action runs.
  frame(0.3f);
  EXPECT_EQ(top(*slots[1][0]), "");
  frame(0.3f);
  EXPECT_EQ(top(*slots[1][0]), "archer1");
}

TEST_F(PlayerPvPTest, BadActionsAreSkippedAndTheTimelineGoesOn) {
  // Five actions that cannot be carried out, then a good one on the slot that two of them named.
  // The upgrade finds an empty stack because the cannon before it was not built.
  writeRecord(R"(
    {"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild91", "IDObjectUse": "archer", "Time": 0.1},
    {"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild01", "IDObjectUse": "cannon", "Time": 0.2},
    {"TypeNoteString": "TOWER_UPGRADE", "IDObjectTarget": "TowerBuild01", "IDObjectUse": "archer2", "index": 0, "Time": 0.3},
    {"TypeNoteString": "HERO_MOVE", "IDObjectTarget": "Nobody", "X": 1, "Y": 1, "Time": 0.4},
    {"TypeNoteString": "HERO_SKILL", "IDObjectTarget": "RedDeath", "X": 1, "Y": 1, "Time": 0.5},
    {"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild01", "IDObjectUse": "archer", "Time": 0.6})");
  PlayerPvP& p = startBattle(0);
  // Opened after the battle has started, so it counts errors from the actions alone.
  testing_support::LogCapture log;
  // Each frame of 0.1 s makes one more action due, and a bad one uses up its frame like a good
  // one, so six frames play all six.
  for (int i = 0; i < 6; ++i) frame(0.1f);
  EXPECT_EQ(top(*slots[1][0]), "archer1");
  EXPECT_TRUE(p.historySort->empty());
  EXPECT_EQ(log.errors.size(), 5u) << "slot 9, the cannon, the empty stack, Nobody, a hero the bot lacks";
  EXPECT_TRUE(heroes[1].move->orders.empty());
  EXPECT_TRUE(heroes[1].skill->casts.empty());
}

// ---------------------------------------------------------------- the actions

TEST_F(PlayerPvPTest, HeroActionsMoveAndCastTheBotTeamsHero) {
  // With no record to play, nothing but the nodes handed to ApplyKeyNote acts on the slots and
  // heroes.
  writeRecords(R"({"records": []})");
  PlayerPvP& p = startBattle(0);
  KeyNode move;
  move.TypeNote(DataBotTypeNote::HERO_MOVE);
  move.IDObjectTarget = "Arden";
  move.Pos({-7.5f, 3});
  p.ApplyKeyNote(move);
  // The copy brings along the cached kind, so the kind is changed through the setter, which
  // replaces name and cache together.
  KeyNode skill = move;
  skill.TypeNote(DataBotTypeNote::HERO_SKILL);
  skill.Pos({-3, 5.5f});
  p.ApplyKeyNote(skill);

  ASSERT_EQ(heroes[1].move->orders.size(), 1u);
  // The bot is team 1, the side the record is written for, so the position is used as it stands.
  EXPECT_FLOAT_EQ(heroes[1].move->orders[0].x, -7.5f);
  EXPECT_FLOAT_EQ(heroes[1].move->orders[0].y, 3);
  ASSERT_EQ(heroes[1].skill->casts.size(), 1u);
  EXPECT_FLOAT_EQ(heroes[1].skill->casts[0].y, 5.5f);
  // A node holds X and Y, so the cast position gets 0 for its depth.
  EXPECT_FLOAT_EQ(heroes[1].skill->casts[0].z, 0);
  EXPECT_TRUE(heroes[0].move->orders.empty()) << "the player's hero is not the bot's";
  EXPECT_TRUE(heroes[0].skill->casts.empty());
}

TEST_F(PlayerPvPTest, UpgradesGoToTheLevelTheyNameAndStacksGrowOnTop) {
  writeRecords(R"({"records": []})");
  PlayerPvP& p = startBattle(0);
  BuildTower& slot = *slots[1][2];
  // Sends one action to the same slot and then steps the world, so that what the action made or
  // removed has settled before the next one.
  auto act = [&](DataBotTypeNote note, const std::string& use, int index = 0) {
    KeyNode n;
    n.TypeNote(note);
    n.IDObjectTarget = "TowerBuild21";
    n.IDObjectUse = use;
    n.index = index;
    p.ApplyKeyNote(n);
    world.step();
  };
  // A tree key without a level builds that tree's first level, here "archer1" and then "wizard1"
  // on top.
  act(DataBotTypeNote::TOWER_SETUP, "archer");
  act(DataBotTypeNote::TOWER_SETUP_HIGHER, "wizard");
  ASSERT_EQ(slot.Towers.size(), 2u);
  EXPECT_FLOAT_EQ(slot.Towers[1]->transform().position().y, slot.Towers[0]->PivotSpawnUp->position().y)
      << "the second stands on the first";

  struct Case {
    const char* use;
    int index;
    const char* bottom;
    const char* upper;
  };
  // The rows build on each other. The first three take the bottom tower from level 1 to 2, to 3
  // and into branch A while the upper one stays. In the fourth, "wizard" at place 1 names the
  // first level, which the tower already has, so nothing changes. The last lifts the upper tower
  // to "wizard2".
  for (const Case& c : {Case{"archer2", 0, "archer2", "wizard1"}, Case{"archer3", 0, "archer3", "wizard1"},
                        Case{"archerA1", 0, "archerA1", "wizard1"}, Case{"wizard", 1, "archerA1", "wizard1"},
                        Case{"wizard2", 1, "archerA1", "wizard2"}}) {
    act(DataBotTypeNote::TOWER_UPGRADE, c.use, c.index);
    ASSERT_EQ(slot.Towers.size(), 2u) << c.use;
    EXPECT_EQ(slot.Towers[0]->ConfigName, c.bottom) << c.use;
    EXPECT_EQ(slot.Towers[1]->ConfigName, c.upper) << c.use;
  }
  // The key stays that of the tree, even though the level is now one of its branch.
  EXPECT_EQ(slot.Towers[0]->Key, "archer");

  testing_support::LogCapture log;
  // Place 2 is past a stack of two, and "cannon2" belongs to no tree. Each gives one error and
  // leaves both towers as they were.
  act(DataBotTypeNote::TOWER_UPGRADE, "wizard3", 2);
  act(DataBotTypeNote::TOWER_UPGRADE, "cannon2", 0);
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(slot.Towers[0]->ConfigName, "archerA1");
  EXPECT_EQ(slot.Towers[1]->ConfigName, "wizard2");
  EXPECT_EQ(panelTargeted, 0);
}

TEST_F(PlayerPvPTest, SellAndRallyActOnTheBotSlotAndLeaveThePlayersPanelAlone) {
  writeRecords(R"({"records": []})");
  PlayerPvP& p = startBattle(0);
  BuildTower& slot = *slots[1][4];
  KeyNode n;
  // One node serves all three actions: the slot and tower stay set while the setter changes the
  // kind.
  n.IDObjectTarget = "TowerBuild41";
  n.IDObjectUse = "archer";
  n.TypeNote(DataBotTypeNote::TOWER_SETUP);
  p.ApplyKeyNote(n);
  world.step();
  n.TypeNote(DataBotTypeNote::TOWER_ARMY_CONTROLL);
  n.Pos({-5.2f, 3.6f});
  p.ApplyKeyNote(n);
  // The node's X and Y become the world position of the slot's rally point.
  EXPECT_FLOAT_EQ(slot.PivotTarget->position().x, -5.2f);
  EXPECT_FLOAT_EQ(slot.PivotTarget->position().y, 3.6f);
  n.TypeNote(DataBotTypeNote::TOWER_SELL);
  p.ApplyKeyNote(n);
  EXPECT_TRUE(slot.Towers.empty());
  // Counts of zero would also hold if the hooks had been dropped for good, so the last two checks
  // ask that both are still set.
  EXPECT_EQ(panelClosed, 0);
  EXPECT_EQ(panelTargeted, 0);
  EXPECT_TRUE(BuildTowerHooks::targetTower) << "the player's hooks are back after the bot's action";
  EXPECT_TRUE(BuildTowerHooks::closeTowerPanel);
}

TEST_F(PlayerPvPTest, OnTeamOneThePlayerFacesABotOnTeamZeroPlayingTheRecordMirrored) {
  // Written for team 1 while the bot is team 0. Slot "TowerBuild21" becomes slot 2 of team 0 and
  // the heights change sign: 3 turns into -3 and 4 into -4.
  writeRecord(R"({"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild21", "IDObjectUse": "archer", "Time": 0.1},
                 {"TypeNoteString": "HERO_MOVE", "IDObjectTarget": "Arden", "X": -7.5, "Y": 3, "Time": 0.2},
                 {"TypeNoteString": "TOWER_ARMY_CONTROLL", "IDObjectTarget": "TowerBuild21", "X": 1, "Y": 4, "Time": 0.3})");
  PlayerPvP& p = startBattle(1);
  EXPECT_EQ(p.BotTeam(), 0);
  EXPECT_EQ(heroSetups, (std::vector<std::string>{"Arden0"}));
  // The actions fall due 0.1 s apart and one is played a frame, so three frames play all three.
  for (int i = 0; i < 3; ++i) frame(0.1f);

  EXPECT_EQ(top(*slots[0][2]), "archer1") << "the slot of the same child index on the bot's side";
  EXPECT_TRUE(slots[1][2]->Towers.empty()) << "the player's own slot is left alone";
  ASSERT_EQ(heroes[0].move->orders.size(), 1u);
  EXPECT_FLOAT_EQ(heroes[0].move->orders[0].y, -3) << "mirrored onto the bot's half";
  EXPECT_FLOAT_EQ(slots[0][2]->PivotTarget->position().y, -4);
  EXPECT_TRUE(heroes[1].move->orders.empty());
}

// ---------------------------------------------------------------- the shipped bots hold

// Scene 4's battle content with the shipped map, waves and one shipped bot
// record, run at 0.1 s a frame. The player's half is emptied of enemies as
// they come, so every life lost is one the bot's half let through. The bot's
// heroes belong to the battle interface and are not here: its towers alone
// must hold.
class ShippedBotHolds : public ::testing::TestWithParam<size_t>, protected TwoTeamStage {
 protected:
  // Steps until `done`, clearing the player's half every frame.
  bool run(const std::function<bool()>& done, double seconds) {
    // Ten steps make a second of game time. The condition is tested before each step and once more
    // after the last, so one that comes true on the final step still counts.
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
      if (done()) return true;
      for (MoveFollowPath* w : world.findObjectsOfType<MoveFollowPath>())
        if (w->transform().position().y < 0) {
          // Despawning is paired with lowering the shared enemy count by hand, so the count
          // matches what is left on the map.
          SceneObjectExtension::Despawn(&w->gameObject(), true);
          GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
        }
      world.step(0.1);
    }
    return done();
  }

};

TEST_P(ShippedBotHolds, WavesCalledAsSoonAsOfferedFromTheStartDieOnTheBotsHalf) {
  PvPScene::Build(world);
  world.step(0.02);
  // The cast gives null unless the scene installed the two-team spawner, so the check below also
  // covers which spawner is in charge.
  auto* spawner = dynamic_cast<GamePlay_SpawnEnemiesPVP*>(GamePlay_SpawnEnemies::Instance());
  ASSERT_NE(spawner, nullptr);
  spawner->Setup();
  PlayerPvP* registry = PlayerPvP::Instance();
  ASSERT_NE(registry, nullptr);
  const std::vector<bot_records::Record>& records = bot_records::All();
  // The parameter is an index into the shipped records, so it is checked before use.
  ASSERT_LT(GetParam(), records.size());
  // Names the record instead of leaving the choice to Init. The player is team 0, so the bot plays
  // team 1, the side the shipped records are written for.
  registry->Init(0, records[GetParam()]);
  SCOPED_TRACE(records[GetParam()].name);
  ASSERT_TRUE(registry->IsRunning);

  // Read before the first wave is called, as the mark to compare with at the end.
  const int lives = GamePlay_Data::Healthy();
  ASSERT_TRUE(run([&] { return spawner->IsWaitingForCall(); }, 10));
  const int waves = GamePlay_Data::MaxWave();
  // Each wave is called as soon as the spawner accepts a call, which leaves the bot the least time
  // to build between waves.
  for (int w = 1; w <= waves; ++w) {
    ASSERT_TRUE(run([&] { return spawner->IsWaitingForCall(); }, 120)) << "wave " << w;
    ASSERT_TRUE(spawner->ForceNextWave());
    // Waits until the called wave is the current one, so the next round does not act on the same
    // offer again.
    ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == w; }, 5));
  }
  // A defeat ends the wait too, so a lost battle fails at the check below instead of running out
  // the 300 seconds.
  ASSERT_TRUE(run([&] { return victories > 0 || defeats > 0; }, 300));
  EXPECT_EQ(defeats, 0);
  EXPECT_EQ(GamePlay_Data::Healthy(), lives) << "every life lost came through the bot's half";
  EXPECT_GT(GamePlay_Data::ScoreB(), 0) << "the bot's kills score for team 1";
  // Enemies on the player's half are taken away by run() rather than killed, so team 0 scores
  // nothing.
  EXPECT_EQ(GamePlay_Data::ScoreA(), 0);
}

// Three indexes, so at least three records must ship; with fewer, the size check in the test
// fails.
INSTANTIATE_TEST_SUITE_P(EachRecord, ShippedBotHolds, ::testing::Values(0, 1, 2));

}  // namespace
