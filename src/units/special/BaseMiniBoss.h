#pragma once
#include "engine/core/Event.h"
#include "units/BaseObject.h"

// A mini boss fights in volleys: the swing that reaches TargetAtkNumber lands
// nothing, and the boss breaks away to walk its lane for 6.2 to 6.8 s,
// deaf to every fight, before a new volley begins (3 to 5 hits a volley).
class BaseMiniBoss : public BaseObject {
 public:
  // A volley ends at a swing drawn from [4, 7).
  static constexpr int kVolleyMin = 4;
  static constexpr int kVolleyMaxExclusive = 7;
  static constexpr float kBreakAwayMin = 6.2f;
  static constexpr float kBreakAwayMax = 6.8f;

  int CurrentAtkNumber = 0;
  int TargetAtkNumber = 5;
  bool isForceMiniBossRuning = false;
  eng::Event<> OnAwake;

  // A fresh volley: no swing yet, a new swing that ends it. A break-away
  // running goes on until its own time is up.
  void ResetForceMiniBossRuning();

  void AwakeUnit() override;
  void ActionBehavior() override;
  void OnIdle() override;
  void OnAttack() override;

 private:
  // Which break-away the scheduled end belongs to.
  unsigned breakAway_ = 0;
};
