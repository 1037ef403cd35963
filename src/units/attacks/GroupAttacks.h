#pragma once
#include <vector>

#include "units/combat/BaseAttack.h"

// Several attacks fired as one: each member searches its own target and
// delivers its own hit. Members that are gone are skipped.
class GroupAttacks : public BaseAttack {
 public:
  std::vector<eng::Handle<BaseAttack>> BaseAttacks;

  // Its own set-up, then each member's with the same owner.
  void Init(BaseObject& owner) override;
  void OnAttack() override;
  // Its own override (while it has none), then each member's.
  void OverrideIDTarget(uint8_t id) override;
};
