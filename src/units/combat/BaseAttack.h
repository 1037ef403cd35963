#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "units/HeathObject.h"

class BaseObject;

// One attack of a unit: its weight in the unit's weighted pick, the
// animation it plays and the hit it deals. This plain attack hits the
// owner's current target at once; the other kinds deliver otherwise.
class BaseAttack : public eng::Component {
 public:
  eng::Handle<BaseObject> Ower;
  std::string AnimationName = "attack";
  int RatioAttack = 1;
  DamageData damage;

  // Keeps the owner; the hit's creator is the owner unless set already.
  virtual void Init(BaseObject& owner);
  // Delivers the attack now.
  virtual void OnAttack();
  // The single hit on one unit.
  void dealDmg(HeathObject& target);
};
