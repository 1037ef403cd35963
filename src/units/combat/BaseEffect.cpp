/*
 * Carries one live effect from its take-hold roll back to the pool. OnSpawn wipes the state, Begin
 * ties the copy to a unit, RunningAndCheckDone advances it, and EndEffect closes it at whatever
 * stage it is in. The flags held_, endingDone_ and returned_ record what the unit is still owed,
 * so the ending runs at most once per life.
 */
#include "units/combat/BaseEffect.h"

#include <algorithm>

#include "engine/core/World.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"

namespace {

void setShown(eng::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->setActive(shown);
}

}  // namespace

void BaseEffect::OverideDataFor(BaseEffect& effect) const {
  effect.Creator = Creator;
  effect.Value = Value;
  effect.DurationLife = DurationLife;
  effect.loadingLife = loadingLife;
  effect.gap = gap;
  effect.TargetGap = TargetGap;
  effect.RatioBegin = RatioBegin;
  effect.isLiving = isLiving;
}

HeathObject* BaseEffect::Target() const { return target_.get(); }

BaseObject* BaseEffect::TargetUnit() const {
  HeathObject* h = target_.get();
  return h ? h->BaseObject.get() : nullptr;
}

void BaseEffect::OnSpawn() {
  // A recycled object starts a new life: nothing of its last unit stays.
  target_.reset();
  held_ = false;
  endingDone_ = false;
  returned_ = false;
  isLiving = false;
  loadingLife = 0;
  TargetGap = 0;
  setShown(VFX.get(), false);
}

bool BaseEffect::Begin(HeathObject& heath) {
  target_ = &heath;
  held_ = false;
  endingDone_ = false;
  returned_ = false;
  isLiving = true;
  setShown(VFX.get(), true);
  // Seeded through the world, so a battle (and a test) replays its rolls.
  const float roll = eng::world().random().value();
  if (roll <= RatioBegin) {
    // Set before OnBegin, since a kind may call EndEffect from there: the ending then takes the
    // new flag off again, and returned_ turns the result to false.
    held_ = true;
    if (BaseObject* unit = heath.BaseObject.get()) unit->AddEffect(ConfigEffectName);
    OnBegin(heath);
    return !returned_;
  }
  isLiving = false;
  EndEffect();
  return false;
}

bool BaseEffect::RunningAndCheckDone(HeathObject& heath) {
  if (!isLiving || DurationLife <= loadingLife) {
    runEnding();
    return true;
  }
  const double now = eng::time().time;
  // With gap 0.5 and a tick at time 10, the next one waits until the clock is past 10.5.
  if (TargetGap < now) {
    OnRunning(heath);
    TargetGap = static_cast<float>(now + gap);
  }
  loadingLife += eng::time().deltaTime;
  return false;
}

void BaseEffect::OnEnding(HeathObject& heath) {
  if (BaseObject* unit = heath.BaseObject.get()) unit->RemoveEffect(ConfigEffectName);
}

void BaseEffect::runEnding() {
  if (endingDone_ || !held_) return;
  // Marked before OnEnding runs, so an ending that itself calls EndEffect does not start over.
  endingDone_ = true;
  if (HeathObject* h = target_.get()) OnEnding(*h);
}

void BaseEffect::EndEffect() {
  if (returned_) return;
  runEnding();
  returned_ = true;
  isLiving = false;
  setShown(VFX.get(), false);
  stopAllRoutines();
  cancelInvokes();
  target_.reset();
  SceneObjectExtension::Despawn(&gameObject(), true);
}

void BaseEffect::AddData(const BaseEffect& right) {
  if (right.ConfigEffectName != ConfigEffectName) return;
  Value = std::max(Value, right.Value);
  if (DurationLife > 0) {
    if (StackDuration) {
      DurationLife = (DurationLife - loadingLife) + right.DurationLife;
    } else {
      // A refresh, not a sum: 4 seconds lived of 5, then 3 applied, leaves 3 to live.
      DurationLife = right.DurationLife;
      loadingLife = 0;
    }
    gap = std::max(gap, right.gap);
  }
  RatioBegin = std::max(RatioBegin, right.RatioBegin);
}
