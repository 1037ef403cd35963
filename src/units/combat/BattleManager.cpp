#include "units/combat/BattleManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"

void BattleManager::awake() { instance_ = this; }

BattleManager& BattleManager::Require() {
  if (BattleManager* registry = instance_.get()) return *registry;
  return eng::world().createObject("BattleManager").addComponent<BattleManager>();
}

void BattleManager::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void BattleManager::AddHeath(HeathObject& heath) {
  eng::Handle<HeathObject> h(&heath);
  if (std::find(heathObjectsInMap.begin(), heathObjectsInMap.end(), h) != heathObjectsInMap.end()) return;
  heathObjectsInMap.push_back(h);
  BaseObject* unit = heath.BaseObject.get();
  if (MoveFollowPath* walker = unit ? dynamic_cast<MoveFollowPath*>(unit->Movement.get()) : nullptr)
    moveFollowPathsInMap.emplace_back(walker);
}

void BattleManager::RemoveHeath(HeathObject& heath) {
  auto it = std::find(heathObjectsInMap.begin(), heathObjectsInMap.end(), eng::Handle<HeathObject>(&heath));
  if (it == heathObjectsInMap.end()) return;
  heathObjectsInMap.erase(it);
  BaseObject* unit = heath.BaseObject.get();
  if (MoveFollowPath* walker = unit ? dynamic_cast<MoveFollowPath*>(unit->Movement.get()) : nullptr)
    std::erase(moveFollowPathsInMap, eng::Handle<MoveFollowPath>(walker));
}

HeathObject* BattleManager::nearest(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                    const float* range, const HeathObject* main) const {
  HeathObject* best = nullptr;
  float bestDistance = 0;
  for (const auto& h : heathObjectsInMap) {
    HeathObject* heath = h.get();
    if (!heath || heath->isDestroying()) continue;
    BaseObject* unit = heath->BaseObject.get();
    if (!unit) continue;
    // Side: the player's side also takes in enemies under chaos.
    if (unit->TeamID != team && !(team != 1 && unit->IsChaos())) continue;
    if (main && heath == main) continue;
    eng::Vec2 at = unit->transform().position().xy();
    if (MoveObject* move = unit->Movement.get()) {
      if (std::find(movingTypes.begin(), movingTypes.end(), move->movingType) == movingTypes.end()) continue;
      if (range && !ExtensionMethods::IsTargetInRangeElipse(point, at, range[0], range[1])) continue;
    }
    if (heath->isDeath) continue;
    // Strictly nearer only: of equal distances the earlier registered wins.
    float d = eng::Vec2::distance(point, at);
    if (!best || d < bestDistance) {
      best = heath;
      bestDistance = d;
    }
  }
  return best;
}

HeathObject* BattleManager::GetHeathObjectNearly(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                 eng::Vec2 point, const HeathObject* main) const {
  return nearest(team, movingTypes, point, nullptr, main);
}

HeathObject* BattleManager::GetHeathObjectNearlyRange(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                      eng::Vec2 point, float rangeX, float rangeY,
                                                      const HeathObject* main) const {
  const float range[2] = {rangeX, rangeY};
  return nearest(team, movingTypes, point, range, main);
}
