/*
 * Checks the components that drive a UI image from outside: one switches its sprite, one its
 * colour, one its shader values. A test builds its image under a canvas, adds the component and
 * reads the result back from the image. The fixture gathers log messages in a list, so a refused
 * index shows up both as an unchanged image and as one more message.
 */
#include "foundation/ui/ImageComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace {

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::setConsoleEnabled(false);
    // The callback writes into this fixture's own list, so TearDown has to unsubscribe the token
    // before the fixture goes away.
    token = eng::log::subscribe([this](eng::LogLevel, const std::string& m) { logged.push_back(m); });
    ASSERT_TRUE(world.service<eng::Renderer>().open(world, true, 640, 360));  // the shipped sprites
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    canvas = &eng::createCanvas("Canvas");
  }
  void TearDown() override {
    eng::log::unsubscribe(token);
    eng::log::setConsoleEnabled(true);
  }
  eng::Image& image(const char* name) {
    return eng::createUiObject(name, &canvas->transform()).addComponent<eng::Image>();
  }

  eng::World world;
  eng::Canvas* canvas = nullptr;
  std::vector<std::string> logged;
  int token = 0;
};

TEST_F(ImageTest, ImageUiSwitchesSpritesAndTakesTheirSize) {
  eng::Image& img = image("Tab");
  ImageUI& ui = img.gameObject().addComponent<ImageUI>();
  ui.sprs = {"icon_gem", "popup_button_green"};
  ui.SetIndex(1);
  EXPECT_EQ(img.sprite()->name, "popup_button_green");
  EXPECT_EQ(img.rectTransform().size(), (eng::Vec2{260, 88}));
  ui.SetIndex(0);
  EXPECT_EQ(img.rectTransform().size(), (eng::Vec2{48, 48}));

  // Without the size update the rectangle stays; a bad index changes nothing.
  ui.updateImage = false;
  // The sprite still changes to the 260 by 88 button, but the rectangle keeps the 48 by 48 of the
  // gem.
  ui.SetIndex(1);
  EXPECT_EQ(img.rectTransform().size(), (eng::Vec2{48, 48}));
  // With two sprites the valid indexes are 0 and 1, so 2 is one past the end and -1 one before the
  // start. Each is refused with one message, which makes the two counted below.
  for (int bad : {2, -1}) {
    ui.SetIndex(bad);
    EXPECT_EQ(img.sprite()->name, "popup_button_green") << bad;
    EXPECT_EQ(ui.Index(), 1);
  }
  EXPECT_EQ(logged.size(), 2u);
}

TEST_F(ImageTest, ImageColorFindsItsImageLateAndGuardsItsIndex) {
  auto& o = eng::createUiObject("Star", &canvas->transform());
  ImageColor& c = o.addComponent<ImageColor>();  // woken before its image exists
  eng::Image& img = o.addComponent<eng::Image>();
  c.colors = {eng::Color(1, 0, 0, 1), eng::Color(0, 1, 0, 1)};
  // The image was added after the component, so SetIndex has to work with an image that was not
  // there at wake-up.
  c.SetIndex(1);
  EXPECT_EQ(img.color, eng::Color(0, 1, 0, 1));
  c.SetIndex(7);
  EXPECT_EQ(img.color, eng::Color(0, 1, 0, 1));
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(ImageTest, ShaderValuesBelongToEachImage) {
  eng::Image& a = image("A");
  eng::Image& b = image("B");
  a.setSprite("icon_gem");
  b.setSprite("icon_gem");
  ImageMaterial& ma = a.gameObject().addComponent<ImageMaterial>();
  ImageMaterial& mb = b.gameObject().addComponent<ImageMaterial>();
  ma.SetFloat("_EffectAmount", 1);
  mb.SetFloat("_BrightnessAmount", 0.6f);
  EXPECT_EQ(ma.GetFloat("_EffectAmount"), 1);
  // Both images show the same sprite, yet a value set on one does not reach the other. A value not
  // set here reads as its default: 0 for _EffectAmount, 1 for _BrightnessAmount.
  EXPECT_EQ(mb.GetFloat("_EffectAmount"), 0);
  EXPECT_FLOAT_EQ(mb.GetFloat("_BrightnessAmount"), 0.6f);
  EXPECT_EQ(ma.GetFloat("_BrightnessAmount"), 1);
  EXPECT_EQ(ma.image(), &a);
}

}  // namespace
