#pragma once
#include "app/Args.h"

namespace eng {
class World;
}

namespace app {

#ifdef VARDEL_DEV
// Build index of the renderer's hand-test scene (development builds only).
inline constexpr int kRenderTestScene = 9;
#endif

// Registers the game's scenes by build index (0 loading, 1 menu, 2 battle,
// 4 the two-team content).
void registerScenes(eng::World& world);
// Registers the engine start hooks of the game's persistent services.
void registerStartHooks(eng::World& world);

// Runs the game until it quits (or for args.frames frames); the exit code.
int run(const Args& args);

}  // namespace app
