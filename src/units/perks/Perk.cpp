/*
 * Carries a perk from Init, which resets its state, through update, which calls Running while
 * isPlaying is set, to OnDestroyPerk; without a definition its values read as 0.
 */
#include "units/perks/Perk.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"

void Perk::Init(std::shared_ptr<const PerkCloudData> definition) {
  Config = std::move(definition);
  peakName = Config ? Config->perkId : PerkID::NONE;
  currentLevel = 0;
  isPlaying = false;
}

void Perk::OnDestroyPerk() {
  Ending();
  if (!isDestroying()) eng::world().destroy(&gameObject());
}

void Perk::UpLevel() {
  // currentLevel runs from 0 to LevelMax - 1: with LevelMax 5 the fourth call reaches 4 and later
  // ones do nothing.
  if (!Config || currentLevel >= Config->LevelMax - 1) return;
  ++currentLevel;
  OnUpLevel();
}

float Perk::ValueAtLevel(ParameterPerk parameter) const {
  // A base of 10 with 2 a level gives 16 at currentLevel 3.
  return BaseValue(parameter) + LevelValue(parameter) * static_cast<float>(currentLevel);
}

float Perk::BaseValue(ParameterPerk parameter) const {
  return Config ? Config->ValueBase.GetNumber(parameter) : 0;
}

float Perk::LevelValue(ParameterPerk parameter) const {
  return Config ? Config->ValueLevel.GetNumber(parameter) : 0;
}

void Perk::update() {
  if (isPlaying) Running();
}

void PerkTimer::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  Begin();
  TargetAtk = DurationAtk;
}

void PerkTimer::Running() {
  const double now = eng::time().time;
  if (TargetAtk > now) return;
  ApplyRunning();
  TargetAtk = now + DurationAtk;
}
