#include "units/combat/PerkManager.h"

void PerkManager::awake() { instance_ = this; }

void PerkManager::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

float PerkManager::GetBuffPerk(int team, PerkID perk, ParameterPerk parameter) {
  (void)team;
  (void)perk;
  (void)parameter;
  return 0;
}
