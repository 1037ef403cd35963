#pragma once
#include "engine/core/Template.h"

// Registers an object template for every level of every tower upgrade tree
// (under the level's template name), each with its attacks, and the
// projectiles they launch: archers shoot arrows in low arcs that track their
// target (branch A adds a crit shot, branch B a stunning one), wizards homing
// magic bolts, turrets shells lobbed at where the target stood that burst
// over an area; the branches' shots carry status effects. Barracks send out
// three soldiers ("Soldier_trooper", appearing in a puff of dust,
// "SoldierSpawnPuff") that hunt and fight in melee, and replace a fallen one
// every ten seconds. Every tower carries its four merge-buff popups over its
// roof and a pivot on its roof for the tower stacked on it. Names registered
// already are kept.
void RegisterTowerTemplates(eng::Templates& templates);

// A foot soldier of the player's side on `o`: hunts what walks near, fights
// it in melee and voices its swings and its fall. A barracks soldier
// (`barracks`) also holds its barracks' rally point and carries the weapon
// perk's enlarged sword.
void BuildFootSoldier(eng::SceneObject& o, bool barracks);
