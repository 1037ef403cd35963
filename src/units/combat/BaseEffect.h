#pragma once
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/EnumReflection.h"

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

// A status effect. A hit carries effects as prototypes; the health module
// spawns a live copy of each from the kind's template and runs it on the unit.
// The kinds fill in what the effect does; this base only keeps the order of
// its life: Begin, a step per frame while it runs, then one ending.
class BaseEffect : public eng::Component {
 public:
  eng::Handle<BaseObject> Creator;  // the unit that applied it
  EffectType ConfigEffectName = EffectType::None;
  // Kind-specific strength (the wind shield: the chance to block a hit).
  float Value = 0;
  float DurationLife = 0;  // seconds; 0 or less is an instant effect
  float loadingLife = 0;   // seconds lived
  float gap = 0;           // seconds between two ticks
  float TargetGap = 0;     // game time of the next tick
  bool StackDuration = true;
  float RatioBegin = 1;  // chance in [0, 1] that it takes hold
  bool isLiving = false;
  eng::Handle<eng::SceneObject> VFX;

  // Whether the effect may act on the unit of that configuration name
  // (immunities).
  virtual bool IsCanApply(const std::string& configName) const {
    (void)configName;
    return true;
  }
  // False for an instant effect: it acts in Begin and ends at once.
  virtual bool CanRunning() const { return true; }
  // Takes the carried prototype's data onto this live copy.
  virtual void OverideDataFor(const BaseEffect& source) { Value = source.Value; }
  // Starts on the unit. False when it did not take hold; it has then ended.
  virtual bool Begin(HeathObject& heath);
  // A second effect of a running kind: merged into this one.
  virtual void AddData(const BaseEffect& carried) { (void)carried; }
  // One frame's step; true once the effect is done.
  virtual bool RunningAndCheckDone(HeathObject& heath) {
    (void)heath;
    return false;
  }
  // Seconds of life left (a frozen body stays until then).
  virtual float RemainingTime() const { return 0; }
  // The wind shield's block of one hit.
  virtual void OnUsing() {}

  // Runs the ending once (giving back what Begin changed on the unit), then
  // returns the object to its pool.
  void EndEffect();
  bool IsEnded() const { return ended_; }
  HeathObject* Target() const;

 protected:
  // What the kind undoes at its end: flags, stat changes.
  virtual void OnEnding() {}

  eng::Handle<HeathObject> target_;
  bool ended_ = false;
};
