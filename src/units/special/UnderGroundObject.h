#pragma once
#include "units/BaseObject.h"

// A burrowing enemy: it fights only the soldiers that engage it, whatever
// its template's targeting says, and even while an ability has it ignore
// its opponents. (Under ground or not comes from its animator.)
class UnderGroundObject : public BaseObject {
 public:
  void ActionBehaviorEnemy() override;
};
