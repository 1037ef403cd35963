/*
 * Reads a renderer's property block, changes only the overlay or hit wash values in it and writes
 * the block back, so the other values in the block survive. The setters share one
 * read-change-write helper, and each reset is its setter called with zero strength.
 */
#include "units/effects/EffectTint.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace effect_tint {

namespace {

template <class F>
void edit(eng::RendererComponent* renderer, F&& change) {
  // A null renderer makes each setter and reset here do nothing.
  if (!renderer) return;
  eng::MaterialPropertyBlock block;
  renderer->getPropertyBlock(block);
  change(block);
  renderer->setPropertyBlock(block);
}

}  // namespace

void SetOverlay(eng::RendererComponent* renderer, float glow, float blend, eng::Color color) {
  edit(renderer, [&](eng::MaterialPropertyBlock& b) {
    b.setFloat(eng::material::kOverlayGlow, glow);
    b.setFloat(eng::material::kOverlayBlend, blend);
    b.setColor(eng::material::kOverlayColor, color);
  });
}

void ResetOverlay(eng::RendererComponent* renderer) { SetOverlay(renderer, 0, 0, eng::Color::white()); }

void SetHitEffect(eng::RendererComponent* renderer, eng::Color color, float blend) {
  edit(renderer, [&](eng::MaterialPropertyBlock& b) {
    b.setColor(eng::material::kHitEffectColor, color);
    b.setFloat(eng::material::kHitEffectBlend, blend);
  });
}

void ResetHitEffect(eng::RendererComponent* renderer) { SetHitEffect(renderer, eng::Color::white(), 0); }

}  // namespace effect_tint
