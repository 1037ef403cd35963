#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace eng {

// A sprite: a rectangle of a texture, with its pivot (0..1 from the bottom
// left) and pixels per world unit (100 unless set).
struct Sprite {
  std::string name;
  SDL_Texture* texture = nullptr;  // owned by the library
  SDL_Rect rect{0, 0, 0, 0};       // pixels in the texture (top-left origin)
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  int width() const { return rect.w; }
  int height() const { return rect.h; }
  Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

// Sprites by name, loaded from the assets folder's sprite sheets and images.
// A name that is not found logs once and resolves to a visible placeholder,
// never to nothing.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(SDL_Renderer* renderer);
  ~SpriteLibrary();
  const Sprite* find(std::string_view name);      // nullptr when unknown
  const Sprite& get(std::string_view name);       // the placeholder when unknown
  bool has(std::string_view name);
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  SDL_Renderer* renderer_;
};

// The sprites of the current world's display (nullptr before one is open).
SpriteLibrary* sprites();

}  // namespace eng
