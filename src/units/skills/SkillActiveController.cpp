/*
 * Drives a hero's active skill from the order to the hit. ActiveSkill checks that a cast is
 * allowed and stores the target, and UseSkill spends a charge, locks the hero and plays the cast
 * animation. That animation's cast event spawns the visual, which calls back to OnDealSkill for
 * the hit, while a timer set at the start runs DelayCheck to release the hero. SkillRunning bars a
 * second order, curSkillPlaced_ bars a second visual in one cast, and EndSkill undoes the locks.
 * The teleporting variant jumps first and then joins the same path at UseSkill.
 */
#include "units/skills/SkillActiveController.h"

#include <algorithm>
#include <utility>

#include "battle/CollectionManager.h"
#include "battle/Map.h"
#include "engine/core/Log.h"
#include "engine/input/Haptic.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/SceneObjectExtension.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/special/TeleObject.h"

void SkillActiveController::awake() { bindCastEvent(); }

// Called from both awake and Init, so a hero whose animator or skeleton is not there yet at awake
// is still bound later; castBound_ keeps the listener single.
void SkillActiveController::bindCastEvent() {
  ::BaseObject* hero = BaseObject.get();
  AnimatorForSkeleton* anim = hero ? hero->Animator.get() : nullptr;
  eng::SkeletonAnimation* skeleton = anim ? anim->Skeleton.get() : nullptr;
  if (!skeleton || castBound_) return;
  castBound_ = true;
  skeleton->state().onEvent.add(
      [this](const eng::AnimationEvent& e) {
        // Only the cast's own event: a "hit" is a normal swing's.
        if (e.name == kCastEvent && e.animation == AnimatorForSkeleton::AnimAtkskill && SkillRunning &&
            !curSkillPlaced_)
          GetSkillActiveObj();
      },
      this);
}

void SkillActiveController::Init() {
  bindCastEvent();
  currentReload = 0;
  // Refills to the full stack and tells the listeners of OnChangeSkill.
  CurrentStack(Stack);
  if (BaseAttack* attack = hit.get())
    if (::BaseObject* hero = BaseObject.get()) attack->Init(*hero);
}

bool SkillActiveController::IsCanAction() const {
  const ::BaseObject* hero = BaseObject.get();
  return !SkillRunning && currentStack > 0 && hero && !hero->IsDeath();
}

void SkillActiveController::CurrentStack(int value) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With
  // Stack 2, a value of 3 becomes 2 and -1 becomes 0. The event is raised even when the count does
  // not change.
  currentStack = std::clamp(value, 0, std::max(0, Stack));
  OnChangeSkill.invoke(currentStack > 0);
}

float SkillActiveController::animDuration(const char* name) const {
  const ::BaseObject* hero = BaseObject.get();
  const AnimatorForSkeleton* anim = hero ? hero->Animator.get() : nullptr;
  // No animator or a negative duration counts as 0, so the waits built on this are never
  // shortened.
  return anim ? std::max(0.0f, anim->GetAnimationDuration(name)) : 0.0f;
}

void SkillActiveController::beginCast(eng::Vec3 pivot, std::function<void(float)> SkillDone,
                                      std::function<void()> SkillFailure) {
  // BaseObject is used unchecked, so callers must pass IsCanAction first. The hero is immortal
  // from the order on, through a teleport too, until EndSkill.
  if (HeathObject* heath = BaseObject->Heath.get()) heath->Immortal = true;
  callBackSkillDone = std::move(SkillDone);
  callBackSkillFailure = std::move(SkillFailure);
  targetAtk = {pivot.x, pivot.y, 0};
}

void SkillActiveController::ActiveSkill(eng::Vec3 pivot, std::function<void(float)> SkillDone,
                                        std::function<void()> SkillFailure) {
  if (!IsCanAction()) return;
  beginCast(pivot, std::move(SkillDone), std::move(SkillFailure));
  UseSkill();
}

void SkillActiveController::UseSkill() {
  ::BaseObject* hero = BaseObject.get();
  if (!hero) return;
  // The done callback runs as the cast begins, not when the hit lands.
  if (callBackSkillDone) callBackSkillDone(0);
  // The charge is spent up front; GetSkillActiveObj gives it back if no visual can be placed.
  CurrentStack(currentStack - 1);
  currentReload = 0;
  SkillRunning = true;
  curSkillPlaced_ = false;
  hero->isForceSkill = true;
  if (MoveObject* move = hero->Movement.get()) move->IsStay = true;
  hero->ForceCallAnim(AnimatorForSkeleton::AnimAtkskill, 1, false);
  // The release is timed from the animation's length and does not wait for the cast event, so a
  // cast whose event never comes still ends.
  invoke([this] { DelayCheck(); }, animDuration(AnimatorForSkeleton::AnimAtkskill) + kEndDelay);
}

void SkillActiveController::GetSkillActiveObj() {
  const eng::Template* t = CollectionManager::Instance().TemplatesPool.GetTemplate(_skillName, TemplatesCollectionsType::OTHER);
  Map* map = Map::Instance();
  eng::SceneObject* obj = t ? SceneObjectExtension::Spawn(t, targetAtk, map ? &map->transform() : nullptr) : nullptr;
  ObjectSkillActiveBase* visual = obj ? obj->getComponent<ObjectSkillActiveBase>() : nullptr;
  // Covers a missing template, a failed spawn and an object without the skill component; in the
  // last case the spawned object is returned first.
  if (!visual) {
    eng::log::error("SkillActiveController: no skill visual \"{}\"; the charge is given back.", _skillName);
    if (obj) SceneObjectExtension::Despawn(obj);
    // Marked as placed even on failure, so a repeated cast event can't refund the charge twice.
    curSkillPlaced_ = true;
    ::BaseObject* hero = BaseObject.get();
    if (onChargeRefunded && hero) onChargeRefunded(hero->IDObject);
    CurrentStack(currentStack + 1);
    currentReload = 0;
    EndSkill();
    return;
  }
  // Set before GetAnimObj, because a visual with no hit delay deals its damage inside that call.
  curSkillActive = visual;
  curSkillPlaced_ = true;
  // The hit is lost with the hero: the visual holds no pointer to it.
  eng::Handle<SkillActiveController> self(this);
  visual->GetAnimObj([self] {
    if (SkillActiveController* s = self.get()) s->OnDealSkill();
  });
}

void SkillActiveController::OnDealSkill() {
  // The hit goes to the point stored at the order, wherever the targets have moved since.
  if (BaseAttack* attack = hit.get()) attack->OnAttackTarget({targetAtk.x, targetAtk.y});
  eng::haptic::vibrate(eng::HapticPattern::HeavyImpact);
}

void SkillActiveController::DelayCheck() {
  ::BaseObject* hero = BaseObject.get();
  if (!hero) return;
  const bool running = hero->Animator && hero->Animator->CurrentAnim() == AnimatorForSkeleton::AnimMoveName;
  // A hero still in its move animation is also sent back to idle, even when both cast flags are
  // already down.
  if (hero->isForceSkill || SkillRunning || running) EndSkill();
}

void SkillActiveController::EndSkill() {
  ::BaseObject* hero = BaseObject.get();
  // Cleared before the hero check, so the controller does not stay busy when its hero is gone.
  SkillRunning = false;
  if (!hero) return;
  hero->isForceMove = false;
  hero->isForceSkill = false;
  hero->EndForceAnim();
  if (MoveObject* move = hero->Movement.get()) move->IsStay = false;
  hero->CallAnim(AnimatorForSkeleton::AnimIdleName, 1);
  if (HeathObject* heath = hero->Heath.get()) heath->Immortal = false;
}

void SkillActiveController::onDisable() {
  // A hero leaving mid-cast (its pending steps are cancelled) is not left
  // standing and immortal when it comes back.
  if (SkillRunning) EndSkill();
}

void SkillActiveTele::ActiveSkill(eng::Vec3 pivot, std::function<void(float)> SkillDone,
                                  std::function<void()> SkillFailure) {
  if (!IsCanAction()) return;
  beginCast(pivot, std::move(SkillDone), std::move(SkillFailure));
  // Counted as casting from now, so a second order during the jump is ignored.
  SkillRunning = true;
  if (TeleObject* tele = teleObject.get()) tele->ForceMoveToPosition({pivot.x, pivot.y}, false, false);
  // UseSkill waits for both halves of the jump plus a gap. With 0.3 s and 0.4 s animations that is
  // 0.7 s + kTeleGap; a missing animation adds nothing.
  const float wait = animDuration(TeleObject::AnimeStartTele) + animDuration(TeleObject::AnimeEndTele) + kTeleGap;
  invoke(
      [this] {
        // UseSkill raises the flag again itself; if the hero has vanished it returns early, and
        // the flag rightly stays down.
        SkillRunning = false;
        UseSkill();
      },
      wait);
}
