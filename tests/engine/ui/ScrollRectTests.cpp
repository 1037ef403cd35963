#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace {

using eng::Vec2;

// A 400x400 view in the middle of the screen over a 400x1200 list whose
// top edge starts at the view's top edge.
class Scroll : public uitest::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    auto& c = canvas();
    auto& view = box(c.transform(), "view", {0, 0}, {400, 400});
    view.gameObject().addComponent<eng::RectMask2D>();
    auto& list = box(view.transform(), "content", {0, 0}, {400, 1200}, {0.5f, 1});
    list.rectTransform().setPivot({0.5f, 1});
    list.raycastTarget = false;
    content = &list.rectTransform();
    scroll = &view.gameObject().addComponent<eng::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
  }
  // One frame with the mouse at `p`, held or not.
  void mouse(Vec2 p, bool held) {
    auto& in = eng::input();
    if (held != in.getMouseButton(eng::MouseButton::Left)) in.injectMouseButton(eng::MouseButton::Left, held, p);
    else in.injectMouseMove(p);
    world.step();
    in.beginFrame();
  }
  eng::RectTransform* content = nullptr;
  eng::ScrollRect* scroll = nullptr;
};

TEST_F(Scroll, NormalisedPositionReadsAndMovesTheContent) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // showing the top
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
  scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
  scroll->setVerticalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

TEST_F(Scroll, DragMovesTheContentAndReleaseGlidesInRealTimeUntilStopped) {
  world.setTimeScale(0);  // a paused battle: the list still scrolls
  mouse({960, 540}, true);
  for (int i = 1; i <= 5; ++i) mouse({960, 540.0f + 20 * i}, true);
  float dragged = content->anchoredPosition().y;
  EXPECT_NEAR(dragged, 100 - 20, 0.01f);  // the drag starts where the first step crossed the threshold
  EXPECT_GT(scroll->velocity().y, 100);
  mouse({960, 640}, false);
  world.stepFrames(3);
  float glided = content->anchoredPosition().y;
  EXPECT_GT(glided, dragged);
  float v = scroll->velocity().y;
  world.step();
  EXPECT_LT(scroll->velocity().y, v);  // slowing down
  scroll->stopMovement();
  float stopped = content->anchoredPosition().y;
  world.stepFrames(5);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
  EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(Scroll, ElasticSpringsBackAndClampedNeverLeaves) {
  content->setAnchoredPosition({0, -150});  // pulled down past the top
  world.stepFrames(120);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  scroll->movementType = eng::ScrollRect::MovementType::Clamped;
  scroll->setContentAnchoredPosition({0, 5000});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
}

TEST_F(Scroll, WheelOverTheViewMovesItWithinItsBoundsAndOnlyThere) {
  auto wheel = [&](Vec2 at, Vec2 turn) {
    eng::input().injectMouseMove(at);
    eng::input().injectScroll(turn);
    world.step();
    eng::input().beginFrame();
  };
  wheel({960, 540}, {0, -2});  // two notches down: the list moves up
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2 * scroll->scrollSensitivity);
  wheel({960, 540}, {1, 0});  // a sideways turn on a vertical list also moves on
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 3 * scroll->scrollSensitivity);
  wheel({100, 100}, {0, -1});  // outside the view
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 3 * scroll->scrollSensitivity);
  wheel({960, 540}, {0, 50});  // far up: it stops at the top edge, not past it
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  world.stepFrames(10);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(Scroll, MaskHidesRowsOutsideTheViewFromThePointer) {
  int clicks = 0;
  auto& row = box(*content->transform().parent()->find("content"), "row", {0, -500}, {400, 100}, {0.5f, 1});
  row.gameObject().addComponent<eng::Button>().onClick.add([&] { ++clicks; });
  // The row sits below the view (its centre at y = 740 - 500 = 240 on screen).
  tap({960, 240});
  EXPECT_EQ(clicks, 0);
  scroll->setVerticalNormalizedPosition(0.5f);  // now it is in view, at 640
  tap({960, 640});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
