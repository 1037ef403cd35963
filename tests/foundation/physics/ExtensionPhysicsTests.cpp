/*
 * Checks the physics helpers against values worked out by hand: explosion pushes, impact damage,
 * travel time, contact points and steering torque. Pushes are read from the velocity right after
 * an impulse, whereas torque needs a simulation step before it shows in the angular velocity.
 * Bodies come from one fixture helper, which gives them a circle collider so that their inertia is
 * known.
 */
#include "foundation/physics/ExtensionPhysics.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

class ExtensionPhysicsTest : public ::testing::Test {
 protected:
  eng::Rigidbody2D& body(eng::Vec2 at, float mass = 1, float radius = 0.1f) {
    auto& o = world.createObject("body");
    o.transform().setPosition({at.x, at.y, 0});
    auto& rb = o.addComponent<eng::Rigidbody2D>();
    o.addComponent<eng::CircleCollider2D>(radius);
    rb.setMass(mass);
    return rb;
  }
  // The tolerance allows for expected values rounded to four decimals, such as 7.0711.
  static void expectNear(eng::Vec2 got, eng::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
  }
  eng::World world;
};

TEST_F(ExtensionPhysicsTest, ExplosionPushGrowsWithDistanceUpToOneUnit) {
  struct Case {
    eng::Vec2 at;
    float upwards;
    eng::Vec2 velocity;  // mass 1, impulse: the push itself
  };
  // The lift is added to the direction's y before its length is limited to one. For the body at
  // (1, 0) with lift 1 the direction is (1, 1), which shrinks to (0.7071, 0.7071) and, times force
  // 10, gives 7.0711 on both axes. The body at (0.5, 0) keeps its length of 0.5 and gets 5.
  const Case cases[] = {
      {{0.5f, 0}, 0, {5, 0}},        // within a unit: in proportion
      {{3, 0}, 0, {10, 0}},          // further: full strength
      {{0, -2}, 0, {0, -10}},
      {{1, 0}, 1, {7.0711f, 7.0711f}},  // lifted by the modifier
      {{0, -1}, 1, {0, 0}},          // the lift cancels the direction
  };
  // Bodies from earlier rows stay in the world, but no step runs between rows, so they can't
  // collide and disturb a velocity.
  for (const Case& c : cases) {
    auto& rb = body(c.at);
    ExtensionPhysics::AddExplosionForce(rb, 10, {0, 0}, c.upwards, eng::ForceMode2D::Impulse);
    SCOPED_TRACE(testing::Message() << "body at " << c.at.x << ", " << c.at.y << " lift " << c.upwards);
    expectNear(rb.velocity(), c.velocity);
  }
}

TEST_F(ExtensionPhysicsTest, ImpactDamageTravelTimeAndContacts) {
  auto& a = body({0, 0}, 2);
  auto& b = body({5, 0}, 3);
  a.setVelocity({3, 4});
  b.setVelocity({0, 1});
  // Speed times mass times factor, summed over both bodies: 5 * 2 * 0.5 = 5 and 1 * 3 * 0.5 = 1.5,
  // so 6.5 together. Without a second body the first part stands alone.
  EXPECT_FLOAT_EQ(ExtensionPhysics::DmgWithF(0.5f, a, &b), 5 * 2 * 0.5f + 1 * 3 * 0.5f);
  EXPECT_FLOAT_EQ(ExtensionPhysics::DmgWithF(0.5f, a, nullptr), 5.0f);
  eng::Handle<eng::Rigidbody2D> second(&b);
  // Destruction completes at the next step, so the handle is tried both while the body is pending
  // and after it has gone.
  world.destroy(&b.gameObject());
  EXPECT_FLOAT_EQ(ExtensionPhysics::DmgWithF(0.5f, a, second), 5.0f);  // one being destroyed counts as none
  world.step();
  EXPECT_FLOAT_EQ(ExtensionPhysics::DmgWithF(0.5f, a, second), 5.0f);  // and so does one that is gone

  eng::Collision2D hit;
  hit.relativeVelocity = {6, 8};
  // The relative velocity (6, 8) has length 10, doubled by the factor.
  EXPECT_FLOAT_EQ(ExtensionPhysics::DmgWithCollisionF(2, hit), 20);
  // Distance over speed: (3, 4) is 5 units away, and 5 / 2 = 2.5.
  EXPECT_FLOAT_EQ(ExtensionPhysics::TimeForSnV({0, 0, 0}, 2, {3, 4, 0}), 2.5f);
  const eng::ContactPoint2D contacts[2] = {{{1, 2}, {0, 1}}, {{3, 4}, {1, 0}}};
  const auto pts = ExtensionPhysics::points(contacts);
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[1], (eng::Vec2{3, 4}));
}

TEST_F(ExtensionPhysicsTest, SteeringTorqueOnlyDampsTheTurn) {
  auto& rb = body({0, 0}, 1, 1);  // inertia 0.5
  rb.setAngularVelocity(90);
  // A damping torque of -0.9 over 0.02 s: -0.036 rad/s, about -2.06 degrees a second.
  ExtensionPhysics::TorqueLookAtPoint(rb, {0, 5}, 100, 0.01f);
  eng::physics().simulate(0.02f);
  EXPECT_NEAR(rb.angularVelocity(), 90 - 0.036f * eng::kRad2Deg, 0.05f);
  rb.setAngularVelocity(0);
  ExtensionPhysics::TorqueLookToward(rb, {1, 1}, 100, 0.01f);  // not turning: no torque at all
  eng::physics().simulate(0.02f);
  EXPECT_FLOAT_EQ(rb.angularVelocity(), 0);
}

}  // namespace
