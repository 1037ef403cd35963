#pragma once
#include <memory>
#include <vector>

#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/EventDispatcher.h"

class EquipmentPreview;
class HeroEquipment;
class PopupHeroSetup;

// The row of pieces a hero wears, on the hero panel: the worn pieces in the
// dictionary's order, one card each while cards remain.
class HeroEquipmentUsedTable : public eng::Component {
 public:
  std::vector<eng::Handle<EquipmentPreview>> previews;
  eng::Handle<PopupHeroSetup> boardHero;
  std::shared_ptr<HeroCloudData> database;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void Setup(std::shared_ptr<HeroCloudData> hero);
  // Opens the hero board's equipment tab.
  void Show();

 private:
  void OnHeroEquipmentChanged(const EventParam& p);
};

// One card of the worn row: opens the equipment tab on its piece.
class HeroEquipmentUsedTableItem : public eng::Component {
 public:
  eng::Handle<HeroEquipment> heroEquipment;
  eng::Handle<EquipmentPreview> preview;
  eng::Handle<PopupHeroSetup> boardHero;

  void awake() override;
  void Select();
};
