/*
 * Checks a component that tints all graphics below its object, and a busy overlay reached through
 * a static call. The tint is applied on waking and again in a frame where its colour has changed.
 * The overlay call looks for the current layout and switches that layout's process object on or
 * off.
 */
#include "foundation/ui/TintAndLayout.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

class TintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
  }
  eng::World world;
};

TEST_F(TintTest, TintsTheWholeSubtreeInactivePartsIncludedAndOnlyOnChange) {
  eng::Canvas& canvas = eng::createCanvas("Canvas");
  eng::SceneObject& root = eng::createUiObject("Card", &canvas.transform());
  // The card is off while it is built, so the tint wakes only when its colour and all children are
  // in place.
  root.setActive(false);
  eng::Image& own = root.addComponent<eng::Image>();
  eng::SceneObject& hidden = eng::createUiObject("Hidden", &root.transform());
  eng::Image& deep = eng::createUiObject("Deep", &hidden.transform()).addComponent<eng::Image>();
  hidden.setActive(false);
  eng::Text& text = eng::createUiObject("Label", &root.transform()).addComponent<eng::Text>();
  CanvasGroupExtension& tint = root.addComponent<CanvasGroupExtension>();
  const eng::Color grey{0.5f, 0.5f, 0.5f, 1};
  tint.color = grey;
  root.setActive(true);  // wakes: the first tint
  // The three cover the object's own image, an image under a switched-off child, and a text: the
  // tint works on graphics in general, not only on images.
  for (eng::Graphic* g : {static_cast<eng::Graphic*>(&own), static_cast<eng::Graphic*>(&deep),
                          static_cast<eng::Graphic*>(&text)})
    EXPECT_EQ(g->color, grey) << g->name();

  // A constant colour does not tint again; a new one does.
  deep.color = eng::Color::white();
  // White serves as a marker: a tint applied every frame would paint it grey again. The cost is
  // that a colour set by hand lasts until the next change of tint.
  world.stepFrames(3);
  EXPECT_EQ(deep.color, eng::Color::white());
  tint.color = eng::Color(1, 0, 0, 1);
  world.step();
  EXPECT_EQ(deep.color, eng::Color(1, 0, 0, 1));
  EXPECT_EQ(own.color, eng::Color(1, 0, 0, 1));
}

TEST_F(TintTest, BusyOverlayShowsAndHides) {
  GameLayout::ShowProcess(true);  // no layout yet: logged, nothing breaks
  auto& o = world.createObject("Layout");
  auto& busy = world.createObject("Busy", &o.transform());
  busy.setActive(false);
  o.addComponent<GameLayout>().process = busy;
  // No frame passes between adding the layout and this call, so the layout can be found as soon as
  // addComponent returns.
  GameLayout::ShowProcess(true);
  EXPECT_TRUE(busy.activeSelf());
  GameLayout::ShowProcess(false);
  EXPECT_FALSE(busy.activeSelf());
}

}  // namespace
