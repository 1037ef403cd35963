#pragma once
#include "engine/core/Template.h"

// Template names of the towers' projectiles and of their hit bursts (the hit
// bursts are reached by name through the VFX group of the collections).
namespace projectile_names {
inline constexpr const char* kArrow = "Arrow";            // archers: an arc, stuck in the ground on a miss
inline constexpr const char* kCannonBall = "CannonBall";  // turrets: an arc that always bursts
inline constexpr const char* kMagicBolt = "MagicBolt";    // wizards: a homing line
inline constexpr const char* kHitArrow = "HitArrow";
inline constexpr const char* kHitBomb = "HitBomb";
inline constexpr const char* kHitMagic = "HitMagic";
}  // namespace projectile_names

// Registers the projectile templates and their hit bursts. Names registered
// already are kept.
void RegisterProjectileTemplates(eng::Templates& templates);
