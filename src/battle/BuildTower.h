#pragma once
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

// One build slot of the battle map: where towers are built and stacked, and
// where its barracks soldiers rally.
class BuildTower : public eng::Component {
 public:
  std::string IDObject;
  eng::Handle<eng::Transform> PivotSpawn;
  eng::Handle<eng::Transform> PivotTarget;
  eng::Handle<eng::Transform> PivotSpawnArmy;
  eng::Handle<eng::SpriteRenderer> BackGround;

  void SetupBG(std::string_view sprite) {
    if (eng::SpriteRenderer* bg = BackGround.get()) bg->setSprite(sprite);
  }
};
