/*
 * Readies a tower's visuals and loads the stats of its level. Setup_Tower::Init turns the tower's
 * Key and ConfigName into a level, fetches that level's record and those of its possible upgrades,
 * and writes price, range and attack time into the tower and its unit. The slot is refreshed last,
 * once those values are in place.
 */
#include "units/BaseTower.h"

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "data/ResourcesData.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"

// ---------------------------------------------------------------- BaseTower

void BaseTower::awake() {
  // The member shares its name with the class, so the leading :: is what reaches the type here.
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
  if (::BaseObject* unit = BaseObject.get()) unit->IsTower = true;
}

void BaseTower::BeginBuild() {
  for (auto& popup : PopupBuff)
    if (eng::Transform* p = popup.get()) p->gameObject().setActive(false);
  const bool mirrored = eng::world().random().range(0, 100) <= 50;
  ::BaseObject* unit = BaseObject.get();
  AnimatorForSkeleton* anim = unit ? unit->Animator.get() : nullptr;
  eng::SkeletonAnimation* skeleton = anim ? anim->Skeleton.get() : nullptr;
  // Both cases write the scale, so a tower that was mirrored before can come out unmirrored.
  if (skeleton) skeleton->transform().setLocalScale(mirrored ? eng::Vec3{-1, 1, 1} : eng::Vec3{1, 1, 1});
}

Setup_Tower* BaseTower::SetupTower() {
  if (!setupTower_) setupTower_ = getComponent<Setup_Tower>();
  return setupTower_.get();
}

eng::SortingGroup* BaseTower::VisualSorting() {
  if (!visualSorting_) visualSorting_ = getComponentInChildren<eng::SortingGroup>(true);
  return visualSorting_.get();
}

void BaseTower::ShowBuff(TypeMergeBuff typeMerge) {
  for (size_t i = 0; i < PopupBuff.size(); ++i) {
    eng::Transform* popup = PopupBuff[i].get();
    if (!popup) continue;
    // The enum value doubles as the index into PopupBuff, so the two orders must match.
    if (static_cast<int>(i) != static_cast<int>(typeMerge)) {
      popup->gameObject().setActive(false);
      continue;
    }
    // A pop still running is stopped and the popup put back at its base; otherwise quick repeats
    // would start ever higher.
    eng::tween::killOf(*popup);
    popup->setLocalPosition({});
    popup->gameObject().setActive(true);
    eng::Handle<eng::Transform> h(popup);
    eng::tween::moveY(*popup, popup->position().y + 0.75f, TimePops)
        .setEase(PopsTween)
        .onComplete([h] {
          if (eng::Transform* p = h.get()) {
            p->gameObject().setActive(false);
            p->setLocalPosition({});
          }
        });
  }
}

// ---------------------------------------------------------------- Setup_Tower

void Setup_Tower::GetCloneBaseData(TowerLevel level) {
  // Cleared before the lookup, so a failed one leaves no records of an earlier level behind.
  towerData.reset();
  TowerDataNext.clear();
  std::shared_ptr<TowerDatabase> db = ResourcesData::GetTowerDatabase(TowerID);
  if (!db) {
    eng::log::error("Tower {}: no tower definition for \"{}\"", gameObject().name(), ExtensionMethods::ToStringCached(TowerID));
    return;
  }
  auto record = [&db](TowerLevel l) { return std::dynamic_pointer_cast<TowerData>(db->GetData(l)); };
  towerData = record(level);
  std::vector<TowerLevel> next;
  // Level 2 leads to 3; level 3 forks into {4,1,0} and {4,0,1}; after that only the chosen branch
  // grows, {4,1,0} to {4,2,0}. Steps without a record are dropped, so a fully upgraded tower ends
  // with an empty list.
  if (level.x < 3) next.push_back({level.x + 1, 0, 0});
  else if (level.x == 3) next = {{4, 1, 0}, {4, 0, 1}};
  else if (level.y > 0) next.push_back({4, level.y + 1, 0});
  else next.push_back({4, 0, level.z + 1});
  for (TowerLevel l : next)
    if (auto r = record(l)) TowerDataNext.push_back(std::move(r));
}

void Setup_Tower::Init() {
  BaseTower* tower = getComponent<BaseTower>();
  ::BaseObject* unit = tower ? tower->BaseObject.get() : nullptr;
  TowerLevel level{1, 0, 0};
  if (tower) {
    if (const BuildTowerConfig* tree = CollectionManager::Instance().GetConfig(tower->Key))
      level = tree->ConvertLevel(tower->ConfigName);
  }
  LevelA = level.y;
  LevelB = level.z;
  if (unit) unit->Init();
  GetCloneBaseData(level);
  if (towerData) {
    if (tower) tower->Price = static_cast<float>(towerData->price);
    if (unit) {
      unit->ConfigRangeAttack = towerData->range;
      // A record without a positive attack time leaves the unit's own value standing.
      if (towerData->timeAttack > 0) unit->TimeAttack = towerData->timeAttack;
    }
  }
  // Runs after the stats are written, so the modules start with this level's range and attack
  // time.
  if (unit) unit->InitAllModules();
  IsLoadData = true;
  ::BuildTower* slot = tower ? tower->BuildTower.get() : nullptr;
  if (!slot) return;
  slot->ShowRangeBigger();
  slot->ApplyMaxRangeToAllTower();
  slot->ShowRangeInCreate();
  if (GamePlay_Data::Instance()) slot->OnCheckUpgradeHint(GamePlay_Data::Money());
}
