#include "app/Game.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "services/ads/MobileAdsMediation.h"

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

  // The world renderer registers its Render hook here, before any game code,
  // so that the UI's hook (registered later) draws over the world.
  eng::Renderer& renderer = world.service<eng::Renderer>();
  if (!renderer.open(world, args.headless)) eng::log::error("No display could be opened; running without drawing");
  renderer.setKeepLastFrame(!args.screenshot.empty());
  eng::Display& display = renderer.display();
  eng::Input& input = world.service<eng::Input>();
  auto feedInput = [&](const SDL_Event& e) {
    input.handleEvent(e, display.height());
    // Going to the background and coming back: a phone's app switch, a
    // desktop window minimised and restored. The app-open ad listens.
    if (e.type == SDL_APP_WILLENTERBACKGROUND ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED))
      ads::OnApplicationPause(true);
    else if (e.type == SDL_APP_DIDENTERFOREGROUND ||
             (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED))
      ads::OnApplicationPause(false);
  };

  registerStartHooks(world);
  registerScenes(world);
  // One line per scene reached, for the player's log and the runner tests.
  world.scenes().sceneLoaded.add([](const eng::Scene& scene, eng::LoadSceneMode) {
    eng::log::info("Scene {} \"{}\" loaded", scene.buildIndex, scene.name);
  });
  world.scenes().loadScene(0);

  const bool fixedClock = args.headless;
  // Headless, only the frame that is saved is drawn (every frame when the run
  // has no set length, as any of them may be the last).
  const bool saveShot = !args.screenshot.empty();
  auto drawsFrame = [&](int frame) {
    return !args.headless || (saveShot && (args.frames < 0 || frame == args.frames - 1));
  };
  bool drewLast = false;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  for (int frame = 0; args.frames < 0 || frame < args.frames; ++frame) {
    input.beginFrame();
    int windowW = 0, windowH = 0;
    if (display.window()) SDL_GetWindowSize(display.window(), &windowW, &windowH);
    input.setScreenSize(display.width(), display.height(),
                        windowW > 0 ? static_cast<float>(display.width()) / static_cast<float>(windowW) : 1.0f);
    if (!display.pumpEvents(feedInput)) eng::app::quit();
    if (eng::app::quitRequested()) break;
    drewLast = drawsFrame(frame);
    renderer.setDrawing(drewLast);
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
  if (saveShot && !drewLast) {
    // The run ended before its last frame: draw the state it ended in.
    renderer.setDrawing(true);
    world.step(0.0);
  }
  if (saveShot && !renderer.saveScreenshot(args.screenshot)) return 1;
  world.suspend();
  return 0;
}

}  // namespace app
