#pragma once

namespace eng {
class World;
class Transform;
class Templates;
}  // namespace eng
class GamePlay_UIControll;

// Lays the battle HUD out on the HUD canvas (1920x1080 reference, anchored
// to the screen's corners so it reads at any 16:9-ish size): the counters at
// the top left, speed and pause at the top right with the call-wave button
// under them, the banners at the top centre, the talent meters at the bottom
// left, the warning popup in the middle; and the battle's pickups, which fly
// from the map to the gold counter and the talent meter.
class HudLayout {
 public:
  static constexpr const char* kPreviewRow = "EnemyPreviewElement";
  static constexpr const char* kNotice = "Noti_CantBuy";
  static constexpr const char* kPickupCoin = "ItemCoin";
  static constexpr const char* kPickupKey = "ItemKey";
  static constexpr const char* kPickupSoul = "ItemSoul";

  // The row, notice and pickup templates. Registering again keeps the first.
  static void RegisterTemplates(eng::Templates& templates);
  // Builds the HUD under `canvas`; its references are all set.
  static GamePlay_UIControll& Build(eng::World& world, eng::Transform& canvas);
  // The pickup flyer with its targets under the HUD's counters.
  static void BuildPickups(eng::World& world, GamePlay_UIControll& hud);
};
