#include "battle_ui/HeroManagerPVP.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/WaveHooks.h"
#include "battle/pvp/BuildTowerPVP.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle/pvp/PvPHooks.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/heroes/HeroUI.h"
#include "battle_ui/input/CameraDragObject.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/PoolManager.h"
#include "support/LogCapture.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"
#include "units/heroes/HeroTemplates.h"
#include "units/pets/PetCompanion.h"
#include "units/pets/PetTemplates.h"
#include "units/skills/SkillActiveController.h"
#include "units/skills/SkillVisualTemplates.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/ArmyTower.h"
#include "units/towers/BaseTower.h"
#include "units/towers/SpawnArmy.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// What a hero's bot figure is made of in these tests: the hero's own
// template with a team record speaking for its unit.
enum class Figure { Good, NoBrain, NoTarget };

// The two-team battle's heroes as its interface builds them: a battle camera
// over the origin at 100 pixels per world unit with the map's touch
// controller, a two-team map with team 0's hero start at the left bottom and
// team 1's at the left top, the registry with the player's team, and the
// two-team hero manager on a portrait row and a skill row. The heroes'
// records name test figures made from the shipped hero templates.
class TwoTeamHeroes : public unit_test::UnitWorld {
 protected:
  static constexpr double kDt = 0.05;
  const Vec3 kStart0{-3, -2, 0};
  const Vec3 kStart1{-3, 2, 0};

  explicit TwoTeamHeroes(int playerTeam = 0) {
    world.service<eng::Renderer>().open(world, true, 1920, 1080);
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    PoolManager::CreateInstance();
    RegisterHeroTemplates(world.templates());
    RegisterSkillVisualTemplates(world.templates());
    for (HeroID id : {HeroID::Arden, HeroID::Nonja, HeroID::Crogi}) figure(id, Figure::Good);

    registry = &world.createObject("PlayerPvP").addComponent<PlayerPvP>();
    registry->PlayerTeam = playerTeam;

    auto& rig = world.createObject("Main Camera");
    camera = &rig.addComponent<eng::Camera>();
    world.createObject("CameraManager").addComponent<CameraManager>().dic["main"] = camera;
    control = &CameraDragObject::Install(rig, camera, nullptr);
    control->OnLoadDone();

    auto& m = world.createObject("MapPVP");
    m.setActive(false);
    auto& start0 = world.createObject("HeroStartPoint", &m.transform());
    start0.transform().setPosition(kStart0);
    auto& start1 = world.createObject("HeroStartTeam1", &m.transform());
    start1.transform().setPosition(kStart1);
    map = &m.addComponent<MapPVP>();
    map->heroStartPoint = &start0.transform();
    map->HeroStartTeam1 = &start1.transform();
    m.setActive(true);
    eng::WalkableArea ground;
    ground.outer = {{{-6, -4}, {6, -4}, {6, 4}, {-6, 4}}};
    eng::navigation().bake(ground);

    eng::Canvas& hud = eng::createCanvas("Hud", 10);
    heroRow = &row("ParentHeroMove", hud, {-300, 90});
    skillRow = &row("ParentHeroSkill", hud, {300, 90});
    manager = &HeroManagerPVP::Install(world, &heroRow->transform(), &skillRow->transform());
    world.step(kDt);
  }
  ~TwoTeamHeroes() override {
    for (auto& [id, sources] : savedSources) ResourcesData::GetHeroDatabase(id)->sourcesBot = sources;
    HeroManager::spawnHero = nullptr;
    SkillActiveController::onChargeRefunded = nullptr;
    CameraDragObject::heroSkillCanAct = nullptr;
    WaveHooks::Clear();
    PvPHooks::Clear();
  }

  // The hero's record names a figure of that make as its bot figure.
  void figure(HeroID id, Figure make) {
    std::shared_ptr<HeroCloudData> record = ResourcesData::GetHeroDatabase(id);
    ASSERT_TRUE(record);
    if (!savedSources.count(id)) savedSources[id] = record->sourcesBot;
    const std::string hero = "Hero_" + ExtensionMethods::ToStringCached(id);
    const std::string name = "TestBot_" + std::to_string(static_cast<int>(make)) + hero;
    if (!world.templates().find(name)) {
      const eng::Template* body = world.templates().find(hero);
      ASSERT_TRUE(body) << hero;
      world.templates().add(eng::Template(name, [body, make](eng::SceneObject& o) {
        body->build(o);
        if (make == Figure::NoBrain) return;
        auto& brain = eng::world().createObject("Brain", &o.transform()).addComponent<BotBrain>();
        if (make == Figure::Good) brain.Target = o.getComponent<BaseObject>();
      }));
    }
    record->sourcesBot = {name};
  }

  // The player's deck through the wave loop's hook, then the set-up frame.
  void deck(std::vector<HeroID> ids) {
    WaveHooks::heroManagerSetup(ids, kStart0, false);
    world.step(kDt);
  }
  void botTeam(int team, std::vector<std::string> heroes) {
    Dictionary<std::string, HeroBot> values;
    for (const std::string& h : heroes) values[h] = HeroBot{};
    PvPHooks::setupBotPvP(team, values);
    world.step(kDt);
  }
  BotBrain& bot(int team, size_t i) { return *manager->BotsTeam.at(team).at(i).get(); }
  BaseObject& unitOf(int team, size_t i) { return *bot(team, i).Target.get(); }
  static SkillActiveController& skillOf(BaseObject& hero) {
    return *dynamic_cast<Setup_Hero&>(*hero.SetupData).skillActive.get();
  }

  Vec2 screenOf(Vec3 w) const {
    Vec3 s = camera->worldToScreenPoint(w);
    return {s.x, s.y};
  }
  void frame(const std::function<void()>& inject) {
    eng::input().beginFrame();
    inject();
    world.step(kDt);
  }
  void press(Vec3 at) {
    frame([&] { eng::input().injectTouch(0, eng::TouchPhase::Began, screenOf(at)); });
  }
  void moveTo(Vec3 at) {
    frame([&] { eng::input().injectTouch(0, eng::TouchPhase::Moved, screenOf(at)); });
  }
  void release(Vec3 at) {
    frame([&] { eng::input().injectTouch(0, eng::TouchPhase::Ended, screenOf(at)); });
  }

  PlayerPvP* registry = nullptr;
  eng::Camera* camera = nullptr;
  CameraDragObject* control = nullptr;
  MapPVP* map = nullptr;
  eng::SceneObject* heroRow = nullptr;
  eng::SceneObject* skillRow = nullptr;
  HeroManagerPVP* manager = nullptr;
  std::map<HeroID, std::vector<std::string>> savedSources;

 private:
  static eng::SceneObject& row(const char* name, eng::Canvas& hud, Vec2 at) {
    eng::SceneObject& o = eng::createUiObject(name, &hud.transform());
    eng::RectTransform& rt = eng::rectTransformOf(o);
    rt.setAnchors({0.5f, 0}, {0.5f, 0});
    rt.setSizeDelta({400, 150});
    rt.setAnchoredPosition(at);
    return o;
  }
};

class PlayerTeamHeroes : public TwoTeamHeroes, public ::testing::WithParamInterface<int> {
 protected:
  PlayerTeamHeroes() : TwoTeamHeroes(GetParam()) {}
};

// The player's deck comes from the bot figures on the player's team: each
// hero named by its name and team on its team record and its unit (also
// after its portrait's set-up), listed on its team in deck order, entered in
// the registry, with its portrait, its skill button and GetHero; the unit
// recorded with its walk-in flag; the add-hero slot shows for two heroes.
TEST_P(PlayerTeamHeroes, TheDeckPlaysForThePlayersTeamWithItsIdsAndPortraits) {
  const int team = GetParam();
  testing_support::LogCapture log;
  deck({HeroID::Arden, HeroID::Nonja});
  ASSERT_EQ(manager->BotsTeam.size(), 1u);
  ASSERT_EQ(manager->BotsTeam.at(team).size(), 2u);
  EXPECT_TRUE(manager->AddHeroUI->activeSelf());
  EXPECT_EQ(manager->HeroIDs, (std::vector<HeroID>{HeroID::Arden, HeroID::Nonja}));
  for (size_t i = 0; i < 2; ++i) {
    const std::string name = i == 0 ? "Arden" : "Nonja";
    BotBrain& brain = bot(team, i);
    BaseObject& unit = unitOf(team, i);
    const HeroID id = ExtensionMethods::ToEnum<HeroID>(name);
    EXPECT_EQ(brain.TeamPVP, team);
    EXPECT_EQ(brain.ObjectID, name + std::to_string(team));
    EXPECT_EQ(unit.IDObject, name + std::to_string(team));
    EXPECT_EQ(unit.transform().parent(), &map->transform());
    EXPECT_EQ(manager->rawHeroLives.at(id).get(), &unit);
    EXPECT_FALSE(unit.IsNormalStart);
    EXPECT_EQ(HeroManager::GetHero(id), unit.SetupData.get());
    EXPECT_EQ(manager->portraits.at(id)->hero.get(), &unit);
    EXPECT_TRUE(manager->HeroSkillUIs.count(id));
    EXPECT_EQ(registry->GetTeamPvp(&unit), &brain);
  }
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();

  deck({HeroID::Arden, HeroID::Nonja, HeroID::Crogi});
  EXPECT_FALSE(manager->AddHeroUI->activeSelf());
}

// A charge a cast gives back (its visual missing) reaches the button of the
// player's hero, known by its name and team; the other team's hero of the
// same id, or the bare name, reach none.
TEST_P(PlayerTeamHeroes, ARefundedChargeReachesOnlyThePlayersOwnButton) {
  const int team = GetParam();
  deck({HeroID::Arden});
  HeroSkillUI_SkillManager& button = *manager->HeroSkillUIs.at(HeroID::Arden).get();
  ASSERT_TRUE(SkillActiveController::onChargeRefunded);
  button.count(0);
  for (const std::string& id : {std::string("Arden") + std::to_string(1 - team), std::string("Arden")})
    SkillActiveController::onChargeRefunded(id);
  EXPECT_EQ(button.count(), 0);
  SkillActiveController::onChargeRefunded(unitOf(team, 0).IDObject);
  EXPECT_EQ(button.count(), 1);
}

// The pet the player's hero carries comes out beside it on the player's
// team; the bot's hero of the same id comes without it.
TEST_P(PlayerTeamHeroes, ThePlayersHeroBringsItsPetOnItsTeam) {
  const int team = GetParam();
  RegisterPetTemplates(world.templates());
  GameDatas::UnlockPet(PetID::angel);
  GameDatas::SetPetEquippedHero(HeroID::Arden, PetID::angel);
  deck({HeroID::Arden});
  botTeam(1 - team, {"Arden"});
  for (int i = 0; i < 10; ++i) world.step(kDt);
  std::vector<PetCompanion*> pets = world.findObjectsOfType<PetCompanion>();
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_EQ(pets[0]->hero.get(), &unitOf(team, 0));
  BaseObject* pet = pets[0]->Pet();
  ASSERT_TRUE(pet);
  const TeamPvP* record = registry->GetTeamPvp(pet);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->TeamPVP, team);
}

INSTANTIATE_TEST_SUITE_P(BothTeams, PlayerTeamHeroes, ::testing::Values(0, 1));

using BotHeroes = TwoTeamHeroes;

// The bot team's heroes start at team 1's start point, on team 1's list,
// named for team 1; they are listed by id but get no portrait, no skill
// button and no GetHero; the replay finds each team's hero through the hook,
// and a bot hero's skill casts with no button behind it.
TEST_F(BotHeroes, BotHeroesStandAtTheirStartFoundByTheHookWithoutHud) {
  deck({HeroID::Arden});
  botTeam(1, {"Arden", "nonja "});
  ASSERT_EQ(manager->BotsTeam.at(1).size(), 2u);
  BaseObject& botArden = unitOf(1, 0);
  BaseObject& botNonja = unitOf(1, 1);
  for (BaseObject* unit : {&botArden, &botNonja}) {
    EXPECT_NEAR(unit->transform().position().x, kStart1.x, 1e-3f);
    EXPECT_NEAR(unit->transform().position().y, kStart1.y, 1e-3f);
  }
  EXPECT_EQ(botArden.IDObject, "Arden1");
  EXPECT_EQ(bot(1, 1).ObjectID, "Nonja1");
  EXPECT_EQ(manager->HeroIDs, (std::vector<HeroID>{HeroID::Arden, HeroID::Nonja}));
  EXPECT_EQ(manager->portraits.size(), 1u);
  EXPECT_EQ(manager->HeroSkillUIs.size(), 1u);
  EXPECT_EQ(skillRow->transform().childCount(), 1);
  EXPECT_EQ(HeroManager::GetHero(HeroID::Nonja), nullptr);
  EXPECT_EQ(HeroManager::GetHero(HeroID::Arden), unitOf(0, 0).SetupData.get());

  ASSERT_TRUE(PvPHooks::teamHero);
  EXPECT_EQ(PvPHooks::teamHero(1, HeroID::Arden), &botArden);
  EXPECT_EQ(PvPHooks::teamHero(1, HeroID::Nonja), &botNonja);
  EXPECT_EQ(PvPHooks::teamHero(0, HeroID::Arden), &unitOf(0, 0));
  EXPECT_EQ(PvPHooks::teamHero(0, HeroID::Nonja), nullptr);
  EXPECT_EQ(PvPHooks::teamHero(1, HeroID::Crogi), nullptr);

  SkillActiveController& skill = skillOf(botArden);
  ASSERT_TRUE(skill.IsCanAction());
  const int charges = skill.CurrentStack();
  skill.ActiveSkill({2, 2, 0}, [](float) {}, [] {});
  EXPECT_TRUE(skill.SkillRunning);
  EXPECT_EQ(skill.CurrentStack(), charges - 1);
  // With no button behind it, the charge comes back after the reload time.
  const double reload = skill.TotalRateReloadSkill();
  ASSERT_GT(reload, 0);
  for (double t = 0; t < reload - 0.2 && skill.CurrentStack() < charges; t += kDt) world.step(kDt);
  EXPECT_EQ(skill.CurrentStack(), charges - 1) << "back before its reload time";
  for (double t = 0; t < 10 && skill.CurrentStack() < charges; t += kDt) world.step(kDt);
  EXPECT_EQ(skill.CurrentStack(), charges);
  EXPECT_FALSE(skill.SkillRunning);

  // With the manager gone, the hooks answer nothing.
  world.destroy(&manager->gameObject());
  world.step(kDt);
  EXPECT_FALSE(PvPHooks::teamHero);
  EXPECT_FALSE(PvPHooks::setupBotPvP);
}

// A bot team 0 with the player on team 1 starts at the map's hero start.
TEST_F(BotHeroes, TeamZerosBotsStartAtTheMapsHeroStart) {
  registry->PlayerTeam = 1;
  botTeam(0, {"Crogi"});
  ASSERT_EQ(manager->BotsTeam.at(0).size(), 1u);
  EXPECT_NEAR(unitOf(0, 0).transform().position().y, kStart0.y, 1e-3f);
  EXPECT_EQ(unitOf(0, 0).IDObject, "Crogi0");
  EXPECT_TRUE(manager->portraits.empty());
}

// A bot hero of the same id that reports in before the player's takes the id
// and so blocks the player's portrait; in the battle's own order (the
// player's deck first) the player keeps it and the bot gets none.
TEST_F(BotHeroes, APortraitGoesToWhicheverArdenReportsFirst) {
  registry->PlayerTeam = 1;
  botTeam(0, {"Arden"});
  deck({HeroID::Arden});
  EXPECT_TRUE(manager->portraits.empty());
  EXPECT_EQ(manager->HeroIDs, (std::vector<HeroID>{HeroID::Arden}));
  EXPECT_EQ(HeroManager::GetHero(HeroID::Arden), nullptr);
  EXPECT_EQ(unitOf(1, 0).IDObject, "Arden1");

  // A fresh battle in the shipped order.
  world.destroy(&manager->gameObject());
  world.step(kDt);
  manager = &HeroManagerPVP::Install(world, &heroRow->transform(), &skillRow->transform());
  world.step(kDt);
  WaveHooks::heroManagerSetup({HeroID::Arden}, kStart0, false);
  Dictionary<std::string, HeroBot> bots;
  bots["Arden"] = HeroBot{};
  PvPHooks::setupBotPvP(0, bots);
  world.step(kDt);
  ASSERT_EQ(manager->portraits.size(), 1u);
  EXPECT_EQ(manager->portraits.at(HeroID::Arden)->hero.get(), &unitOf(1, 0));
  EXPECT_EQ(HeroManager::GetHero(HeroID::Arden), unitOf(1, 0).SetupData.get());
}

// A hero whose figure is missing, has no team record, or whose record speaks
// for no unit, and a bot key that is no hero: each logged and left out, the
// others set up.
TEST_F(BotHeroes, HeroesWithoutAUsableFigureStayOut) {
  figure(HeroID::Nonja, Figure::NoBrain);
  figure(HeroID::Crogi, Figure::NoTarget);
  std::shared_ptr<HeroCloudData> gregron = ResourcesData::GetHeroDatabase(HeroID::Gregron);
  savedSources.emplace(HeroID::Gregron, gregron->sourcesBot);
  gregron->sourcesBot.clear();
  testing_support::LogCapture log;
  deck({HeroID::Nonja, HeroID::Arden, HeroID::Crogi, HeroID::Gregron});
  botTeam(1, {"Nonja", "Nobody", "Arden"});
  EXPECT_EQ(log.errors.size(), 5u);
  ASSERT_EQ(manager->BotsTeam.at(0).size(), 1u);
  ASSERT_EQ(manager->BotsTeam.at(1).size(), 1u);
  EXPECT_EQ(unitOf(0, 0).IDObject, "Arden0");
  EXPECT_EQ(unitOf(1, 0).IDObject, "Arden1");
  EXPECT_EQ(manager->rawHeroLives.size(), 1u);
  EXPECT_FALSE(manager->AddHeroUI->activeSelf());  // the deck held four
}

// ---------------------------------------------------------------- touches

using TwoTeamTouches = TwoTeamHeroes;

// A slot of a team at a point, as the two-team map makes it, pickable.
BuildTower& makeSlot(eng::World& world, int team, Vec3 at) {
  auto& o = world.createObject("Slot");
  o.transform().setPosition(at);
  auto& slot = o.addComponent<BuildTower>();
  slot.PivotTarget = &world.createObject("PivotTarget", &o.transform()).transform();
  auto& pvp = o.addComponent<BuildTowerPVP>();
  pvp.build = &slot;
  pvp.TeamPVP = team;
  MapPicking::MakePickable(o);
  return slot;
}

// A tower standing on a slot.
BaseObject& makeTower(eng::World& world, BuildTower& slot) {
  auto& o = world.createObject("Tower");
  o.transform().setPosition(slot.transform().position());
  auto& unit = o.addComponent<BaseObject>();
  unit.InputTest = true;
  unit.IsTower = true;
  auto& tower = o.addComponent<BaseTower>();
  tower.BuildTower = &slot;
  MapPicking::MakePickable(o);
  return unit;
}

// The player's taps and drags reach the player's own heroes and slots only:
// the other team's hero is neither selected nor moved, its slot, its tower
// and its soldier open nothing; a tap next to both picks the player's own.
// With the player on team 1 the sides swap.
TEST_F(TwoTeamTouches, TheOtherTeamsUnitsTowersAndSlotsTakeNoTouch) {
  for (int player : {0, 1}) {
    SCOPED_TRACE(player);
    registry->PlayerTeam = player;
    const int other = 1 - player;
    manager->BotsTeam.clear();
    botTeam(player, {"Arden"});
    botTeam(other, {"Arden"});
    BaseObject& own = unitOf(player, 0);
    BaseObject& foe = unitOf(other, 0);
    own.transform().setPosition({-2, 0, 0});
    foe.transform().setPosition({2, 0, 0});
    BuildTower& ownSlot = makeSlot(world, player, {-2, -3, 0});
    BuildTower& foeSlot = makeSlot(world, other, {2, -3, 0});
    BuildTower& foeTowerSlot = makeSlot(world, other, {4, 3, 0});
    BaseObject& foeTower = makeTower(world, foeTowerSlot);
    world.step(kDt);

    press({2, 0, 0});
    EXPECT_FALSE(control->curTarget) << "the other team's hero was picked";
    moveTo({3, 1, 0});
    release({4, 1, 0});
    EXPECT_NEAR(foe.transform().position().x, 2, 1e-3f);
    EXPECT_FALSE(foe.isForceMove);

    press({-2, 0, 0});
    EXPECT_EQ(control->curTarget.get(), &own);
    release({-2, 0, 0});

    for (Vec3 at : {Vec3{2, -3, 0}, Vec3{4, 3, 0}}) {
      press(at);
      release(at);
      EXPECT_FALSE(control->ObjTower) << at.x << ", " << at.y;
      EXPECT_FALSE(control->TargetTower);
    }
    press({-2, -3, 0});
    release({-2, -3, 0});
    EXPECT_EQ(control->ObjTower.get(), &ownSlot.gameObject());

    // The other team's soldier, by its barracks' slot.
    auto& soldierObj = world.createObject("Soldier");
    soldierObj.setTag("Army");
    soldierObj.transform().setPosition({0, 3, 0});
    auto& soldier = soldierObj.addComponent<BaseObject>();
    soldier.InputTest = true;
    auto& barracksObj = world.createObject("Barracks");
    barracksObj.transform().setPosition({4, 3, 0});
    auto& barracksUnit = barracksObj.addComponent<BaseObject>();
    barracksUnit.InputTest = true;
    barracksUnit.IsTower = true;
    auto& army = barracksObj.addComponent<SpawnArmy>();
    auto& barracks = barracksObj.addComponent<ArmyTower>();
    barracks.BaseObject = &barracksUnit;
    barracks.SpawnArmy = &army;
    barracks.BuildTower = &foeTowerSlot;
    soldierObj.addComponent<ArmyObject>().Owner = &barracks;
    MapPicking::MakePickable(soldierObj);
    world.step(kDt);
    press({0, 3, 0});
    EXPECT_FALSE(control->curTarget) << "the other team's soldier was picked";
    release({0, 3, 0});

    // Side by side: the player's own hero is picked over the other's.
    foe.transform().setPosition({-1.8f, 0.1f, 0});
    world.step(kDt);
    press({-1.85f, 0.05f, 0});
    EXPECT_EQ(control->curTarget.get(), &own);
    release({-1.85f, 0.05f, 0});

    for (eng::SceneObject* o : {&own.gameObject(), &foe.gameObject(), &ownSlot.gameObject(), &foeSlot.gameObject(),
                                &foeTowerSlot.gameObject(), &foeTower.gameObject(), &soldierObj, &barracksObj})
      world.destroy(o);
    world.step(kDt);
  }
}

}  // namespace
