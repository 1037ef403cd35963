/*
 * Tells locked from open buttons by two material values; the stage test is strict, so with
 * kPassStage 15 a player at stage 15 still sees grey.
 */
#include "menu/activation/StageColourButtons.h"

#include "data/GameDatas.h"
#include "foundation/ui/ImageComponents.h"

void StageColourButton::Activate(bool value) {
  for (const eng::Handle<ImageMaterial>& h : images) {
    ImageMaterial* m = h.get();
    if (!m) continue;
    m->SetFloat("_EffectAmount", value ? 0.0f : kGrey);
    m->SetFloat("_BrightnessAmount", value ? 1.0f : kDimmed);
  }
}

bool ButtonArena::activate() const { return GameDatas::StageCurrent() > kPassStage; }

bool ButtonTournament::activate() const { return GameDatas::StageCurrent() > kPassStage; }
