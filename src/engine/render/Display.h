#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

// The game's window and renderer. Headless, it draws into an offscreen
// surface with SDL's software renderer, so every frame can still be drawn and
// saved as PNG.
class Display {
 public:
  static constexpr int kReferenceWidth = 1920;
  static constexpr int kReferenceHeight = 1080;
  // The pixel format of the offscreen target and of the textures drawn into it.
  static constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

  Display() = default;
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Opens a resizable landscape window, or an offscreen target when headless.
  // A window that cannot be opened falls back to offscreen (logged).
  bool open(bool headless, int width = 1280, int height = 720, const std::string& title = "Vardel");
  void close();
  bool isOpen() const { return renderer_ != nullptr; }
  bool headless() const { return headless_; }

  // Window events; returns false when the window was closed.
  bool pumpEvents(const std::function<void(const SDL_Event&)>& onEvent = {});
  void clear(Color c);
  void present();
  bool saveScreenshot(const std::filesystem::path& file);

  SDL_Renderer* renderer() const { return renderer_; }
  // The offscreen target's pixels while it is what the renderer draws to
  // (not a target texture); nullptr for a window.
  SDL_Surface* softwareTarget() const {
    return target_ && renderer_ && !SDL_GetRenderTarget(renderer_) ? target_ : nullptr;
  }
  SDL_Window* window() const { return window_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless
  bool headless_ = true;
  bool sdlInit_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace eng
