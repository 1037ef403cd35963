/*
 * Switches a hero between its body and its ghost on death and revival, and heals it in timed steps
 * while it lives. Revive runs the base revival at once but swaps the objects back only after the
 * ghost's animation. lifeTurn_ ties that delayed swap to the revival that scheduled it.
 */
#include "units/heroes/HeroHeath.h"

#include <algorithm>

#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"
#include "units/combat/PerkManager.h"

namespace {

void setShown(eng::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->setActive(shown);
}

}  // namespace

void HeroHeath::awake() {
  HeathObject::awake();
  setShown(GhostObj.get(), false);
}

eng::SceneObject* HeroHeath::body() const {
  const ::BaseObject* unit = BaseObject.get();
  const AnimatorForSkeleton* anim = unit ? unit->Animator.get() : nullptr;
  eng::SkeletonAnimation* skeleton = anim ? anim->Skeleton.get() : nullptr;
  // Hiding a skeleton on the hero's own object would switch off the whole hero, so that case
  // counts as having no body and setShown skips the null.
  if (!skeleton || &skeleton->gameObject() == &gameObject()) return nullptr;
  return &skeleton->gameObject();
}

float HeroHeath::ReviveTimeLeft() const {
  if (!isDeath || !isReviving) return 0;
  return static_cast<float>(std::max(targetTimeRevive - eng::time().time, 0.0));
}

void HeroHeath::OnDieing(const DamageData& data) {
  HeathObject::OnDieing(data);
  if (isClearWhenDeath) return;
  ++lifeTurn_;
  setShown(GhostObj.get(), true);
  if (AnimatorForSkeleton* ghost = GhostAnim.get()) ghost->CallAnime(AnimatorForSkeleton::AnimIdleName);
  setShown(body(), false);
  if (::BaseObject* unit = BaseObject.get()) {
    // Cleared so that no forced state set when the hero died carries over to the ghost.
    unit->isForceDragSkill = false;
    unit->isForceMove = false;
    unit->isForceSkill = false;
    if (MoveObject* move = unit->Movement.get()) move->AwakeMoving();
  }
}

void HeroHeath::Revive() {
  HeathObject::Revive();
  const unsigned turn = ++lifeTurn_;
  AnimatorForSkeleton* ghost = GhostAnim.get();
  const float duration = ghost ? ghost->GetAnimationDuration(GhostRebornAnim) : -1.0f;
  if (ghost) ghost->CallAnime(GhostRebornAnim);
  // The turn is captured by value: if a revival at turn 6 is pending and the hero dies, OnDieing
  // makes lifeTurn_ 7 and the old callback leaves the ghost alone.
  auto showBody = [this, turn] {
    if (turn != lifeTurn_ || isDeath) return;
    setShown(GhostObj.get(), false);
    setShown(body(), true);
  };
  // A missing ghost gives -1, and any duration of zero or less swaps at once, so the body does not
  // stay hidden.
  if (duration > 0) invoke(showBody, duration);
  else showBody();
}

void HeroHeath::AutoRegenHP() {
  if (!isAutoRegenHp) return;
  const ::BaseObject* unit = BaseObject.get();
  const bool perk = unit && unit->ConfigName == ExtensionMethods::ToStringCached(HeroID::Arden) &&
                    PerkManager::GetPerk(PerkID::ArdenRegen) != nullptr;
  const double t = eng::time().time;
  // The perk skips the wait until TargetRegen, but the step rate below still applies.
  if ((perk || t >= TargetRegen) && !isDeath && currentHP < TotalMaxHp()) {
    setShown(RegenFX.get(), true);
    if (t > targetRateRegen) {
      targetRateRegen = t + RateRegen;
      // With MaxHP 500 a step heals 0.004 x 500 = 2; a perk value of 0.006 raises it to 5.
      const float f = 0.004f + (perk ? PerkManager::GetBuffPerk(0, PerkID::ArdenRegen, ParameterPerk::RegenHp) : 0.f);
      UpdateHp(DamageData(f * MaxHP));
    }
    return;
  }
  setShown(RegenFX.get(), false);
}
