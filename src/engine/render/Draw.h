#pragma once
#include <SDL2/SDL.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"

namespace eng {

// Image effects done without shaders. `grey` 0..1 blends towards the sprite's
// grey twin texture (1 shows it grey); `brightness` above 0 adds light (1
// doubles it, as far as white), below 0 darkens (-1 is black). The material
// effects (negative, overlay, hit flash) follow the rules of
// MaterialPropertyBlock.h; their blends at 0 leave the sprite as it is.
struct SpriteEffect {
  float grey = 0;
  float brightness = 0;
  float negative = 0;
  Color overlayColor = Color::white();
  float overlayBlend = 0;
  float overlayGlow = 0;
  Color hitColor = Color::white();
  float hitBlend = 0;
  bool operator==(const SpriteEffect&) const = default;
};

// `base` with the material effects the block sets.
SpriteEffect withMaterial(SpriteEffect base, const MaterialPropertyBlock& block);

// Draws a sprite into a pixel rectangle of the target (SDL's top-left
// origin), tinted, flipped and rotated clockwise by `angle` degrees about
// `center` (relative to `dst`; its middle when null).
void drawSprite(SDL_Renderer* r, SpriteLibrary* lib, const Sprite& s, const SDL_FRect& dst, Color tint,
                SDL_RendererFlip flip = SDL_FLIP_NONE, double angle = 0, const SDL_FPoint* center = nullptr,
                SpriteEffect fx = {});

// The whole pixels SDL's software renderer covers for an upright rectangle:
// it cuts the corner and the size to whole numbers (towards zero). The
// window's renderer (OpenGL) covers pixels by their centres instead, half a
// pixel apart; given these whole numbers it covers the same pixels, so the
// window and the offscreen target show the same frame.
inline SDL_FRect softwarePixels(const SDL_FRect& r) {
  return {std::trunc(r.x), std::trunc(r.y), std::trunc(r.w), std::trunc(r.h)};
}

inline Uint8 toByte(float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); }

}  // namespace eng
