/*
 * Draws one sprite for a transform, mapping its world size, pivot, flips and rotation to a pixel
 * rectangle. The sprite is kept by name with a cached pointer, and sprite() is the gate through
 * which draw, worldBounds and addDrawKey get it. drawSpriteAt then either blits a ready-scaled
 * picture or hands over to drawSprite. spriteBounds gives a box that holds at any angle.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace eng {

void SpriteRenderer::setSprite(std::string_view name) {
  name_ = std::string(name);
  sprite_ = nullptr;
  from_ = 0;
}

// With no library open from_ stays 0, and sprite() looks the name up again once there is one.
void SpriteRenderer::setSprite(const Sprite* s) {
  name_ = s ? s->name : std::string();
  sprite_ = s;
  SpriteLibrary* lib = sprites();
  from_ = s && lib ? lib->serial() : 0;
}

const Sprite* SpriteRenderer::sprite() const {
  if (name_.empty()) return nullptr;
  SpriteLibrary* lib = sprites();
  if (!lib) return nullptr;
  // The serial shows whether the cached pointer belongs to the library now open; a pointer from an
  // earlier one may dangle, so the name is resolved afresh.
  if (!sprite_ || from_ != lib->serial()) {
    sprite_ = &lib->get(name_);
    from_ = lib->serial();
  }
  return sprite_;
}

void SpriteRenderer::draw(RenderContext& ctx) {
  if (const Sprite* s = sprite()) drawSpriteAt(ctx, *s, transform(), color, flipX, flipY, withMaterial(effect, propertyBlock()));
}

// The key has to cover whatever draw() reads; a new input to drawing must be added here too.
bool SpriteRenderer::addDrawKey(DrawKey& key) const {
  const Sprite* s = sprite();
  key.add(s);
  if (!s) return true;
  const Transform& t = transform();
  key.add(t.position()), key.add(t.lossyScale()), key.add(t.eulerAngles().z);
  key.add(color), key.add(flipX), key.add(flipY);
  const SpriteEffect fx = withMaterial(effect, propertyBlock());
  key.add(fx.grey), key.add(fx.brightness), key.add(fx.negative), key.add(fx.overlayColor), key.add(fx.overlayBlend);
  key.add(fx.overlayGlow), key.add(fx.hitColor), key.add(fx.hitBlend);
  return true;
}

bool SpriteRenderer::worldBounds(Rect& out) const {
  const Sprite* s = sprite();
  if (!s) return false;
  out = spriteBounds(*s, transform());
  return true;
}

void drawSpriteAt(RenderContext& ctx, const Sprite& s, const Transform& t, Color color, bool flipX, bool flipY,
                  SpriteEffect fx) {
  Vec3 pos = t.position();
  Vec3 scale = t.lossyScale();
  float rot = t.eulerAngles().z;
  // A negative scale and a set flip cancel out: flipX with scale.x = -1 draws unmirrored.
  bool fh = flipX != (scale.x < 0);
  bool fv = flipY != (scale.y < 0);
  Vec2 size = s.worldSize();
  float w = size.x * std::fabs(scale.x) * ctx.pixelsPerUnit;
  float h = size.y * std::fabs(scale.y) * ctx.pixelsPerUnit;
  if (w <= 0 || h <= 0) return;
  float px = fh ? 1.0f - s.pivot.x : s.pivot.x;
  float py = fv ? 1.0f - s.pivot.y : s.pivot.y;
  SDL_FPoint at = ctx.toPixels(pos);
  // The pivot counts from the bottom but pixels run downwards, hence 1 - py: with h = 64 and py =
  // 0.1 the top edge lies 57.6 pixels above the pivot.
  SDL_FRect dst{at.x - px * w, at.y - (1.0f - py) * h, w, h};
  SDL_FPoint center{px * w, (1.0f - py) * h};
  int flip = (fh ? SDL_FLIP_HORIZONTAL : 0) | (fv ? SDL_FLIP_VERTICAL : 0);
  // Plain upright sprites into the software target: an unscaled blit of the
  // picture at this size (the same pixels SDL's scaled copy gives, at a
  // fraction of its cost and without its allocations).
  if (ctx.surface && ctx.scaled && ctx.sprites && rot == 0 && fx == SpriteEffect{} && toByte(color.r) == 255 &&
      toByte(color.g) == 255 && toByte(color.b) == 255 && toByte(color.a) == 255) {
    SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (d.w > 0 && d.h > 0)
      if (SDL_Surface* pic = ctx.scaled->get(ctx.sprites->sheetSurface(s), s.rect, d.w, d.h, flip, ctx.frame)) {
        SDL_BlitSurface(pic, nullptr, ctx.surface, &d);
        ++ctx.drawn;
        return;
      }
  }
  // SDL turns clockwise for positive angles, so the angle is negated.
  drawSprite(ctx.sdl, ctx.sprites, s, dst, color, static_cast<SDL_RendererFlip>(flip), -rot, &center, fx);
  ++ctx.drawn;
}

Rect spriteBounds(const Sprite& s, const Transform& t) {
  Vec3 pos = t.position();
  Vec3 scale = t.lossyScale();
  Vec2 size = s.worldSize();
  float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
  // Any rotation about the pivot stays within this radius.
  float r = std::sqrt(w * w + h * h);
  return {pos.x - r, pos.y - r, 2 * r, 2 * r};
}

}  // namespace eng
