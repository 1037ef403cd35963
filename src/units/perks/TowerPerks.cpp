/*
 * Puts the tower perks' numbers onto the attacks of archer and turret towers. Each perk's Init
 * gathers the matching towers already on the map and treats them one by one, remembering the
 * attacks it changed; a level-up goes over those remembered attacks with the new level's values. A
 * tower built later enters through ApplyOwnedTowerPerks, which calls the same per-tower method.
 * Such a tower joins only the list of attacks, not the list of towers, so level-ups must work from
 * the attacks. New values are worked out from numbers the perk leaves alone, so applying them
 * again does not pile them up.
 */
#include "units/perks/TowerPerks.h"

#include <cmath>
#include <functional>

#include "battle/BuildTower.h"
#include "battle/Map.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"
#include "units/attacks/GroupAttacks.h"
#include "units/attacks/ProjectileAttack.h"
#include "units/combat/BaseAttack.h"
#include "units/combat/PerkManager.h"
#include "units/effects/HitEffects.h"
#include "units/towers/AtkEndPathController.h"
#include "units/towers/BaseTower.h"

namespace {

// Every tower standing on the map's build slots, bottom of each stack first.
void forEachTower(const std::function<void(BaseTower&)>& fn) {
  // Without a map nothing is visited. `fn` runs inside the loops over the slots and their stacks,
  // so it must not build or remove towers; the callers only collect handles in it and do the
  // changes afterwards.
  Map* map = Map::Instance();
  if (!map) return;
  for (auto& slotHandle : map->buildTowerList) {
    BuildTower* slot = slotHandle.get();
    if (!slot) continue;
    for (auto& towerHandle : slot->Towers)
      if (BaseTower* tower = towerHandle.get()) fn(*tower);
  }
}

Setup_Tower* setupOf(BaseTower& tower) { return tower.SetupTower(); }

// A tower without a set-up counts as no turret.
bool isTurret(BaseTower& tower) {
  const Setup_Tower* s = setupOf(tower);
  return s && s->TowerID == TowerID::turret;
}

// The tower's normal attack: its set-up's, else its first.
BaseAttack* normalAttack(const BaseObject& unit) {
  // The result may be a group attack that holds several others, which BombRange unpacks, or null
  // for a unit without attacks.
  if (const Setup_Data* setup = unit.SetupData.get())
    if (BaseAttack* n = setup->NormalAtk.get()) return n;
  return unit.TypeAttacks.empty() ? nullptr : unit.TypeAttacks.front().get();
}

// Compares the objects behind the handles. A tower that is set up again brings the same attack
// back, and without this check it would be listed and updated twice.
template <class T>
void addOnce(std::vector<eng::Handle<T>>& list, T* item) {
  for (auto& h : list)
    if (h.get() == item) return;
  list.emplace_back(item);
}

// A handle turns false once its object is gone. Callers prune first and then use the remaining
// handles without a null check, so a loop over `atks` that dereferences them depends on this call.
template <class T>
void dropDestroyed(std::vector<eng::Handle<T>>& list) {
  std::erase_if(list, [](const eng::Handle<T>& h) { return !h; });
}

const char* towerName(const BaseTower& tower) { return tower.gameObject().name().c_str(); }

}  // namespace

// ---------------------------------------------------------------- ArcherBuffCrit

void ArcherBuffCrit::Init(std::shared_ptr<const PerkCloudData> definition) {
  // The base Init comes first: it stores Config and sets the level, and both the owner's name and
  // the weights below are read from them.
  Perk::Init(std::move(definition));
  const std::string owner = Config ? Config->Onwer : std::string();
  forEachTower([&](BaseTower& tower) {
    const Setup_Tower* s = setupOf(tower);
    if (s && ExtensionMethods::ToStringCached(s->TowerID) == owner) archers.emplace_back(&tower);
  });
  for (auto& h : archers) AddCrit(h.get());
}

// Works from the unit's total weight minus the crit shots of this perk that belong to the unit;
// those of other towers are passed over. With a total of 105 that includes a crit shot of 5, `own`
// is 100, and at level 1 a ratio of 0.05 gives 0.05 x 100 x 2 = 10.
int ArcherBuffCrit::CritWeight(const BaseObject& unit) const {
  // The tower's own attacks only: a crit shot already on it does not raise
  // the weight of the next level (see the report of this perk's mend).
  int own = unit.totalWeight;
  for (auto& h : atks)
    if (const BaseAttack* crit = h.get(); crit && crit->Ower.get() == &unit) own -= crit->RatioAttack;
  const double raw = static_cast<double>(LevelValue(ParameterPerk::Ratio)) * own * (currentLevel + 1);
  // The table's fractions are floats (0.05 is stored a hair above): snapped
  // to a millionth first, an exact half of the design goes to even.
  const double snapped = std::round(raw * 1e6) / 1e6;
  // With a weight of 50 at level 0 the float 0.05 gives about 2.50000004, which would round to 3;
  // snapped to 2.5 it goes to the even 2. nearbyint follows the current rounding mode, which by
  // default is nearest with halves to even. Small weights can end at 0: 0.05 x 10 is 0.5 and
  // becomes 0.
  return static_cast<int>(std::nearbyint(snapped));
}

void ArcherBuffCrit::AddCrit(BaseTower* tower) {
  if (!tower) return;
  BaseObject* unit = tower->BaseObject.get();
  BaseAttack* normal = unit ? normalAttack(*unit) : nullptr;
  if (!unit || !normal) return;
  dropDestroyed(atks);
  BaseAttack* crit = nullptr;
  // Looks for a crit shot this unit already owns, so that a tower never gets a second one from
  // this perk.
  for (auto& h : atks)
    if (h->Ower.get() == unit) crit = h.get();
  if (!crit) {
    if (!AtkEffect) {
      eng::log::error("Perk {}: no crit shot template; tower {} gets none", gameObject().name(), towerName(*tower));
      return;
    }
    // Beside the normal attack on the tower: the shot lives and dies with it.
    eng::Transform* parent = &normal->transform() == &unit->transform() ? &unit->transform() : normal->transform().parent();
    // The parent chosen above is the unit itself when the normal attack sits directly on the
    // unit's object, because that attack's own parent would then lie outside the unit.
    eng::SceneObject& o = eng::world().instantiate(*AtkEffect, normal->transform().position(), parent);
    crit = o.getComponent<BaseAttack>();
    if (!crit) {
      eng::log::error("Perk {}: the crit shot template carries no attack", gameObject().name());
      // The useless object is removed again, otherwise it would stay on the tower as a stray
      // child.
      eng::world().destroy(&o);
      return;
    }
    // It flies as the tower's own shots do.
    auto* from = dynamic_cast<ProjectileAttack*>(normal);
    auto* to = dynamic_cast<ProjectileAttack*>(crit);
    // Flight data is copied only when both attacks launch projectiles; otherwise the crit shot
    // keeps what its template gave it.
    if (from && to) {
      to->Projectile = from->Projectile;
      to->SpawnPos = from->SpawnPos;
      to->angle = from->angle;
      to->IsFollowEnemy = from->IsFollowEnemy;
      to->isRandomStart = from->isRandomStart;
      to->soundFireName = from->soundFireName;
    }
    crit->AnimationName = normal->AnimationName;
    crit->damage.TypeDamage = normal->damage.TypeDamage;
    crit->IsAoe = normal->IsAoe;
    crit->RangeAoe = normal->RangeAoe;
    // The order matters: the weight is worked out while the new shot is in neither the unit's
    // total nor `atks`. Were it listed first, CritWeight would subtract a weight the total does
    // not contain yet.
    crit->RatioAttack = CritWeight(*unit);
    unit->AddWeightAtk(crit);
    atks.emplace_back(crit);
  } else {
    // CritWeight runs before the assignment, so it subtracts the old weight, the one still counted
    // in the total. LoadWeightAtk then has the unit take in the new one.
    crit->RatioAttack = CritWeight(*unit);
    unit->LoadWeightAtk();
  }
  // Runs for new and refreshed shots alike. ApplyCrit comes last, when the links and the crit
  // damage are in place. The damage is the base value, which does not grow with the level.
  if (CritEffect* effect = crit->gameObject().getComponentInChildren<CritEffect>(true)) {
    effect->Creator = unit;
    effect->Parent = crit;
    effect->Target = normal;
    effect->DmgCrit = BaseValue(ParameterPerk::CritDamage);
    effect->ApplyCrit();
  }
}

// Only the weight depends on the level, so the crit effect is left as AddCrit set it.
void ArcherBuffCrit::OnUpLevel() {
  dropDestroyed(atks);
  for (auto& h : atks) {
    BaseAttack* crit = h.get();
    BaseObject* unit = crit->damage.Creator.get();
    if (!unit) unit = crit->Ower.get();
    if (!unit) continue;
    crit->RatioAttack = CritWeight(*unit);
    unit->LoadWeightAtk();
  }
  std::erase_if(archers, [](const eng::Handle<BaseTower>& h) { return !h; });
}

// ---------------------------------------------------------------- BombRange

void BombRange::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  forEachTower([&](BaseTower& tower) {
    if (isTurret(tower)) turrets.emplace_back(&tower);
  });
  for (auto& h : turrets) AddRangeExp(h.get());
}

// The bonus goes into its own field and RangeAoe stays as it was, so a level-up replaces the old
// bonus. With a base of 0.2, 0.1 per level and level 2, the value is 0.4 and a radius of 1.5 gets
// a bonus of 0.6; ScaleProjectile is then 2 x 0.25 = 0.5, and at level 0 it is 0.
void BombRange::apply(BaseAttack& attack) {
  attack.BonusRangeAoe = attack.RangeAoe * ValueAtLevel(ParameterPerk::IncreasesRaio);
  if (auto* shell = dynamic_cast<ProjectileAttack*>(&attack))
    shell->ScaleProjectile = static_cast<float>(currentLevel) * 0.25f;
  else
    eng::log::error("Perk {}: attack {} launches no shell; its shells keep their size", gameObject().name(),
                    attack.gameObject().name());
}

void BombRange::AddRangeExp(BaseTower* tower) {
  if (!tower) return;
  BaseObject* unit = tower->BaseObject.get();
  BaseAttack* normal = unit ? normalAttack(*unit) : nullptr;
  if (!normal) return;
  // In a group the members fire the shells, so each is changed and remembered by itself. The group
  // is not listed, and level-ups reach the members directly.
  if (auto* group = dynamic_cast<GroupAttacks*>(normal)) {
    for (auto& m : group->BaseAttacks)
      if (BaseAttack* member = m.get()) {
        apply(*member);
        addOnce(atks, member);
      }
    return;
  }
  apply(*normal);
  addOnce(atks, normal);
}

void BombRange::OnUpLevel() {
  dropDestroyed(atks);
  for (auto& h : atks) apply(*h);
}

// ---------------------------------------------------------------- BombRocket

void BombRocket::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  forEachTower([&](BaseTower& tower) {
    const Setup_Tower* s = setupOf(tower);
    if (s && s->TowerID == TowerID::turret && s->LevelOrigin > 2 && s->LevelA > 0) turrets.emplace_back(&tower);
  });
  for (auto& h : turrets) AddRangeExp(h.get());
}

// UpdateAtk runs before the launcher's attacks are read and again at every level-up. A launcher
// that is absent, has no attacks or whose first attack is no projectile gets no speed bonus, and
// nothing is logged for it.
void BombRocket::apply(AtkEndPathController& controller) {
  controller.UpdateAtk();
  ::AutoAttack* launcher = controller.AutoAttack.get();
  BaseAttack* first = launcher && !launcher->TypeAttacks.empty() ? launcher->TypeAttacks.front().get() : nullptr;
  if (auto* rocket = dynamic_cast<ProjectileAttack*>(first))
    rocket->BonusRatioSpeedMoveProjectile = ValueAtLevel(ParameterPerk::IncreasesRaio);
}

void BombRocket::AddRangeExp(BaseTower* tower) {
  if (!tower) return;
  AtkEndPathController* controller = tower->gameObject().getComponentInChildren<AtkEndPathController>(true);
  if (!controller) {
    eng::log::error("Perk {}: rocket turret {} has no end-of-road launcher", gameObject().name(), towerName(*tower));
    return;
  }
  apply(*controller);
  addOnce(atks, controller);
}

void BombRocket::OnUpLevel() {
  dropDestroyed(atks);
  for (auto& h : atks) apply(*h);
}

// ---------------------------------------------------------------- BombStun

void BombStun::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  forEachTower([&](BaseTower& tower) {
    const Setup_Tower* s = setupOf(tower);
    if (s && s->TowerID == TowerID::turret && s->LevelOrigin > 3 && s->LevelB > 0) turrets.emplace_back(&tower);
  });
  for (auto& h : turrets) AddRangeExp(h.get());
}

// Depends on the order in the launcher: slot 0 is the normal shell, slot 1 the stun shell. With
// either absent nothing changes.
void BombStun::apply(AutoAttack& launcher) {
  if (launcher.TypeAttacks.size() < 2 || !launcher.TypeAttacks[0] || !launcher.TypeAttacks[1]) return;
  BaseAttack& normal = *launcher.TypeAttacks[0];
  BaseAttack& stun = *launcher.TypeAttacks[1];
  // The cast drops the fraction before the doubling, so the weight is always even: a ratio of 0.25
  // on a normal weight of 10 gives 2.5, then 2, then 4. The normal shell's weight is only read, so
  // repeated calls give the same result.
  stun.RatioAttack = 2 * static_cast<int>(ValueAtLevel(ParameterPerk::Ratio) * static_cast<float>(normal.RatioAttack));
  // The table holds the hit's own sign (negative: damage).
  stun.damage.value = ValueAtLevel(ParameterPerk::Damage);
  // Only the first effect in the list gets the new duration; others keep theirs.
  if (!stun.damage.Effects.empty())
    if (BaseEffect* fx = stun.damage.Effects.front().get()) fx->DurationLife = ValueAtLevel(ParameterPerk::DurationLife);
  // The launcher picks by the weights it built: built again, the new weight
  // counts from the next shot on.
  launcher.LoadWeightAtk();
}

void BombStun::AddRangeExp(BaseTower* tower) {
  if (!tower) return;
  ::AutoAttack* launcher = nullptr;
  std::vector<::AutoAttack*> found;
  // A turret can carry more than one launcher. Those of the end-of-road kind are passed over and
  // the first other one is taken.
  tower->gameObject().getComponentsInChildren<::AutoAttack>(found, true);
  for (::AutoAttack* a : found)
    if (!dynamic_cast<AutoAttackEndPath*>(a)) {
      launcher = a;
      break;
    }
  if (!launcher || launcher->TypeAttacks.size() < 2) {
    eng::log::error("Perk {}: stun turret {} has no stun launcher with two shells", gameObject().name(),
                    towerName(*tower));
    return;
  }
  apply(*launcher);
  addOnce(atks, launcher);
}

void BombStun::OnUpLevel() {
  dropDestroyed(atks);
  for (auto& h : atks) apply(*h);
}

// ---------------------------------------------------------------- tower set-up

void ApplyOwnedTowerPerks(BaseTower& tower) {
  // Meant to run once the set-up is in place, because kind and branch are read from it. When
  // GetPerk returns null, dynamic_cast passes the null on and that perk is skipped.
  const Setup_Tower* s = tower.SetupTower();
  if (!s) return;
  if (s->TowerID == TowerID::archer) {
    if (auto* crit = dynamic_cast<ArcherBuffCrit*>(PerkManager::GetPerk(PerkID::ArcherCrit))) crit->AddCrit(&tower);
    return;
  }
  if (s->TowerID != TowerID::turret) return;
  // Stands before the branch checks, so turrets get the wider burst whatever their level or
  // branch.
  if (auto* range = dynamic_cast<BombRange*>(PerkManager::GetPerk(PerkID::BombRange))) range->AddRangeExp(&tower);
  if (s->LevelOrigin <= 3) return;
  if (s->LevelA > 0) {
    if (auto* rocket = dynamic_cast<BombRocket*>(PerkManager::GetPerk(PerkID::BombRocket))) rocket->AddRangeExp(&tower);
  } else if (s->LevelB > 0) {
    if (auto* stun = dynamic_cast<BombStun*>(PerkManager::GetPerk(PerkID::BombStun))) stun->AddRangeExp(&tower);
  }
}
