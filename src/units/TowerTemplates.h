#pragma once
#include "engine/core/Template.h"

// Registers an object template for every level of every tower upgrade tree
// (under the level's template name), each with its attacks: archers shoot
// single arrows (branch A adds a crit shot, branch B a stunning one),
// wizards single magic bolts, turrets shells that burst over an area, and
// barracks send out three soldiers ("Soldier_trooper") that hunt and fight
// in melee. Names registered already are kept.
void RegisterTowerTemplates(eng::Templates& templates);
