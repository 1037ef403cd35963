#pragma once
#include "data/ContentIDs.h"
#include "data/items/EquipmentAbilities.h"

// What the pieces a hero wears add up to: the bonuses of every worn piece
// (its kind at its rank and level), summed. Read from the save at each call.
EquipmentAbilities WornEquipmentAbilities(HeroID hero);
