/*
 * Checks the path of two markers that BorderHightlight moves round the corners of a rectangle. The
 * frame is built switched off; enable() switches it on, which makes the first move, and toMove()
 * steps the world until the wanted move is reached. Positions are then compared with ones worked
 * out from the distance run.
 */
#include "menu/widgets/BorderHightlight.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

// A 100 x 50 border; at speed 5 and 0.01 s frames a marker runs 5 units a
// frame: 20 frames along a long side, 10 along a short one.
class BorderTest : public ::testing::Test {
 protected:
  BorderTest() {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    // The first move is made on switching on, outside a step, yet is expected to be as long as the
    // later ones, so this step has the same length as those in toMove().
    world.step(0.01);
    auto& frame = world.createObject("Frame");
    // Off before the component is added, so no marker moves until enable().
    frame.setActive(false);
    auto& points = world.createObject("Points", &frame.transform());
    for (eng::Vec3 p : {eng::Vec3{0, 0}, eng::Vec3{100, 0}, eng::Vec3{100, 50}, eng::Vec3{0, 50}})
      world.createObject("Corner", &points.transform()).transform().setLocalPosition(p);
    a = &world.createObject("A", &frame.transform()).transform();
    b = &world.createObject("B", &frame.transform()).transform();
    border = &frame.addComponent<BorderHightlight>();
    border->points = points.transform();
    // The number is the corner a marker starts from. Corners 0 and 2 lie opposite, so b stays half
    // a lap, 150 units, ahead of a.
    border->target1 = {a, 0};
    border->target2 = {b, 2};
    frameObject = &frame;
  }
  // The k-th move has been made (the first is made when it is switched on).
  void toMove(int k) {
    // Runs forward only: a k below the moves already made does nothing, so callers must ask in
    // rising order.
    while (moves < k) {
      world.step(0.01);
      ++moves;
    }
  }
  void enable() {
    frameObject->setActive(true);
    moves = 1;
  }
  static void expectAt(const eng::Transform* t, float x, float y, int k) {
    EXPECT_NEAR(t->localPosition().x, x, 1e-3f) << t->gameObject().name() << " after move " << k;
    EXPECT_NEAR(t->localPosition().y, y, 1e-3f) << t->gameObject().name() << " after move " << k;
  }

  eng::World world;
  eng::SceneObject* frameObject = nullptr;
  eng::Transform *a = nullptr, *b = nullptr;
  BorderHightlight* border = nullptr;
  int moves = 0;
};

TEST_F(BorderTest, MarkersRunCornerToCornerFromTheirOwnStartAndWrapAround) {
  enable();
  struct Case {
    int move;
    eng::Vec2 a, b;
  };
  // A lap is 300 units, or 60 moves. Move 25 is 125 units: a runs the 100 of the bottom side and
  // 25 up, to (100, 25). Move 70 is 350 units, so a is 50 into its second lap.
  const Case cases[] = {
      {1, {5, 0}, {95, 50}},   {10, {50, 0}, {50, 50}},   {25, {100, 25}, {0, 25}},
      {40, {50, 50}, {50, 0}}, {55, {0, 25}, {100, 25}},  {70, {50, 0}, {50, 50}},
  };
  for (const Case& c : cases) {
    toMove(c.move);
    expectAt(a, c.a.x, c.a.y, c.move);
    expectAt(b, c.b.x, c.b.y, c.move);
  }
}

TEST_F(BorderTest, SwitchedOnAgainEachMarkerStartsOverAndASlowerSpeedRunsSlower) {
  enable();
  toMove(30);
  frameObject->setActive(false);
  border->speed = 2.5f;
  enable();
  expectAt(a, 2.5f, 0, 1);
  expectAt(b, 97.5f, 50, 1);
  // 20 moves of 2.5 units are 50. enable() has set the count back to 1, so this makes 19 steps.
  toMove(20);
  expectAt(a, 50, 0, 20);
}

}  // namespace
