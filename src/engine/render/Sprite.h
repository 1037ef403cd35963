#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

// Recoloured copies of a sprite sheet, for effects drawn without shaders:
// grey (luminance), negative (1 - colour) and silhouette (white, same alpha).
enum class SpriteTwin { Grey, Negative, Silhouette };
inline constexpr size_t kSpriteTwinCount = 3;

// Sprites by name, loaded from the assets folder's sprite sheets and images.
// A name that is not found logs once and resolves to a visible placeholder,
// never to nothing.
//
// "<assets>/sprites/index.json" lists the sheets:
//   {"sheets": [{"image": "units.png", "pixelsPerUnit": 100,
//                "sprites": {"knight_idle_0": {"x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.1]}}}],
//    "aliases": {"OtherName": "knight_idle_0"}}
// A name found in no sheet is looked up as a whole image "<assets>/sprites/<name>.png".
class SpriteLibrary {
 public:
  // Sprites of the current world's asset folder (or the default one).
  explicit SpriteLibrary(SDL_Renderer* renderer);
  // Sprites of the given "sprites" folder.
  SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path folder);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  const Sprite* find(std::string_view name);      // nullptr when unknown
  const Sprite& get(std::string_view name);       // the placeholder when unknown
  bool has(std::string_view name);
  SDL_Renderer* renderer() const { return renderer_; }

  // The magenta-and-black checker drawn for names that do not resolve.
  const Sprite& placeholder() const;
  bool isPlaceholder(const Sprite& s) const { return &s == &placeholder(); }
  // A grey twin of the sprite's texture (same rectangles), made on first use;
  // the sprite's own texture when no twin can be made.
  SDL_Texture* greyTexture(const Sprite& s);
  // A twin of that kind (same rectangles), made on first use; the sprite's
  // own texture when no twin can be made.
  SDL_Texture* twinTexture(const Sprite& s, SpriteTwin kind);
  // The pixels the sprite's texture was made from (RGBA), kept by the
  // library; nullptr for a texture it did not make.
  SDL_Surface* sheetSurface(const Sprite& s);
  // A sprite made in code from an RGBA surface (the library takes a copy).
  const Sprite& addSprite(std::string name, SDL_Surface* surface, Vec2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);
  size_t spriteCount() const;
  // Unique for the run, never reused: caches of sprite pointers compare it.
  uint64_t serial() const { return serial_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  SDL_Renderer* renderer_;
  uint64_t serial_;
};

// The sprites of the current world's display (nullptr before one is open).
SpriteLibrary* sprites();

}  // namespace eng
