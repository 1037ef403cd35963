#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace eng {

// Sprite pictures at the exact pixel size and mirroring they are drawn at,
// for drawing straight into a software target: a blit of one of these is an
// unscaled copy of a run-length-encoded surface, which skips the transparent
// pixels and copies the opaque runs whole, and allocates nothing.
//
// A picture is made from its sheet with nearest-pixel scaling (the pixels
// SDL's own scaled copy picks) on the second frame it is asked for at a size,
// so that a size seen once (a zoom going on, a scale being tweened) costs
// nothing to keep. The cache empties itself when it grows past its budget.
class ScaledSprites {
 public:
  ScaledSprites() = default;
  ~ScaledSprites();
  ScaledSprites(const ScaledSprites&) = delete;
  ScaledSprites& operator=(const ScaledSprites&) = delete;

  // The picture of rectangle `src` of `sheet` at w x h pixels, flipped by
  // `flip` (SDL_RendererFlip bits), asked for in frame `frame`; nullptr while
  // there is none.
  SDL_Surface* get(SDL_Surface* sheet, const SDL_Rect& src, int w, int h, int flip, uint64_t frame);
  void clear();
  size_t size() const { return entries_.size(); }

  static constexpr size_t kPixelBudget = 16u << 20;  // 64 MB of pictures
  static constexpr size_t kMaxEntries = 8192;

 private:
  struct Key {
    const SDL_Surface* sheet;
    int x, y, sw, sh, w, h, flip;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Surface* picture = nullptr;
    uint64_t firstAsked = 0;
  };
  static SDL_Surface* make(SDL_Surface* sheet, const SDL_Rect& src, int w, int h, int flip);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  size_t pixels_ = 0;
};

}  // namespace eng
