/*
 * Draws a sprite as a stack of plain SDL copies, so tint, grey, material effects and brightness
 * need no shaders. withMaterial merges a renderer's property block into a SpriteEffect, and
 * drawSprite turns that effect into layers. The base layers go through copy with normal blending,
 * while the negative, overlay, hit and brightness layers go through add. Every layer shares one
 * rectangle, flip and angle, so they land on the same pixels.
 */
#include "engine/render/Draw.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
void copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, Color c, SDL_RendererFlip flip,
          double angle, const SDL_FPoint* center) {
  // The modulation stays on the texture after the call, so it is set afresh for every copy. toByte
  // clamps, so a channel above 1 counts as 1.
  SDL_SetTextureColorMod(t, toByte(c.r), toByte(c.g), toByte(c.b));
  SDL_SetTextureAlphaMod(t, toByte(c.a));
  if (angle != 0) {
    SDL_RenderCopyExF(r, t, &src, &dst, angle, center, flip);
    return;
  }
  // Cutting to whole pixels suits upright rectangles only; a rotated one keeps its fractions and
  // has already returned above.
  const SDL_FRect d = softwarePixels(dst);
  if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, t, &src, &d);
  else SDL_RenderCopyExF(r, t, &src, &d, 0, nullptr, flip);
}

// A layer added on top of what is drawn (the target keeps its alpha).
void add(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, Color c, SDL_RendererFlip flip,
         double angle, const SDL_FPoint* center) {
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
  copy(r, t, src, dst, c, flip, angle, center);
  // Textures are shared between draws, and copy relies on the blend mode it finds, so normal
  // blending is put back.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

// Blends up to this count as off. It also absorbs rounding in the pass count, so a strength of
// 1.0005 still takes one pass.
constexpr float kOff = 0.001f;
constexpr int kMostGlowPasses = 8;
}  // namespace

SpriteEffect withMaterial(SpriteEffect fx, const MaterialPropertyBlock& block) {
  if (block.isEmpty()) return fx;
  // propertyToID searches by string, so each id is looked up once and kept.
  static const int hitColor = propertyToID(material::kHitEffectColor);
  static const int hitBlend = propertyToID(material::kHitEffectBlend);
  static const int overlayColor = propertyToID(material::kOverlayColor);
  static const int overlayBlend = propertyToID(material::kOverlayBlend);
  static const int overlayGlow = propertyToID(material::kOverlayGlow);
  static const int negative = propertyToID(material::kNegativeAmount);
  fx.hitColor = block.getColor(hitColor, fx.hitColor);
  fx.hitBlend = block.getFloat(hitBlend, fx.hitBlend);
  fx.overlayColor = block.getColor(overlayColor, fx.overlayColor);
  fx.overlayBlend = block.getFloat(overlayBlend, fx.overlayBlend);
  fx.overlayGlow = block.getFloat(overlayGlow, fx.overlayGlow);
  fx.negative = block.getFloat(negative, fx.negative);
  return fx;
}

void drawSprite(SDL_Renderer* r, SpriteLibrary* lib, const Sprite& s, const SDL_FRect& dst, Color tint,
                SDL_RendererFlip flip, double angle, const SDL_FPoint* center, SpriteEffect fx) {
  if (!r || !s.texture || tint.a <= 0) return;
  Color base = tint;
  if (fx.brightness < 0) {
    float k = 1.0f + (fx.brightness < -1 ? -1 : fx.brightness);
    base = {tint.r * k, tint.g * k, tint.b * k, tint.a};
  }
  // Each material effect lerps what lies under it: the layers drawn before it
  // keep (1 - its blend) of their colour, its own layer is added on top.
  const float negative = lib ? clamp01(fx.negative) : 0.0f;
  const float overlay = clamp01(fx.overlayBlend);
  const float hit = lib ? clamp01(fx.hitBlend) : 0.0f;
  // Without a library the twins cannot be drawn, so negative and hit are 0 and the base is not
  // dimmed for them. With negative 0.25, overlay 0.5 and hit 0.2, the base keeps 0.3 and the
  // layers add 0.1, 0.4 and 0.2, which makes 1 in all.
  const float keepAfterNegative = (1 - overlay) * (1 - hit);
  const float keep = (1 - negative) * keepAfterNegative;
  const Color kept{base.r * keep, base.g * keep, base.b * keep, base.a};

  float grey = clamp01(fx.grey);
  if (grey < 0.999f) copy(r, s.texture, s.rect, dst, kept, flip, angle, center);
  if (grey > kOff && lib) {
    SDL_Texture* g = lib->greyTexture(s);
    Color gc = kept;
    // Over the full-strength colour copy, the grey twin at this alpha gives a lerp: grey 0.25
    // leaves 0.75 of the colour where the sprite is opaque.
    if (grey < 0.999f) gc.a *= grey;
    copy(r, g, s.rect, dst, gc, flip, angle, center);
  }
  if (negative > kOff) {
    const float k = negative * keepAfterNegative;
    add(r, lib->twinTexture(s, SpriteTwin::Negative), s.rect, dst, {base.r * k, base.g * k, base.b * k, base.a}, flip,
        angle, center);
  }
  if (overlay > kOff) {
    // The glow lifts the tinted sprite past its own colour: drawn in passes
    // that each stay within a colour modulation of 1.
    const float k = overlay * (1 + std::max(fx.overlayGlow, 0.0f)) * (1 - hit);
    const Color c{base.r * fx.overlayColor.r * k, base.g * fx.overlayColor.g * k, base.b * fx.overlayColor.b * k,
                  base.a};
    const float most = std::max({c.r, c.g, c.b});
    // A white tint and overlay with blend 1, glow 1.5 and no hit gives 2.5, drawn as three passes
    // of about 0.83. Past eight passes the modulation clamps, which limits the glow.
    const int passes = std::clamp(static_cast<int>(std::ceil(most - kOff)), 1, kMostGlowPasses);
    const Color pass{c.r / passes, c.g / passes, c.b / passes, base.a};
    for (int i = 0; i < passes; ++i) add(r, s.texture, s.rect, dst, pass, flip, angle, center);
  }
  // The flash takes its own colour and ignores the tint's, but fades with the tint's alpha. lib is
  // set here, since hit is 0 without one.
  if (hit > kOff) {
    add(r, lib->twinTexture(s, SpriteTwin::Silhouette), s.rect, dst,
        {fx.hitColor.r * hit, fx.hitColor.g * hit, fx.hitColor.b * hit, base.a}, flip, angle, center);
  }
  if (fx.brightness > 0) {
    SDL_Texture* t = grey > 0.5f && lib ? lib->greyTexture(s) : s.texture;
    float b = fx.brightness > 1 ? 1 : fx.brightness;
    add(r, t, s.rect, dst, {tint.r * b, tint.g * b, tint.b * b, tint.a}, flip, angle, center);
  }
}

}  // namespace eng
