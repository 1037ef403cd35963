#pragma once
#include "engine/physics/Physics2D.h"

namespace eng {
class SceneObject;
}

// What a press on the map can pick, and the pick shapes. The units and the
// build slots are made without a pick shape; the map controller gives each
// one its circle (and its tag and layer) the first time a press may reach
// it, so new units are pickable from the press after they appear.
struct MapPicking {
  static constexpr int kLayerDefault = 0;  // HUD elements, unless set
  static constexpr int kLayerPickup = 6;   // picked before tagged rewards
  static constexpr int kLayerUI = 5;
  static constexpr int kLayerUnit = 8;   // heroes, soldiers, enemies
  static constexpr int kLayerTower = 9;  // towers and build slots

  static constexpr eng::LayerMask kDetect =
      eng::layerBit(kLayerPickup) | eng::layerBit(kLayerUnit) | eng::layerBit(kLayerTower);
  static constexpr eng::LayerMask kTower = eng::layerBit(kLayerTower);
  // The HUD's layers: a press over any of its elements never reaches the map.
  static constexpr eng::LayerMask kBlock = eng::layerBit(kLayerDefault) | eng::layerBit(kLayerUI);

  // Pick circles of every live unit and every build slot (with its towers)
  // that has none yet.
  static void EnsurePickShapes();
  // The pick circle of one unit, tower or slot; nothing when it has a
  // collider already. Soldiers are tagged "Army", heroes "Hero", enemies
  // "Enemy" (a tag already set is kept).
  static void MakePickable(eng::SceneObject& o);
};
