#pragma once

namespace eng {
class Transform;
class World;
}  // namespace eng

// Sets up the menu's reward flights: the flying icon's template, the run's
// BonusIconEffect on a canvas of its own above the popups (with gem and
// crystal plates over the top bar's, shown while a pop flies to them), and
// the scene's EffectManager aimed at the top bar's counters under `topBar`.
namespace RewardFlights {

constexpr int kSortingOrder = 150;  // over the popups, under the loading overlay

// Adds the icon template to the world (once).
void RegisterTemplates(eng::World& world);
// Builds the effect (a later menu's copy gives way to the first) and the
// scene's EffectManager.
void Build(eng::World& world, eng::Transform& root, eng::Transform& topBar);

}  // namespace RewardFlights
