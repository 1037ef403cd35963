#pragma once
#include <memory>

#include "data/HeroCloudData.h"
#include "engine/core/SceneObject.h"

// The equipment tab: the selected hero's pieces, wear and take off, the forge.
class HeroEquipment : public eng::Component {
 public:
  std::shared_ptr<HeroCloudData> database;

  void Setup(std::shared_ptr<HeroCloudData> hero) { database = std::move(hero); }
};
