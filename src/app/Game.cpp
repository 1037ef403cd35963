#include "app/Game.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"

namespace app {

int run(const Args& args) {
  if (!args.errors.empty()) {
    for (auto& e : args.errors) std::fprintf(stderr, "vardel: %s\n", e.c_str());
    std::fprintf(stderr,
                 "usage: vardel [--headless] [--frames N] [--data-dir DIR] [--assets DIR] [--seed N] "
                 "[--screenshot FILE]\n");
    return 2;
  }
  eng::app::setHeadless(args.headless);
  if (!args.dataDir.empty()) eng::app::setDataDir(args.dataDir);

  eng::WorldConfig config;
  config.headless = args.headless;
  if (args.seed) config.seed = *args.seed;
  config.dataDir = eng::app::dataDir();
  if (!args.assetsDir.empty()) config.assetRoot = args.assetsDir;
  eng::World world(config);
  world.time().targetFrameRate = 60;

  eng::Display display;
  if (!display.open(args.headless)) eng::log::error("No display could be opened; running without drawing");
  world.addPhaseHook(eng::Phase::Render, [&] {
    display.clear(eng::Color(0.08f, 0.1f, 0.14f));
    display.present();
  });

  registerStartHooks(world);
  registerScenes(world);
  world.scenes().loadScene(0);

  const bool fixedClock = args.headless;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  for (int frame = 0; args.frames < 0 || frame < args.frames; ++frame) {
    if (!display.pumpEvents()) eng::app::quit();
    if (eng::app::quitRequested()) break;
    if (fixedClock) {
      world.step();
    } else {
      Uint64 now = SDL_GetPerformanceCounter();
      double dt = static_cast<double>(now - last) / freq;
      int fps = world.time().targetFrameRate > 0 ? world.time().targetFrameRate : 60;
      double budget = 1.0 / fps;
      if (dt < budget) {
        SDL_Delay(static_cast<Uint32>((budget - dt) * 1000.0));
        now = SDL_GetPerformanceCounter();
        dt = static_cast<double>(now - last) / freq;
      }
      last = now;
      world.step(dt);
    }
  }
  if (!args.screenshot.empty() && !display.saveScreenshot(args.screenshot)) return 1;
  world.suspend();
  return 0;
}

}  // namespace app
