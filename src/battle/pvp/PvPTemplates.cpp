#include "battle/pvp/PvPTemplates.h"

#include <string>

#include "battle/CollectionManager.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle/pvp/TeamPvP.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/heroes/HeroTemplates.h"
#include "units/towers/TowerTemplates.h"

namespace {

// `name`: the template `base` builds, with a BotBrain on its unit speaking
// for that unit. Logged and skipped when the base is missing.
void addWithBotBrain(eng::Templates& templates, const std::string& name, const std::string& baseName,
                     const char* what) {
  if (name.empty() || templates.find(name)) return;
  const eng::Template* base = templates.find(baseName);
  if (!base) {
    eng::log::error("Two-team {} \"{}\": no template \"{}\" to build it from", what, name, baseName);
    return;
  }
  eng::Template made(name, [build = base->build, name](eng::SceneObject& o) {
    build(o);
    ::BaseObject* unit = o.getComponent<::BaseObject>();
    if (!unit) {
      eng::log::error("Two-team unit \"{}\": its template makes no unit; it gets no team", name);
      return;
    }
    o.addComponent<BotBrain>().Target = unit;
  }, base->active);
  made.eulerAngles = base->eulerAngles;
  made.scale = base->scale;
  templates.add(std::move(made));
}

// The unit's own team record: the one its template carries, else a new one.
TeamPvP& recordOf(::BaseObject& unit) {
  if (TeamPvP* own = unit.gameObject().getComponent<TeamPvP>()) return *own;
  return unit.gameObject().addComponent<TeamPvP>();
}

TeamPvP* join(PlayerPvP& registry, ::BaseObject& made, int team, const std::string& id) {
  TeamPvP& record = recordOf(made);
  // A plain record: the unit keeps its own IDObject (a BotBrain would take
  // the maker's id as its unit's).
  record.TeamPvP::Init(team, id);
  registry.AddTeamPvp(&made, &record);
  return &record;
}

}  // namespace

void RegisterPvPUnitTemplates(eng::Templates& templates) {
  // The ordinary towers and heroes first (kept when registered already).
  RegisterTowerTemplates(templates);
  RegisterHeroTemplates(templates);
  for (const auto& [key, tree] : CollectionManager::Instance().BuildTowerConfig) {
    if (!tree) continue;
    for (const auto* levels : {&tree->NormalDatas, &tree->TypeADatas, &tree->TypeBDatas})
      for (const auto& [level, data] : *levels) addWithBotBrain(templates, data.towerPVP, data.tower, "tower");
  }
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    if (!hero || hero->sourcesBot.empty()) continue;
    const std::string base =
        hero->sources.empty() ? "Hero_" + ExtensionMethods::ToStringCached(hero->heroID) : hero->sources.front();
    addWithBotBrain(templates, hero->sourcesBot.front(), base, "hero");
  }
}

TeamPvP* ShareTeamPvp(const ::BaseObject* maker, ::BaseObject* made) {
  PlayerPvP* registry = PlayerPvP::Instance();
  if (!registry || !maker || !made) return nullptr;
  const TeamPvP* team = registry->GetTeamPvp(maker);
  if (!team) return nullptr;
  return join(*registry, *made, team->TeamPVP, team->ObjectID);
}

TeamPvP* JoinPlayerTeamPvp(::BaseObject* made) {
  PlayerPvP* registry = PlayerPvP::Instance();
  if (!registry || !made) return nullptr;
  return join(*registry, *made, registry->PlayerTeam, made->IDObject);
}
