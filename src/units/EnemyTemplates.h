#pragma once
#include "engine/core/Template.h"

// Registers an object template for every enemy of the cloud settings, under
// its record's Source: the enemy's unit core (team 1) with its health, set-up
// and one melee attack, its path walker on the navigation mesh, its animated
// body and health bar. Also the death effect "UnitDie". Names registered
// already are kept.
void RegisterEnemyTemplates(eng::Templates& templates);
