/*
 * Runs the heroes of a two-team battle on top of the base manager's HUD and maps, spawning both
 * teams from the records' bot templates. The player's deck and the other team arrive by separate
 * entry points but share one spawn routine, which names each unit by hero and team and files its
 * BotBrain under that team. The team suffix tells two copies of one hero apart: only the player's
 * copy gets a portrait, and the suffix is stripped again before a skill button is looked up.
 * Installing runs the base wiring first and then replaces its refund hook.
 */
#include "battle_ui/HeroManagerPVP.h"

#include <algorithm>

#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle/pvp/PvPHooks.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"
#include "units/pets/PetCompanion.h"
#include "units/skills/SkillActiveController.h"

namespace {

// A hero's id in this battle: its name and its team ("Arden0").
std::string teamHeroId(HeroID id, int team) { return ExtensionMethods::ToStringCached(id) + std::to_string(team); }

}  // namespace

// Gives back one charge at a time. The timer restarts while the skill runs, is full or is not set,
// so progress is not carried over: with a reload of 8 seconds, a use after 5 means a full 8 again
// once the skill has ended.
void BotSkillReload::update() {
  SkillActiveController* s = skill.get();
  if (!s || s->SkillRunning || s->CurrentStack() >= s->Stack) {
    elapsed = 0;
    return;
  }
  elapsed += eng::world().time().deltaTime;
  if (elapsed < s->TotalRateReloadSkill()) return;
  // Time beyond the reload is dropped: at 8.02 of 8 the next charge starts from 0, not from 0.02.
  elapsed = 0;
  s->CurrentStack(s->CurrentStack() + 1);
}

HeroManagerPVP* HeroManagerPVP::InstancePVP() {
  // A manager that is being destroyed is not handed out. The fallback gives null when the scene's
  // manager is a plain HeroManager, so callers must check.
  HeroManagerPVP* m = pvpInstance_.get();
  if (m && !m->isDestroying()) return m;
  return dynamic_cast<HeroManagerPVP*>(HeroManager::Instance());
}

int HeroManagerPVP::playerTeam() {
  // Read afresh on each call and not stored, so a change in the registry takes effect at once;
  // without a registry the player is team 0.
  PlayerPvP* registry = PlayerPvP::Instance();
  return registry ? registry->PlayerTeam : 0;
}

// ---------------------------------------------------------------- heroes

void HeroManagerPVP::Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isA) {
  // Reached through the same hook as the base version, but it spawns through spawnBot and leaves
  // the base's spawnHero unused.
  heroIDs = deckOverride ? *deckOverride : ids;
  startPosition = startpos;
  if (eng::SceneObject* add = AddHeroUI.get()) add->setActive(heroIDs.size() < 3);
  if (!PlayerPvP::Instance()) eng::log::warning("HeroManagerPVP: no two-team registry; the heroes play for team 0");
  const int team = playerTeam();
  for (HeroID id : heroIDs) {
    BotBrain* brain = spawnBot(id, startpos, team);
    BaseObject* unit = brain ? brain->Target.get() : nullptr;
    if (!unit) continue;
    rawHeroLives[id] = unit;
    unit->IsNormalStart = isA;
    // The pet the player's hero carries comes out beside it, on its team
    // (the bot's heroes carry none).
    PetCompanion::Attach(*unit, id);
  }
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.LoadHero(heroIDs);
}

void HeroManagerPVP::SetupBotPvP(int TeamID, const Dictionary<std::string, HeroBot>& values) {
  // Without a start point the whole team is left out; teamStart has already logged the reason.
  std::optional<eng::Vec3> start = teamStart(TeamID);
  if (!start) return;
  // The heroes' levels and code names are not played here.
  for (const auto& entry : values) {
    const std::string& key = entry.first;
    const HeroID id = ExtensionMethods::ToEnum<HeroID>(key);
    if (id == HeroID::none) {
      eng::log::error("HeroManagerPVP: the bot team's hero \"{}\" is no hero; left out", key);
      continue;
    }
    spawnBot(id, *start, TeamID);
  }
}

// Files the brain by the team it holds at this moment, so TeamPVP must be set before the call.
void HeroManagerPVP::AddBots(BotBrain& botBrain) { BotsTeam[botBrain.TeamPVP].push_back(&botBrain); }

BotBrain* HeroManagerPVP::TeamHero(int team, HeroID id) const {
  auto it = BotsTeam.find(team);
  if (it == BotsTeam.end()) return nullptr;
  for (const eng::Handle<BotBrain>& h : it->second) {
    BotBrain* brain = h.get();
    BaseObject* unit = brain && !brain->isDestroying() ? brain->Target.get() : nullptr;
    // A list can still hold brains that are being destroyed, or pooled figures that have since
    // changed sides, so the team is checked again here and not taken from the list alone.
    if (!unit || unit->isDestroying() || brain->TeamPVP != team) continue;
    const auto* setup = dynamic_cast<const Setup_Hero*>(unit->SetupData.get());
    // Either match is enough: a unit whose set-up is not a hero's can still be found by its team
    // id, such as "Arden1". The first match in the list wins.
    if ((setup && setup->heroID == id) || brain->ObjectID == teamHeroId(id, team)) return brain;
  }
  return nullptr;
}

void HeroManagerPVP::InitAddHero(HeroID id, Setup_Hero& infor) {
  if (std::find(HeroIDs.begin(), HeroIDs.end(), id) != HeroIDs.end()) return;
  BaseObject* unit = infor.getComponent<BaseObject>();
  const std::string own = teamHeroId(id, playerTeam());
  // With the player on team 0, "Arden0" passes and gets the base portrait, while "Arden1" is only
  // listed.
  if (unit && unit->IDObject == own) {
    HeroManager::InitAddHero(id, infor);
    // The portrait names the unit by the hero alone; here it keeps its team
    // (the refund hook below reads it so).
    unit->IDObject = own;
    return;
  }
  // The other team's hero: listed, with no portrait and not found by GetHero.
  HeroIDs.push_back(id);
}

BotBrain* HeroManagerPVP::spawnBot(HeroID id, eng::Vec3 at, int team) {
  const std::string& name = ExtensionMethods::ToStringCached(id);
  std::shared_ptr<HeroCloudData> record = ResourcesData::GetHeroDatabase(id);
  if (!record || record->sourcesBot.empty()) {
    eng::log::error("HeroManagerPVP: hero {} has no bot figure; it stays out of the two-team battle", name);
    return nullptr;
  }
  // The first bot template is used whatever skin the hero wears.
  const std::string& source = record->sourcesBot.front();
  const eng::Template* t = eng::world().templates().find(source);
  if (!t) {
    eng::log::error("HeroManagerPVP: hero {}: no object template \"{}\"; it stays out of the two-team battle", name,
                    source);
    return nullptr;
  }
  Map* map = Map::Instance();
  eng::SceneObject* o = SceneObjectExtension::Spawn(t, at, map ? &map->transform() : nullptr);
  if (!o) return nullptr;
  BotBrain* brain = o->getComponentInChildren<BotBrain>(true);
  // The brain must also point at a unit, since the callers and the reload set-up below use Target
  // without further proof.
  if (!brain || !brain->Target) {
    eng::log::error("HeroManagerPVP: hero {}: template \"{}\" has {}; it stays out of the two-team battle", name, source,
                    brain ? "a team record that speaks for no unit" : "no team record");
    SceneObjectExtension::Despawn(o);
    return nullptr;
  }
  // Has to come before AddBots, which would otherwise file a pooled figure under its former team.
  brain->TeamPVP = team;
  brain->Init(team, teamHeroId(id, team));
  AddBots(*brain);
  // The player's heroes reload on their skill buttons; the others here.
  if (team != playerTeam()) {
    BaseObject& unit = *brain->Target;
    BotSkillReload* reload = unit.getComponent<BotSkillReload>();
    // A pooled figure may already carry this component; adding a second would give back two
    // charges for each reload.
    if (!reload) reload = &unit.gameObject().addComponent<BotSkillReload>();
    reload->skill = unit.getComponentInChildren<SkillActiveController>(true);
    reload->elapsed = 0;
  } else if (BotSkillReload* reload = brain->Target->getComponent<BotSkillReload>()) {
    // With no skill the component stays on the figure but idles. Left set, it would add charges
    // alongside the player's skill button.
    reload->skill.reset();  // a pooled figure back on the player's side
  }
  return brain;
}

std::optional<eng::Vec3> HeroManagerPVP::teamStart(int team) {
  // Team 0 starts at the map's own hero point; any other number uses the team 1 point, which is
  // fetched from the two-team map when first needed and then kept.
  if (team == 0) {
    Map* map = Map::Instance();
    if (eng::Transform* t = map ? map->heroStartPoint.get() : nullptr) return t->position();
  } else {
    if (!HeroStartTeam1)
      if (MapPVP* map = MapPVP::InstancePVP()) HeroStartTeam1 = map->HeroStartTeam1;
    if (eng::Transform* t = HeroStartTeam1.get()) return t->position();
  }
  eng::log::error("HeroManagerPVP: no hero start point for team {}; its heroes stay out", team);
  return std::nullopt;
}

// ---------------------------------------------------------------- the battle

HeroManagerPVP& HeroManagerPVP::Install(eng::World& world, GamePlay_UIControll* hud) {
  return Install(world, hud ? hud->ParentHeroMove.get() : nullptr, hud ? hud->ParentHeroSkill.get() : nullptr);
}

HeroManagerPVP& HeroManagerPVP::Install(eng::World& world, eng::Transform* heroRow, eng::Transform* skillRow) {
  auto& m = world.createObject("HeroManager").addComponent<HeroManagerPVP>();
  pvpInstance_ = &m;
  // The base wiring sets a refund hook that would take "Arden0" whole as a hero's name, so the
  // replacement below must come after this call.
  InstallOn(world, m, heroRow, skillRow);
  // Heroes here carry their team in their id; only the player's team has
  // skill buttons to give a charge back to.
  SkillActiveController::onChargeRefunded = [](const std::string& heroID) {
    HeroManagerPVP* manager = InstancePVP();
    const std::string team = std::to_string(playerTeam());
    // For player team 0, "Arden0" passes and is cut to "Arden", "Arden1" is ignored, and a bare
    // "0" fails the length test because no name would be left.
    if (!manager || heroID.size() <= team.size() || !heroID.ends_with(team)) return;
    const HeroID id = ExtensionMethods::ToEnum<HeroID>(heroID.substr(0, heroID.size() - team.size()));
    if (id != HeroID::none) manager->OnChargeRefunded(id);
  };
  PvPHooks::setupBotPvP = [](int team, const Dictionary<std::string, HeroBot>& heroes) {
    if (HeroManagerPVP* manager = InstancePVP()) manager->SetupBotPvP(team, heroes);
  };
  PvPHooks::teamHero = [](int team, HeroID id) -> BaseObject* {
    HeroManagerPVP* manager = InstancePVP();
    BotBrain* brain = manager ? manager->TeamHero(team, id) : nullptr;
    return brain ? brain->Target.get() : nullptr;
  };
  return m;
}

void HeroManagerPVP::onDestroy() {
  HeroManager::onDestroy();
  // Only the current manager clears the hooks; one already replaced would otherwise remove those
  // its successor has set. The refund hook stays, as it returns early when it finds no manager.
  if (pvpInstance_.get() != this) return;
  pvpInstance_.reset();
  PvPHooks::setupBotPvP = {};
  PvPHooks::teamHero = {};
}
