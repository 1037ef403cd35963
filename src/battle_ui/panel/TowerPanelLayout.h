#pragma once
#include "engine/core/Math.h"

namespace eng {
class Transform;
class World;
}  // namespace eng

class UIUpgradeTower;

// The tower panel's scene content on the HUD canvas: the build view (a ring
// of the deck's four build buttons with their price tags), the upgrade view
// (three stack positions with their stars, price tags and branch choosers,
// the sell button with the slot's sell value, the soldier button) and the
// panel's coin-short notice. Sizes are in the canvas's 1920x1080 units.
class TowerPanelLayout {
 public:
  static constexpr int kBuildButtons = 4;
  static constexpr int kStackButtons = 3;
  static constexpr int kStars = 3;
  static constexpr int kPips = 3;
  static constexpr float kUpgradeViewScale = 0.8f;
  static constexpr eng::Vec2 kUpgradeViewSize{680 * kUpgradeViewScale, 580 * kUpgradeViewScale};

  static UIUpgradeTower& Build(eng::World& world, eng::Transform& canvas);
};
