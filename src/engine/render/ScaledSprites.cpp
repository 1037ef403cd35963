/*
 * Keeps ready-scaled and mirrored copies of sheet rectangles for direct blits. get() notes a size
 * when first asked and has make() build the picture in a later frame; clear() frees everything
 * when a limit is reached.
 */
#include "engine/render/ScaledSprites.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Display.h"

namespace eng {

ScaledSprites::~ScaledSprites() { clear(); }

size_t ScaledSprites::KeyHash::operator()(const Key& k) const {
  uint64_t h = reinterpret_cast<uintptr_t>(k.sheet);
  // Going through uint32_t keeps a negative value from setting the upper half of the hash.
  for (int v : {k.x, k.y, k.sw, k.sh, k.w, k.h, k.flip}) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

// Pictures handed out by get() die here, and get() may itself call this, so callers must not keep
// them.
void ScaledSprites::clear() {
  for (auto& [key, e] : entries_)
    if (e.picture) SDL_FreeSurface(e.picture);
  entries_.clear();
  pixels_ = 0;
}

SDL_Surface* ScaledSprites::get(SDL_Surface* sheet, const SDL_Rect& src, int w, int h, int flip, uint64_t frame) {
  if (!sheet || w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return nullptr;
  // Other bits are masked off so that equal pictures share one key.
  const Key key{sheet, src.x, src.y, src.w, src.h, w, h, flip & (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxEntries) clear();
    entries_.emplace(key, Entry{nullptr, frame});
    return nullptr;
  }
  Entry& e = it->second;
  // First asked in frame 7: every call in frame 7 gives nullptr, and one in frame 8 makes the
  // picture.
  if (e.picture || e.firstAsked == frame) return e.picture;
  const size_t px = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (pixels_ + px > kPixelBudget) {
    clear();
    // clear() has destroyed `e`, so the key starts over and waits for another frame.
    entries_.emplace(key, Entry{nullptr, frame});
    return nullptr;
  }
  e.picture = make(sheet, src, w, h, key.flip);
  if (e.picture) pixels_ += px;
  return e.picture;
}

SDL_Surface* ScaledSprites::make(SDL_Surface* sheet, const SDL_Rect& src, int w, int h, int flip) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, Display::kTextureFormat);
  if (!out) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(sheet, &mode);
  // Copies alpha as it is instead of blending into the empty surface. The sheet is shared, so its
  // mode is put back.
  SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
  SDL_Rect from = src;
  int ok = (w == src.w && h == src.h) ? SDL_BlitSurface(sheet, &from, out, nullptr)
                                      : SDL_BlitScaled(sheet, &from, out, nullptr);
  SDL_SetSurfaceBlendMode(sheet, mode);
  if (ok != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  auto* px = static_cast<Uint8*>(out->pixels);
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(px + static_cast<ptrdiff_t>(y) * out->pitch);
      std::reverse(row, row + w);
    }
  // With h = 5, rows 0/4 and 1/3 swap and row 2 stays.
  if (flip & SDL_FLIP_VERTICAL)
    for (int y = 0; y < h / 2; ++y)
      std::swap_ranges(px + static_cast<ptrdiff_t>(y) * out->pitch, px + static_cast<ptrdiff_t>(y) * out->pitch + w * 4,
                       px + static_cast<ptrdiff_t>(h - 1 - y) * out->pitch);
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
  // Comes after the flips, since the pixels of an RLE surface must not be edited directly.
  SDL_SetSurfaceRLE(out, 1);
  return out;
}

}  // namespace eng
