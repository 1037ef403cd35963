/*
 * Checks how ImageSmooth changes an image's sprite behind a flash of brightness, and how it turns
 * the image grey. A visible image holds the new name in spriteTarget until the flash peaks, while
 * a hidden one swaps at once. The tests count frames and read the sprite's name and the brightness
 * float back from the Image, so they depend on the default frame of 1/60 s.
 */
#include "menu/widgets/ImageSmooth.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Image;

class ImageSmoothTest : public ::testing::Test {
 protected:
  ImageSmoothTest() {
    // An offscreen renderer brings the sprite library the names resolve in.
    EXPECT_TRUE(world.service<eng::Renderer>().open(world, true, 320, 180));
    world.service<eng::UiSystem>().setScreenSize({320, 180});
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    world.step();
    auto& o = world.createObject("Preview");
    image = &o.addComponent<Image>();
    image->setSprite("icon_coin");
    smooth = &o.addComponent<ImageSmooth>();
  }
  // An image without a sprite gives an empty name rather than a null access.
  std::string shown() const { return image->sprite() ? image->sprite()->name : std::string(); }
  float brightness() const { return image->getFloat(Image::kBrightnessAmount); }

  eng::World world;
  Image* image = nullptr;
  ImageSmooth* smooth = nullptr;
};

// At 60 frames a second the flash climbs 0.5 a frame: 1 to 5 in eight frames,
// the swap at the peak, and back to 1 in eight more.
TEST_F(ImageSmoothTest, AShownImageKeepsItsOldSpriteUntilTheFlashPeaksThenFadesBack) {
  smooth->SetSprite("icon_star");
  ASSERT_TRUE(smooth->Flashing());
  // Seven frames of 0.5 bring the brightness from 1 to 4.5, one frame short of the peak, so the
  // old sprite must still show and the new one still wait.
  world.stepFrames(7);
  EXPECT_EQ(shown(), "icon_coin");
  EXPECT_FLOAT_EQ(brightness(), 4.5f);
  EXPECT_EQ(smooth->spriteTarget, "icon_star");
  world.step();
  EXPECT_EQ(shown(), "icon_star");
  EXPECT_FLOAT_EQ(brightness(), 5.0f);
  // The pending name is cleared at the swap, while the flash itself goes on for eight more frames.
  EXPECT_FALSE(smooth->spriteTarget.has_value());
  world.stepFrames(7);
  EXPECT_FLOAT_EQ(brightness(), 1.5f);
  EXPECT_TRUE(smooth->Flashing());
  world.step();
  EXPECT_FLOAT_EQ(brightness(), 1.0f);
  EXPECT_FALSE(smooth->Flashing());
}

TEST_F(ImageSmoothTest, AHiddenImageSwapsAtOnceWithoutAFlash) {
  // Hidden before the call, since SetSprite chooses between flashing and swapping at once by
  // whether the image is shown.
  smooth->gameObject().setActive(false);
  smooth->SetSprite("icon_star");
  EXPECT_EQ(shown(), "icon_star");
  EXPECT_FALSE(smooth->Flashing());
  EXPECT_FLOAT_EQ(brightness(), 1.0f);

  smooth->Highlight();  // nothing to flash while hidden
  EXPECT_FALSE(smooth->Flashing());
}

TEST_F(ImageSmoothTest, ANewSpriteMidFlashRestartsFromTheBrightnessReachedAndHighlightKeepsTheSprite) {
  smooth->SetSprite("icon_star");
  world.stepFrames(4);  // brightness 3
  smooth->SetSprite("icon_gem");
  // Three frames on from 3 give 4.5. A flash restarted from 1 would be at 2.5 here and would miss
  // the peak in the next step.
  world.stepFrames(3);
  EXPECT_FLOAT_EQ(brightness(), 4.5f);
  EXPECT_EQ(shown(), "icon_coin") << "the first sprite never showed";
  world.step();
  EXPECT_EQ(shown(), "icon_gem");
  // The way down from 5 to 1 must finish first, so that Highlight() starts from 1 and peaks after
  // exactly eight frames.
  world.stepFrames(8);

  smooth->Highlight();
  world.stepFrames(8);
  EXPECT_FLOAT_EQ(brightness(), 5.0f);
  EXPECT_EQ(shown(), "icon_gem");
  world.stepFrames(8);
  EXPECT_FALSE(smooth->Flashing());
}

TEST_F(ImageSmoothTest, GreyIsTheEffectFloatAndADimmedColour) {
  // Both values change together, and switching grey off must restore both: the effect to 0 and the
  // colour to white.
  smooth->SetGray(true);
  EXPECT_FLOAT_EQ(image->getFloat(Image::kEffectAmount), 1.0f);
  EXPECT_EQ(image->color, (eng::Color{0.8f, 0.8f, 0.8f, 1}));
  smooth->SetGray(false);
  EXPECT_FLOAT_EQ(image->getFloat(Image::kEffectAmount), 0.0f);
  EXPECT_EQ(image->color, eng::Color::white());
}

}  // namespace
