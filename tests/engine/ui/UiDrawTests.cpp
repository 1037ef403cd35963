#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Color;
using eng::Vec2;

// A headless frame of a UI test scene, read back pixel by pixel.
class UiFrame {
 public:
  UiFrame(int w, int h) {
    r = &world.service<eng::Renderer>();
    ok = r->open(world, true, w, h);
    r->clearColor = Color::black();
    canvas = &eng::createCanvas("HUD");
    canvas->matchWidthOrHeight = 1;  // landscape phones: match the height
  }
  eng::Image& box(eng::Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size,
                  Color c) {
    auto& o = eng::createUiObject("box", &parent);
    auto& rt = eng::rectTransformOf(o);
    rt.setAnchors(anchorMin, anchorMax);
    rt.setPivot(pivot);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    auto& img = o.addComponent<eng::Image>();
    img.color = c;
    return img;
  }
  eng::Image& centred(Vec2 pos, Vec2 size, Color c) {
    return box(canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size, c);
  }
  const eng::Sprite& solidSprite(const std::string& name, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, green, blue, 255));
    const eng::Sprite& sp = r->sprites()->addSprite(name, s);
    SDL_FreeSurface(s);
    return sp;
  }
  // 8-bit channels of a pixel (bottom-left origin), after drawing a frame.
  SDL_Color at(float x, float y) {
    Color c = r->readPixel(static_cast<int>(x), static_cast<int>(y));
    return eng::toSdlColor(c);
  }
  void frame() { world.step(); }

  eng::World world;
  eng::Renderer* r = nullptr;
  eng::Canvas* canvas = nullptr;
  bool ok = false;
};

std::string rgb(SDL_Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

struct Screen {
  int w, h;
  float scale;  // canvas scale at this size (matching the 1080 height)
};

class UiAnchoring : public ::testing::TestWithParam<Screen> {};

TEST_P(UiAnchoring, CornerAndStretchedElementsLandWhereTheirAnchorsSay) {
  const Screen s = GetParam();
  UiFrame f(s.w, s.h);
  ASSERT_TRUE(f.ok);
  auto& t = f.canvas->transform();
  // Top-right: 200x100, 20 in from both edges. Bottom: a 60-high bar with 100 margins.
  f.box(t, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100}, Color(1, 0, 0));
  f.box(t, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-200, 60}, Color(0, 1, 0));
  f.frame();
  const float W = static_cast<float>(s.w), H = static_cast<float>(s.h), k = s.scale;
  EXPECT_EQ(rgb(f.at(W - 120 * k, H - 70 * k)), "255,0,0");
  EXPECT_EQ(rgb(f.at(W - 20 * k - 2, H - 20 * k - 2)), "255,0,0");   // just inside its corner
  EXPECT_EQ(rgb(f.at(W - 10 * k, H - 10 * k)), "0,0,0");             // the margin
  EXPECT_EQ(rgb(f.at(W - 230 * k, H - 70 * k)), "0,0,0");            // left of it
  EXPECT_EQ(rgb(f.at(W / 2, 30 * k)), "0,255,0");
  EXPECT_EQ(rgb(f.at(100 * k + 2, 30 * k)), "0,255,0");
  EXPECT_EQ(rgb(f.at(W - 100 * k - 3, 30 * k)), "0,255,0");
  EXPECT_EQ(rgb(f.at(50 * k, 30 * k)), "0,0,0");
  EXPECT_EQ(rgb(f.at(W / 2, 70 * k)), "0,0,0");
}

INSTANTIATE_TEST_SUITE_P(TwoWindows, UiAnchoring,
                         ::testing::Values(Screen{960, 540, 0.5f}, Screen{2400, 1080, 1.0f}));

TEST(UiDraw, LaterSiblingsGroupsFillAndEffectsShowInTheFrame) {
  UiFrame f(960, 540);
  ASSERT_TRUE(f.ok);
  // Each case at its own spot of the 960x540 screen (canvas scale 0.5).
  f.centred({-600, 300}, {200, 200}, Color(1, 0, 0));
  f.centred({-600, 300}, {100, 100}, Color(0, 0, 1));  // drawn over the red one
  auto& fill = f.centred({0, 300}, {400, 100}, Color(1, 0, 0));
  fill.type = eng::ImageType::Filled;
  fill.setFillAmount(0.25f);
  auto& dim = f.centred({600, 300}, {200, 200}, Color::white());
  dim.setFloat(eng::Image::kBrightnessAmount, 0.6f);
  auto& grey = f.centred({-600, -300}, {200, 200}, Color::white());
  grey.setSprite(&f.solidSprite("blueSquare", 0, 0, 255));
  grey.setFloat(eng::Image::kEffectAmount, 1);
  auto& faded = f.centred({0, -300}, {200, 200}, Color::white());
  faded.gameObject().addComponent<eng::CanvasGroup>().alpha = 0.5f;
  auto& hidden = f.centred({600, -300}, {200, 200}, Color::white());
  hidden.gameObject().setActive(false);
  auto& mask = f.centred({0, 0}, {100, 100}, Color::clear());
  mask.gameObject().addComponent<eng::RectMask2D>();
  f.box(mask.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}, Color(0, 1, 0));
  auto& native = f.centred({0, 0}, {10, 10}, Color::clear());
  native.setSprite(&f.solidSprite("wide", 9, 9, 9));
  native.setNativeSize();
  EXPECT_EQ(native.rectTransform().size(), (Vec2{64, 32}));
  f.frame();

  auto px = [](float refX, float refY) { return Vec2{480 + refX * 0.5f, 270 + refY * 0.5f}; };
  auto at = [&](float refX, float refY) {
    Vec2 p = px(refX, refY);
    return rgb(f.at(p.x, p.y));
  };
  EXPECT_EQ(at(-600, 300), "0,0,255");
  EXPECT_EQ(at(-600 + 80, 300), "255,0,0");
  EXPECT_EQ(at(-190, 300), "255,0,0");  // the first quarter of the bar is filled
  EXPECT_EQ(at(-90, 300), "0,0,0");
  EXPECT_EQ(at(600, 300), "153,153,153");
  EXPECT_EQ(at(-600, -300), "28,28,28");  // the blue sprite's grey twin
  SDL_Color half = f.at(px(0, -300).x, px(0, -300).y);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half.r, half.b);
  EXPECT_EQ(at(600, -300), "0,0,0");
  EXPECT_EQ(at(40, 0), "0,255,0");
  EXPECT_EQ(at(120, 0), "0,0,0");  // clipped by the mask
}

TEST(UiDraw, RichTextColoursItsRunsAndDrawsInlineSprites) {
  UiFrame f(960, 540);
  ASSERT_TRUE(f.ok);
  f.solidSprite("gem", 255, 0, 255);
  auto& o = eng::createUiObject("label", &f.canvas->transform());
  auto& rt = eng::rectTransformOf(o);
  rt.setSizeDelta({1600, 400});
  auto& label = o.addComponent<eng::Text>();
  label.color = Color(1, 1, 1);
  label.setFontSize(200);
  label.setAlignment(eng::TextAnchor::MiddleCenter);
  // Full blocks: solid glyphs whose middle is plain colour.
  label.setText("\u2588<color=#00FF00>\u2588</color><sprite name=\"gem\">");
  f.frame();
  const eng::RichTextLayout& l = label.layout();
  ASSERT_EQ(l.pieces.size(), 3u);
  eng::Rect r = rt.worldRect();
  float left = r.x;  // piece x already holds the centring
  float top = r.y + r.height - (r.height - l.height) / 2;
  auto centreOf = [&](const eng::RichPiece& p) {
    return Vec2{left + p.x + p.width / 2, top - p.y - p.height / 2};
  };
  Vec2 a = centreOf(l.pieces[0]), b = centreOf(l.pieces[1]), g = centreOf(l.pieces[2]);
  EXPECT_EQ(rgb(f.at(a.x, a.y)), "255,255,255");
  EXPECT_EQ(rgb(f.at(b.x, b.y)), "0,255,0");
  EXPECT_EQ(rgb(f.at(g.x, g.y)), "255,0,255");
}

TEST(UiDraw, AWordFarWiderThanTheScreenInTheLargestFontDrawsClipped) {
  UiFrame f(1280, 720);
  ASSERT_TRUE(f.ok);
  auto& o = eng::createUiObject("label", &f.canvas->transform());
  eng::rectTransformOf(o).setSizeDelta({1600, 500});
  auto& label = o.addComponent<eng::Text>();
  label.setAlignment(eng::TextAnchor::MiddleCenter);
  // One unbreakable word of solid glyphs, many screens wide, centred: it
  // starts far left of the target and ends far right of it.
  std::string word;
  for (int i = 0; i < 40; ++i) word += "\u2588";
  label.setText("Tap to continue <size=400>" + word + "</size>");
  f.frame();
  ASSERT_GE(label.layout().pieces.size(), 1u);
  EXPECT_GT(label.layout().width, 4 * 1280.0f);
  // The screen's middle lies on the word.
  EXPECT_EQ(rgb(f.at(640, 360)), "255,255,255");
  f.frame();  // and again, from the textures already made
  EXPECT_EQ(rgb(f.at(640, 360)), "255,255,255");
}

TEST(UiDraw, RadialFillCoversItsSweepFromItsOriginAndFollowsItsAmount) {
  UiFrame f(960, 540);
  ASSERT_TRUE(f.ok);
  // 200 x 200 reference units at the centre: 100 x 100 pixels around (480, 270).
  auto& ring = f.centred({0, 0}, {200, 200}, Color(1, 0, 0));
  ring.type = eng::ImageType::Filled;
  ring.fillMethod = eng::FillMethod::Radial360;
  ring.fillOrigin = 2;  // from the top, clockwise
  ring.setFillAmount(0.25f);
  f.frame();
  EXPECT_EQ(rgb(f.at(480 + 30, 270 + 30)), "255,0,0");  // top right
  EXPECT_EQ(rgb(f.at(480 + 30, 270 - 30)), "0,0,0");
  EXPECT_EQ(rgb(f.at(480 - 30, 270 + 30)), "0,0,0");
  ring.setFillAmount(0.75f);
  ring.color = Color(0, 1, 0);
  f.frame();
  EXPECT_EQ(rgb(f.at(480 + 30, 270 - 30)), "0,255,0");  // bottom right
  EXPECT_EQ(rgb(f.at(480 - 30, 270 - 30)), "0,255,0");  // bottom left
  EXPECT_EQ(rgb(f.at(480 - 30, 270 + 30)), "0,0,0");    // top left: the last quarter
  ring.fillClockwise = false;
  f.frame();
  EXPECT_EQ(rgb(f.at(480 - 30, 270 + 30)), "0,255,0");
  EXPECT_EQ(rgb(f.at(480 + 30, 270 + 30)), "0,0,0");
}

}  // namespace
