#pragma once
#include <memory>

#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "menu/equipment/EquipmentPreview.h"

class HeroInventory;
class HeroEquipment;

// The panel of one piece: its level, what its kind does, its bonuses at its
// rank and level, and the wear / take-off / level-up buttons.
class HeroEquipmentInfomation : public eng::Component {
 public:
  static constexpr int maxEquipment = 7;  // pieces a hero wears at once

  eng::Handle<EquipmentPreview> preview;
  eng::Handle<eng::Text> levelText;
  eng::Handle<eng::Text> describeText;
  eng::Handle<eng::Text> propertiesText;
  eng::Handle<eng::Text> priceUpgradeText;
  eng::Handle<eng::SceneObject> buttonEquip;
  eng::Handle<eng::SceneObject> buttonRemove;
  eng::Handle<eng::SceneObject> buttonUpgrade;
  eng::Handle<eng::SceneObject> buttonUpgradeMax;
  eng::Handle<HeroInventory> heroInventory;
  eng::Handle<HeroEquipment> tab;  // the hero when there is no hero panel
  EquipmentPiece equipment{};

  void awake() override;
  void Show(const EquipmentPiece& piece);
  void Hide();
  void Equip();
  void Remove();
  // One level for gems (6 x level + 40).
  void Upgrade();
  // As many levels as the gems pay for, up to the top, in one purchase.
  void UpgradeMax();
  // Gems for the levels from `level` up to `target`.
  static int PriceLevels(int level, int target);

 private:
  std::shared_ptr<HeroCloudData> hero() const;
};
