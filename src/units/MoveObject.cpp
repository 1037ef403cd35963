#include "units/MoveObject.h"

#include <cmath>

#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "units/BaseObject.h"
#include "engine/core/World.h"
#include "foundation/Extensions.h"
#include "foundation/SceneObjectExtension.h"

void MoveObject::UpdateVisual(float direction) {
  eng::Transform* body = visual.get();
  if (!isFlip || !body || direction == 0) return;
  eng::Vec3 scale = body->localScale();
  scale.x = std::abs(scale.x) * (direction > 0 ? 1.0f : -1.0f);
  body->setLocalScale(scale);
}

void MoveObject::ForceMoveToPosition(eng::Vec2 position, bool isMoveToSkil, bool isHandMove) {
  (void)isHandMove;
  isForceMove_ = true;
  isMoveToSkil_ = isMoveToSkil;
  forceTarget_ = position;
  OnMoveChanged(position);
}

void MoveFollowPath::StartInit(const std::vector<eng::Vec3>& path, WayID id) {
  points_.assign(path.begin(), path.end());
  wayID = id;
  ended_ = false;
  if (!points_.empty()) transform().setPosition(Extensions::ToPos2D(points_.front()));
}

void MoveFollowPath::update() {
  if (ended_ || points_.empty() || isForceMove_) return;
  float step = speed * eng::time().deltaTime;
  eng::Vec2 pos = transform().position().xy();
  const float startX = pos.x;
  while (!points_.empty()) {
    eng::Vec2 target = points_.front().xy();
    float d = eng::Vec2::distance(pos, target);
    if (d > step) {
      pos = eng::Vec2::moveTowards(pos, target, step);
      break;
    }
    step -= d;
    pos = target;
    points_.pop_front();
  }
  transform().setPosition(Extensions::ToPos2D(eng::Vec3(pos)));
  UpdateVisual(pos.x - startX);
  if (points_.empty()) {
    ended_ = true;
    OnEndPath();
  }
}

void MoveFollowPath::OnEndPath() {
  // The castle takes the hit: one life, a boss all of them.
  if (GamePlay_Data::Instance()) {
    GamePlay_Data::Healthy(isBoss ? -1 : GamePlay_Data::Healthy() - 1);
    BaseObject* unit = getComponent<BaseObject>();
    if (!unit || unit->IsEnemy) GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
  }
  Map* map = Map::Instance();
  std::optional<eng::Vec3> end = map && Map::CheckEndPathValid(wayID) ? map->GetEndPath(wayID) : std::nullopt;
  if (end) {
    const eng::Template* hit = CollectionManager::Instance().TemplatesPool.GetTemplate("MainHPTakeDmg",
                                                                                         TemplatesCollectionsType::VFX);
    if (hit) {
      if (eng::SceneObject* fx = SceneObjectExtension::Spawn(hit, *end, &map->transform()))
        SceneObjectExtension::DespawnDelay(fx, 7.0f);
    }
  }
  SceneObjectExtension::DespawnDelay(&gameObject(), 0.5f, true);
}
