/*
 * Keeps one picture in a render-target texture and tells the caller, frame by frame, whether to
 * draw it or not. The caller passes begin a key: one key on three frames running gives Direct,
 * Bake, then Copied. After Bake the caller must draw and then call finishBake, or the renderer
 * keeps drawing into the texture.
 */
#include "engine/render/LayerCache.h"

#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace eng {

LayerCache::~LayerCache() { release(); }

void LayerCache::forget() {
  texture_ = nullptr;
  sdl_ = nullptr;
  hasBaked_ = hasLast_ = false;
}

void LayerCache::release() {
  if (texture_) SDL_DestroyTexture(texture_);
  forget();
}

LayerCache::Use LayerCache::begin(SDL_Renderer* sdl, uint64_t key, int w, int h) {
  // Destroying a renderer frees its textures, so the old pointer is dropped, not destroyed again.
  if (sdl != sdl_) forget();  // a new renderer: the old one took its textures with it
  sdl_ = sdl;
  if (texture_ && (w != w_ || h != h_)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    hasBaked_ = false;
  }
  if (hasBaked_ && key == baked_ && texture_) {
    // No blending: the copy replaces the target's pixels, alpha included.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, texture_, nullptr, nullptr);
    return Use::Copied;
  }
  const bool stable = hasLast_ && key == last_;
  last_ = key;
  hasLast_ = true;
  if (!stable || w <= 0 || h <= 0) return Use::Direct;
  if (!texture_) {
    texture_ = SDL_CreateTexture(sdl, Display::kTextureFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture_) {
      log::warning("The static layer texture could not be made ({}); drawing it every frame", SDL_GetError());
      return Use::Direct;
    }
    w_ = w;
    h_ = h;
  }
  if (SDL_SetRenderTarget(sdl, texture_) != 0) return Use::Direct;
  baked_ = key;
  hasBaked_ = true;
  ++bakes_;
  return Use::Bake;
}

void LayerCache::finishBake() {
  if (!sdl_ || !texture_) return;
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl_, texture_, nullptr, nullptr);
}

}  // namespace eng
