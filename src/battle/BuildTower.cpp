/*
 * Runs one build slot: a stack of towers that can be built higher, have one member replaced or be
 * sold as a whole. Towers is ordered from the bottom up, and a tower's Index is its position
 * there. Building and replacing both go through spawnTower, then pick the greatest range, spread
 * it over the stack and show it, in that order, because the later steps read CurrentTargetMax.
 * Soldiers of all barracks in the stack share one ring of places, worked out in ChangeMoveAllUnit.
 * Each frame lateUpdate renews the freeze, the collider and the range circle from the flags the
 * other methods set.
 */
#include "battle/BuildTower.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle/pvp/PlayerPvP.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/towers/BaseTower.h"
#include "units/MoveObject.h"
#include "units/towers/SpawnArmy.h"

namespace {

// Above the ground, the roads and the slots; below every unit.
constexpr int kRangeOrder = -29000;

// The two-team battle builds the two-team variant of each tower.
bool twoTeamBattle() { return PlayerPvP::IsOn(); }

DataTrackLevel* battleRecord() {
  GamePlay_Data* data = GamePlay_Data::Instance();
  return data ? &data->DataTrackLevel : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void BuildTower::awake() {
  IsShowRange = false;
  OffPreview();
  if (!Range) {
    // The range circle of the stack: one unit across, scaled to twice the
    // range; drawn on the ground under the towers and soldiers.
    auto& circle = eng::world().createObject("Range", &transform());
    auto& sprite = circle.addComponent<eng::SpriteRenderer>();
    sprite.setSprite("tower_range_circle");
    sprite.setSortingOrder(kRangeOrder);
    circle.setActive(false);
    Range = &sprite;
  }
}

void BuildTower::start() {
  UpdateMaxUpgrade();
  if (GamePlay_Data* data = GamePlay_Data::Instance()) {
    // The listener captures this, so the key is kept for onDestroy to take it off again;
    // moneyHooked_ tells whether there is one to remove.
    moneyKey_ = data->onMoneyChanged.add([this](int gold) { OnCheckUpgradeHint(gold); }, this);
    moneyHooked_ = true;
  }
  if (eng::SceneObject* hint = buildArowHint.get()) hint->setActive(true);
}

void BuildTower::onDestroy() {
  if (!moneyHooked_) return;
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->onMoneyChanged.remove(moneyKey_);
  moneyHooked_ = false;
}

void BuildTower::lateUpdate() {
  RunningFreeze();
  // The slot's collider is on just while the slot is empty and not blocked.
  if (eng::Collider2D* c = Collider2D.get()) c->setEnabled(!BlockDetech && Towers.empty());
  // While a new tower's circle is growing, the tween owns its scale. Going on would hide the
  // circle if IsShowRange is false, or overwrite its scale if it is true.
  if (isShowCreate) return;
  showRange(IsShowRange);
  if (IsShowRange) {
    BaseTower* top = CurrentTargetMax.get();
    if (top && top->BaseObject) SetRange(top->BaseObject.get());
  }
}

eng::Transform* BuildTower::mapParent() const {
  Map* map = Map::Instance();
  return map ? &map->transform() : nullptr;
}

void BuildTower::showRange(bool shown) {
  if (eng::SpriteRenderer* r = Range.get())
    if (r->gameObject().activeSelf() != shown) r->gameObject().setActive(shown);
}

// The range from the tower's data, without bonuses, so that values worked out from it do not
// compound when they are recomputed. It is 0 when the tower has no data.
float BuildTower::baseRange(BaseTower& tower) {
  Setup_Tower* setup = tower.SetupTower();
  return setup && setup->towerData ? setup->towerData->range : 0.0f;
}

float BuildTower::buildDuration(BaseTower& tower) {
  ::BaseObject* unit = tower.BaseObject.get();
  AnimatorForSkeleton* anim = unit ? unit->Animator.get() : nullptr;
  return anim ? anim->GetAnimationDuration(AnimatorForSkeleton::AnimSpawnName) : -1.0f;
}

// ---------------------------------------------------------------- building

BaseTower* BuildTower::spawnTower(const std::string& key, const std::string& configName, eng::Vec3 position,
                                  int index) {
  // key picks the upgrade tree and configName the level in it. Failures return null, and adding to
  // Towers is left to the callers, so a failed spawn leaves the stack as it was.
  const ::BuildTowerConfig* tree = CollectionManager::Instance().GetConfig(key);
  if (!tree) {
    eng::log::error("Build slot {}: no upgrade tree \"{}\"", gameObject().name(), key);
    return nullptr;
  }
  const DataBuildTower* d = tree->GetDataConfig(configName);
  if (!d) return nullptr;
  const eng::Template* prefab = d->GetTower(twoTeamBattle());
  if (!prefab) {
    eng::log::error("Build slot {}: level \"{}\" of \"{}\" names no tower template", gameObject().name(), configName, key);
    return nullptr;
  }
  eng::SceneObject* o = SceneObjectExtension::Spawn(prefab, position, mapParent());
  BaseTower* t = o ? o->getComponent<BaseTower>() : nullptr;
  if (!t) {
    eng::log::error("Build slot {}: template \"{}\" is not a tower", gameObject().name(), prefab->name);
    // The object has already been spawned, so it must be given back or it would stay on the map.
    if (o) SceneObjectExtension::Despawn(o);
    return nullptr;
  }
  // Towers of a stack share the slot as their pivot, whatever height they stand at.
  if (::BaseObject* unit = t->BaseObject.get()) unit->PivotAttack = &transform();
  t->BuildTower = this;
  t->Index = index;
  return t;
}

void BuildTower::placeSorting(BaseTower& tower, int index) {
  eng::SortingGroup* group = tower.VisualSorting();
  if (!group) return;
  // The bottom tower's order comes from its own transform and the others count up from it: with
  // the bottom at 120, the tower at index 2 gets 122.
  if (index == 0) {
    group->setSortingOrder(ExtensionMethods::OrderInSprite(tower.transform(), 0));
    return;
  }
  BaseTower* bottom = Towers.empty() ? nullptr : Towers.front().get();
  eng::SortingGroup* under = bottom ? bottom->VisualSorting() : nullptr;
  // A higher tower is drawn in front of the ones below it.
  group->setSortingOrder((under ? under->sortingOrder() : 0) + index);
}

BaseTower* BuildTower::OnSpawnedTower(const std::string& key, const std::string& configName, eng::Transform* pivot) {
  eng::Vec3 at = pivot ? pivot->position() : transform().position();
  // The size before the push is the new tower's index: 0 on an empty slot, 2 on a stack of two.
  BaseTower* t = spawnTower(key, configName, at, static_cast<int>(Towers.size()));
  if (!t) return nullptr;
  t->ConfigName = configName;
  t->Key = key;
  t->BeginBuild();
  if (OnNewTower) OnNewTower(*t);
  if (DataTrackLevel* record = battleRecord()) record->Towers.push_back(key);
  placeSorting(*t, t->Index);
  if (SpawnArmy* army = t->getComponent<SpawnArmy>()) {
    armies.emplace_back(army);
    army->Init();
  }
  if (BuildTowerHooks::targetTower) BuildTowerHooks::targetTower(*t, gameObject());
  Towers.emplace_back(t);

  const float duration = buildDuration(*t);
  // A new tower passes its merge ability to those below it. This comes before the range step,
  // which reads the BonusRange that a merge may set.
  if (t->Index > 0) {
    applyMerge(*t, t->Index);
    Setup_Tower* setup = t->SetupTower();
    auto db = setup ? ResourcesData::GetTowerDatabase(setup->TowerID) : nullptr;
    // The handles are copied, since the routine goes on after the spawn animation, when Towers may
    // have changed.
    std::vector<eng::Handle<BaseTower>> below(Towers.begin(), Towers.begin() + t->Index);
    startRoutine(DelayBC(duration, std::move(below), db ? db->mergeAbility : TypeMergeBuff::Crit));
  }
  Setup_Tower* setup = t->SetupTower();
  // Skipped while the tower's data is not loaded, as the ranges compared here are read from it.
  if (setup && setup->IsLoadData) {
    CheckRangeBigger();
    ApplyMaxRangeToAllTower();
    ShowRangeInCreate();
  }
  startRoutine(DelayBuildComplete(duration, true, {at.x, at.y}));
  AudioManager::PlaySoundStatic("build_success");
  if (eng::SceneObject* hint = buildArowHint.get()) hint->setActive(false);
  UpdateMaxUpgrade();
  return t;
}

BaseTower* BuildTower::OnSpawnedTowerHigher(const std::string& key, const std::string& configName) {
  BaseTower* top = Towers.empty() ? nullptr : Towers.back().get();
  if (!top) {
    eng::log::error("Build slot {}: no tower to build \"{}\" on", gameObject().name(), configName);
    return nullptr;
  }
  if (DataTrackLevel* record = battleRecord()) record->StackTowerVollum.push_back(key);
  return OnSpawnedTower(key, configName, top->PivotSpawnUp ? top->PivotSpawnUp.get() : &top->transform());
}

void BuildTower::applyMerge(BaseTower& top, int below) {
  Setup_Tower* setup = top.SetupTower();
  auto db = setup ? ResourcesData::GetTowerDatabase(setup->TowerID) : nullptr;
  if (!db) {
    eng::log::error("Build slot {}: no tower definition for the merge of {}", gameObject().name(), top.gameObject().name());
    return;
  }
  const float v = db->valueMergeAbility;
  // below is both the number of lower towers and the new tower's index, so the loop stops short of
  // the tower that gives the bonus.
  for (int i = 0; i < below; ++i) {
    BaseTower* lower = Towers[i].get();
    if (!lower) continue;
    ::BaseObject* unit = lower->BaseObject.get();
    SpawnArmy* army = lower->getComponent<SpawnArmy>();
    switch (db->mergeAbility) {
      case TypeMergeBuff::Range:
        BonusRange = 0.15f;
        if (CurrentTargetMax) ApplyMaxRangeToAllTower();
        break;
      case TypeMergeBuff::Dmg:
        // For a barracks the bonus is stored on its army instead of on the tower's own unit.
        if (army) army->BonusDmgArmy = v;
        else if (unit) unit->BonusDmg += v;
        break;
      case TypeMergeBuff::Speed:
        // For a plain tower the bonus is a negative time: a TimeAttack of 2 with v 0.25 gives
        // -0.5.
        if (army) army->BonusSpeedArmy = v;
        else if (unit) unit->BonusTimeAttack = unit->TimeAttack * -v;
        break;
      case TypeMergeBuff::Crit:
        break;
    }
  }
}

BaseTower* BuildTower::ChangeOrUpgrade(int index, const std::string& newkey, const std::string& newConfigname) {
  if (index < 0 || index >= static_cast<int>(Towers.size()) || !Towers[index]) {
    eng::log::error("Build slot {}: no tower at {} to replace", gameObject().name(), index);
    return nullptr;
  }
  BaseTower* old = Towers[index].get();
  BaseTower* lower = index > 0 ? Towers[index - 1].get() : nullptr;
  // The new tower stands on the pivot of the one below it; at index 0 it takes the slot's
  // PivotSpawn, or the slot itself.
  eng::Transform* pivotT = lower ? (lower->PivotSpawnUp ? lower->PivotSpawnUp.get() : &lower->transform())
                                 : (PivotSpawn ? PivotSpawn.get() : &transform());
  const eng::Vec3 p = pivotT->position();
  BaseTower* n = spawnTower(newkey, newConfigname, p, index);
  if (!n) return nullptr;  // the old tower stays as it was
  if (OnNewTower) OnNewTower(*n);
  placeSorting(*n, index);
  n->ConfigName = newConfigname;
  n->Key = newkey;
  n->BeginBuild();
  if (DataTrackLevel* record = battleRecord()) record->Towers.push_back(newkey);

  if (UpgradeTower)
    if (eng::SceneObject* fx = SceneObjectExtension::Spawn(UpgradeTower, n->transform().position(), mapParent()))
      SceneObjectExtension::DespawnDelay(fx, 5);

  if (SpawnArmy* a = n->getComponent<SpawnArmy>()) {
    SpawnArmy* o = old->getComponent<SpawnArmy>();
    auto slot = o ? std::find(armies.begin(), armies.end(), eng::Handle<SpawnArmy>(o)) : armies.end();
    // The new barracks takes over the old one's entry, which keeps its turn when ChangeMoveAllUnit
    // hands out places. Bonuses are copied first, then the soldiers are handed over, and the old
    // barracks lets go of its units after that.
    if (slot != armies.end()) {
      *slot = a;
      a->BonusDmgArmy = o->BonusDmgArmy;
      a->BonusSpeedArmy = o->BonusSpeedArmy;
      std::vector<eng::Handle<ArmyObject>> soldiers = o->units;
      a->Upgrade(std::move(soldiers));
      o->DeUnit();
    } else {
      // Not in place of a barracks: the new one starts its soldiers afresh.
      if (o) o->DeUnit();
      armies.emplace_back(a);
      a->Init();
    }
  } else if (SpawnArmy* o = old->getComponent<SpawnArmy>()) {
    o->DeUnit();
  }

  SceneObjectExtension::Despawn(&old->gameObject());
  Towers[index] = n;
  // The new tower's upper pivot may be at another height, so the towers above are set down again.
  // Going from the bottom up matters, as each needs the one below already in place: replacing
  // index 0 of three moves 1 onto 0, then 2 onto 1.
  for (size_t i = static_cast<size_t>(index) + 1; i < Towers.size(); ++i) {
    BaseTower* under = Towers[i - 1].get();
    BaseTower* above = Towers[i].get();
    if (under && above && under->PivotSpawnUp) above->transform().setPosition(under->PivotSpawnUp->position());
  }
  AudioManager::PlaySoundStatic("upgrade_tower_complete");
  if (BuildTowerHooks::targetTower) BuildTowerHooks::targetTower(*n, gameObject());
  Setup_Tower* setup = n->SetupTower();
  if (setup && setup->IsLoadData) {
    CheckRangeBigger();
    ApplyMaxRangeToAllTower();
    ShowRangeInCreate();
  }
  UpdateMaxUpgrade();
  startRoutine(DelayBuildComplete(0.25f, false, {p.x, p.y}));
  return n;
}

int BuildTower::GetAllCostSell() const {
  int total = 0;
  for (auto& h : Towers)
    if (BaseTower* t = h.get()) total += t->costSell();
  return total;
}

void BuildTower::SellAll() {
  // Towers go from the top down, 0.35 s apart: three leave at 0, 0.35 and 0.7 s. A missing tower
  // still uses up its step, since continue runs the loop's increment.
  float d = 0;
  for (auto it = Towers.rbegin(); it != Towers.rend(); ++it, d += 0.35f) {
    BaseTower* t = it->get();
    if (!t) continue;
    if (SpawnArmy* army = t->getComponent<SpawnArmy>()) army->DeUnit();
    if (DestroyTower)
      if (eng::SceneObject* fx = SceneObjectExtension::SpawnDelay(DestroyTower, transform().position(), d, mapParent()))
        SceneObjectExtension::DespawnDelay(fx, 5);
    if (::BaseObject* unit = t->BaseObject.get()) unit->OnDestroyObject(d);
    else eng::world().destroy(&t->gameObject(), d);
  }
  // The slot counts as empty at once, though the objects still wait for their delayed removal.
  // Clearing the target and the bonus lets the next stack start without them, and the empty list
  // lets lateUpdate turn the collider back on.
  CurrentTargetMax.reset();
  BonusRange = 0;
  SetRange(nullptr);
  Towers.clear();
  if (BuildTowerHooks::closeTowerPanel) BuildTowerHooks::closeTowerPanel();
  IsShowRange = false;
  UpdateMaxUpgrade();
}

// ---------------------------------------------------------------- range

void BuildTower::CheckRangeBigger() {
  // Compares the data ranges without bonuses: for 3, 5 and 5 the third tower is chosen. With no
  // live tower in the stack, CurrentTargetMax keeps its former value.
  float m = 0;
  for (auto& h : Towers) {
    BaseTower* t = h.get();
    if (!t) continue;
    float r = baseRange(*t);
    if (m <= r) {  // of equal ranges the higher tower wins
      m = r;
      CurrentTargetMax = t;
    }
  }
}

void BuildTower::ApplyMaxRangeToAllTower() {
  BaseTower* top = CurrentTargetMax.get();
  if (!top) {
    eng::log::error("Build slot {}: no tower sets the range", gameObject().name());
    return;
  }
  // Units get the greatest base range plus the bonus share of it: with bases 3 and 4 and a
  // BonusRange of 0.15, both towers reach 4 + 0.6 = 4.6. Starting from the base keeps repeated
  // calls from adding up.
  const float r = baseRange(*top);
  for (auto& h : Towers)
    if (BaseTower* t = h.get())
      if (::BaseObject* unit = t->BaseObject.get()) unit->ConfigRangeAttack = r + BonusRange * r;
}

void BuildTower::SetRange(const ::BaseObject* _object) {
  eng::SpriteRenderer* r = Range.get();
  if (!r) return;
  if (!_object) {
    r->transform().setLocalScale({0, 0, 0});
    return;
  }
  const float s = 2 * _object->RangeAttack();
  r->transform().setLocalScale({s, s, 0});
}

void BuildTower::ShowRangeBigger() {
  CheckRangeBigger();
  BaseTower* top = CurrentTargetMax.get();
  if (Towers.empty() || !top) {
    IsShowRange = false;
    return;
  }
  SetRange(top->BaseObject.get());
  // This sets the flag; lateUpdate switches the circle itself on.
  IsShowRange = true;
}

void BuildTower::OffAllRange() { IsShowRange = false; }

void BuildTower::ShowRangeInCreate() {
  BaseTower* top = CurrentTargetMax.get();
  ::BaseObject* unit = top ? top->BaseObject.get() : nullptr;
  if (!unit) {
    eng::log::error("Build slot {}: no tower to show the range of", gameObject().name());
    return;
  }
  // Keeps lateUpdate off the circle while it grows for 0.8 s and then stands until the call at 1.2
  // s.
  isShowCreate = true;
  showRange(true);
  // An earlier growth still running would fight the new one over the scale.
  tweenSacle.kill();
  if (eng::SpriteRenderer* r = Range.get()) {
    const float s = 2 * unit->RangeAttack();
    tweenSacle = eng::tween::scale(r->transform(), eng::Vec3{s, s, 0}, 0.8f);
  }
  invoke([this] { OffRangeInCreate(); }, 1.2f);
}

void BuildTower::OffRangeInCreate() {
  // From the next lateUpdate the circle follows IsShowRange again, so a range that was open before
  // comes back.
  isShowCreate = false;
  showRange(false);
}

// ---------------------------------------------------------------- previews

void BuildTower::OffPreview() {
  for (auto& [id, figure] : VisualPreviews)
    if (eng::Transform* f = figure.get()) f->gameObject().setActive(false);
  if (eng::Transform* w = RangeWhite.get()) w->gameObject().setActive(false);
}

void BuildTower::PreviewTower(TowerID towerID, TowerLevel level, bool isShowVisual) {
  OffPreview();
  const eng::Handle<eng::Transform>* entry = VisualPreviews.tryGet(towerID);
  eng::Transform* figure = entry ? entry->get() : nullptr;
  if (!figure) return;
  if (isShowVisual) {
    BaseTower* top = Towers.empty() ? nullptr : Towers.back().get();
    eng::Transform* at = top ? top->PivotSpawnUp.get() : PivotSpawn.get();
    if (at) figure->setPosition(at->position());
  }
  // The figure stands for level {1, 0, 0}; for another level the call ends with the previews
  // hidden.
  figure->gameObject().setActive(level == TowerLevel{1, 0, 0});
}

// ---------------------------------------------------------------- soldiers

int BuildTower::GetAllUnits() const {
  int n = 0;
  for (auto& h : armies)
    if (SpawnArmy* a = h.get()) n += static_cast<int>(a->units.size());
  return n;
}

std::vector<eng::Vec3> BuildTower::GetAllPivot(int numObjects) const {
  std::vector<eng::Vec3> places;
  if (numObjects <= 0) return places;
  places.reserve(static_cast<size_t>(numObjects));
  const eng::Vec3 p = PivotTarget ? PivotTarget->position() : transform().position();
  // Spreads the places evenly on a circle, beginning on the left when StartAngle is 0: three
  // places with radius 1 lie at offsets (-1, 0), (0.5, 0.87) and (0.5, -0.87).
  for (int i = 0; i < numObjects; ++i) {
    const float deg = 360.0f / static_cast<float>(numObjects) * static_cast<float>(i) + StartAngle;
    const float a = deg * std::numbers::pi_v<float> / 180.0f;
    places.push_back({p.x - radius * std::cos(a), p.y + radius * std::sin(a), p.z});
  }
  return places;
}

// Places come from the last ChangeMoveAllUnit; an index outside them gets the centre of the ring.
eng::Vec3 BuildTower::GetSpawnPos(int i) const {
  if (i >= 0 && i < static_cast<int>(cachePivotUnit.size())) return cachePivotUnit[static_cast<size_t>(i)];
  return PivotTarget ? PivotTarget->position() : transform().position();
}

void BuildTower::ChangeMoveAllUnit(int bonus) {
  // Lost barracks go first because the loop below uses each handle unchecked. Lost and dying
  // soldiers go next, so that they are not counted and take no place.
  std::erase_if(armies, [](const eng::Handle<SpawnArmy>& a) { return !a; });
  for (auto& h : armies)
    std::erase_if(h->units, [](const eng::Handle<ArmyObject>& s) { return !s || s->isDestroying(); });
  // bonus reserves places for soldiers still to come: with 2 present and a bonus of 1, three
  // places are made, the two take 0 and 1, and GetSpawnPos(2) is left for the newcomer.
  cachePivotUnit = GetAllPivot(bonus + GetAllUnits());
  int iPos = 0;
  for (auto& h : armies)
    if (SpawnArmy* a = h.get()) AllMoveToNewPoint(*a, iPos);
}

// iPos is a reference so that the numbering runs on from one army to the next: two armies of three
// get 0 to 2 and 3 to 5.
void BuildTower::AllMoveToNewPoint(SpawnArmy& army, int& iPos) {
  for (auto& h : army.units) {
    ArmyObject* soldier = h.get();
    if (!soldier) continue;
    soldier->IDPos = iPos;
    if (::BaseObject* unit = soldier->BaseObject.get()) {
      unit->RemoveTarget();
      if (MoveObject* move = unit->Movement.get()) {
        eng::Vec3 to = GetSpawnPos(iPos);
        move->ForceMoveToPosition({to.x, to.y}, false, false);
      }
    }
    ++iPos;
  }
}

// ---------------------------------------------------------------- freeze

void BuildTower::OnDisableTowers(float time) {
  // Freezes holds one overlay per stack position. If they run out, the remaining towers get no
  // overlay, but RunningFreeze still stops their attacks.
  for (size_t i = 0; i < Towers.size(); ++i) {
    if (i >= Freezes.size()) {
      eng::log::error("Build slot {}: no freeze overlay for stack position {}", gameObject().name(), i);
      break;
    }
    if (eng::SceneObject* f = Freezes[i].get()) f->setActive(true);
  }
  IsFreeze = true;
  invoke([this] { OffDisableTowers(); }, time);
}

void BuildTower::OffDisableTowers() {
  for (auto& f : Freezes)
    if (eng::SceneObject* o = f.get()) o->setActive(false);
  for (auto& h : Towers)
    if (BaseTower* t = h.get())
      if (::BaseObject* unit = t->BaseObject.get()) unit->CanAttack = true;
  IsFreeze = false;
}

// Repeated each frame, so a tower built or swapped in during a freeze is stopped as well and gets
// the overlay of its position if there is one.
void BuildTower::RunningFreeze() {
  if (!IsFreeze) return;
  for (size_t i = 0; i < Towers.size(); ++i) {
    if (BaseTower* t = Towers[i].get())
      if (::BaseObject* unit = t->BaseObject.get()) unit->CanAttack = false;
    if (i < Freezes.size())
      if (eng::SceneObject* f = Freezes[i].get(); f && !f->activeSelf()) f->setActive(true);
  }
}

// ---------------------------------------------------------------- hints

void BuildTower::OnCheckUpgradeHint(int obj) {
  // One affordable next level in the stack is enough: with 100 gold and prices of 120 and 90, the
  // hint shows.
  bool affordable = false;
  for (auto& h : Towers) {
    BaseTower* t = h.get();
    Setup_Tower* setup = t ? t->SetupTower() : nullptr;
    if (!setup) continue;
    for (auto& next : setup->TowerDataNext)
      if (next && next->price <= obj) affordable = true;
  }
  if (eng::SceneObject* hint = UpgradeHint.get()) hint->setActive(affordable);
}

void BuildTower::UpdateMaxUpgrade() {
  int k = 0;
  for (auto& h : Towers) {
    BaseTower* t = h.get();
    Setup_Tower* setup = t ? t->SetupTower() : nullptr;
    if (setup && (setup->LevelA == 3 || setup->LevelB == 3)) ++k;
  }
  eng::SpriteRenderer* circle = CircleUpgrades.get();
  if (!circle) return;
  eng::Transform* parent = circle->transform().parent();
  // The badge is the circle's grandparent when there is one, so the objects around the picture are
  // switched with it.
  eng::Transform* badge = parent && parent->parent() ? parent->parent() : &circle->transform();
  badge->gameObject().setActive(k > 0);
  if (k == 0) return;
  // Picture 0 is for one tower at level 3, picture 1 for two or more.
  const size_t sprite = k == 1 ? 0 : 1;
  if (sprite < CircleMax.size()) circle->setSprite(CircleMax[sprite]);
  else eng::log::error("Build slot {}: no last-level badge picture {}", gameObject().name(), sprite);
}

// ---------------------------------------------------------------- routines

eng::Routine BuildTower::DelayBC(float time, std::vector<eng::Handle<BaseTower>> list, TypeMergeBuff type) {
  // The list is a parameter by value because the coroutine outlives the call that starts it.
  // Towers gone by the end of the wait are skipped.
  co_await eng::waitSeconds(time);
  for (auto& h : list)
    if (BaseTower* t = h.get()) t->ShowBuff(type);
}

eng::Routine BuildTower::DelayBuildComplete(float time, bool isBuild, eng::Vec2 pivot) {
  // The effect starts 0.1 s before the given time is up, so an upgrade's 0.25 s becomes a wait of
  // 0.15 s.
  co_await eng::waitSeconds(time - 0.1f);
  const eng::Template* fx =
      CollectionManager::Instance().TemplatesPool.GetTemplate(isBuild ? "BuildTower" : "UpgradeTower", TemplatesCollectionsType::VFX);
  if (!fx) co_return;  // an effect only; a collection without it shows none
  if (eng::SceneObject* o = SceneObjectExtension::Spawn(fx, {pivot.x, pivot.y, 0}, mapParent()))
    SceneObjectExtension::DespawnDelay(o, 3);
}
