// The units of the two-team battle: who a kill pays (the killer's team
// score, and the gold only for the player's team), the teams that units made
// by units inherit, and the two-team towers and heroes' bot figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle/pvp/PvPTemplates.h"
#include "battle/pvp/TeamPvP.h"
#include "data/ResourcesData.h"
#include "support/LogCapture.h"
#include "units/effects/EffectTemplates.h"
#include "units/perks/FireZone.h"
#include "units/perks/PerkFixture.h"
#include "units/projectiles/ProjectileFixture.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/ArmyTower.h"
#include "units/towers/SpawmClone.h"
#include "units/special/ArdenArmyPassive.h"
#include "units/towers/SpawnArmy.h"

namespace {

using testing_support::LogCapture;
using unit_test::UnitSpec;

constexpr int kPrice = 12;

// Gives each test a projectile world plus the effect and two-team unit templates, and helpers to
// start the mode, make fighters and towers with a team, and kill a target in a chosen unit's name.
// Without startTwoTeams a test runs outside the mode, and some tests use that on purpose.
class TwoTeamUnitsTest : public projectile_test::ProjectileWorld {
 protected:
  TwoTeamUnitsTest() {
    RegisterEffectTemplates(world.templates());
    RegisterPvPUnitTemplates(world.templates());
  }

  // The two-team battle's registry, the player on `playerTeam`.
  PlayerPvP& startTwoTeams(int playerTeam = 0) {
    // The player's team is set before the first step, and that step lets the new component start
    // before any unit asks it for a team.
    auto& teams = world.createObject("PlayerPvP").addComponent<PlayerPvP>();
    teams.PlayerTeam = playerTeam;
    world.step(kStep);
    return teams;
  }

  // A plain fighter carrying a team record of `team` (none when -1).
  BaseObject* fighter(int team, float goldBonus = 0) {
    BaseObject* unit = still({-3, 0, 0}, 100, true);
    unit->KillGoldBonus = goldBonus;
    // A negative team leaves the unit without any record, which is how tests get a killer whose
    // team cannot be found.
    if (team >= 0) {
      auto& brain = unit->gameObject().addComponent<BotBrain>();
      // The record has to know its unit before Init, because Init gives the team and the id to
      // that unit.
      brain.Target = unit;
      brain.Init(team, "Fighter" + std::to_string(team));
    }
    return unit;
  }

  // An enemy worth kPrice, with its config and object names set.
  BaseObject* enemy(eng::Vec3 at = {1.5f, 0.5f, 0}, float hp = 30) {
    BaseObject* e = still(at, hp);
    e->Heath->KillPrice = kPrice;
    e->ConfigName = "Goblin";
    e->gameObject().setName("goblinA");
    return e;
  }

  // The damage is far above any hit points used here, so one hit kills. A null killer stands for a
  // hit that nobody made, which differs from a killer that has since been destroyed.
  static void killBy(BaseObject& target, BaseObject* killer) {
    DamageData hit(killer, &target);
    hit.value = -10000;
    target.Heath->UpdateHp(hit);
  }

  // A two-team tower of `level` given `team`, as its slot gives it.
  BaseObject* teamTower(const std::string& level, int team, eng::Vec3 at = {0, 0, 0}) {
    // Uses EXPECT and a null return because ASSERT works only in functions that return void;
    // callers check the result themselves.
    const eng::Template* t = world.templates().find(level);
    EXPECT_NE(t, nullptr) << level;
    if (!t) return nullptr;
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, at);
    auto* record = o->getComponent<TeamPvP>();
    EXPECT_NE(record, nullptr) << level;
    // The team is given before the tower's first step, so it is in place before the tower can
    // fire. Team 1 and archer1PVP make the id TowerBuild01_archer1PVP.
    if (record) record->Init(team, "TowerBuild0" + std::to_string(team) + "_" + level);
    world.step(kStep);
    return o->getComponent<BaseObject>();
  }

  // Gives up quietly after the given number of steps, so callers have to check isDeath afterwards.
  void runUntilDead(BaseObject& e, int steps = 1500) {
    for (int i = 0; i < steps && !e.Heath->isDeath; ++i) world.step(kStep);
  }

  // Gold and scores are shared by the whole game and would carry over from one case to the next.
  void resetScores() {
    GamePlay_Data::Money(0);
    GamePlay_Data::ScoreA(0);
    GamePlay_Data::ScoreB(0);
  }
};

TEST_F(TwoTeamUnitsTest, AKillPaysTheKillersTeamScoreAndTheGoldOnlyOnThePlayersTeam) {
  struct Case {
    int player, killer;
    float bonus;
    int gold, scoreA, scoreB;
  };
  // Team 0 scores in A and team 1 in B, whichever side the player is on. The gold column is filled
  // only where player and killer match.
  const Case cases[] = {
      {0, 0, 0, kPrice, kPrice, 0},
      {0, 1, 0, 0, 0, kPrice},
      {1, 1, 0, kPrice, 0, kPrice},
      {1, 0, 0, 0, kPrice, 0},
      // The killer's gold bonus raises the gold, not the score.
      {0, 0, 0.5f, 18, kPrice, 0},
      {0, 1, 0.5f, 0, 0, kPrice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.player << " killer " << c.killer << " bonus " << c.bonus);
    PlayerPvP& teams = startTwoTeams(c.player);
    resetScores();
    BaseObject* e = enemy();
    killBy(*e, fighter(c.killer, c.bonus));
    EXPECT_EQ(GamePlay_Data::Money(), c.gold);
    EXPECT_EQ(GamePlay_Data::ScoreA(), c.scoreA);
    EXPECT_EQ(GamePlay_Data::ScoreB(), c.scoreB);
    // Each case needs a registry with its own player team, so the old one is destroyed, and one
    // step completes that, before the next is made.
    world.destroy(&teams.gameObject());
    world.step(kStep);
  }
}

TEST_F(TwoTeamUnitsTest, ATowersShotsKillForTheTeamItsSlotGaveIt) {
  startTwoTeams(0);
  struct Case {
    const char* level;
    int team, gold, scoreA, scoreB;
  };
  for (const Case& c : {Case{"archer1PVP", 0, kPrice, kPrice, 0}, Case{"archer1PVP", 1, 0, 0, kPrice},
                        Case{"turret1PVP", 1, 0, 0, kPrice}}) {
    SCOPED_TRACE(testing::Message() << c.level << " team " << c.team);
    resetScores();
    BaseObject* tower = teamTower(c.level, c.team);
    ASSERT_NE(tower, nullptr);
    BaseObject* e = enemy();
    // The tower has to kill with its own projectiles here, so the team must travel from tower to
    // shot to hit. A direct killBy would skip that path.
    runUntilDead(*e);
    ASSERT_TRUE(e->Heath->isDeath);
    EXPECT_EQ(GamePlay_Data::Money(), c.gold);
    EXPECT_EQ(GamePlay_Data::ScoreA(), c.scoreA);
    EXPECT_EQ(GamePlay_Data::ScoreB(), c.scoreB);
    world.destroy(&tower->gameObject());
    steps(150);  // the last shots come down
  }
}

TEST_F(TwoTeamUnitsTest, AKillerWithoutATeamIsLoggedAndPaysNothingWhileAHitNobodyMadeIsThePlayers) {
  startTwoTeams(1);
  {
    LogCapture log;
    BaseObject* stranger = fighter(-1);
    // The error line joins the victim's config name, its object name and the killer's id, so the
    // id is set to something recognisable.
    stranger->IDObject = "Stranger7";
    killBy(*enemy(), stranger);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Goblin_goblinA_Stranger7");
  }
  {
    LogCapture log;
    BaseObject* gone = fighter(1);
    BaseObject* e = enemy();
    // The hit is made while the killer still lives and lands after it is destroyed. It must be
    // treated as a lost killer, logged as null, and not as a hit without a maker, which would pay
    // the player.
    DamageData hit(gone, e);
    hit.value = -10000;
    world.destroy(&gone->gameObject());
    world.step(kStep);
    e->Heath->UpdateHp(hit);
    ASSERT_TRUE(e->Heath->isDeath);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Goblin_goblinA_null") << "a killer gone by its hit";
  }
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  EXPECT_EQ(GamePlay_Data::ScoreA() + GamePlay_Data::ScoreB(), 0);

  // A perk's strike has no maker: the player chose the perk.
  LogCapture log;
  // The player is on team 1 in this test, so the score goes to B together with the gold.
  killBy(*enemy(), nullptr);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(GamePlay_Data::Money(), kPrice);
  EXPECT_EQ(GamePlay_Data::ScoreB(), kPrice);
  EXPECT_EQ(GamePlay_Data::ScoreA(), 0);
}

TEST_F(TwoTeamUnitsTest, OnlyAnEnemyPaysInTheTwoTeamBattleWhileOutsideItEveryDeathPaysAsBefore) {
  // Outside the mode: the gold with the killer's bonus, for any unit; no score.
  BaseObject* killer = fighter(-1, 0.5f);
  killBy(*enemy(), killer);
  BaseObject* soldier = still({2, 2, 0}, 50, true);
  soldier->Heath->KillPrice = 5;
  killBy(*soldier, nullptr);
  // The enemy pays 12 x 1.5 = 18 through the killer's bonus, and the soldier pays its plain 5
  // although it is no enemy.
  EXPECT_EQ(GamePlay_Data::Money(), 18 + 5);
  EXPECT_EQ(GamePlay_Data::ScoreA() + GamePlay_Data::ScoreB(), 0);

  startTwoTeams(0);
  resetScores();
  LogCapture log;
  BaseObject* ally = still({2, 2, 0}, 50, true);
  ally->Heath->KillPrice = 5;
  // The killer has no team on purpose: if the ally's death looked for one, an error would be
  // logged.
  killBy(*ally, fighter(-1));
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  EXPECT_EQ(GamePlay_Data::ScoreA() + GamePlay_Data::ScoreB(), 0);
  EXPECT_TRUE(log.errors.empty()) << "a fallen ally asks for no killer's team";
}

TEST_F(TwoTeamUnitsTest, AnEffectWithoutAMakerKillsForTheUnitWhoseHitBroughtIt) {
  startTwoTeams(0);
  BaseObject* burner = fighter(1);
  auto& holder = world.createObject("BurnDefinition");
  BaseEffect* burn = AddEffectDefinition(holder, EffectType::Burning);
  ASSERT_NE(burn, nullptr);
  // The hit takes 1 of 60 hit points and each burn tick 20, so 59, 39 and 19 are left before the
  // third tick kills. With a tick every 0.1 s that fits easily into the 3 s of the burn.
  burn->Value = -20;
  burn->DurationLife = 3;
  burn->gap = 0.1f;
  BaseObject* e = enemy({1.5f, 0.5f, 0}, 60);
  DamageData hit(burner, e);
  hit.value = -1;
  hit.Effects.emplace_back(burn);
  e->Heath->UpdateHp(hit);
  // Makes sure that the hit itself did not kill; otherwise the score would say nothing about the
  // burn.
  ASSERT_FALSE(e->Heath->isDeath);
  runUntilDead(*e, 200);
  ASSERT_TRUE(e->Heath->isDeath) << "the burn kills";
  EXPECT_EQ(GamePlay_Data::ScoreB(), kPrice);
  EXPECT_EQ(GamePlay_Data::Money(), 0);
}

TEST_F(TwoTeamUnitsTest, AUnitMadeByAUnitTakesItsMakersTeamAndKeepsItsOwnId) {
  BaseObject* maker = fighter(1);
  BaseObject* made = still({0, 2, 0}, 50, true);
  EXPECT_EQ(ShareTeamPvp(maker, made), nullptr) << "outside the mode";
  EXPECT_EQ(JoinPlayerTeamPvp(made), nullptr) << "outside the mode";

  PlayerPvP& teams = startTwoTeams(0);
  // A new maker, whose record is initialised now that the registry exists.
  maker = fighter(1);
  made->IDObject = "made";
  TeamPvP* record = ShareTeamPvp(maker, made);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(teams.GetTeamPvp(made), record);
  EXPECT_EQ(record->TeamPVP, 1);
  // The record carries the maker's id while the unit keeps its own, so the two ids differ from
  // here on.
  EXPECT_EQ(record->ObjectID, "Fighter1");
  EXPECT_EQ(made->IDObject, "made");

  // Made again by a maker of the other team (a pooled unit's next life).
  EXPECT_EQ(ShareTeamPvp(fighter(0), made), record) << "its own record is reused";
  EXPECT_EQ(teams.GetTeamPvp(made)->TeamPVP, 0);

  EXPECT_EQ(ShareTeamPvp(fighter(-1), still({0, 3, 0}, 50, true)), nullptr) << "a maker without a team";
  BaseObject* titan = still({0, 4, 0}, 50, true);
  // Takes the player's team, 0 here, without needing a maker.
  ASSERT_NE(JoinPlayerTeamPvp(titan), nullptr);
  EXPECT_EQ(teams.GetTeamPvp(titan)->TeamPVP, 0);
}

TEST_F(TwoTeamUnitsTest, AClonesSpawnerGivesItsCloneTheTeamOfTheUnitCarryingIt) {
  // The spawn is made for its side effect: it leaves a template named unit1, which the next line
  // looks up.
  ASSERT_NE(spawn(UnitSpec{.moves = false}), nullptr);
  const eng::Template* clone = world.templates().find("unit1");
  ASSERT_NE(clone, nullptr);
  PlayerPvP& teams = startTwoTeams(0);
  BaseObject* carrier = fighter(1);
  // The spawner is told nothing about its owner; its place under the carrier in the scene is the
  // only link to a team.
  auto& spawner = world.createObject("Cloner", &carrier->transform()).addComponent<SpawmClone>();
  spawner.Target = clone;
  spawner.Spawm(eng::Vec3{1, 0, 0});
  ASSERT_EQ(spawner.caches.size(), 1u);
  const TeamPvP* record = teams.GetTeamPvp(spawner.caches[0].get());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->TeamPVP, 1);
}

TEST_F(TwoTeamUnitsTest, AHerosEscortFightsForItsHerosTeam) {
  // The player is on team 1 and the hero on team 0, so soldiers that wrongly joined the player's
  // side would be noticed.
  startTwoTeams(1);
  BaseObject* hero = fighter(0);
  hero->isAwakedUnit = true;
  const eng::Template* soldier = world.templates().add(eng::Template("EscortSoldier", [](eng::SceneObject& o) {
    o.addComponent<BaseObject>();
    o.addComponent<HeathObject>().MaxHP = 50;
  }));
  auto& escort = world.createObject("ArdenArmy", &hero->transform()).addComponent<ArdenArmyPassive>();
  escort.BaseObject = hero;
  escort.army = soldier;
  escort.Units = 2;
  escort.Init();
  run(1);
  ASSERT_EQ(escort.units.size(), 2u);
  for (auto& [unit, until] : escort.units) {
    const TeamPvP* record = PlayerPvP::Instance()->GetTeamPvp(unit.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->TeamPVP, 0);
  }
}

TEST_F(TwoTeamUnitsTest, ABarracksSoldiersKillForTheBarracksTeam) {
  startTwoTeams(0);
  // A building slot put together by hand. The soldiers stand near PivotTarget, and the enemy below
  // is placed 0.3 away from it so that they can reach it.
  auto& s = world.createObject("TowerBuild");
  auto* slot = &s.addComponent<BuildTower>();
  slot->radius = 0;
  slot->PivotTarget = &world.createObject("PivotTarget", &s.transform()).transform();
  slot->PivotTarget->setPosition({1.5f, 0, 0});
  slot->PivotSpawnArmy = &world.createObject("PivotSpawnArmy", &s.transform()).transform();
  slot->PivotSpawnArmy->setPosition({0, -1, 0});

  eng::SceneObject* o = SceneObjectExtension::Spawn(world.templates().find("trooper1PVP"), {0, 0, 0});
  ASSERT_NE(o, nullptr);
  auto* tower = o->getComponent<ArmyTower>();
  ASSERT_NE(tower, nullptr);
  // Tower and slot must know each other, and the slot must also list the army, before the army is
  // initialised.
  tower->BuildTower = slot;
  tower->BaseObject->PivotAttack = &slot->transform();
  slot->Towers.emplace_back(tower);
  auto* army = o->getComponent<SpawnArmy>();
  slot->armies.emplace_back(army);
  // Comes before army->Init(), because the soldiers take over the barracks' team when they are
  // made.
  o->getComponent<TeamPvP>()->Init(1, "TowerBuild01_trooper0");
  world.step(kStep);
  army->Init();
  run(1.2f);
  ASSERT_FALSE(army->units.empty());
  for (auto& soldier : army->units) {
    const TeamPvP* record = PlayerPvP::Instance()->GetTeamPvp(soldier->BaseObject.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->TeamPVP, 1);
  }

  BaseObject* e = enemy({1.5f, 0.3f, 0}, 40);
  e->TypeAttacks.clear();  // it only stands there
  runUntilDead(*e, 3000);
  ASSERT_TRUE(e->Heath->isDeath);
  // The player is on team 0, so a kill by team 1 scores in B and brings no gold.
  EXPECT_EQ(GamePlay_Data::ScoreB(), kPrice);
  EXPECT_EQ(GamePlay_Data::ScoreA(), 0);
  EXPECT_EQ(GamePlay_Data::Money(), 0);
}

TEST_F(TwoTeamUnitsTest, ATwoTeamTowersBotBrainSpeaksForItsUnit) {
  PlayerPvP& teams = startTwoTeams(0);
  eng::SceneObject* o = SceneObjectExtension::Spawn(world.templates().find("wizardA2PVP"), {0, 0, 0});
  ASSERT_NE(o, nullptr);
  auto* brain = o->getComponent<BotBrain>();
  ASSERT_NE(brain, nullptr);
  BaseObject* unit = o->getComponent<BaseObject>();
  // The template has already tied the brain to the unit; nothing in this test sets Target.
  EXPECT_EQ(brain->Target.get(), unit);
  EXPECT_NE(o->getComponent<BaseTower>(), nullptr) << "built as the ordinary tower";
  brain->Init(1, "TowerBuild21_wizard0");
  // The brain is itself the unit's team record, so the registry returns the very same object, and
  // Init has also passed its id on to the unit.
  EXPECT_EQ(teams.GetTeamPvp(unit), brain);
  EXPECT_EQ(unit->IDObject, "TowerBuild21_wizard0");
}

TEST_F(TwoTeamUnitsTest, EveryTwoTeamTowerAndEveryHerosBotFigureIsATemplateWithABotBrainOnItsUnit) {
  LogCapture quiet;  // towers without stats complain as they are made
  // A failed ASSERT leaves only this lambda, so the remaining names are still checked and one run
  // reports all the broken ones.
  auto check = [&](const std::string& name) {
    SCOPED_TRACE(name);
    const eng::Template* t = world.templates().find(name);
    ASSERT_NE(t, nullptr);
    eng::SceneObject& o = world.instantiate(*t, {20, 20, 0}, nullptr);
    auto* brain = o.getComponent<BotBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_NE(brain->Target.get(), nullptr);
    EXPECT_EQ(brain->Target.get(), o.getComponent<BaseObject>());
    world.destroy(&o);
  };
  int towers = 0;
  for (const auto& [key, tree] : CollectionManager::Instance().BuildTowerConfig)
    for (const auto* levels : {&tree->NormalDatas, &tree->TypeADatas, &tree->TypeBDatas})
      for (const auto& [level, data] : *levels) {
        EXPECT_FALSE(data.towerPVP.empty()) << level;
        EXPECT_NE(data.towerPVP, data.tower) << level;
        check(data.towerPVP);
        ++towers;
      }
  // Without this count an empty config would pass, since the loops would check nothing. The heroes
  // are counted for the same reason.
  EXPECT_GT(towers, 0);
  int heroes = 0;
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    // ASSERT and not EXPECT, because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(hero->sourcesBot.empty()) << hero->name;
    EXPECT_NE(hero->sourcesBot.front(), hero->sources.front()) << "its own figure, apart from the ordinary one";
    check(hero->sourcesBot.front());
    ++heroes;
  }
  EXPECT_GT(heroes, 0);
  // Completes the pending destructions while the log is still being captured.
  world.step(kStep);
}

// Lava left by a wizard's fire burns for the wizard's team.
class TwoTeamLavaTest : public perk_test::PerkWorld {};

TEST_F(TwoTeamLavaTest, LavaKillsForTheTeamOfTheTowerWhoseFireLeftIt) {
  auto& teams = world.createObject("PlayerPvP").addComponent<PlayerPvP>();
  teams.PlayerTeam = 0;
  // The perk's numbers are set before the lava is made. Its damage of 20 exceeds the enemy's 10
  // hit points, so a single strike kills.
  take(numbers(PerkID::FireZone, {{ParameterPerk::Ratio, 1}, {ParameterPerk::Damage, 20},
                                  {ParameterPerk::DurationLife, 3}}));
  BaseObject* wizard = ally({0, -3, 0});
  auto& brain = wizard->gameObject().addComponent<BotBrain>();
  brain.Target = wizard;
  brain.Init(1, "TowerBuild11_wizard0");
  auto& spawner = wizard->gameObject().addComponent<SpawnLavaBurnning>();
  spawner.LavalObj = world.templates().find(perk_templates::kLavaPool);
  BaseObject* e = enemy({0.3f, 0, 0}, 10);
  e->Heath->KillPrice = kPrice;
  GamePlay_Data::Money(0);
  spawner.SpawnLaval({0, 0});
  // No step lies between the spawn and this check, so the lava must strike at the moment it is
  // laid.
  ASSERT_TRUE(e->Heath->isDeath);
  EXPECT_EQ(GamePlay_Data::ScoreB(), kPrice);
  EXPECT_EQ(GamePlay_Data::ScoreA(), 0);
  EXPECT_EQ(GamePlay_Data::Money(), 0);
}

}  // namespace
