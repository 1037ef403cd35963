/*
 * Checks ScrollRectFixed: gliding to a goal, jumping and then gliding after a pause, and following
 * the latest of two fingers. The content's anchored x is 0 at the start and falls as the row moves
 * left; the far end would be at -800. Tests without input use run(), while touch() also closes the
 * input frame after its step.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UiTestScene.h"
#include "menu/widgets/ScrollRectFixed.h"

namespace {

using eng::Vec2;

// A 400x400 view in the middle of the screen over a row three views wide
// whose left edge starts at the view's left edge.
class ScrollFixed : public uitest::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    auto& c = canvas();
    auto& view = box(c.transform(), "view", {0, 0}, {400, 400});
    auto& row = box(view.transform(), "content", {0, 0}, {1200, 400}, {0, 0.5f});
    row.rectTransform().setPivot({0, 0.5f});
    // The row covers the view, so it must let presses through to the view that carries the scroll
    // component.
    row.raycastTarget = false;
    content = &row.rectTransform();
    scroll = &view.gameObject().addComponent<ScrollRectFixed>();
    scroll->content = content;
    scroll->vertical = false;
    // With no limits on the movement, nothing pulls the content back and distorts the positions
    // compared below.
    scroll->movementType = eng::ScrollRect::MovementType::Unrestricted;
  }
  void run(double seconds) { world.stepFrames(static_cast<int>(seconds * 60 + 0.5)); }
  float x() const { return content->anchoredPosition().x; }
  void touch(int finger, eng::TouchPhase phase, Vec2 p) {
    eng::input().injectTouch(finger, phase, p);
    world.step();
    eng::input().beginFrame();
  }
  eng::RectTransform* content = nullptr;
  ScrollRectFixed* scroll = nullptr;
};

TEST_F(ScrollFixed, ContentGlidesToItsGoalArrivingExactlyUntilStopped) {
  scroll->SetContentLocalPosition({-300, 0, 0});
  world.step();
  EXPECT_LT(x(), 0);
  EXPECT_GT(x(), -300);
  // Compared for exact equality, so a glide that stalls just short of its goal fails.
  run(8);
  EXPECT_EQ(x(), -300) << "the last steps below the position's precision still arrive";

  scroll->SetContentLocalPosition({-700, 0, 0});
  // Twelve frames leave the glide between -300 and -700, so there is still movement for
  // StopMovement() to end.
  run(0.2);
  scroll->StopMovement();
  const float stopped = x();
  EXPECT_LT(stopped, -300);
  EXPECT_GT(stopped, -700);
  run(1);
  EXPECT_EQ(x(), stopped);

  // A drag stops a glide too.
  scroll->SetContentLocalPosition({-700, 0, 0});
  touch(0, eng::TouchPhase::Began, {960, 540});
  for (int i = 1; i <= 5; ++i) touch(0, eng::TouchPhase::Moved, {960.0f + 20 * i, 540});
  touch(0, eng::TouchPhase::Ended, {1060, 540});
  // Not the StopMovement() used above to end a glide: calling that one here would hide whether the
  // drag had ended it.
  scroll->stopMovement();  // no inertia in the way
  const float dragged = x();
  run(1);
  EXPECT_EQ(x(), dragged);
}

TEST_F(ScrollFixed, PositionJumpsAfterTheFrameThenGlidesAfterAPauseInRealTime) {
  // With the time scale at 0, a pause or glide measured in game time would never advance.
  world.setTimeScale(0);
  scroll->SetPosition({0.5f, 0}, {1, 0});
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  world.step();
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
  // One frame and these 15 make about 0.27 s, still within the pause. The next 9 reach about 0.42
  // s, when the glide must have begun.
  run(0.25);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
  run(0.15);
  EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.5f);
  run(8);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(ScrollFixed, ASecondFingerTakesTheDragOverAndTheFirstNoLongerMovesIt) {
  touch(0, eng::TouchPhase::Began, {900, 540});
  for (int i = 1; i <= 10; ++i) touch(0, eng::TouchPhase::Moved, {900.0f - 10 * i, 540});
  EXPECT_EQ(scroll->pointerID, 0);
  // Ten moves cover 100 units but the content follows for 90, as the first move of 10 starts the
  // drag without carrying it. The second finger loses its first 10 in the same way, giving -180.
  EXPECT_NEAR(x(), -90, 0.01f);
  touch(1, eng::TouchPhase::Began, {1000, 500});
  for (int i = 1; i <= 10; ++i) touch(1, eng::TouchPhase::Moved, {1000.0f - 10 * i, 500});
  EXPECT_EQ(scroll->pointerID, 1);
  EXPECT_NEAR(x(), -180, 0.01f);
  for (int i = 1; i <= 10; ++i) touch(0, eng::TouchPhase::Moved, {800.0f - 10 * i, 540});
  EXPECT_NEAR(x(), -180, 0.01f);
  touch(0, eng::TouchPhase::Ended, {700, 540});
  EXPECT_TRUE(scroll->isDragging()) << "the first finger's release does not end the second's drag";
  touch(1, eng::TouchPhase::Ended, {900, 500});
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollFixed, MovingMeansAVelocityAboveTheSmallestStep) {
  // The limit lies between 1e-6 and 1e-4. The second value is on the y axis, which counts although
  // vertical scrolling is off.
  scroll->setVelocity({1e-6f, 0});
  EXPECT_FALSE(scroll->IsMoving());
  scroll->setVelocity({0, 1e-4f});
  EXPECT_TRUE(scroll->IsMoving());
  scroll->StopMovement();
  EXPECT_FALSE(scroll->IsMoving());
}

}  // namespace
