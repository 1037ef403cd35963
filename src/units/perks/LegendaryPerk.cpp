/*
 * Adds the perk's base bonuses to a unit; the damage stacks if called twice.
 */
#include "units/perks/LegendaryPerk.h"

#include "units/BaseObject.h"
#include "units/HeathObject.h"

void LegendaryPerk::AddHero(BaseObject& unit) {
  unit.BonusDmg += BaseValue(ParameterPerk::Damage);
  if (HeathObject* health = unit.Heath.get()) health->UpGrossHP(BaseValue(ParameterPerk::IncreasesRaio));
}
