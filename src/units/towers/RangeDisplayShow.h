#pragma once
#include "engine/core/SceneObject.h"
#include "units/BaseObject.h"

// A range circle under a unit, sized to the unit's attack range each time it
// is switched on.
class RangeDisplayShow : public eng::Component {
 public:
  eng::Handle<BaseObject> base_Data;

  void SetRange(float v) { transform().setLocalScale({v, v, v}); }
  void onEnable() override {
    if (const BaseObject* unit = base_Data.get()) SetRange(unit->RangeAttack());
  }
};
