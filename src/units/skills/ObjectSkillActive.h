#pragma once
#include <functional>

#include "engine/anim/Skeleton.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "foundation/Pool.h"

// The visual of a hero's cast, placed at the chosen point. It calls back
// once when the hit lands (OnEventActive) and returns itself to its pool
// when it is over. A despawned visual forgets its callback, so a reused
// instance never delivers an earlier cast's hit.
class ObjectSkillActiveBase : public eng::Component, public IPoolObject {
 public:
  std::function<void()> _actionActive;

  void OnSpawn() override {}
  void OnCreated() override {}
  // Stores the hit callback; this base only waits for OnEventActive.
  virtual void GetAnimObj(std::function<void()> active);
  // Seconds until the visual removes itself; 0 here.
  virtual float GetPreformingSkill() { return 0; }
  // The hit: runs the stored callback once.
  virtual void OnEventActive();
  void OnDespawn() override;
  // Back to the pool.
  void OnEventComplete();
};

// A visual played by a skeleton: "activateSkill" once, the hit on that
// animation's "hit" event, gone when the animation is over (at once when the
// skeleton has no such animation).
class ObjectSkillActiveSkeleton : public ObjectSkillActiveBase {
 public:
  static constexpr const char* kAnim = "activateSkill";
  static constexpr const char* kHitEvent = "hit";
  eng::Handle<eng::SkeletonAnimation> skeletonAnimation;

  void GetAnimObj(std::function<void()> active) override;
  float GetPreformingSkill() override { return GetAnimationDuration(); }
  // The length of "activateSkill" in the skeleton data; -1 without one.
  virtual float GetAnimationDuration();
  void OnDespawn() override;
  void awake() override;

 private:
  bool bound_ = false;
};

// A timed particle visual: the hit after DurationDealDmg seconds (at once
// when 0), gone after DurationEndskill seconds.
class ObjectSkillActiveVFX : public ObjectSkillActiveBase {
 public:
  float DurationDealDmg = 0;
  float DurationEndskill = 1;
  eng::Event<> OnAction;

  void GetAnimObj(std::function<void()> active) override;
  void OnEventActive() override;
};
