#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/core/Math.h"

namespace eng {

// A running 64-bit hash of what a picture is drawn from (FNV-1a).
class DrawKey {
 public:
  void addBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    addBytes(&v, sizeof(T));
  }
  void add(Vec2 v) { add(v.x), add(v.y); }
  void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
  void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

// The back of the first camera's picture (the clear and the static renderers
// that sort behind everything else) drawn once into a texture of the
// target's size, then copied whole on every frame it stays the same.
//
// A picture is baked only after it has come out the same on two frames in a
// row, so that while it changes every frame (a camera moving, a zoom) it is
// drawn directly, as it would be without the cache, at no extra cost.
class LayerCache {
 public:
  LayerCache() = default;
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  enum class Use {
    Copied,  // the baked picture was copied to the target
    Bake,    // draw the picture into the target now (it is the cache's texture), then call finishBake
    Direct,  // draw the picture directly (clear included)
  };
  // What to do with the picture of `key` this frame on `sdl` (target size w x h).
  Use begin(SDL_Renderer* sdl, uint64_t key, int w, int h);
  // After a Bake: the target is the screen again and the picture is copied.
  void finishBake();
  // Forgets the texture (its renderer is about to go: it frees it).
  void forget();
  // Drops the texture now.
  void release();

  int bakes() const { return bakes_; }

 private:
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int w_ = 0, h_ = 0;
  uint64_t baked_ = 0, last_ = 0;
  bool hasBaked_ = false, hasLast_ = false;
  int bakes_ = 0;
};

}  // namespace eng
