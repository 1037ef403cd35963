/*
 * Checks how canvas scale, anchors, pivot and sizeDelta turn into rectangles on screen, and how
 * screen points map back. Sizes set on a RectTransform are in reference units of a 1920x1080
 * canvas, while worldRect() is in pixels with its origin at the bottom left. The two differ by the
 * canvas scale, so several tests use a 960x540 screen, where the scale is 0.5.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Vec2;
using uitest::UiScene;

using RectLayout = UiScene;

TEST(CanvasScaler, BlendsWidthAndHeightRatiosLogarithmically) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // The ratios are blended as powers of two. For 3840x1080 at match 0.5 they are 2 and 1, their
  // logarithms 1 and 0, the mean 0.5, and 2^0.5 = 1.4142, where a plain average would give 1.5. An
  // empty screen falls back to scale 1.
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},  {{960, 540}, 0.0f, 0.5f},    {{960, 540}, 1.0f, 0.5f},
      {{3840, 1080}, 0.0f, 2.0f},  {{3840, 1080}, 1.0f, 1.0f},  {{3840, 1080}, 0.5f, 1.41421356f},
      {{2400, 1080}, 1.0f, 1.0f},  {{0, 0}, 0.5f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(eng::Canvas::scaleFor(c.screen, {1920, 1080}, c.match), c.scale, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(RectLayout, CanvasCoversTheScreenInReferenceUnits) {
  ui->setScreenSize({960, 540});
  auto& c = canvas();
  ui->layout();
  EXPECT_FLOAT_EQ(c.scaleFactor(), 0.5f);
  eng::Rect w = c.rectTransform().worldRect();
  EXPECT_FLOAT_EQ(w.x, 0);
  EXPECT_FLOAT_EQ(w.y, 0);
  EXPECT_FLOAT_EQ(w.width, 960);
  EXPECT_FLOAT_EQ(w.height, 540);
  // size() stays in reference units: 1920 here for a canvas 960 pixels wide.
  EXPECT_FLOAT_EQ(c.rectTransform().size().x, 1920);
}

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectOnScreen) {
  ui->setScreenSize({960, 540});
  auto& c = canvas();
  // Top-right corner, pivot at its own top-right, 20 units in from each edge.
  auto& img = box(c.transform(), "corner", {-20, -20}, {200, 100}, {1, 1});
  img.rectTransform().setPivot({1, 1});
  ui->layout();
  eng::Rect w = img.rectTransform().worldRect();
  // Everything is halved by the scale: the 20 unit margin is 10 pixels and the 200 unit width is
  // 100, so the left edge is at 850.
  EXPECT_FLOAT_EQ(w.x, 960 - 10 - 100);
  EXPECT_FLOAT_EQ(w.y, 540 - 10 - 50);
  EXPECT_FLOAT_EQ(w.width, 100);
  EXPECT_FLOAT_EQ(w.height, 50);

  // Stretched anchors follow the parent's size; sizeDelta shrinks it.
  auto& bar = box(c.transform(), "bar", {0, 0}, {-100, 40}, {0, 0});
  bar.rectTransform().setAnchors({0, 0}, {1, 0});
  bar.rectTransform().setPivot({0.5f, 0});
  // The anchors span the full 1920 units and sizeDelta adds -100. The result does not depend on
  // the screen's pixel size, so it holds before and after the resize below.
  EXPECT_FLOAT_EQ(bar.rectTransform().size().x, 1820);
  ui->setScreenSize({1920, 1080});
  ui->layout();
  eng::Rect b = bar.rectTransform().worldRect();
  // At scale 1 the missing 100 units split evenly around the centred pivot, leaving 50 on each
  // side.
  EXPECT_FLOAT_EQ(b.x, 50);
  EXPECT_FLOAT_EQ(b.width, 1820);
  EXPECT_FLOAT_EQ(b.y, 0);
  EXPECT_FLOAT_EQ(b.height, 40);
}

TEST_F(RectLayout, ChildrenFollowTheirParentAndSetSizeKeepsAnchors) {
  auto& c = canvas();
  auto& panel = box(c.transform(), "panel", {100, 0}, {400, 300});
  auto& inner = box(panel.transform(), "inner", {0, 0}, {0, 0}, {0, 0});
  inner.rectTransform().setAnchors({0, 0}, {0.5f, 1});
  inner.rectTransform().setPivot({0, 0});
  ui->layout();
  eng::Rect w = inner.rectTransform().worldRect();
  // The panel's centre is at x 1060 and its half width is 200, so the child's left edge is at 860.
  // Its anchors cover the left half, 200 of 400 units, and the full height.
  EXPECT_FLOAT_EQ(w.x, 960 + 100 - 200);
  EXPECT_FLOAT_EQ(w.y, 540 - 150);
  EXPECT_FLOAT_EQ(w.width, 200);
  EXPECT_FLOAT_EQ(w.height, 300);

  // No layout() call follows: the getters must reflect a parent's change by themselves. The left
  // edge moves to 760 and half of 600 is 300.
  panel.rectTransform().setSizeDelta({600, 300});  // the child moves and grows at once
  EXPECT_FLOAT_EQ(inner.rectTransform().worldRect().x, 960 + 100 - 300);
  EXPECT_FLOAT_EQ(inner.rectTransform().size().x, 300);

  // The anchors still span 300 units, so reaching a width of 100 takes a sizeDelta of -200 and
  // leaves anchorMax alone.
  inner.rectTransform().setSize({100, 50});
  EXPECT_FLOAT_EQ(inner.rectTransform().size().x, 100);
  EXPECT_FLOAT_EQ(inner.rectTransform().size().y, 50);
  EXPECT_EQ(inner.rectTransform().anchorMax().x, 0.5f);
}

TEST_F(RectLayout, ScreenPointToLocalPointAndItsFailure) {
  auto& c = canvas();
  auto& img = box(c.transform(), "img", {0, 0}, {200, 100});
  ui->layout();
  Vec2 local;
  // Local points count from the pivot at the centre, so {1060, 590} is the top right corner {100,
  // 50}. The edge itself is inside; one pixel further is not.
  ASSERT_TRUE(img.rectTransform().screenPointToLocalPoint({1060, 590}, local));
  EXPECT_FLOAT_EQ(local.x, 100);
  EXPECT_FLOAT_EQ(local.y, 50);
  EXPECT_TRUE(img.rectTransform().containsScreenPoint({1060, 590}));
  EXPECT_FALSE(img.rectTransform().containsScreenPoint({1061, 590}));

  // A zero scale cannot be inverted, so the conversion has to report failure instead of returning
  // a point.
  img.transform().setLocalScale({0, 0, 1});  // collapsed: nothing maps onto it
  EXPECT_FALSE(img.rectTransform().screenPointToLocalPoint({960, 540}, local));
  EXPECT_FALSE(img.rectTransform().containsScreenPoint({960, 540}));
}

}  // namespace
