/*
 * Builds the two-team battle's content in one pass: templates first, since the map is instantiated
 * from them, then the registry, the shared base with its spawner, the map and the call button.
 */
#include "battle/pvp/PvPScene.h"

#include "battle/BattleScene.h"
#include "battle/pvp/GamePlay_SpawnEnemiesPVP.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle/pvp/PvPTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace PvPScene {

void RegisterTemplates(eng::World& world) {
  BattleScene::RegisterTemplates(world.templates());
  RegisterMapPVPTemplate(world.templates());
  RegisterPvPUnitTemplates(world.templates());
}

void Build(eng::World& world) {
  RegisterTemplates(world);
  // The registry first: the map splits its halves by the player's team
  // when it wakes.
  world.createObject("PlayerPvP").addComponent<PlayerPvP>().PlayerTeam = 0;
  // The callback only chooses the spawner's type. The reference returned here then supplies the
  // pivot the map hangs under and the spawner the call button is added for.
  GamePlay_SpawnEnemies& spawner = BattleScene::BuildBase(world, [](eng::SceneObject& o) -> GamePlay_SpawnEnemies& {
    return o.addComponent<GamePlay_SpawnEnemiesPVP>();
  });
  if (const eng::Template* map = world.templates().find(MapPVP::kTemplateName))
    world.instantiate(*map, spawner.PivotMap.get());
  else
    eng::log::error("PvPScene: no two-team map template; the battle has no map");
  BattleScene::AddCallButton(world, spawner);
}

}  // namespace PvPScene
