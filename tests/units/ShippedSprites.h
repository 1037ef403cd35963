#pragma once
// The shipped sprite sheets and their index, loaded as the game loads them
// (a software renderer on the dummy video driver), to ask whether a name
// the content uses resolves to a sprite.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace unit_test {

class ShippedSprites {
 public:
  ShippedSprites() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    library_ = std::make_unique<eng::SpriteLibrary>(renderer_, std::filesystem::path(VARDEL_ASSET_DIR) / "sprites");
  }
  ~ShippedSprites() {
    library_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  ShippedSprites(const ShippedSprites&) = delete;
  ShippedSprites& operator=(const ShippedSprites&) = delete;

  bool has(std::string_view name) { return !name.empty() && library_->has(name); }

 private:
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<eng::SpriteLibrary> library_;
};

}  // namespace unit_test
