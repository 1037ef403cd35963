/*
 * Keeps the list of units that can be hurt and picks targets from it. Units enter through AddHeath
 * and leave through RemoveHeath, which also maintain a second list of path walkers. Each target
 * search fills a Query with its limits and passes judges one unit against it; then nearest, a
 * collecting loop or a comparison of the road left chooses among the units that remain. Both lists
 * stay in registration order, which settles ties.
 */
#include "units/combat/BattleManager.h"

#include <algorithm>

#include "battle/Map.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"

// The limits of one search. It borrows the caller's lists by pointer, so it must not outlive the
// call. movingTypes has to be set before passes runs, as it is read there without a null test; the
// other pointers and the two range switches may stay unset, which turns their tests off.
struct BattleManager::Query {
  uint8_t team = 0;
  const std::vector<MovingType>* movingTypes = nullptr;
  eng::Vec2 point;
  const HeathObject* main = nullptr;
  const std::vector<std::string>* hidden = nullptr;
  const std::vector<eng::Handle<HeathObject>>* hiddenUnits = nullptr;
  bool ellipse = false;
  float rangeX = 0, rangeY = 0;
  bool circle = false;
  float range = 0;
};

namespace {

eng::Vec2 positionOf(const BaseObject& unit) { return unit.transform().position().xy(); }

}  // namespace

void BattleManager::awake() {
  // The registry that woke last is the one Instance returns.
  instance_ = this;
  heathObjectsInMap.clear();
}

void BattleManager::start() {
  // Development: the switch is read once the scene has set it.
#ifdef VARDEL_DEV
  if (IsTest) invoke([this] { TestSpawn(); }, 2.2f);
#endif
}

BattleManager& BattleManager::Require() {
  if (BattleManager* registry = instance_.get()) return *registry;
  // The new component is returned directly, so the caller gets its registry without reading
  // instance_ a second time.
  return eng::world().createObject("BattleManager").addComponent<BattleManager>();
}

void BattleManager::onDestroy() {
  // Only the current registry clears the pointer; an older one destroyed after a newer one woke
  // leaves it alone.
  if (instance_.get() == this) instance_.reset();
}

void BattleManager::TestSpawn() {
#ifdef VARDEL_DEV
  if (!Enemy.empty()) {
    auto& random = eng::world().random();
    // The upper bound is left out, as the index draw below needs, so this gives 1 or 2 units.
    const int count = random.range(1, 3);
    eng::Transform* parent = Map::Instance() ? &Map::Instance()->transform() : nullptr;
    for (int i = 0; i < count; ++i) {
      const eng::Template* t = Enemy[random.range(0, static_cast<int>(Enemy.size()))];
      const eng::Vec3 at = transform().position() +
                           eng::Vec3{static_cast<float>(random.range(-1, 1)), static_cast<float>(random.range(-1, 1)), 0};
      if (t) SceneObjectExtension::Spawn(t, at, parent);
    }
  }
  // Rearmed even when Enemy is empty, so templates added later are still picked up.
  invoke([this] { TestSpawn(); }, 3.0f);
#endif
}

// ---------------------------------------------------------------- registration

void BattleManager::AddHeath(HeathObject& heath) {
  eng::Handle<HeathObject> h(&heath);
  // A repeated call stops here, so the unit's Movement must be in place at its first registration
  // for the walker to be listed.
  if (std::find(heathObjectsInMap.begin(), heathObjectsInMap.end(), h) != heathObjectsInMap.end()) return;
  heathObjectsInMap.push_back(h);
  BaseObject* unit = heath.BaseObject.get();
  if (MoveFollowPath* walker = unit ? dynamic_cast<MoveFollowPath*>(unit->Movement.get()) : nullptr) {
    eng::Handle<MoveFollowPath> w(walker);
    if (std::find(moveFollowPathsInMap.begin(), moveFollowPathsInMap.end(), w) == moveFollowPathsInMap.end())
      moveFollowPathsInMap.push_back(w);
  }
}

void BattleManager::RemoveHeath(HeathObject& heath) {
  auto it = std::find(heathObjectsInMap.begin(), heathObjectsInMap.end(), eng::Handle<HeathObject>(&heath));
  if (it == heathObjectsInMap.end()) return;
  // Erasing in place keeps the order of the rest, and with it the tie rule of the searches.
  heathObjectsInMap.erase(it);
  BaseObject* unit = heath.BaseObject.get();
  if (MoveFollowPath* walker = unit ? dynamic_cast<MoveFollowPath*>(unit->Movement.get()) : nullptr)
    std::erase(moveFollowPathsInMap, eng::Handle<MoveFollowPath>(walker));
  // Destroyed walkers go with the next removal.
  std::erase_if(moveFollowPathsInMap, [](const eng::Handle<MoveFollowPath>& w) { return !w; });
}

void BattleManager::AddRenderEnemy(const std::string& key, eng::RendererComponent* renderer) {
  cacheRendererEnemy[key] = renderer;
}

void BattleManager::RemoveRenderEnemy(const std::string& key) { cacheRendererEnemy.erase(key); }

eng::RendererComponent* BattleManager::GetRenderEnemy(const std::string& key) const {
  // Uses find rather than the index operator, so asking for an unknown key adds no empty entry.
  auto it = cacheRendererEnemy.find(key);
  return it == cacheRendererEnemy.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- queries

bool BattleManager::passes(const HeathObject& heath, const Query& q) const {
  if (heath.isDestroying()) return false;
  const BaseObject* unit = heath.BaseObject.get();
  if (!unit || unit->isDestroying()) return false;
  // Chaos counts only when the side sought is not 1: a search for side 0 takes a side 1 unit under
  // chaos, while a search for side 1 rejects a side 0 unit under chaos.
  if (unit->TeamID != q.team && !(q.team != 1 && unit->IsChaos())) return false;
  if (q.main && &heath == q.main) return false;
  if (q.hidden && !q.hidden->empty() &&
      std::find(q.hidden->begin(), q.hidden->end(), unit->IDObject) != q.hidden->end())
    return false;
  if (q.hiddenUnits && std::any_of(q.hiddenUnits->begin(), q.hiddenUnits->end(),
                                   [&](const eng::Handle<HeathObject>& h) { return h.id() == heath.id(); }))
    return false;
  // A unit without a Movement skips the class test, so it matches even an empty type list, which a
  // moving unit fails.
  if (const MoveObject* move = unit->Movement.get()) {
    const auto& types = *q.movingTypes;
    if (std::find(types.begin(), types.end(), move->movingType) == types.end()) return false;
  }
  const eng::Vec2 at = positionOf(*unit);
  if (q.ellipse && !ExtensionMethods::IsTargetInRangeElipse(q.point, at, q.rangeX, q.rangeY)) return false;
  if (q.circle && eng::Vec2::distance(q.point, at) > q.range) return false;
  return !heath.isDeath;
}

// Compares straight-line distance from q.point, also when an ellipse limits the search. For
// distances 5, 3 and 3 in registration order, the second unit wins.
HeathObject* BattleManager::nearest(const Query& q) const {
  HeathObject* best = nullptr;
  float bestDistance = 0;
  for (const auto& h : heathObjectsInMap) {
    HeathObject* heath = h.get();
    if (!heath || !passes(*heath, q)) continue;
    // Strictly nearer only: as a stable sort would, the earlier registered
    // of two equal distances wins.
    const float d = eng::Vec2::distance(q.point, positionOf(*heath->BaseObject));
    if (!best || d < bestDistance) {
      best = heath;
      bestDistance = d;
    }
  }
  return best;
}

HeathObject* BattleManager::GetHeathObjectNearly(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                 eng::Vec2 point, const HeathObject* main) const {
  Query q;
  q.team = team;
  q.movingTypes = &movingTypes;
  q.point = point;
  q.main = main;
  return nearest(q);
}

HeathObject* BattleManager::GetHeathObjectNearlyRange(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                      eng::Vec2 point, float rangeX, float rangeY,
                                                      const HeathObject* main) const {
  Query q;
  q.team = team;
  q.movingTypes = &movingTypes;
  q.point = point;
  q.main = main;
  q.ellipse = true;
  q.rangeX = rangeX;
  q.rangeY = rangeY;
  return nearest(q);
}

HeathObject* BattleManager::GetHeathObjectNearlyRange(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                      eng::Vec2 point, float rangeX, float rangeY,
                                                      const std::vector<std::string>& hidden) const {
  Query q;
  q.team = team;
  q.movingTypes = &movingTypes;
  q.point = point;
  q.hidden = &hidden;
  q.ellipse = true;
  q.rangeX = rangeX;
  q.rangeY = rangeY;
  return nearest(q);
}

HeathObject* BattleManager::GetHeathObjectNearlyRange(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                      eng::Vec2 point, float rangeX, float rangeY,
                                                      const std::vector<eng::Handle<HeathObject>>& hidden) const {
  Query q;
  q.team = team;
  q.movingTypes = &movingTypes;
  q.point = point;
  // Units are matched by handle id here, so two units sharing an IDObject are told apart.
  q.hiddenUnits = &hidden;
  q.ellipse = true;
  q.rangeX = rangeX;
  q.rangeY = rangeY;
  return nearest(q);
}

void BattleManager::GetHeathObjectsNearly(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                          float range, const HeathObject* main,
                                          std::vector<HeathObject*>& out) const {
  // Emptied first, so a reused buffer holds nothing from the previous search. The results are
  // plain pointers and must not be kept past the units' lives.
  out.clear();
  Query q;
  q.team = team;
  q.movingTypes = &movingTypes;
  q.point = point;
  q.main = main;
  q.circle = true;
  q.range = range;
  for (const auto& h : heathObjectsInMap)
    if (HeathObject* heath = h.get(); heath && passes(*heath, q)) out.push_back(heath);
}

std::vector<HeathObject*> BattleManager::GetHeathObjectsNearly(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                               eng::Vec2 point, float range,
                                                               const HeathObject* main) const {
  std::vector<HeathObject*> out;
  GetHeathObjectsNearly(team, movingTypes, point, range, main, out);
  return out;
}

HeathObject* BattleManager::GetHeathObjectNearlyEndPath(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                        eng::Vec2 point, const HeathObject* main) const {
  Query q;
  q.team = team;
  q.movingTypes = &movingTypes;
  q.point = point;
  q.main = main;
  HeathObject* best = nullptr;
  size_t bestLeft = 0;
  // Goes over the walker list instead of the unit list, so a unit without a path is never
  // returned.
  for (const auto& w : moveFollowPathsInMap) {
    const MoveFollowPath* walker = w.get();
    const BaseObject* unit = walker ? walker->BaseObject.get() : nullptr;
    HeathObject* heath = unit ? unit->Heath.get() : nullptr;
    if (!heath || !passes(*heath, q)) continue;
    // This counts points, not distance: walkers with 4, 2 and 2 points left give the second, even
    // if the third stands closer to the end.
    const size_t left = walker->PointsLeft();
    if (!best || left < bestLeft) {
      best = heath;
      bestLeft = left;
    }
  }
  return best;
}
