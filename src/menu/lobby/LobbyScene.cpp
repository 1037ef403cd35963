#include "menu/lobby/LobbyScene.h"

#include "engine/core/World.h"
#include "menu/lobby/OnlineManager.h"

namespace LobbyScene {
void Build(eng::World& world) { world.createObject("OnlineManager").addComponent<OnlineManager>(); }
}  // namespace LobbyScene
