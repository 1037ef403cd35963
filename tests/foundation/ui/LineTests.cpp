/*
 * Checks a line object that is stretched between two points supplied by functions. Connect lays it
 * out at once, and each world step reads the points again, so a test moves an end by changing a
 * fixture field and stepping. A condition given to Connect can end the link.
 */
#include "foundation/ui/Line.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

class LineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    auto& o = world.createObject("Rope");
    o.transform().setPosition({0, 0, 4});
    line = &o.addComponent<Line>();
    line->startPointObj = world.createObject("Start", &o.transform());
    line->endPointObj = world.createObject("End", &o.transform());
  }
  eng::World world;
  Line* line = nullptr;
  eng::Vec3 a{1, 1, 0}, b{1, 5, 9};
};

TEST_F(LineTest, StretchesBetweenTheMovingEndsAfterEveryFrame) {
  line->distanceNode = 0.5f;
  // The lambdas read the fields at call time, so a later change to b is picked up on the next step
  // without another Connect.
  line->Connect([this] { return a; }, [this] { return b; });
  eng::Transform& t = line->transform();
  // Laid out at once: upright, at the middle with its own z, 4 long less the gaps.
  EXPECT_NEAR(t.eulerAngles().z, 0, 1e-4f);
  EXPECT_EQ(t.position(), (eng::Vec3{1, 3, 4}));
  // The ends are 4 apart and a gap of 0.5 is taken off at both: 4 - 2 * 0.5 = 3. The z values 0
  // and 9 of the ends play no part.
  EXPECT_NEAR(t.localScale().y, 3, 1e-5f);
  EXPECT_NEAR(line->endPointObj->transform().position().y, 5, 1e-4f);
  EXPECT_NEAR(line->endPointObj->transform().localScale().y, 0.25f, 1e-5f);  // 1 / distance

  b = {3, 1, 0};  // now to the right: turned a quarter clockwise
  world.step();
  EXPECT_NEAR(t.eulerAngles().z, -90, 1e-3f);
  EXPECT_NEAR(t.localScale().y, 1, 1e-5f);
  EXPECT_NEAR(line->startPointObj->transform().position().x, 1, 1e-4f);

  // With distance 0 only the gaps remain, so the length is 0 - 2 * 0.5 = -1.
  b = a;  // ends together: no turn, no division by zero
  world.step();
  EXPECT_NEAR(t.localScale().y, -1, 1e-5f);
}

TEST_F(LineTest, ABrokenConditionCallsOnDisconnectedOnceAndSwitchesOff) {
  bool joined = true;
  int lost = 0;
  line->Connect([this] { return a; }, [this] { return b; }, [&] { return joined; }, [&] { ++lost; });
  world.stepFrames(2);
  EXPECT_EQ(lost, 0);
  joined = false;
  world.step();
  EXPECT_EQ(lost, 1);
  EXPECT_FALSE(line->gameObject().activeSelf());
  // The condition is still false here, so a link that was still live would raise the count to 2
  // once the object is back on.
  line->gameObject().setActive(true);
  world.stepFrames(2);
  EXPECT_EQ(lost, 1);
}

}  // namespace
