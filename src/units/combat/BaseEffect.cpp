#include "units/combat/BaseEffect.h"

#include "foundation/SceneObjectExtension.h"
#include "units/HeathObject.h"

bool BaseEffect::Begin(HeathObject& heath) {
  target_ = &heath;
  ended_ = false;
  return true;
}

void BaseEffect::EndEffect() {
  if (ended_) return;
  ended_ = true;
  OnEnding();
  target_.reset();
  SceneObjectExtension::Despawn(&gameObject(), true);
}

HeathObject* BaseEffect::Target() const { return target_.get(); }
