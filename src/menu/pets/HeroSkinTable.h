#pragma once
#include <memory>

#include "data/HeroCloudData.h"
#include "engine/core/SceneObject.h"

// The selected hero's skins: unlock with crystals, choose the one worn.
class HeroSkinTable : public eng::Component {
 public:
  std::shared_ptr<HeroCloudData> _dataSkill;

  void Setup(std::shared_ptr<HeroCloudData> hero) { _dataSkill = std::move(hero); }
};
