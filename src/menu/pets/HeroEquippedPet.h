#pragma once
#include <memory>

#include "data/HeroCloudData.h"
#include "engine/core/SceneObject.h"

// The picture of the pet a hero carries, on the hero panel.
class HeroEquippedPet : public eng::Component {
 public:
  std::shared_ptr<HeroCloudData> database;

  void Setup(std::shared_ptr<HeroCloudData> hero) { database = std::move(hero); }
};
