/*
 * Gives map objects the trigger circles, layers and tags that a press is tested against.
 * EnsurePickShapes walks the build slots with their towers, then the registered units, and hands
 * each live object to MakePickable, which chooses the shape by component. An object that already
 * has a collider is skipped, so the walk can be repeated cheaply.
 */
#include "battle_ui/input/MapPicking.h"

#include "battle/BuildTower.h"
#include "battle/Map.h"
#include "engine/core/SceneObject.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BattleManager.h"
#include "units/towers/BaseTower.h"
#include "units/towers/ArmyObject.h"

namespace {

struct Shape {
  float radius;
  float lift;  // the circle stands on the unit's feet
};
// Where lift equals radius the circle rests on the object's origin: a unit's spans heights 0 to
// 0.7, a tower's 0 to 1.2. A slot's is centred on its origin.
constexpr Shape kSlotShape{0.7f, 0.0f};
constexpr Shape kTowerShape{0.6f, 0.6f};
constexpr Shape kUnitShape{0.35f, 0.35f};

void addCircle(eng::SceneObject& o, Shape s) {
  auto& c = o.addComponent<eng::CircleCollider2D>(s.radius);
  c.setIsTrigger(true);  // picked, never pushed
  c.setOffset({0, s.lift});
}

void tagOnce(eng::SceneObject& o, const char* tag) {
  if (o.compareTag("Untagged")) o.setTag(tag);
}

}  // namespace

void MapPicking::MakePickable(eng::SceneObject& o) {
  // Any collider counts, even one added elsewhere, and such an object keeps its own layer and tag
  // too.
  if (o.getComponent<eng::Collider2D>()) return;
  if (BuildTower* slot = o.getComponent<BuildTower>()) {
    o.setLayer(kLayerTower);
    addCircle(o, kSlotShape);
    auto* c = o.getComponent<eng::Collider2D>();
    slot->Collider2D = c;
    // The slot switches it on and off with its stack from now on.
    c->setEnabled(!slot->BlockDetech && slot->Towers.empty());
    return;
  }
  if (o.getComponent<BaseTower>()) {
    o.setLayer(kLayerTower);
    addCircle(o, kTowerShape);
    return;
  }
  BaseObject* unit = o.getComponent<BaseObject>();
  if (!unit) return;
  // The order matters: a hero with a nonzero TeamID is still tagged "Hero", because the team is
  // looked at last. A unit that matches none of these keeps its tag but still gets the circle.
  if (o.getComponent<ArmyObject>()) tagOnce(o, "Army");
  else if (dynamic_cast<Setup_Hero*>(unit->SetupData.get())) tagOnce(o, "Hero");
  else if (unit->IsEnemy || unit->TeamID != 0) tagOnce(o, "Enemy");
  o.setLayer(kLayerUnit);
  addCircle(o, kUnitShape);
}

void MapPicking::EnsurePickShapes() {
  if (Map* map = Map::Instance())
    for (auto& h : map->buildTowerList)
      if (BuildTower* slot = h.get()) {
        MakePickable(slot->gameObject());
        for (auto& t : slot->Towers)
          if (BaseTower* tower = t.get()) MakePickable(tower->gameObject());
      }
  if (BattleManager* registry = BattleManager::Instance())
    for (auto& h : registry->heathObjectsInMap)
      if (HeathObject* heath = h.get()) MakePickable(heath->gameObject());
}
