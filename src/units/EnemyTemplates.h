#pragma once
#include "engine/core/Template.h"

// Registers an object template for every enemy of the cloud settings, under
// its record's Source: the enemy's unit core (team 1) with its health, set-up
// and one attack, its path walker on the navigation mesh, its animated body
// and health bar, and its voice (its fall, its blows, a boss's roar). By its
// place in the roster an enemy also blows a frost cone, casts chain
// lightning, dashes past soldiers when hit, or (a boss) stops to roar and
// then charges. Also the death effect "UnitDie" and the attack
// effects (AttackVfxTemplates.h). Names registered already are kept.
void RegisterEnemyTemplates(eng::Templates& templates);
