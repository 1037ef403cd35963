#pragma once
#include "data/ContentIDs.h"
#include "data/items/EquipmentAbilities.h"

class BaseObject;
class HeroCloudData;

// What the pieces a hero wears add up to: the bonuses of every worn piece
// (its kind at its rank and level), summed. Read from the save at each call.
EquipmentAbilities WornEquipmentAbilities(HeroID hero);

// A defence that lets through (1 - share) of what `defence` lets through:
// hits are divided by 1 + defence / 100. A share is held below 0.9.
float DefenceWithReduction(float defence, float share);

// The worn bonuses on the hero's own record, before its stats are set from
// it: faster steps, physical and magic hits reduced, a shorter revive.
void ApplyWornEquipment(HeroCloudData& record, const EquipmentAbilities& worn);
// The worn bonuses on the hero's unit: a chance to crit (double damage) and
// to stun for a second on its attacks, a chance to dodge a hit, more gold
// from its kills. Set again, not added, on a second call.
void ApplyWornEquipment(BaseObject& unit, const EquipmentAbilities& worn);
