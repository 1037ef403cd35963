/*
 * Runs the visual of a cast from its start to its return to the pool. GetAnimObj stores the hit
 * callback and starts the timing, an animation event or a timer fires the hit, and OnEventComplete
 * drops whatever callback is left and despawns the object. Pending timers are cancelled on
 * despawn, so they can't act on a reused instance.
 */
#include "units/skills/ObjectSkillActive.h"

#include <algorithm>
#include <utility>

#include "foundation/SceneObjectExtension.h"

void ObjectSkillActiveBase::GetAnimObj(std::function<void()> active) { _actionActive = std::move(active); }

// The callback is moved out before it runs, so a second event raised from inside it finds nothing
// to call.
void ObjectSkillActiveBase::OnEventActive() {
  // One hit per cast, even when an animation raises its event twice.
  std::function<void()> action = std::exchange(_actionActive, {});
  if (action) action();
}

void ObjectSkillActiveBase::OnDespawn() {
  _actionActive = {};
  cancelInvokes();
}

void ObjectSkillActiveBase::OnEventComplete() {
  _actionActive = {};
  SceneObjectExtension::Despawn(&gameObject());
}

float ObjectSkillActiveSkeleton::GetAnimationDuration() {
  eng::SkeletonAnimation* s = skeletonAnimation.get();
  const eng::SkeletonData* data = s ? s->skeletonData() : nullptr;
  const eng::SkeletonAnimationData* a = data ? data->findAnimation(kAnim) : nullptr;
  return a ? a->duration : -1.0f;
}

void ObjectSkillActiveSkeleton::awake() {
  eng::SkeletonAnimation* s = skeletonAnimation.get();
  // The flag keeps a second awake from adding a second listener.
  if (!s || bound_) return;
  bound_ = true;
  s->state().onEvent.add(
      [this](const eng::AnimationEvent& e) {
        if (e.name == kHitEvent && e.animation == kAnim) OnEventActive();
      },
      this);
}

void ObjectSkillActiveSkeleton::GetAnimObj(std::function<void()> active) {
  _actionActive = std::move(active);
  if (eng::SkeletonAnimation* s = skeletonAnimation.get()) s->setAnimation(0, kAnim, false);
  // A missing animation reports -1, which is raised to 0 here, so the visual still removes itself
  // instead of staying in the scene.
  invoke([this] { OnEventComplete(); }, std::max(0.0f, GetPreformingSkill()));
}

void ObjectSkillActiveSkeleton::OnDespawn() {
  ObjectSkillActiveBase::OnDespawn();
  if (eng::SkeletonAnimation* s = skeletonAnimation.get()) s->state().clearTracks();
}

void ObjectSkillActiveVFX::GetAnimObj(std::function<void()> active) {
  _actionActive = std::move(active);
  // With 0 the hit lands inside this call, before GetAnimObj returns to its caller.
  if (DurationDealDmg != 0) invoke([this] { OnEventActive(); }, DurationDealDmg);
  else OnEventActive();
  // DurationEndskill has to be longer than DurationDealDmg, because completion drops the callback:
  // with 0.4 and 1 the hit lands at 0.4 s and the visual leaves at 1 s.
  invoke([this] { OnEventComplete(); }, std::max(0.0f, DurationEndskill));
}

void ObjectSkillActiveVFX::OnEventActive() {
  ObjectSkillActiveBase::OnEventActive();
  OnAction.invoke();
}
