#pragma once
#include <memory>

#include "data/HeroCloudData.h"
#include "engine/core/SceneObject.h"

// The row of pieces a hero wears, on the hero panel.
class HeroEquipmentUsedTable : public eng::Component {
 public:
  std::shared_ptr<HeroCloudData> database;

  void Setup(std::shared_ptr<HeroCloudData> hero) { database = std::move(hero); }
};
