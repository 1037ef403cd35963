#pragma once
#include "engine/core/Template.h"

namespace eng {
class SceneObject;
}

// Template names of the attack effects built here.
namespace attack_vfx {
constexpr const char* kFrostMuzzle = "FrostMuzzle";      // the cone blast's spray (ConeMuzzle)
constexpr const char* kLightningLine = "LightningLine";  // a chain lightning's bolt (LineRenderer + flipbook)
constexpr const char* kExplosion = "EXP_FX";             // the burst where a bolt strikes
}  // namespace attack_vfx

// Registers the attack effect templates; names registered already are kept.
void RegisterAttackVfxTemplates(eng::Templates& templates);

// Gives `o` the bolt of a chain lightning: a textured line stepping through
// the bolt pictures. Units that carry the chain build their line with it.
void BuildLightningLine(eng::SceneObject& o);
