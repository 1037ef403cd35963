#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"

// Impact damage from the speed and mass of bodies, an explosion push, travel
// time, contact points and a steering torque.
class ExtensionPhysics {
 public:
  // |v1| m1 parameter + |v2| m2 parameter; the second term is 0 without a
  // second body (or with one being destroyed).
  static float DmgWithF(float parameter, const eng::Rigidbody2D& rbCollision1,
                        eng::Handle<eng::Rigidbody2D> rbCollision2);
  // |relative velocity| parameter.
  static float DmgWithCollisionF(float parameter, const eng::Collision2D& Impact);
  // Pushes `rb` away from the point: full strength from one unit away, in
  // proportion to the distance within it. `upwardsModifier` lifts the push
  // direction. With no lift, keep the body off the point itself.
  static void AddExplosionForce(eng::Rigidbody2D& rb, float explosionForce, eng::Vec2 explosionPosition,
                                float upwardsModifier = 0, eng::ForceMode2D mode = eng::ForceMode2D::Force);
  // Seconds to go from `start` to `end` at `vanToc` units a second (not 0).
  static float TimeForSnV(eng::Vec3 start, float vanToc, eng::Vec3 end);
  static std::vector<eng::Vec2> points(std::span<const eng::ContactPoint2D> contacts);
  static void TorqueLookAtPoint(eng::Rigidbody2D& body, eng::Vec2 point, float force, float damper);
  // Damps the body's turning; the steering part adds no torque.
  static void TorqueLookToward(eng::Rigidbody2D& body, eng::Vec2 direction, float force, float damper);
};
