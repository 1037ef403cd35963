// Sprite pictures at their drawn size, blitted straight into the software
// target: the frame must look as SDL's own scaled, mirrored copies make it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderTestScene.h"
#include "engine/render/ScaledSprites.h"

namespace {

using DirectSprites = rtest::RenderScene;

// 60 x 40: left half red, right half blue, a see-through frame two pixels
// wide and a half-transparent green band along the top.
SDL_Surface* markedSurface() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  SDL_Rect left{2, 2, 28, 36}, right{30, 2, 28, 36}, band{2, 2, 56, 6};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  SDL_FillRect(s, &band, SDL_MapRGBA(s->format, 0, 255, 0, 128));
  return s;
}

std::vector<Uint8> frame(eng::Renderer& r) {
  std::vector<Uint8> px(400 * 200 * 4);
  SDL_RenderReadPixels(r.sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), 400 * 4);
  return px;
}

TEST_F(DirectSprites, ScaledMirroredAndClippedSpritesLookAsSdlDrawsThem) {
  SDL_Surface* s = markedSurface();
  r->sprites()->addSprite("marked", s);
  SDL_FreeSurface(s);
  cam->orthographicSize = 1.37f;  // a scale that is no whole fraction
  cam->backgroundColor = eng::Color(0.2f, 0.3f, 0.4f, 1);
  struct Placed {
    eng::Vec3 pos;
    float scale;
    bool flipX, flipY;
  };
  const Placed cases[] = {
      {{-1.8f, 0.3f, 0}, 1.0f, false, false},  {{-0.9f, 0.2f, 0}, 1.7f, true, false},
      {{0.1f, -0.4f, 0}, 0.55f, false, true},  {{1.0f, 0.5f, 0}, 2.3f, true, true},
      {{-2.6f, -1.2f, 0}, 1.3f, false, false},  // past the left and bottom edges
      {{2.5f, 1.3f, 0}, 1.9f, true, false},     // past the right and top edges
  };
  for (const Placed& c : cases) {
    auto& o = world.createObject("marked");
    o.transform().setPosition(c.pos);
    o.transform().setLocalScale({c.scale, c.scale, 1});
    auto& sr = o.addComponent<eng::SpriteRenderer>();
    sr.setSprite("marked");
    sr.flipX = c.flipX;
    sr.flipY = c.flipY;
  }
  world.step();  // sizes seen for the first time: SDL's own copies
  const std::vector<Uint8> bySdl = frame(*r);
  world.step();
  world.step();  // the pictures at their size, blitted directly
  const std::vector<Uint8> direct = frame(*r);
  int differ = 0, worst = 0;
  for (size_t i = 0; i < bySdl.size(); i += 4) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(bySdl[i + k] - direct[i + k]));
    worst = std::max(worst, d);
    differ += d > 8;
  }
  // Blending may round a step apart; a pixel picked from elsewhere would not.
  EXPECT_EQ(differ, 0) << "worst channel difference " << worst;
}

TEST(ScaledSprites, APictureIsMadeTheSecondFrameItsSizeIsAskedForAndIsMirrored) {
  SDL_Surface* sheet = markedSurface();
  eng::ScaledSprites cache;
  const SDL_Rect all{0, 0, 60, 40};
  EXPECT_EQ(cache.get(sheet, all, 30, 20, SDL_FLIP_HORIZONTAL, 1), nullptr);
  EXPECT_EQ(cache.get(sheet, all, 30, 20, SDL_FLIP_HORIZONTAL, 1), nullptr);  // still the same frame
  SDL_Surface* pic = cache.get(sheet, all, 30, 20, SDL_FLIP_HORIZONTAL, 2);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->w, 30);
  EXPECT_EQ(pic->h, 20);
  EXPECT_EQ(cache.get(sheet, all, 30, 20, SDL_FLIP_HORIZONTAL, 3), pic);
  // Mirrored: blue on the left now. Read through an unencoded copy.
  SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(pic, nullptr, plain, nullptr);
  auto rgba = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(plain->pixels) + y * plain->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(rgba(5, 15), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(rgba(25, 15), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(rgba(0, 0)[3], 0);
  SDL_FreeSurface(plain);
  // A size asked for in one frame only never costs a picture.
  EXPECT_EQ(cache.get(sheet, all, 31, 21, 0, 3), nullptr);
  EXPECT_EQ(cache.size(), 2u);
  cache.clear();
  SDL_FreeSurface(sheet);
}

}  // namespace
