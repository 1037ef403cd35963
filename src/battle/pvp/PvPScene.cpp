#include "battle/pvp/PvPScene.h"

#include "battle/BattleScene.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PvPTemplates.h"
#include "engine/core/World.h"

namespace PvPScene {
void RegisterTemplates(eng::World& world) {
  BattleScene::RegisterTemplates(world.templates());
  RegisterMapPVPTemplate(world.templates());
  RegisterPvPUnitTemplates(world.templates());
}
void Build(eng::World& world) { RegisterTemplates(world); }
}  // namespace PvPScene
