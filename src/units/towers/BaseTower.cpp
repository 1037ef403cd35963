/*
 * Holds what towers share and brings a freshly placed tower to the stats of its level. Set-up
 * turns the slot's tree entry into a level, loads that level's record and the possible next ones,
 * and copies the numbers onto the unit, its normal attack, health and movement. Archer branches
 * then set the damage of their second attack, owned perks are applied, and the slot refreshes its
 * range and upgrade hint last.
 */
#include "units/towers/BaseTower.h"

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
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/UnitHooks.h"
#include "units/combat/BaseAttack.h"
#include "units/perks/TowerPerks.h"

// ---------------------------------------------------------------- BaseTower

void BaseTower::awake() {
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
  // Both outcomes write the scale, so a tower mirrored in an earlier life doesn't stay mirrored
  // when it is built again.
  if (skeleton) skeleton->transform().setLocalScale(mirrored ? eng::Vec3{-1, 1, 1} : eng::Vec3{1, 1, 1});
}

// A price of 70 gives 52.5, paid back as 52.
int BaseTower::costSell() const { return static_cast<int>(static_cast<double>(Price) * 0.75); }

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
    if (static_cast<int>(i) != static_cast<int>(typeMerge)) {
      popup->gameObject().setActive(false);
      continue;
    }
    // A buff that comes while the popup still rises must end the old tween, or two would drive the
    // same y. The reset to the local origin makes each rise start at the same height, as the
    // target is taken from the world y after it.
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

void Setup_Tower::GetCloneBaseData() {
  // Cleared before the lookup, so a missing definition leaves no records of an earlier level
  // behind; `Init` then skips the stats it can't read.
  towerData.reset();
  cloneData.reset();
  TowerDataNext.clear();
  towerDatabase = ResourcesData::GetTowerDatabase(TowerID);
  if (!towerDatabase) {
    eng::log::error("Tower {}: no tower definition for \"{}\"", gameObject().name(), ExtensionMethods::ToStringCached(TowerID));
    return;
  }
  cloneData = towerDatabase->GetData(level());
  towerData = std::dynamic_pointer_cast<TowerData>(cloneData);
  auto record = [this](TowerLevel l) { return std::dynamic_pointer_cast<TowerData>(towerDatabase->GetData(l)); };
  std::vector<TowerLevel> next;
  // The last normal level needs its own case because the path forks there. Otherwise one step up
  // is asked for while both branch counts are at most 2: (4, 2, 0) still asks for a next level,
  // (4, 3, 0) has none. Levels without a record drop out below.
  if (level() == TowerLevel{3, 0, 0}) next = {{4, 1, 0}, {4, 0, 1}};
  else if (LevelA <= 2 && LevelB <= 2) {
    const auto [x, y, z] = ExtensionMethods::UpLevel({LevelOrigin, LevelA, LevelB});
    next.push_back({x, y, z});
  }
  for (TowerLevel l : next)
    if (auto r = record(l)) TowerDataNext.push_back(std::move(r));
}

void Setup_Tower::Init() {
  BaseTower* tower = getComponent<BaseTower>();
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
  ::BaseObject* unit = BaseObject.get();
  TowerLevel lv{1, 0, 0};
  if (tower) {
    if (const BuildTowerConfig* tree = CollectionManager::Instance().GetConfig(tower->Key))
      lv = tree->ConvertLevel(tower->ConfigName);
  }
  // The level fields must be set before `GetCloneBaseData`, which reads them through `level()`.
  LevelOrigin = lv.x;
  LevelA = lv.y;
  LevelB = lv.z;
  GetCloneBaseData();
  if (!NormalAtk && unit && !unit->TypeAttacks.empty()) NormalAtk = unit->TypeAttacks.front();
  if (tower && towerData) tower->Price = static_cast<float>(towerData->price);
  if (unit && cloneData) {
    unit->Init();
    const auto* attack = dynamic_cast<const AttackData*>(cloneData.get());
    if (attack) {
      // With range 3 and extent 1, the hunting range is 4 and the configured attack range 3.
      unit->RangeHunting = attack->range + attack->rangeExtent;
      unit->ConfigRangeAttack = attack->range;
      // Damage is stored as a negative value: a level damage of 10 becomes -10.
      if (BaseAttack* normal = NormalAtk.get()) normal->damage.value = -attack->damage;
      if (attack->timeAttack > 0) unit->TimeAttack = attack->timeAttack;
    }
    if (HeathObject* heath = unit->Heath.get()) heath->MaxHP = cloneData->maxHp;
    if (MoveObject* move = unit->Movement.get()) move->ConfigSpeedMoving = cloneData->speedMovement;
    if (attack) OnSetupDetail(*attack);
  }
  if (unit) unit->InitAllModules();
  // The archer and bomb perks taken before this tower stood act on it too.
  if (tower) ApplyOwnedTowerPerks(*tower);
  IsLoadData = true;
  ::BuildTower* slot = tower ? tower->BuildTower.get() : nullptr;
  if (!slot) return;
  slot->ShowRangeBigger();
  slot->ApplyMaxRangeToAllTower();
  slot->ShowRangeInCreate();
  if (GamePlay_Data::Instance()) slot->OnCheckUpgradeHint(GamePlay_Data::Money());
  if (UnitHooks::updateSellUI) UnitHooks::updateSellUI();
}

ICharacterInfomation Setup_Tower::GetInformation() const {
  ICharacterInfomation info;
  if (towerDatabase) info.icon = towerDatabase->icon;
  info.name = ExtensionMethods::ToStringCached(TowerID);
  if (const auto* attack = dynamic_cast<const AttackData*>(cloneData.get())) {
    info.damage = attack->damage;
    // An interval of 0 would divide by zero, so it reads as no attacks; 0.5 s gives 2 per second.
    info.attacksPerSecond = attack->timeAttack > 0 ? 1 / attack->timeAttack : 0;
    info.range = attack->range;
  }
  if (cloneData) info.hp = cloneData->maxHp;
  return info;
}

void Setup_ArcherBranchA::OnSetupDetail(const AttackData& data) {
  // Same negative sign as the normal attack: level damage 10 gives -22.
  if (BaseAttack* crit = CritAtk.get()) crit->damage.value = data.damage * -2.2f;
}

void Setup_ArcherBranchB::OnSetupDetail(const AttackData& data) {
  if (BaseAttack* stun = StunAtk.get()) stun->damage.value = -data.damage;
}
