#pragma once
#include "engine/core/Template.h"
#include "units/combat/BaseEffect.h"

namespace eng {
class SceneObject;
}

// The object template of every effect kind, registered under the kind's
// name (the EFFECT group of the template collections names them): the
// kind's class with our numbers and its visual, hidden until the effect
// runs. Glamour carries the attack buff, Bind and UnBind the plain flag,
// CritHit and CritNormal the critical hit. Also the one-shot visuals the
// kinds spawn ("Healing_OneShot", "CritHit_Burst"). Names registered
// already are kept.
void RegisterEffectTemplates(eng::Templates& templates);

// A definition of `kind` with our numbers for it, added to `owner` (an
// attack's object): what a hit carries to put the kind on the unit it hits.
// The caller may change the numbers. Null for None.
BaseEffect* AddEffectDefinition(eng::SceneObject& owner, EffectType kind);
