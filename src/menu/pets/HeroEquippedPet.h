#pragma once
#include <memory>

#include "data/ContentIDs.h"
#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

class HeroInventory;

// The picture of the pet a hero carries, on the hero panel; hidden while the
// hero carries none.
class HeroEquippedPet : public eng::Component {
 public:
  eng::Handle<eng::Image> image;
  eng::Handle<HeroInventory> heroInventory;  // found in its parents when it wakes
  std::shared_ptr<HeroCloudData> database;   // the hero shown

  void Setup(std::shared_ptr<HeroCloudData> hero);
  void Setup(PetID petID);
  void Reload() { Setup(database); }

  void awake() override;
};
