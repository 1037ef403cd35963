#pragma once
#include "engine/core/Template.h"

// Registers an object template for every enemy of the cloud settings, under
// its record's Source: the enemy's unit core (team 1) and its path walker
// at the record's speed, a boss marked as such, and its walking sprite.
// Names registered already are kept.
void RegisterEnemyTemplates(eng::Templates& templates);
