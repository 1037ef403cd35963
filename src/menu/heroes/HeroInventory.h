#pragma once
#include <memory>

#include "data/ContentIDs.h"
#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class HeroSkinTable;
class HeroEquippedPet;
class HeroEquipmentUsedTable;
class HeroEquipment;

// The hero panel of the hero board: the list of heroes and the selected
// hero's details.
class HeroInventory : public eng::Component {
 public:
  eng::Handle<HeroSkinTable> skinTable;
  eng::Handle<HeroEquipment> heroEquipment;
  eng::Handle<HeroEquipmentUsedTable> heroEquipmentUsed;
  eng::Handle<HeroEquippedPet> heroEquippedPet;

  // The selected hero, or nullptr before any selection.
  std::shared_ptr<HeroCloudData> heroSelected() const { return selected_; }
  void SelectHero(HeroID id);

 protected:
  std::shared_ptr<HeroCloudData> selected_;
};
