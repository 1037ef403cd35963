#include "engine/render/Draw.h"

namespace eng {

namespace {
void copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, Color c, SDL_RendererFlip flip,
          double angle, const SDL_FPoint* center) {
  SDL_SetTextureColorMod(t, toByte(c.r), toByte(c.g), toByte(c.b));
  SDL_SetTextureAlphaMod(t, toByte(c.a));
  if (angle == 0 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, t, &src, &dst);
  else SDL_RenderCopyExF(r, t, &src, &dst, angle, center, flip);
}
}  // namespace

void drawSprite(SDL_Renderer* r, SpriteLibrary* lib, const Sprite& s, const SDL_FRect& dst, Color tint,
                SDL_RendererFlip flip, double angle, const SDL_FPoint* center, SpriteEffect fx) {
  if (!r || !s.texture || tint.a <= 0) return;
  Color base = tint;
  if (fx.brightness < 0) {
    float k = 1.0f + (fx.brightness < -1 ? -1 : fx.brightness);
    base = {tint.r * k, tint.g * k, tint.b * k, tint.a};
  }
  float grey = clamp01(fx.grey);
  if (grey < 0.999f) copy(r, s.texture, s.rect, dst, base, flip, angle, center);
  if (grey > 0.001f && lib) {
    SDL_Texture* g = lib->greyTexture(s);
    Color gc = base;
    if (grey < 0.999f) gc.a *= grey;
    copy(r, g, s.rect, dst, gc, flip, angle, center);
  }
  if (fx.brightness > 0) {
    SDL_Texture* t = grey > 0.5f && lib ? lib->greyTexture(s) : s.texture;
    float b = fx.brightness > 1 ? 1 : fx.brightness;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    copy(r, t, s.rect, dst, {tint.r * b, tint.g * b, tint.b * b, tint.a}, flip, angle, center);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
}

}  // namespace eng
