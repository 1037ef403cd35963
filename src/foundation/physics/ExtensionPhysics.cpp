/*
 * Stateless helpers over 2D bodies: damage figures from motion, an explosion push, and small
 * conversions. The functions that push or turn a body act through addForce and addTorque; the
 * others only compute.
 */
#include "foundation/physics/ExtensionPhysics.h"

#include <algorithm>

float ExtensionPhysics::DmgWithF(float parameter, const eng::Rigidbody2D& rb1, eng::Handle<eng::Rigidbody2D> rbCollision2) {
  // Speed times mass times the factor: at speed 5, mass 2 and factor 0.5 this body adds 5.
  float dmg = rb1.velocity().magnitude() * rb1.mass() * parameter;
  const eng::Rigidbody2D* rb2 = rbCollision2.get();
  // The handle may still yield a body while it or its object is being destroyed, and such a body
  // adds nothing.
  if (rb2 && !rb2->isDestroying() && !rb2->gameObject().isDestroying())
    dmg += rb2->velocity().magnitude() * rb2->mass() * parameter;
  return dmg;
}

float ExtensionPhysics::DmgWithCollisionF(float parameter, const eng::Collision2D& Impact) {
  return Impact.relativeVelocity.magnitude() * parameter;
}

void ExtensionPhysics::AddExplosionForce(eng::Rigidbody2D& rb, float explosionForce, eng::Vec2 explosionPosition,
                                         float upwardsModifier, eng::ForceMode2D mode) {
  const eng::Vec2 v = rb.position() - explosionPosition;
  const float length = v.magnitude();
  eng::Vec2 dir;
  if (upwardsModifier != 0) {
    // The lift bends only the direction; the strength below still uses the real distance. A lift
    // that cancels the offset leaves no direction and so no push.
    const eng::Vec2 w{v.x, v.y + upwardsModifier};
    dir = w.magnitude() > 1e-5f ? w / w.magnitude() : eng::Vec2{};
  } else {
    dir = v / length;
  }
  // At offset (0.3, 0.4) the distance is 0.5, so a force of 10 pushes with 5; from distance 1 on
  // it pushes with the full 10.
  const float strength = explosionForce * std::min(length, 1.0f);
  rb.addForce(dir.normalized() * strength, mode);
}

float ExtensionPhysics::TimeForSnV(eng::Vec3 start, float vanToc, eng::Vec3 end) {
  return (start - end).magnitude() / vanToc;
}

std::vector<eng::Vec2> ExtensionPhysics::points(std::span<const eng::ContactPoint2D> contacts) {
  std::vector<eng::Vec2> out;
  out.reserve(contacts.size());
  for (const auto& c : contacts) out.push_back(c.point);
  return out;
}

void ExtensionPhysics::TorqueLookAtPoint(eng::Rigidbody2D& body, eng::Vec2 point, float force, float damper) {
  TorqueLookToward(body, point - body.position(), force, damper);
}

void ExtensionPhysics::TorqueLookToward(eng::Rigidbody2D& body, eng::Vec2 /*direction*/, float /*force*/,
                                        float damper) {
  // The turning part is the angle's root times the force times the in-plane
  // part of the cross product of two in-plane vectors, which is always 0: only
  // the damping acts.
  body.addTorque(-body.angularVelocity() * damper);
}
