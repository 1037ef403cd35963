/*
 * Checks that the arrow button moves a ScrollRect on by 0.1 of its range in 0.3 s, stops at the
 * end and can be pressed again midway. The range is 800 units, the row's width less the view's, so
 * one step is 80 units. The first test goes through a real tap, the second calls ScrollToNext()
 * directly.
 */
#include "menu/widgets/ScrollRectNextButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiTestScene.h"

namespace {

// A 400-wide view over a 1200-wide row, and the arrow button beside it.
class NextButtonTest : public uitest::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    auto& c = canvas();
    auto& view = box(c.transform(), "view", {0, 0}, {400, 400});
    auto& row = box(view.transform(), "content", {0, 0}, {1200, 400});
    row.raycastTarget = false;
    scroll = &view.gameObject().addComponent<eng::ScrollRect>();
    scroll->content = row.rectTransform();
    scroll->vertical = false;
    auto& arrow = box(c.transform(), "next", {400, 0}, {80, 96});
    arrow.gameObject().addComponent<eng::Button>().targetGraphic = arrow;
    next = &arrow.gameObject().addComponent<ScrollRectNextButton>();
    // Set before the step below, so the component has its scroll view from its first frame.
    next->scrollRect = scroll;
    world.step();
  }
  float at() { return scroll->horizontalNormalizedPosition(); }
  eng::ScrollRect* scroll = nullptr;
  ScrollRectNextButton* next = nullptr;
};

TEST_F(NextButtonTest, ItsButtonScrollsOnByOneStepOverThreeTenthsOfASecond) {
  scroll->setHorizontalNormalizedPosition(0.2f);
  tap({1360, 540});  // the arrow, right of the view's centre
  ASSERT_TRUE(next->Scrolling());
  world.stepFrames(8);  // 9 frames of 18: half way
  EXPECT_NEAR(at(), 0.25f, 1e-4f);
  world.stepFrames(10);
  EXPECT_FLOAT_EQ(at(), 0.3f);
  EXPECT_FALSE(next->Scrolling());
}

TEST_F(NextButtonTest, NearTheEndItStopsAtTheEndAndAPressMidScrollGoesOnFromThere) {
  scroll->setHorizontalNormalizedPosition(0.95f);
  // 0.95 and a step of 0.1 would give 1.05, so the goal is cut to 1. The 30 frames are more than
  // the 18 a scroll takes.
  next->ScrollToNext();
  world.stepFrames(30);
  EXPECT_FLOAT_EQ(at(), 1.0f);
  next->ScrollToNext();
  world.stepFrames(30);
  EXPECT_FLOAT_EQ(at(), 1.0f);

  scroll->setHorizontalNormalizedPosition(0);
  next->ScrollToNext();
  // The call itself makes the first of the 18 frames, so 8 more bring it half way, to 0.05.
  world.stepFrames(8);
  next->ScrollToNext();  // from 0.05
  world.stepFrames(30);
  // A press that counted on from the goal of the first scroll, 0.1, would end at 0.2 instead.
  EXPECT_NEAR(at(), 0.15f, 1e-4f);
}

}  // namespace
