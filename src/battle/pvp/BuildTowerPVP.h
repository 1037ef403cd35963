#pragma once
#include <string>
#include <vector>

#include "battle/pvp/TeamPvP.h"
#include "engine/render/SpriteRenderer.h"

class BuildTower;
class BaseTower;
namespace eng {
class Collider2D;
}

// A build slot's team: the player's own slots show their arrow and take
// touches, the other team's show the other picture and cannot be selected;
// every tower the slot builds joins the slot's team.
class BuildTowerPVP : public TeamPvP {
 public:
  static constexpr const char* kOwnSlotSprite = "pvp_slot_own";
  static constexpr const char* kOtherSlotSprite = "pvp_slot_other";

  eng::Handle<::BuildTower> build;
  eng::Handle<eng::SceneObject> Arrow;
  eng::Handle<eng::Collider2D> colDetech;
  std::vector<std::string> Visuals;  // 0: the player's team, 1: the other team
  eng::Handle<eng::SpriteRenderer> Sprite;
  int32_t playerID = 0;

  // "TowerBuild", the slot's child index, its team.
  std::string SlotId() const;
  // The slot's id, "_", the tower's name, its stack index.
  static std::string TowerId(const std::string& slotId, const BaseTower& tower);

  // Whether the slot is the player's team's.
  bool IsOwn() const { return TeamPVP == playerID; }

  void Init(int _team, std::string Id) override;
  void InitTower(BaseTower& tower);

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void lateUpdate() override;
};
