#pragma once
#include "data/ContentIDs.h"
#include "engine/core/Template.h"

// Template names of the perks' battle pieces.
namespace perk_templates {
inline constexpr const char* kDrumstick = "Drumstick";
inline constexpr const char* kDrop = "Drop";            // dust where a drumstick lands
inline constexpr const char* kRestoreHP = "RestoreHP";  // sparkle on the unit that ate it
inline constexpr const char* kLavaPool = "LavaPool";
inline constexpr const char* kStormStrike = "StormStrike";
inline constexpr const char* kFrozenWave = "FrozenWave";
inline constexpr const char* kFireTitan = "FireTitan";
inline constexpr const char* kArcherCritShot = "ArcherCritShot";
}  // namespace perk_templates

// The template of a perk's object: "Perk_<PerkID name>".
std::string PerkTemplateName(PerkID id);

// Registers the object template of every perk ("Perk_<Id>", each carrying
// its kind: the perks with behaviour of their own their kind with our
// periods, strikes and effects, the legendary perk its own, the perks that
// act only through their values the plain perk) and the pieces they put in
// the battle: the drumstick with its landing dust and heal sparkle, the lava
// pool, the storm's bolt, the frost wave, the fire titan and the archers'
// crit shot. Names registered already are kept.
void RegisterPerkTemplates(eng::Templates& templates);
