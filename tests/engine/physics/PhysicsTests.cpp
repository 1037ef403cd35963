/*
 * Checks 2D overlaps, casts, collider lifetime and rigid body motion against geometry worked out
 * by hand. Queries often follow a changed transform or setting with no simulation step between, so
 * the physics world has to take up such changes by the time it is asked. Time advances in two
 * ways: phys.simulate() runs a step of the given length directly, while world.stepFrames() goes
 * through the game clock and obeys the time scale. Tests identify colliders by address, so the
 * helpers return references to the live components.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using eng::Vec2;
using eng::Vec3;

class PhysicsTest : public ::testing::Test {
 protected:
  // The layer is set before any collider is added, so a collider starts out on its final layer.
  eng::SceneObject& make(const char* name, Vec2 at, int layer = 0) {
    auto& o = world.createObject(name);
    o.transform().setPosition(Vec3(at.x, at.y, 0));
    o.setLayer(layer);
    return o;
  }
  // A 2 x 2 box centred on `at`.
  eng::BoxCollider2D& box(Vec2 at, int layer = 0) {
    return make("box", at, layer).addComponent<eng::BoxCollider2D>(Vec2{2, 2});
  }
  // Declared before phys so that the world is there when eng::physics() is called. gtest builds a
  // new fixture for each test, so each starts with a fresh world.
  eng::World world;
  eng::PhysicsWorld& phys = eng::physics();
};

void expectNear(Vec2 a, Vec2 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(PhysicsTest, PointOverlapCountsBordersAndFollowsExactShapes) {
  // The box spans -1 to 1 on both axes, so (1, 0) and the corner (1, 1) lie on its border and
  // count, while 1.001 is already outside.
  auto& b = box({0, 0});
  auto& c = make("circle", {5, 0}).addComponent<eng::CircleCollider2D>(1.0f);
  // An L: the square (0..2, 0..2) minus its upper right quarter.
  auto& l = make("L", {10, 0}).addComponent<eng::PolygonCollider2D>(
      std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  make("edge", {0, -5}).addComponent<eng::EdgeCollider2D>(std::vector<Vec2>{{-1, 0}, {1, 0}});
  // A point and the collider expected there, or null for a miss. The point (5.8, 0.8) is about
  // 1.13 from the circle's centre, beyond its radius of 1 though inside its bounding box.
  struct Case {
    Vec2 p;
    eng::Collider2D* expected;
  } cases[] = {
      {{1, 0}, &b},          {{1, 1}, &b},        {{-1, -0.5f}, &b}, {{1.001f, 0}, nullptr},
      {{6, 0}, &c},          {{5.8f, 0.8f}, nullptr},  // inside the circle's box, outside the circle
      {{10.5f, 1.5f}, &l},   {{11.5f, 0.5f}, &l}, {{11.5f, 1.5f}, nullptr},  // the notch of the L
      {{0, -5}, nullptr},  // an edge has no inside
  };
  for (const Case& k : cases) {
    EXPECT_EQ(phys.overlapPoint(k.p), k.expected) << k.p.x << "," << k.p.y;
    // The collider's own test must agree with the world's query; a miss has no collider to ask.
    if (k.expected) {
      EXPECT_TRUE(k.expected->overlapPoint(k.p));
    }
  }
}

TEST_F(PhysicsTest, LayerMasksExcludeOtherLayers) {
  auto& a = box({0, 0}, 3);
  // The boxes overlap from x = -0.5 to 1, so the point at 0.2 lies in both and the mask alone
  // picks the answer.
  auto& b = box({0.5f, 0}, 8);
  std::vector<eng::Collider2D*> out;
  EXPECT_EQ(phys.overlapPoint({0.2f, 0}, eng::layerBit(3)), &a);
  EXPECT_EQ(phys.overlapPoint({0.2f, 0}, eng::layerBit(8)), &b);
  EXPECT_EQ(phys.overlapPoint({0.2f, 0}, eng::layerBit(4) | eng::layerBit(9)), nullptr);
  // An empty mask matches nothing; it does not stand for all layers.
  EXPECT_EQ(phys.overlapPoint({0.2f, 0}, 0), nullptr);
  EXPECT_EQ(phys.overlapPointAll({0.2f, 0}, out), 2);
  EXPECT_EQ(phys.overlapCircleAll({-3, 0}, 2.0f, out, eng::layerBit(3)), 1);  // touches a's left side
  // From x = -3 a radius of 1.99 reaches -1.01, just short of the side at -1, where 2.0 touched
  // it.
  EXPECT_EQ(phys.overlapCircleAll({-3, 0}, 1.99f, out), 0);
  // Box a stands in front on the path, but its layer is left out, so the cast goes on to b.
  EXPECT_EQ(phys.circleCast({-5, 0}, 0.5f, {1, 0}, 10, eng::layerBit(8)).collider, &b);
  EXPECT_FALSE(phys.raycast({-5, 0}, {1, 0}, 10, eng::layerBit(5)));
}

TEST_F(PhysicsTest, CircleCastAgainstHandComputedGeometry) {
  auto& b = box({0, 0});
  auto& c = make("circle", {10, 0}).addComponent<eng::CircleCollider2D>(1.0f);
  // Head on: the circle of radius 0.5 touches x = -1 when its centre is at -1.5.
  eng::RaycastHit2D h = phys.circleCast({-5, 0}, 0.5f, {1, 0}, 10);
  ASSERT_EQ(h.collider, &b);
  EXPECT_NEAR(h.distance, 3.5f, 1e-4f);
  EXPECT_NEAR(h.fraction, 0.35f, 1e-4f);
  expectNear(h.point, {-1, 0});
  expectNear(h.normal, {-1, 0});
  // The point lies on the collider's surface, the centroid is where the moving circle's centre
  // stands at the hit; they are one radius apart.
  expectNear(h.centroid, {-1.5f, 0});
  // Grazing the top left corner: the path passes exactly 0.5 above y = 1.
  h = phys.circleCast({-5, 1.5f}, 0.5f, {1, 0}, 10);
  ASSERT_EQ(h.collider, &b);
  // The centre passes straight above the corner (-1, 1), so it touches at x = -1 after 4 units.
  EXPECT_NEAR(h.distance, 4.0f, 1e-4f);
  expectNear(h.point, {-1, 1});
  // A hair higher it passes by.
  EXPECT_FALSE(phys.circleCast({-5, 1.51f}, 0.5f, {1, 0}, 10));
  // Too short to arrive.
  EXPECT_FALSE(phys.circleCast({-5, 0}, 0.5f, {1, 0}, 3.4f));
  // Against a circle, diagonally.
  h = phys.circleCast({10 - 3, 0}, 0.5f, {1, 0}, 5);
  ASSERT_EQ(h.collider, &c);
  // The start is (7, 0) and the radii add up to 1.5, so the circles touch with the centre at x =
  // 8.5, 1.5 further on.
  EXPECT_NEAR(h.distance, 1.5f, 1e-4f);
  expectNear(h.point, {9, 0});
  std::vector<eng::RaycastHit2D> hits;
  // The cast passes through the box and reports the circle behind it too, each collider once.
  ASSERT_EQ(phys.circleCastAll({-5, 0}, 0.5f, {1, 0}, 20, hits), 2);
  EXPECT_EQ(hits[0].collider, &b);  // nearest first
  EXPECT_EQ(hits[1].collider, &c);
}

TEST_F(PhysicsTest, CastWithoutMovementReportsOverlapsAtTheirNearestPoint) {
  auto& b = box({0, 0});
  auto& c = make("circle", {2, 0}).addComponent<eng::CircleCollider2D>(0.5f);
  std::vector<eng::RaycastHit2D> hits;
  // With no direction and no distance the cast becomes an overlap test. The box is 0.3 from the
  // centre, within the radius of 0.5; the circles' centres are about 0.73 apart, less than the
  // radii's sum of 1.
  ASSERT_EQ(phys.circleCastAll({1.3f, 0.2f}, 0.5f, {0, 0}, 0, hits), 2);
  // Both distances are 0, so the order tells nothing and each hit is recognised by its collider.
  for (const auto& h : hits) {
    EXPECT_EQ(h.distance, 0);
    if (h.collider == &b) expectNear(h.point, {1, 0.2f});
    else {
      EXPECT_EQ(h.collider, &c);
      Vec2 towards = (Vec2{1.3f, 0.2f} - Vec2{2, 0}).normalized();
      expectNear(h.point, Vec2{2, 0} + towards * 0.5f);
    }
  }
  // A circle starting inside a collider hits it where it starts.
  eng::RaycastHit2D h = phys.circleCast({0, 0}, 0.1f, {0, 1}, 5);
  EXPECT_EQ(h.collider, &b);
  EXPECT_EQ(h.distance, 0);
}

TEST_F(PhysicsTest, RaycastHitsTheNearestFaceOrStartsInside) {
  auto& b = box({0, 0});
  make("edge", {3, 0}).addComponent<eng::EdgeCollider2D>(std::vector<Vec2>{{0, -1}, {0, 1}});
  eng::RaycastHit2D h = phys.raycast({-5, 0.5f}, {2, 0}, 10);
  ASSERT_EQ(h.collider, &b);
  // The direction has length 2, yet the distance is the true 4 from x = -5 to -1: its length does
  // not scale the result.
  EXPECT_NEAR(h.distance, 4, 1e-4f);
  expectNear(h.point, {-1, 0.5f});
  expectNear(h.normal, {-1, 0});
  std::vector<eng::RaycastHit2D> hits;
  EXPECT_EQ(phys.raycastAll({-5, 0.5f}, {1, 0}, 10, hits), 2);
  EXPECT_NEAR(hits[1].distance, 8, 1e-4f);  // the edge at x = 3
  // This ray starts inside the box, so it hits at once instead of going on to the far side or the
  // edge.
  h = phys.raycast({0.5f, 0}, {1, 0}, 10);
  EXPECT_EQ(h.collider, &b);
  EXPECT_EQ(h.distance, 0);
  // A ray that grazes the corner still touches it; a ray just past it does not.
  EXPECT_TRUE(phys.raycast({-5, 1}, {1, 0}, 10));
  // The ray ends at x = 2.9, short of the edge at x = 3, so the box alone decides.
  EXPECT_FALSE(phys.raycast({-5, 1.01f}, {1, 0}, 7.9f));
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformsWithoutASimulationStep) {
  auto& b = box({0, 0});
  auto& parent = make("parent", {0, 0});
  b.transform().setParent(&parent.transform());
  parent.transform().setPosition({20, 0, 0});
  // The box has moved with its parent and now spans 19 to 21 along x.
  EXPECT_EQ(phys.overlapPoint({20.9f, 0}), &b);
  EXPECT_EQ(phys.overlapPoint({0, 0}), nullptr);
  // A quarter-turn of 45 degrees: the square reaches sqrt(2) along x and no longer covers its old corner.
  b.transform().setEulerAngles({0, 0, 45});
  // The half diagonal is about 1.414, so the turned square reaches x = 21.414. The old corner
  // point is 0.95 + 0.95 = 1.9 away measured along the axes, beyond that reach.
  EXPECT_EQ(phys.overlapPoint({21.4f, 0}), &b);
  EXPECT_EQ(phys.overlapPoint({20.95f, 0.95f}), nullptr);
  // Scale rebuilds the shape.
  b.transform().setEulerAngles({0, 0, 0});
  b.transform().setLocalScale({2, 1, 1});
  // Doubling x alone makes the box reach from 18 to 22, while its height still ends at y = 1.
  EXPECT_EQ(phys.overlapPoint({21.9f, 0}), &b);
  EXPECT_EQ(phys.overlapPoint({20, 1.5f}), nullptr);
  // The size is in local units and still scaled by 2 along x, so the box spans 19 to 21 and 21.5
  // falls outside until the offset shifts it right.
  b.setSize({1, 1});
  EXPECT_EQ(phys.overlapPoint({21.5f, 0}), nullptr);
  b.setOffset({0.5f, 0});
  EXPECT_EQ(phys.overlapPoint({21.5f, 0}), &b);
}

TEST_F(PhysicsTest, SwitchedOffAndDestroyedCollidersLeaveNothingBehind) {
  auto& parent = make("parent", {0, 0});
  auto& b = box({0, 0});
  b.transform().setParent(&parent.transform());
  b.setEnabled(false);
  EXPECT_EQ(phys.overlapPoint({0, 0}), nullptr);
  // A collider without a rigidbody has a body of its own while it is on; switching it off must
  // remove that body, not just hide the shape from queries.
  EXPECT_EQ(phys.bodyCount(), 0u);
  b.setEnabled(true);
  EXPECT_EQ(phys.overlapPoint({0, 0}), &b);
  // Here the collider's own switch stays on; it goes and returns with its parent's active state.
  parent.setActive(false);
  EXPECT_EQ(phys.overlapPoint({0, 0}), nullptr);
  parent.setActive(true);
  EXPECT_EQ(phys.overlapPoint({0, 0}), &b);

  auto& rbObj = make("unit", {5, 0});
  rbObj.addComponent<eng::CircleCollider2D>(0.5f);
  rbObj.addComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic);
  EXPECT_EQ(phys.bodyCount(), 2u);  // the box's own body and the unit's
  world.destroy(&parent);
  world.destroyImmediate(&rbObj);
  // The step lets the destruction of the parent finish. Its child box must go along with it, or
  // the counts below would not be zero.
  world.step();
  EXPECT_EQ(phys.bodyCount(), 0u);
  EXPECT_EQ(phys.colliderCount(), 0u);
  EXPECT_EQ(phys.overlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, ARigidbodyCollectsCollidersAddedBeforeAndAfterIt) {
  auto& o = make("unit", {0, 0});
  auto& c1 = o.addComponent<eng::CircleCollider2D>(0.5f);
  auto& rb = o.addComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic);
  auto& child = world.createObject("body", &o.transform());
  child.transform().setLocalPosition({2, 0, 0});
  auto& c2 = child.addComponent<eng::CircleCollider2D>(0.5f);
  EXPECT_EQ(c1.attachedRigidbody(), &rb);
  EXPECT_EQ(c2.attachedRigidbody(), &rb);
  // Two colliders on two objects share the one body of the rigidbody above them.
  EXPECT_EQ(phys.bodyCount(), 1u);
  o.transform().setPosition({0, 10, 0});
  EXPECT_EQ(phys.overlapPoint({2, 10}), &c2);
  // The body itself stays put at (0, 10); the child's shape has to shift within it.
  child.transform().setLocalPosition({-2, 0, 0});
  EXPECT_EQ(phys.overlapPoint({-2, 10}), &c2);
  rb.setEnabled(false);  // the colliders stand on their own again
  EXPECT_EQ(c1.attachedRigidbody(), nullptr);
  EXPECT_EQ(phys.bodyCount(), 2u);
  EXPECT_EQ(phys.overlapPoint({0, 10}), &c1);
}

class RigidbodyTest : public PhysicsTest {
 protected:
  // Makes a ball with the default body type, which these tests rely on to answer to forces and
  // collisions.
  eng::Rigidbody2D& body(Vec2 at, float radius = 0.5f) {
    auto& o = make("ball", at);
    o.addComponent<eng::CircleCollider2D>(radius);
    return o.addComponent<eng::Rigidbody2D>();
  }
};

TEST_F(RigidbodyTest, VelocityMovesTheTransformOnTheFixedStep) {
  auto& rb = body({0, 0});
  rb.setVelocity({2, 0});
  world.time().fixedDeltaTime = 0.02f;
  for (int i = 0; i < 50; ++i) phys.simulate(0.02f);
  // 50 steps of 0.02 s make one second at 2 units per second.
  EXPECT_NEAR(rb.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(rb.position().x, 2.0f, 1e-3f);
  // Nothing moves while the game is paused: no fixed steps run.
  world.setTimeScale(0);
  world.stepFrames(30);
  EXPECT_NEAR(rb.transform().position().x, 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ForcesAndTorquesFollowMassAndMode) {
  auto& rb = body({0, 0}, 3.0f);  // a large collider: mass stays what was set
  EXPECT_EQ(rb.mass(), 1.0f);
  rb.setMass(2);
  rb.addForce({10, 0}, eng::ForceMode2D::Impulse);
  // An impulse changes the velocity at once, by 10 / 2 = 5, with no step needed.
  expectNear(rb.velocity(), {5, 0});
  rb.setVelocity({0, 0});
  rb.addForce({10, 0}, eng::ForceMode2D::Force);
  phys.simulate(0.02f);
  // A force is spread over the step: 10 / 2 * 0.02 = 0.1. The y of 0 also shows that no gravity
  // pulls here.
  expectNear(rb.velocity(), {0.1f, 0});  // F / m x dt
  rb.setAngularVelocity(90);
  EXPECT_NEAR(rb.angularVelocity(), 90, 1e-3f);
  rb.setAngularVelocity(0);
  // Disc inertia m r^2 / 2 = 9; an impulse of 9 turns it at 1 rad/s.
  rb.addTorque(9, eng::ForceMode2D::Impulse);
  // The impulse works in radians, while angularVelocity() answers in degrees per second, so 1
  // rad/s reads as about 57.3.
  EXPECT_NEAR(rb.angularVelocity(), eng::kRad2Deg, 1e-2f);
  rb.setMass(-1);  // refused
  EXPECT_EQ(rb.mass(), 2.0f);
  rb.setBodyType(eng::RigidbodyType2D::Kinematic);
  rb.setVelocity({0, 0});
  rb.addForce({10, 0}, eng::ForceMode2D::Impulse);  // only dynamic bodies take forces
  expectNear(rb.velocity(), {0, 0});
}

TEST_F(RigidbodyTest, CollisionCallbacksCarryContactAndRelativeVelocity) {
  auto& wall = box({0, 0});
  auto& rb = body({-3, 0});
  auto* ball = rb.gameObject().getComponent<eng::Collider2D>();
  rb.setVelocity({5, 0});
  std::vector<std::string> log;
  eng::Collision2D seenByBall, seenByWall;
  ball->onCollisionEnter.add([&](const eng::Collision2D& c) { log.push_back("ball enter"), seenByBall = c; });
  wall.onCollisionEnter.add([&](const eng::Collision2D& c) { log.push_back("wall enter"), seenByWall = c; });
  ball->onCollisionExit.add([&](const eng::Collision2D&) { log.push_back("ball exit"); });
  // The ball touches when its centre reaches x = -1.5, after 1.5 / 5 = 0.3 s or about 15 steps.
  // The cap of 30 ends the loop should no contact come, and the first report ends it early.
  for (int i = 0; i < 30 && log.empty(); ++i) phys.simulate(0.02f);
  std::sort(log.begin(), log.end());  // both hear it, in no promised order
  ASSERT_EQ(log, (std::vector<std::string>{"ball enter", "wall enter"}));
  // From the listener's side, collider is the other party and otherCollider is its own.
  EXPECT_EQ(seenByBall.collider, &wall);
  EXPECT_EQ(seenByBall.otherCollider, ball);
  EXPECT_EQ(seenByWall.rigidbody, &rb);
  // The speed of approach, not what is left once the contact has been resolved.
  EXPECT_NEAR(seenByBall.relativeVelocity.magnitude(), 5, 1e-3f);
  ASSERT_GE(seenByBall.contactCount, 1);
  EXPECT_NEAR(seenByBall.contacts[0].point.x, -1, 0.05f);
  // The normal points from the listener's own collider towards the other: the ball comes from the
  // left and sees +x, the wall sees -x.
  expectNear(seenByBall.contacts[0].normal, {1, 0}, 1e-3f);
  expectNear(seenByWall.contacts[0].normal, {-1, 0}, 1e-3f);
}

TEST_F(RigidbodyTest, IgnoredPairsPassThroughEachOther) {
  auto& wall = box({0, 0});
  auto& rb = body({-3, 0});
  auto* ball = rb.gameObject().getComponent<eng::Collider2D>();
  // Set before the two meet. The pair has no order: it is given as ball and wall, and asked for as
  // wall and ball.
  phys.ignoreCollision(*ball, wall);
  EXPECT_TRUE(phys.isIgnoringCollision(wall, *ball));
  int hits = 0;
  ball->onCollisionEnter.add([&](const eng::Collision2D&) { ++hits; });
  rb.setVelocity({5, 0});
  for (int i = 0; i < 100; ++i) phys.simulate(0.02f);
  EXPECT_EQ(hits, 0);
  // 100 steps of 0.02 s at speed 5 cover 10 units, from -3 to 7, straight through the wall.
  EXPECT_NEAR(rb.position().x, 7, 1e-2f);
  phys.ignoreCollision(*ball, wall, false);
  EXPECT_FALSE(phys.isIgnoringCollision(wall, *ball));
}

TEST_F(RigidbodyTest, TriggersReportEnterAndExitOnceForBodiesMovedByTransforms) {
  auto& pickup = make("pickup", {0, 0}).addComponent<eng::CircleCollider2D>(0.5f);
  pickup.setIsTrigger(true);
  auto& unit = make("unit", {-3, 0});
  auto& unitCol = unit.addComponent<eng::CircleCollider2D>(0.5f);
  unit.addComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Kinematic);
  // It overlaps the pickup from the start, 0.5 apart with radii of 0.5 and 0.3, yet neither has a
  // rigidbody, so the first frames must leave the log empty.
  auto& scenery = make("tree", {0, 0.5f}).addComponent<eng::CircleCollider2D>(0.3f);  // no body: never reported
  std::vector<std::string> log;
  pickup.onTriggerEnter.add([&](eng::Collider2D* o) { log.push_back("enter " + o->gameObject().name()); });
  pickup.onTriggerExit.add([&](eng::Collider2D* o) { log.push_back("exit " + o->gameObject().name()); });
  unitCol.onTriggerEnter.add([&](eng::Collider2D* o) { log.push_back("unit saw " + o->gameObject().name()); });
  (void)scenery;
  world.stepFrames(3);
  EXPECT_TRUE(log.empty());
  // The centres are now 0.8 apart, less than the radii's sum of 1. Nothing but the transform is
  // changed, and the kinematic body has to follow it.
  unit.transform().setPosition({-0.8f, 0, 0});
  world.stepFrames(5);
  // Five frames of lasting overlap still give one entry per side, with the trigger's own listener
  // heard first.
  EXPECT_EQ(log, (std::vector<std::string>{"enter unit", "unit saw pickup"}));
  unit.transform().setPosition({3, 0, 0});
  world.stepFrames(5);
  EXPECT_EQ(log.back(), "exit unit");
  // The unit listens for entering but not for leaving, so the exit adds a single entry.
  EXPECT_EQ(log.size(), 3u);
}

}  // namespace
