// The window and the offscreen target draw the same frame: SDL's software
// renderer cuts an upright rectangle to whole pixels, the window's renderer
// (OpenGL) covers the pixels whose centres lie inside it. Handed the cut
// rectangle, a centre-rule renderer must cover exactly the pixels the
// software renderer covers for the rectangle as the game computed it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Draw.h"

namespace {

constexpr int kW = 24, kH = 16;

// What a renderer that samples pixel centres covers.
std::vector<bool> centreCoverage(const SDL_FRect& r) {
  std::vector<bool> on(kW * kH, false);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      on[static_cast<size_t>(y * kW + x)] = cx >= r.x && cx < r.x + r.w && cy >= r.y && cy < r.y + r.h;
    }
  return on;
}

// What SDL's software renderer covers when a texture is copied to `r`.
std::vector<bool> softwareCoverage(const SDL_FRect& r) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  SDL_Texture* tex = SDL_CreateTextureFromSurface(sw, white);
  SDL_SetRenderDrawColor(sw, 0, 0, 0, 255);
  SDL_RenderClear(sw);
  SDL_RenderCopyF(sw, tex, nullptr, &r);
  SDL_RenderPresent(sw);
  std::vector<bool> on(kW * kH, false);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      on[static_cast<size_t>(y * kW + x)] = static_cast<const Uint8*>(target->pixels)[y * target->pitch + x * 4] > 128;
  SDL_DestroyTexture(tex);
  SDL_FreeSurface(white);
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(target);
  return on;
}

TEST(SoftwarePixels, TheCutRectangleCoversForAWindowWhatTheRectangleCoversOffscreen) {
  const SDL_FRect cases[] = {
      {2.3f, 1.7f, 5.6f, 3.5f},     // fractions below a half
      {2.6f, 1.5f, 5.5f, 3.49f},    // at and past a half: the centre rule alone moves a pixel
      {3.0f, 2.0f, 6.0f, 4.0f},     // whole already
      {-3.7f, -1.2f, 8.9f, 6.6f},   // off the top-left edge: cut towards zero, not down
      {20.8f, 13.9f, 6.3f, 5.2f},   // off the bottom-right edge
      {5.99f, 4.01f, 0.98f, 7.0f},  // thinner than a pixel
  };
  for (const SDL_FRect& r : cases) {
    const SDL_FRect cut = eng::softwarePixels(r);
    EXPECT_EQ(centreCoverage(cut), softwareCoverage(r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
  // Without the cut, a centre-rule renderer misses the software picture.
  const SDL_FRect half{2.6f, 1.5f, 5.5f, 3.49f};
  EXPECT_NE(centreCoverage(half), softwareCoverage(half));
}

}  // namespace
