#pragma once
#include "engine/core/Math.h"

namespace eng {
class RendererComponent;
}

// The colour looks of the effect kinds on a unit's body renderer, through
// its material property block (other properties of the block are kept).
namespace effect_tint {

// The glowing overlay of the cold kinds (freeze, slow).
void SetOverlay(eng::RendererComponent* renderer, float glow, float blend, eng::Color color);
// No overlay: glow 0, blend 0, white.
void ResetOverlay(eng::RendererComponent* renderer);
// The flat colour wash of chaos.
void SetHitEffect(eng::RendererComponent* renderer, eng::Color color, float blend);
// No wash: white, blend 0.
void ResetHitEffect(eng::RendererComponent* renderer);

}  // namespace effect_tint
