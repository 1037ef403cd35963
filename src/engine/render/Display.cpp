/*
 * Opens a window with an SDL renderer, or an offscreen surface with a software renderer when
 * headless or when no window can be had. Both routes end in the same renderer_, so clearing,
 * presenting and screenshots need not know which one is in use. A frame is clear(), drawing, then
 * present(). width_ and height_ hold the renderer's output size in pixels and are refreshed while
 * events are pumped.
 */
#include "engine/render/Display.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {

Display::~Display() { close(); }

bool Display::open(bool headless, int width, int height, const std::string& title) {
  close();
  headless_ = headless;
  width_ = width;
  height_ = height;
  // Must precede the init call, since SDL reads the variable when it picks a video driver.
  if (headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error("Video could not start: {}", SDL_GetError());
    if (headless) return false;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    headless_ = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  }
  // If a later step fails, SDL stays initialised until close() sees this flag.
  sdlInit_ = true;
  // A touch is reported once: as a touch, not also as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!headless_) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      log::error("The game window could not open ({}); drawing offscreen", SDL_GetError());
      if (window_) SDL_DestroyWindow(window_);
      window_ = nullptr;
      headless_ = true;
    } else {
      // With high DPI the output can be larger than the window: 800x600 at scale 2 gives
      // 1600x1200.
      SDL_GetRendererOutputSize(renderer_, &width_, &height_);
      return true;
    }
  }
  // In the format the sprite textures are made in, so that blits take SDL's
  // fast same-format paths rather than its generic converting one.
  target_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kTextureFormat);
  if (!target_) {
    log::error("Offscreen target could not be made: {}", SDL_GetError());
    return false;
  }
  // The renderer draws into target_ without owning it, so the surface must outlive it.
  renderer_ = SDL_CreateSoftwareRenderer(target_);
  if (!renderer_) {
    log::error("Software renderer could not be made: {}", SDL_GetError());
    SDL_FreeSurface(target_);
    target_ = nullptr;
    return false;
  }
  return true;
}

// The renderer goes before the surface or window it draws to. Cleared pointers and flag make a
// repeated call harmless, which open() and the destructor rely on.
void Display::close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  target_ = nullptr;
  window_ = nullptr;
  if (sdlInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  sdlInit_ = false;
}

bool Display::pumpEvents(const std::function<void(const SDL_Event&)>& onEvent) {
  if (!sdlInit_) return true;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Keeps draining after a quit, so onEvent still receives the remaining events, and the quit
    // itself.
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_)
      SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    if (onEvent) onEvent(e);
  }
  return open;
}

void Display::clear(Color c) {
  if (!renderer_) return;
  // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5, truncated to 255.
  auto to8 = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_, to8(c.r), to8(c.g), to8(c.b), to8(c.a));
  SDL_RenderClear(renderer_);
}

void Display::present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

bool Display::saveScreenshot(const std::filesystem::path& file) {
  if (!renderer_) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  // The file is written only if the pixels could be read back.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) log::error("Screenshot \"{}\" could not be written: {}", file.string(), SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace eng
