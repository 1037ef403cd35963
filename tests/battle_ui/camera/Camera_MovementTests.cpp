#include "battle_ui/camera/Camera_Movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CameraRigFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using camera_test::Rig;
using eng::Vec2;
using eng::Vec3;

TEST(Camera_MovementClamp, KeepsTheViewInsideAndSitsOnTheLeftOrBottomWhenTooBig) {
  struct Case {
    Vec3 in;
    eng::Rect area;
    Vec3 out;
  };
  // Size 5 at aspect 2: a view of 20 by 10 around the position.
  const eng::Rect map{-20, -10, 40, 20};
  const Case cases[] = {
      {{0, 0, -3}, map, {0, 0, -3}},         // inside: untouched, z kept
      {{15, 0, 0}, map, {10, 0, 0}},         // right edge
      {{0, 8, 0}, map, {0, 5, 0}},           // top edge
      {{-15, -8, 0}, map, {-10, -5, 0}},     // left and bottom edges
      {{3, 1, 0}, {-5, -10, 10, 20}, {5, 1, 0}},    // wider than the map: left edges meet
      {{1, 3, 0}, {-20, -4, 40, 6}, {1, 1, 0}},      // taller than the map: bottom edges meet
  };
  for (const Case& c : cases) {
    const Vec3 got = MapCameraScroll::ClampIntoArea(c.in, 5, 2, c.area);
    EXPECT_FLOAT_EQ(got.x, c.out.x) << "from (" << c.in.x << ", " << c.in.y << ")";
    EXPECT_FLOAT_EQ(got.y, c.out.y) << "from (" << c.in.x << ", " << c.in.y << ")";
    EXPECT_FLOAT_EQ(got.z, c.out.z);
  }
}

// A press that moves 0.15 world units or less and lifts neither scrolls nor
// glides; one that moves further takes the map with the finger, the map
// point under it staying under it.
TEST_F(Rig, TheMapFollowsTheFingerOnlyPastTheThreshold) {
  const Vec2 c{960, 540};
  drag(c, {{c.x + 7, c.y}, {c.x + 14, c.y - 3}});  // under 0.15 units
  release({c.x + 14, c.y - 3});
  frames(3);
  EXPECT_EQ(rigAt().x, 0);
  EXPECT_EQ(rigAt().y, 0);
  EXPECT_FALSE(move->IsGliding());

  // Past the threshold the drag begins there; from then on the rig moves
  // by what the finger moves, the other way.
  drag(c, {{c.x + 20, c.y}, {c.x + 120, c.y - 50}, {c.x + 220, c.y - 100}});
  EXPECT_NEAR(rigAt().x, -2.0f, 1e-4f);
  EXPECT_NEAR(rigAt().y, 1.0f, 1e-4f);
  EXPECT_TRUE(move->holdMap);
  const Vec3 anchored = camera->screenToWorldPoint({c.x + 220, c.y - 100, 0});
  EXPECT_NEAR(anchored.x, move->pushPosition.x, 1e-4f);
}

// On release the view glides on with the last frame's step, slowing by
// 1 / 1.1 a frame, for exactly 25 frames (about 9.98 steps), counted in
// frames whatever their length; the glide also runs with the game paused.
TEST_F(Rig, ReleaseGlidesTwentyFiveFramesWithFrictionATenth) {
  world.setTimeScale(0);
  const Vec2 c{960, 540};
  drag(c, {{c.x + 50, c.y}, {c.x + 100, c.y}, {c.x + 150, c.y}});
  const float before = rigAt().x;
  EXPECT_NEAR(move->direction.x, -0.5f, 1e-4f);
  release({c.x + 150, c.y});
  std::vector<float> xs{rigAt().x};
  for (int i = 0; i < 30; ++i) {
    frame({}, i % 2 ? kDt : kDt / 4);  // uneven frames: the glide does not care
    xs.push_back(rigAt().x);
  }
  float expected = before, factor = 1;
  int moving = 0;
  for (size_t i = 0; i < xs.size(); ++i) {
    if (factor > 0.1f) {
      expected -= 0.5f * factor;
      factor /= 1.1f;
    }
    EXPECT_NEAR(xs[i], expected, 1e-3f) << "frame " << i;
    if (i > 0 ? xs[i] != xs[i - 1] : xs[0] != before) ++moving;
  }
  EXPECT_EQ(moving, 25);
  EXPECT_NEAR(before - xs.back(), 0.5f * 9.985f, 1e-2f);
  EXPECT_FALSE(move->IsGliding());
}

// A finger that stood still for a frame before lifting lets go without a
// glide; a new press stops a running glide.
TEST_F(Rig, AStillFingerDoesNotGlideAndAPressStopsAGlide) {
  const Vec2 c{960, 540};
  drag(c, {{c.x + 100, c.y}, {c.x + 200, c.y}, {c.x + 200, c.y}});
  const float held = rigAt().x;
  release({c.x + 200, c.y});
  frames(5);
  EXPECT_EQ(rigAt().x, held);

  drag(c, {{c.x + 100, c.y}, {c.x + 200, c.y}});
  release({c.x + 200, c.y});
  frames(2);
  ASSERT_TRUE(move->IsGliding());
  press({c.x, c.y});
  const float stopped = rigAt().x;
  frames(3);
  EXPECT_FALSE(move->IsGliding());
  EXPECT_EQ(rigAt().x, stopped);
}

// Dragging the view against the map's left edge and back: held there the
// map stays on the edge, moved back it comes back with the finger at once;
// and a flick let go as it crosses the threshold does not carry an earlier
// drag's step.
TEST_F(Rig, PushingAgainstAnEdgeBuildsNoHiddenOffset) {
  const float minX = -20 + kHalfWidth;
  drag({200, 540}, {{400, 540}, {1000, 540}, {1800, 540}});  // 16 units: far past the edge
  EXPECT_FLOAT_EQ(rigAt().x, minX);
  EXPECT_TRUE(viewInside());
  for (int i = 0; i < 3; ++i) {
    moveTo({1800, 540});
    EXPECT_FLOAT_EQ(rigAt().x, minX) << "held against the edge, frame " << i;
  }
  moveTo({1700, 540});
  EXPECT_NEAR(rigAt().x, minX + 1, 1e-4f);
  release({1700, 540});
  frames(30);

  const Vec3 rested = rigAt();
  press({960, 540});
  release({1060, 540});  // crosses the threshold in the frame it lifts
  frames(30);
  EXPECT_EQ(rigAt().x, rested.x);
}

// While a HUD item is dragged with the finger within 1 world unit of the
// view's edge, the map slides towards it at 10 units per real second, also
// with the game paused; the proxy stays under the finger and the map is not
// dragged. Without a proxy, or with the slide vetoed, nothing slides.
TEST_F(Rig, EdgeSlidingUnderADraggedHudItemOnRealTime) {
  GetObject* hud = GetObject::Instance();
  ASSERT_NE(hud, nullptr);
  auto& proxy = world.createObject("Proxy");
  world.setTimeScale(0);
  const Vec2 nearRight{1900, 540};  // 0.2 units inside the right edge
  press(nearRight);
  frames(2);
  EXPECT_EQ(rigAt().x, 0) << "no proxy: no slide";

  hud->objDrag = &proxy;
  const float start = rigAt().x;
  frames(4);
  EXPECT_NEAR(rigAt().x - start, 4 * 10 * kDt, 1e-4f);
  EXPECT_NEAR(rigAt().y, 0, 1e-5f);
  moveTo({960, 1075});  // near the top: up it goes
  EXPECT_GT(rigAt().y, 0);

  const Vec3 at = rigAt();
  bool slide = false;
  move->canSlide = [&] { return slide; };
  frames(3);
  EXPECT_EQ(rigAt().x, at.x);
  EXPECT_EQ(rigAt().y, at.y);
  hud->objDrag.reset();
  release({960, 1075});
}

// Each veto keeps a drag from moving the map: the tutorial's pause, a false
// condition, a press over the HUD, a scene not yet ready, a press that
// picked a unit (the hero is ordered instead) and a press a HUD item had
// claimed.
TEST_F(Rig, VetoedDragsNeverScroll) {
  auto& canvas = eng::createCanvas("HUD", 10);
  auto& button = world.createObject("Button", &canvas.transform());
  auto& rect = button.addComponent<eng::RectTransform>();
  rect.setSizeDelta({300, 300});
  rect.setAnchoredPosition({-600, 0});  // centred at (360, 540)
  button.addComponent<eng::Image>();
  BaseObject& hero = makeUnit("Hero", camera->screenToWorldPoint({1500, 540, 0}));
  int orders = 0;
  hero.Movement->OnChangeMove.add([&orders](Vec2) { ++orders; });

  struct ClaimProbe : ObjectItem {
    int presses = 0;
    void OnClickAfterSelected(Vec3) override { ++presses; }
  };
  auto& probe = world.createObject("Claim").addComponent<ClaimProbe>();

  struct Case {
    const char* what;
    Vec2 from;
    std::function<void()> arrange, undo;
  };
  bool condition = true;
  move->conditions.push_back([&] { return condition; });
  const Case cases[] = {
      {"paused", {960, 300}, [&] { move->isPause = true; }, [&] { move->isPause = false; }},
      {"condition", {960, 300}, [&] { condition = false; }, [&] { condition = true; }},
      {"over the HUD", {360, 540}, [] {}, [] {}},
      {"not ready", {960, 300}, [&] { move->_isReady = false; }, [&] { move->_isReady = true; }},
      {"on a unit", {1500, 540}, [] {}, [] {}},
      {"claimed", {960, 300}, [&] { control->ClaimItem = &probe; }, [] {}},
  };
  for (const Case& c : cases) {
    c.arrange();
    drag(c.from, {{c.from.x, c.from.y + 60}, {c.from.x, c.from.y + 160}, {c.from.x, c.from.y + 260}});
    release({c.from.x, c.from.y + 260});
    frames(3);
    c.undo();
    EXPECT_EQ(rigAt().x, 0) << c.what;
    EXPECT_EQ(rigAt().y, 0) << c.what;
  }
  EXPECT_EQ(probe.presses, 1);
  EXPECT_GT(orders, 0) << "the dragged hero was ordered";

  // And nothing left over: a plain drag scrolls.
  drag({960, 300}, {{960, 360}, {960, 460}});
  EXPECT_LT(rigAt().y, 0);
}

// A glide to a point clamps the point into the map and accelerates at 10
// units per second per second of game time; SetPositionAnchorBounds frames
// a box that sticks out of the view.
TEST_F(Rig, SmoothMovesAccelerateOnGameTimeToTheClampedPoint) {
  move->SetSmoothPosition({100, 0, 7});
  EXPECT_TRUE(move->IsGliding());
  world.setTimeScale(0);
  frames(4);
  EXPECT_EQ(rigAt().x, 0) << "paused";
  world.setTimeScale(1);
  // Frames of 1/16 s; the speed grew once as the move began (with the frame
  // then running), so frame k moves at 10 k / 16.
  float expected = 0;
  for (int k = 1; k <= 8; ++k) {
    frame();
    expected += 10.0f * static_cast<float>(k) / 16 / 16;
    ASSERT_NEAR(rigAt().x, expected, 1e-4f) << "frame " << k;
  }
  frames(200);
  EXPECT_FLOAT_EQ(rigAt().x, 20 - kHalfWidth);
  EXPECT_EQ(rigAt().z, 0) << "the rig keeps its z";
  EXPECT_FALSE(move->IsGliding());

  // A box sticking out on the left and the bottom: its edges come to the view's.
  const Vec3 framing = move->GetPosCameraAnchorBounds({-5, -9, 2, 2});
  EXPECT_FLOAT_EQ(framing.x, -5 + kHalfWidth);
  EXPECT_FLOAT_EQ(framing.y, -9 + kSize);
  const Vec3 inside = move->GetPosCameraAnchorBounds({rigAt().x - 1, -1, 2, 2});
  EXPECT_FLOAT_EQ(inside.x, rigAt().x);
  EXPECT_FLOAT_EQ(inside.y, rigAt().y);
}

// The pointer outside the inner 90 % of the view draws the rig towards it at
// 5 units per game second.
TEST_F(Rig, MoveScreenToMouseFollowsAPointerNearTheEdge) {
  frame([] { eng::input().injectMouseMove({1900, 540}); });
  EXPECT_FALSE(move->PosInCamera(move->mousePosition()));
  EXPECT_TRUE(move->PosInCamera({1, 1, 0}));
  move->MoveScreenToMouse();
  EXPECT_NEAR(rigAt().x, 5 * kDt, 1e-5f);
  frame([] { eng::input().injectMouseMove({960, 540}); });
  const float x = rigAt().x;
  move->MoveScreenToMouse();
  EXPECT_EQ(rigAt().x, x);
}

}  // namespace
