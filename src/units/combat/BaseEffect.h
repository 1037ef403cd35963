#pragma once
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/EnumReflection.h"
#include "foundation/Pool.h"

class BaseObject;
class HeathObject;

// The kinds of status effect; a kind's name is also the name of its object
// template (group EFFECT).
#define EFFECT_TYPE_MEMBERS(X) \
  X(None, 0)                   \
  X(Healing, 1)                \
  X(Burning, 2)                \
  X(Freeze, 3)                 \
  X(Slow, 4)                   \
  X(Glamour, 5)                \
  X(Stun, 6)                   \
  X(Bind, 7)                   \
  X(UnBind, 8)                 \
  X(CritHit, 9)                \
  X(BuffArmor, 10)             \
  X(Chaos, 11)                 \
  X(WindShield, 12)            \
  X(CritNormal, 13)            \
  X(SpeedAtk, 14)
VARDEL_ENUM(EffectType, int32_t, EFFECT_TYPE_MEMBERS)
#undef EFFECT_TYPE_MEMBERS

// A status effect. A hit carries effects as definitions (components on an
// attack); the health module spawns a live copy of each from the kind's
// template, copies the definition's numbers onto it and begins it on the
// unit hit. A unit keeps one running effect per kind; a second application
// merges into it.
//
// Life of a live copy: Begin (the take-hold roll; on success the kind's flag
// and OnBegin), one RunningAndCheckDone a frame (a tick every `gap` seconds),
// OnEnding once (the kind gives back what it changed), EndEffect (back to the
// pool). EndEffect runs a pending ending first, so an effect ended early (an
// instant effect, a death, a revive) never leaves its flag or its change on
// the unit. Routines and delayed calls of the object stop when it goes back
// to the pool, and the pool hands it out again clean.
class BaseEffect : public eng::Component, public IPoolObject {
 public:
  eng::Handle<BaseObject> Creator;  // the unit that applied it
  EffectType ConfigEffectName = EffectType::None;
  float Value = 0;         // strength; its meaning is the kind's
  float DurationLife = 0;  // seconds; 0 or less is an instant effect
  float loadingLife = 0;   // seconds lived
  float gap = 0;           // seconds between two ticks
  float TargetGap = 0;     // game time of the next tick
  bool StackDuration = true;
  float RatioBegin = 1;  // chance in [0, 1] that it takes hold
  bool isLiving = false;
  eng::Handle<eng::SceneObject> VFX;  // shown while it runs

  // Seconds of life left (a frozen body stays until then).
  float CurrentLife() const { return DurationLife - loadingLife; }
  // A timed effect; otherwise it acts in Begin and ends at once.
  bool CanRunning() const { return DurationLife > 0; }

  // Copies this definition's numbers onto a freshly spawned live copy (its
  // kind, StackDuration and visual stay the copy's own).
  void OverideDataFor(BaseEffect& effect) const;

  // Starts on the unit: true when it took hold. When it did not, it has
  // ended already (back to the pool).
  virtual bool Begin(HeathObject& heath);
  // The kind's own start, once it took hold.
  virtual void OnBegin(HeathObject& heath) { (void)heath; }
  // One frame of a timed effect; true when it has ended (its ending ran).
  virtual bool RunningAndCheckDone(HeathObject& heath);
  // One tick.
  virtual void OnRunning(HeathObject& heath) { (void)heath; }
  // Hides the visual and returns the object to the pool, running the
  // ending first when it took hold and has not ended yet. Once per spawn.
  virtual void EndEffect();
  // Merges a second application of the same kind into this running one.
  virtual void AddData(const BaseEffect& right);
  // The effect was used (the wind shield's block).
  virtual void OnUsing() {}
  // Whether the unit of that configuration name can receive the kind.
  virtual bool IsCanApply(const std::string& enemyID) const {
    (void)enemyID;
    return true;
  }
  virtual void SetupVisualMaterial() {}
  virtual void DisableVisualMaterial() {}

  // Ended: back in the pool, or about to be.
  bool IsEnded() const { return returned_; }
  // Took hold on its unit.
  bool IsHeld() const { return held_; }
  // The unit it runs on (null before Begin and after its end).
  HeathObject* Target() const;
  BaseObject* TargetUnit() const;

  void OnSpawn() override;
  void OnDespawn() override {}
  void OnCreated() override {}

 protected:
  // The kind's ending: gives back what OnBegin changed, then calls this base,
  // which removes the kind's flag entries from the unit.
  virtual void OnEnding(HeathObject& heath);

 private:
  void runEnding();

  eng::Handle<HeathObject> target_;
  bool held_ = false;
  bool endingDone_ = false;
  bool returned_ = false;
};
