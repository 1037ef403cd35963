#include "units/attacks/ConeAttack.h"

#include <cmath>

#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/visuals/ConeMuzzle.h"

namespace {

eng::Vec2 positionOf(const HeathObject& h) {
  const BaseObject* unit = h.BaseObject.get();
  return (unit ? unit->transform() : h.transform()).position().xy();
}

// Unsigned angle between two vectors in degrees; 0 when either is zero.
float angleBetween(eng::Vec2 a, eng::Vec2 b) {
  const float la = std::sqrt(a.x * a.x + a.y * a.y);
  const float lb = std::sqrt(b.x * b.x + b.y * b.y);
  if (la < 1e-6f || lb < 1e-6f) return 0;
  float c = (a.x * b.x + a.y * b.y) / (la * lb);
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  return std::acos(c) * eng::kRad2Deg;
}

}  // namespace

bool ConeAttack::InsideCone(eng::Vec2 offset, eng::Vec2 aim, float angle) {
  return angleBetween(offset, aim) <= angle * 0.5f;
}

void ConeAttack::OnAttack() {
  BaseObject* owner = Ower.get();
  HeathObject* target = owner ? owner->EnemyTarget.get() : nullptr;
  // No target, nothing to aim at: the blast does not go off.
  if (!target) return;
  const eng::Vec2 origin = (SpawnPos ? *SpawnPos : transform()).position().xy();
  const float range = owner->RangeAttack();
  GetTargets(origin, TeamIDTarget(), range, candidates_);
  const eng::Vec2 aim = positionOf(*target) - origin;
  const eng::Vec2 self = transform().position().xy();
  std::erase_if(candidates_, [&](HeathObject* h) { return !InsideCone(positionOf(*h) - self, aim, coneAngle); });
  playMuzzle(aim, range);
  for (HeathObject* h : candidates_) {
    dealDmg(*h);
    feedback();  // one shake per unit hit
  }
}

void ConeAttack::playMuzzle(eng::Vec2 aim, float range) {
  eng::Transform* pivot = muzzlePivot.get();
  if (!pivot) return;
  if (aim.x != 0 || aim.y != 0) pivot->setEulerAngles({0, 0, std::atan2(aim.y, aim.x) * eng::kRad2Deg});
  if (!muzzleVFX) return;
  eng::SceneObject* fx = SceneObjectExtension::SpawnLocal(muzzleVFX, {0, 0, 0}, pivot);
  if (!fx) return;
  SceneObjectExtension::DespawnDelay(fx, kMuzzleLife);
  // Turned with the pivot, then left in the world where it was fired.
  fx->transform().setLocalEulerAngles({0, 0, 0});
  fx->transform().setParent(nullptr, true);
  if (ConeMuzzle* muzzle = fx->getComponent<ConeMuzzle>()) muzzle->Setup(range);
}
