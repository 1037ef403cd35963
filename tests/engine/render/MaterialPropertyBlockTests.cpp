/*
 * Checks how a block of named floats and colours keeps its values, and what those values do to
 * drawn pixels. The first test uses a block alone. The others draw a solid sprite in the headless
 * scene, hand a filled block to a renderer, step one frame and read the pixel back. The block has
 * to be set before the step, because the pixel read shows the last drawn frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTestScene.h"

using namespace eng::material;

// An unset float reads as the caller's fallback, here 7, and an unset colour reads as white when
// no fallback is given.
TEST(MaterialPropertyBlock, ValuesByNameFallbacksAndAFullBlock) {
  eng::MaterialPropertyBlock b;
  EXPECT_TRUE(b.isEmpty());
  EXPECT_FLOAT_EQ(b.getFloat(kOverlayGlow, 7), 7);
  EXPECT_EQ(b.getColor(kOverlayColor), eng::Color::white());
  b.setFloat(kOverlayGlow, 4.5f);
  b.setFloat(kOverlayGlow, 2);  // the same name again replaces
  b.setColor(kOverlayColor, {0, 0.5f, 1, 1});
  EXPECT_EQ(b.size(), 2);
  EXPECT_FLOAT_EQ(b.getFloat(kOverlayGlow), 2);
  EXPECT_EQ(b.getColor(kOverlayColor), (eng::Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(eng::propertyToID("_OverlayGlow"), eng::propertyToID(kOverlayGlow));
  EXPECT_NE(eng::propertyToID(kOverlayGlow), eng::propertyToID(kOverlayBlend));

  eng::log::setConsoleEnabled(false);
  // Two names are already stored, so kCapacity - 2 of the new ones fit and the last four find no
  // room. A full block turns new names away rather than dropping old ones.
  for (int i = 0; i < eng::MaterialPropertyBlock::kCapacity + 2; ++i) b.setFloat("_Extra" + std::to_string(i), 1);
  eng::log::setConsoleEnabled(true);
  EXPECT_EQ(b.size(), eng::MaterialPropertyBlock::kCapacity);
  EXPECT_FLOAT_EQ(b.getFloat(kOverlayGlow), 2);  // what was set stays
  b.clear();
  EXPECT_TRUE(b.isEmpty());
}

namespace {

// A solid sprite of colour (0.8, 0.4, 0.2) on a black screen.
class MaterialLook : public rtest::RenderScene {
 protected:
  // The base set-up must run first: solid() stores into the sprite library of the renderer opened
  // there.
  void SetUp() override {
    RenderScene::SetUp();
    solid("clay", 204, 102, 51);
  }
  // The tolerance of 0.025 is about 6 steps of 255, which leaves room for 8-bit rounding. Alpha is
  // not compared.
  static void expectColor(eng::Color got, eng::Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 0.025f) << what;
    EXPECT_NEAR(got.g, want.g, 0.025f) << what;
    EXPECT_NEAR(got.b, want.b, 0.025f) << what;
  }
};

struct Case {
  const char* what;
  std::function<void(eng::MaterialPropertyBlock&)> fill;
  eng::Color want;
};

}  // namespace

TEST_F(MaterialLook, SpriteDrawsTheBlocksHitOverlayAndNegative) {
  const Case cases[] = {
      {"nothing set", [](eng::MaterialPropertyBlock&) {}, {0.8f, 0.4f, 0.2f}},
      {"hit flash, full white",
       [](auto& b) {
         b.setColor(kHitEffectColor, eng::Color::white());
         b.setFloat(kHitEffectBlend, 1);
       },
       {1, 1, 1}},
      {"hit flash, half red",
       [](auto& b) {
         b.setColor(kHitEffectColor, {1, 0, 0, 1});
         // Blend mixes towards the hit colour: red is 0.5 x 0.8 + 0.5 x 1 = 0.9, green is 0.5 x
         // 0.4 = 0.2.
         b.setFloat(kHitEffectBlend, 0.5f);
       },
       {0.9f, 0.2f, 0.1f}},
      {"hit colour reset to white with blend 0",
       [](auto& b) {
         b.setColor(kHitEffectColor, eng::Color::white());
         b.setFloat(kHitEffectBlend, 0);
       },
       {0.8f, 0.4f, 0.2f}},
      {"negative", [](auto& b) { b.setFloat(kNegativeAmount, 1); }, {0.2f, 0.6f, 0.8f}},
      {"overlay without glow",
       [](auto& b) {
         b.setColor(kOverlayColor, {0.5f, 1, 1, 1});
         // At full blend and no glow the overlay is a plain multiply: red is 0.8 x 0.5 = 0.4, the
         // other channels keep their value.
         b.setFloat(kOverlayBlend, 1);
       },
       {0.4f, 0.4f, 0.2f}},
      {"frozen: overlay 0.9 with glow 4.5",
       [](auto& b) {
         // Glow scales the overlay by 1 + 4.5 = 5.5, so red comes to 0.08 + 0.396 = 0.476.
         b.setFloat(kOverlayGlow, 4.5f);
         b.setFloat(kOverlayBlend, 0.9f);
         b.setColor(kOverlayColor, {0.1f, 0.2f, 0.4f, 1});
       },
       // 0.1 x c + 0.9 x c x O x 5.5
       {0.08f + 0.9f * 0.8f * 0.1f * 5.5f, 0.04f + 0.9f * 0.4f * 0.2f * 5.5f, 0.02f + 0.9f * 0.2f * 0.4f * 5.5f}},
      {"overlay glow saturates, never wraps",
       [](auto& b) {
         // The products are 4.4, 2.2 and 1.1, all above 1, so each channel must stop at full.
         b.setFloat(kOverlayGlow, 4.5f);
         b.setFloat(kOverlayBlend, 1);
         b.setColor(kOverlayColor, eng::Color::white());
       },
       {1, 1, 1}},
      {"overlay reset (glow 0, blend 0, white)",
       [](auto& b) {
         b.setFloat(kOverlayGlow, 0);
         b.setFloat(kOverlayBlend, 0);
         b.setColor(kOverlayColor, eng::Color::white());
       },
       {0.8f, 0.4f, 0.2f}},
  };
  auto& sr = sprite("clay", {0, 0});
  for (const Case& c : cases) {
    eng::MaterialPropertyBlock b;
    c.fill(b);
    // One renderer serves all the cases, so a new block must replace the old one whole: a negative
    // left over from an earlier case would spoil the overlay colours after it.
    sr.setPropertyBlock(b);
    world.step();
    expectColor(at({0, 0}), c.want, c.what);
    expectColor(at({1.5f, 0}), eng::Color::black(), std::string(c.what) + ": off the sprite");
  }
}

TEST_F(MaterialLook, BlockIsPerRendererAndSkeletonsDrawItToo) {
  // The single frame of the animation is the clay sprite itself, so the skeleton and the plain
  // sprite start from the same colour and differ only by the block.
  world.service<eng::SkeletonLibrary>().add(eng::SkeletonData::fromJson(
      "clay", nlohmann::ordered_json::parse(R"({"animations": {"idle": {"duration": 1, "frames": ["clay"]}}})")));
  auto& skObj = world.createObject("unit");
  skObj.transform().setPosition({-1.2f, 0, 0});
  auto& sk = skObj.addComponent<eng::SkeletonAnimation>("clay");
  sk.setAnimation(0, "idle", true);
  auto& other = sprite("clay", {1.2f, 0});  // same sprite, no block

  eng::MaterialPropertyBlock b;
  b.setColor(kHitEffectColor, eng::Color::white());
  b.setFloat(kHitEffectBlend, 1);
  sk.setPropertyBlock(b);
  world.step();
  expectColor(at({-1.2f, 0}), eng::Color::white(), "skeleton with the flash");
  expectColor(at({1.2f, 0}), {0.8f, 0.4f, 0.2f}, "the other renderer keeps its look");
  EXPECT_FALSE(other.hasPropertyBlock());

  eng::MaterialPropertyBlock read;
  sk.getPropertyBlock(read);
  EXPECT_FLOAT_EQ(read.getFloat(kHitEffectBlend), 1);
  sk.setPropertyBlock(eng::MaterialPropertyBlock{});  // an empty block removes the overrides
  EXPECT_FALSE(sk.hasPropertyBlock());
  world.step();
  expectColor(at({-1.2f, 0}), {0.8f, 0.4f, 0.2f}, "skeleton after the flash");
}
