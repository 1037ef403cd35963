/*
 * Carries a unit's hit points from set-up to removal. Init fills them and registers the unit with
 * the battle; UpdateHp then takes each hit or heal, starts the effects it carries, rolls shield
 * and dodge, reduces the damage and hands a death to OnDieing. OnDieing pays the kill and either
 * clears up at once or, for a frozen body, leaves that to DestroyWithFreeze when the freeze has
 * run out. The frame update drives revival, regeneration and the running effects, and these may
 * call UpdateHp again from inside their own step. The enemy variant repeats the same stages on the
 * shared boss bar.
 */
#include "units/HeathObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/CollectionManager.h"
#include "battle/GameMotionItem.h"
#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle/pvp/PlayerPvP.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathBar.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BattleManager.h"

namespace {

double now() { return eng::time().time; }

// The test for the present state spares needless setActive calls, as AutoRegenHP comes here every
// frame.
void setShown(eng::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->setActive(shown);
}

}  // namespace

DamageData::DamageData(::BaseObject* creator, ::BaseObject* target_) : Creator(creator), target(target_) {}

// ---------------------------------------------------------------- life

void HeathObject::awake() {
  setShown(FreezeFX.get(), false);
  SizeOrigin = {1, 1};
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
  if (!heathBar) heathBar = getComponentInChildren<HeathBar>(true);
}

// Revive does not go through here, so a unit that rises again keeps countedOut_ and leaves the
// enemy count only once. Hit points are not refilled either; that is Init's work.
void HeathObject::ResetLife() {
  countedOut_ = false;
  isLeaving_ = false;
  isDeath = false;
  isReviving = false;
}

// Runs at the start of each life, from Revive too, so a revived unit is back at full health and
// registered again.
void HeathObject::Init() {
  currentHP = TotalMaxHp();
  BattleManager::Require().AddHeath(*this);
  if (isAutoRegenHp) setShown(RegenFX.get(), false);
  IsStarted = true;
}

void HeathObject::update() {
  if (!IsStarted) return;
  if (isReviving && now() >= targetTimeRevive) Revive();
  AutoRegenHP();
  // A dead body's effects wait: a frozen one stays frozen until its
  // removal ends the freeze.
  if (PoolEffects.empty() || isDeath) return;
  // Each running effect steps once, over the list as it stood; an effect may
  // hurt the unit and end every effect from inside its step.
  snapshot_.assign(PoolEffects.begin(), PoolEffects.end());
  done_.clear();
  for (auto& [type, h] : snapshot_) {
    BaseEffect* fx = h.get();
    if (!fx || fx->IsEnded()) continue;
    if (fx->RunningAndCheckDone(*this)) done_.push_back(h);
  }
  // Finished effects end in reverse order of their start. They are erased by handle and not by
  // kind, so another effect of the same kind that took hold meanwhile stays.
  for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
    if (BaseEffect* fx = it->get()) fx->EndEffect();
    std::erase_if(PoolEffects, [&](const auto& e) { return e.second == *it; });
  }
  // Clears out entries whose object is gone or whose effect ended by itself during the steps
  // above.
  std::erase_if(PoolEffects, [](const auto& e) { return !e.second || e.second->IsEnded(); });
}

void HeathObject::AutoRegenHP() {
  if (!isAutoRegenHp) return;
  const double t = now();
  // UpdateHp pushes TargetRegen GapToRegen seconds ahead on each damaging hit that lands, so
  // healing starts only after a quiet spell.
  if (t >= TargetRegen && !isDeath && currentHP < TotalMaxHp()) {
    setShown(RegenFX.get(), true);
    // Between ticks the effect stays visible and nothing heals. A tick gives 0.4 % of MaxHP
    // without the bonus, so 4 points for a MaxHP of 1000, and goes through UpdateHp as a positive
    // value, which refreshes the bar as well.
    if (t > targetRateRegen) {
      targetRateRegen = t + RateRegen;
      UpdateHp(DamageData(0.004f * MaxHP));
    }
    return;
  }
  setShown(RegenFX.get(), false);
}

// ---------------------------------------------------------------- hits

float HeathObject::TotalDmgPhysicsTake(float value) const {
  // Armour of 100 halves a hit: 200 / (1 + 1) = 100. The floor of 1 applies to weak hits too, so
  // 0.5 becomes 1.
  return std::max(value / (1 + TotalArmor() * 0.01f), 1.0f);
}

float HeathObject::TotalDmgMagicTake(float value) const { return std::max(value / (1 + TotalMDef() * 0.01f), 1.0f); }

float HeathObject::TotalDmgTake(float value, DamageData::DamageType type) const {
  switch (type) {
    case DamageData::DamageType::Physics: return TotalDmgPhysicsTake(value);
    case DamageData::DamageType::Magic: return TotalDmgMagicTake(value);
    case DamageData::DamageType::NONE: break;
  }
  // Untyped damage passes unreduced, which KillUnit relies on.
  return value;
}

void HeathObject::UpdateHp(const DamageData& data) {
  // A walker at the castle is out of the battle: it takes no more hits.
  if (Immortal || isLeaving_) return;
  // This call's own record: effects that hit the unit again from inside it
  // work on theirs, an effect changing this one in place changes this hit.
  DamageData record = data;
  // The guard below pops the record on every way out, early returns included, so HappenedDamage
  // cannot point at a record whose call has ended.
  records_.push_back(&record);
  struct Pop {
    std::vector<DamageData*>& records;
    ~Pop() { records.pop_back(); }
  } pop{records_};

  // Effects come before the damage because they may rewrite the record. It also means that a hit
  // which is then shielded or dodged has already applied the effects it carries.
  applyEffects(record);
  // Asked again because an effect that has just begun may have taken the unit out of the battle.
  if (isLeaving_) return;

  // A total of exactly 0, such as a hit that only carries effects, takes the healing branch and
  // leaves the hit points as they are.
  if (record.TotalValue() < 0) {
    if (!ignoreShield_) {
      if (BaseEffect* shield = GetEffect(EffectType::WindShield)) {
        const float r = eng::world().random().value();
        // The shield's Value is its chance to block: 0.3 stops the hit when the roll is 0.3 or
        // less. OnUsing is told of blocked hits only.
        if (shield->Value >= r) {
          shield->OnUsing();
          return;
        }
      }
    }
    if (DodgeChance > 0 && eng::world().random().value() < DodgeChance) return;
    if (isAutoRegenHp) TargetRegen = now() + GapToRegen;
    currentHP -= TotalDmgTake(std::abs(record.TotalValue()), record.TypeDamage);
    // The isDeath test keeps a hit on a fallen body from starting a second death. OnTakeDmg fires
    // after OnDieing, so its listeners may find the unit already dead.
    if (currentHP <= 0 && !isDeath) OnDieing(record);
    OnTakeDmg.invoke(record);
  } else if (!isDeath) {
    currentHP = std::min(currentHP + data.TotalValue(), TotalMaxHp());
  }
  if (!isDeath) {
    onHpChanged.invoke(currentHP, TotalMaxHp());
    UpdateVitualHp();
  }
}

void HeathObject::KillUnit() {
  // The callers are timed ends of life (a summon's timer, the clone limit):
  // a wind shield does not save the unit from them.
  ignoreShield_ = true;
  // The lowest float has no damage type, so neither armour nor magic defence reduces it, and one
  // subtraction takes any ordinary amount of health below zero.
  UpdateHp(DamageData(std::numeric_limits<float>::lowest()));
  ignoreShield_ = false;
}

void HeathObject::applyEffects(DamageData& record) {
  // A body already down takes no new effects (a frozen one keeps its freeze).
  if (record.Effects.empty() || isDeath) return;
  ::BaseObject* unit = BaseObject.get();
  static const std::string kNoName;
  const std::string& configName = unit ? unit->ConfigName : kNoName;
  // The effects the hit came with, by index (no copy of the list a hit): an
  // effect may change the record while it begins.
  const size_t count = record.Effects.size();
  for (size_t i = 0; i < count && i < record.Effects.size(); ++i) {
    BaseEffect* definition = record.Effects[i].get();
    if (!definition || !definition->IsCanApply(configName)) continue;
    const EffectType type = definition->ConfigEffectName;
    const bool timed = definition->CanRunning();
    if (timed) {
      // One effect of a kind runs at a time: a repeat is merged into the running one and spawns
      // nothing.
      if (BaseEffect* current = GetEffect(type)) {
        current->AddData(*definition);
        continue;
      }
    }
    eng::Transform& pivot = PivotPoint();
    const eng::Template* prefab =
        CollectionManager::Instance().TemplatesPool.GetTemplate(ExtensionMethods::ToStringCached(type),
                                                                TemplatesCollectionsType::EFFECT);
    eng::SceneObject* o = prefab ? SceneObjectExtension::Spawn(prefab, pivot.position(), &pivot) : nullptr;
    BaseEffect* fx = o ? o->getComponent<BaseEffect>() : nullptr;
    // The kind's own class judges immunity too: a definition may be a plain
    // effect that only names its kind.
    if (!fx || !fx->IsCanApply(configName)) {
      if (o) SceneObjectExtension::Despawn(o, true);
      continue;  // no template for that kind: the hit goes on without it
    }
    fx->ConfigEffectName = type;
    definition->OverideDataFor(*fx);
    // An effect nobody made its own is the hit's: its kill is the hitter's.
    if (!definition->Creator.wasSet()) fx->Creator = record.Creator;
    const bool held = fx->Begin(*this);
    if (!timed) {
      // An effect that cannot run over time has done its work in Begin, so it ends here and never
      // enters the pool.
      if (!fx->IsEnded()) fx->EndEffect();
      continue;
    }
    // Begin may have killed the unit, or a nested hit may have started the same kind, so both are
    // checked before the effect joins the pool. An effect turned away here is ended at once and
    // not left running unowned.
    if (held && !fx->IsEnded() && !isDeath && !GetEffect(type)) PoolEffects.emplace_back(type, fx);
    else if (!fx->IsEnded()) fx->EndEffect();
  }
}

// ---------------------------------------------------------------- effects

BaseEffect* HeathObject::GetEffect(EffectType type) const {
  // Ended effects can linger in the pool until the next update removes them, so they count as
  // absent here.
  for (const auto& [t, h] : PoolEffects)
    if (t == type && h && !h->IsEnded()) return h.get();
  return nullptr;
}

void HeathObject::RemoveEffect(EffectType type) {
  for (auto it = PoolEffects.begin(); it != PoolEffects.end(); ++it) {
    if (it->first != type) continue;
    // The entry leaves the pool before EndEffect runs: the ending no longer finds itself there,
    // and the iterator is not used after the list may have changed.
    eng::Handle<BaseEffect> h = it->second;
    PoolEffects.erase(it);
    if (BaseEffect* fx = h.get()) fx->EndEffect();
    return;
  }
}

void HeathObject::ClearAllEffect() {
  // Each ending gives back its flags and stat changes, so a revived unit is
  // not held by the stun it died with.
  auto effects = std::move(PoolEffects);
  // A moved-from vector has no guaranteed content, hence the clear. The endings below then see an
  // empty pool.
  PoolEffects.clear();
  for (auto& [type, h] : effects)
    if (BaseEffect* fx = h.get()) fx->EndEffect();
}

void HeathObject::GrossHP(float ratio, float Size, bool DeEffect) {
  // A ratio of 0 gets through only with DeEffect, which is how an earlier growth is taken back.
  if (ratio == 0 && !DeEffect) return;
  // The filled share is kept, not the points: at 50 of 100 with ratio 0.5 the maximum becomes 150
  // and the health 75. The share must be read before bonusMaxHp changes.
  const float share = TotalMaxHp() > 0 ? currentHP / TotalMaxHp() : 1.0f;
  sizeBonus = Size;
  bonusMaxHp = ratio;
  currentHP = share * TotalMaxHp();
  ::BaseObject* unit = BaseObject.get();
  eng::Transform& t = unit ? unit->transform() : transform();
  // Size is added to the original scale, so 0.2 on an origin of 1 gives 1.2, and repeated calls do
  // not pile up.
  t.setLocalScale({Size + SizeOrigin.x, Size + SizeOrigin.y, 1});
}

void HeathObject::UpGrossHP(float ratio) {
  if (ratio == 0) return;
  const float share = TotalMaxHp() > 0 ? currentHP / TotalMaxHp() : 1.0f;
  // Adds to the bonus where GrossHP replaces it: 0.2 on top of 0.3 makes 0.5. The body's size
  // stays the same.
  bonusMaxHp += ratio;
  currentHP = share * TotalMaxHp();
}

// ---------------------------------------------------------------- death and revive

void HeathObject::CountOutEnemy() {
  if (countedOut_) return;
  countedOut_ = true;
  if (GamePlay_Data::Instance()) GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
}

void HeathObject::spawnDeathVfx() {
  const eng::Template* prefab =
      CollectionManager::Instance().TemplatesPool.GetTemplate(NameVFXDie, TemplatesCollectionsType::VFX);
  if (!prefab) return;
  Map* map = Map::Instance();
  ::BaseObject* unit = BaseObject.get();
  eng::Vec3 at = (unit ? unit->transform() : transform()).position();
  if (eng::SceneObject* fx = SceneObjectExtension::Spawn(prefab, at, map ? &map->transform() : nullptr))
    SceneObjectExtension::DespawnDelay(fx, 4.0f);
}

void HeathObject::playDie() {
  ::BaseObject* unit = BaseObject.get();
  if (unit) {
    unit->EndForceAnim();
    unit->CallAnim(AnimatorForSkeleton::AnimDieName, 1);
  }
  AnimatorForSkeleton* anim = unit ? unit->Animator.get() : nullptr;
  const float duration = anim ? anim->GetAnimationDuration(AnimatorForSkeleton::AnimDieName) : -1.0f;
  // Without an animator the duration is -1, raised to 0 here, so CompleteDeath still fires.
  invoke([this] { CompleteDeath.invoke(); }, std::max(duration, 0.0f));
}

void HeathObject::OnDieing(const DamageData& data) {
  // Set before anything else, since UpdateHp, applyEffects and the regeneration test it: a hit
  // caused by the steps below cannot start a second death.
  isDeath = true;
  BaseEffect* freeze = GetEffect(EffectType::Freeze);
  const bool frozen = freeze != nullptr;
  ::BaseObject* unit = BaseObject.get();
  if (!frozen) spawnDeathVfx();
  if (MoveObject* move = unit ? unit->Movement.get() : nullptr) move->StopMoving();
  if (frozen) {
    // The body stands still in its last pose until DestroyWithFreeze sets the time scale back to
    // 1.
    if (unit) unit->SetSkeletonTimeScale(0);
  } else {
    playDie();
  }
  if (HeathBar* bar = heathBar.get()) bar->gameObject().setActive(false);
  if (CanRevive) {
    isReviving = true;
    targetTimeRevive = now() + TimeRevive;
  }
  if (unit) unit->RemoveTarget();
  const bool enemy = unit && unit->IsEnemy;
  eng::Transform* body = unit ? &unit->transform() : &transform();
  GameMotionItem* pickups = GameMotionItem::Instance();
  // The key and the count are given once per life of the object, since countedOut_ survives a
  // revival. The coin and soul below have no such test and come with each death of an enemy.
  if ((enemy || (unit && unit->IsChaos())) && !IsClone && !countedOut_) {
    CountOutEnemy();
    if (pickups) pickups->GetKey(body, 1);
  }
  if (enemy && pickups) {
    pickups->GetEFXCoin(body, 1);
    pickups->GetSoul(body, KillSoul);
  }
  ::BaseObject* killer = data.Creator.get();
  PayKill(data);
  if (frozen) {
    OnDeath.invoke(killer);
    // Clearing the effects, the death sound and the removal all wait for what is left of the
    // freeze.
    invoke([this] { DestroyWithFreeze(); }, std::max(freeze->CurrentLife(), 0.0f));
    return;
  }
  ClearAllEffect();
  OnDeath.invoke(killer);
  SoundOnDeath.invoke();
  if (isClearWhenDeath) OnDestroyObject();
}

int HeathObject::KillGold(const ::BaseObject* killer) const {
  if (!killer || killer->KillGoldBonus <= 0 || KillPrice <= 0) return KillPrice;
  // A price of 15 with a bonus of 0.5 pays 15 + lround(7.5) = 23, as halves round away from zero.
  return KillPrice + static_cast<int>(std::lround(static_cast<float>(KillPrice) * killer->KillGoldBonus));
}

void HeathObject::PayKill(const DamageData& data) {
  if (!GamePlay_Data::Instance()) return;
  const ::BaseObject* killer = data.Creator.get();
  PlayerPvP* teams = PlayerPvP::Instance();
  if (!teams) {
    GamePlay_Data::ChangeMoney(KillGold(killer));
    return;
  }
  const ::BaseObject* unit = BaseObject.get();
  if (!unit || !unit->IsEnemy) return;
  // Stands when the hit never had a creator; a known killer replaces it with its own team.
  int team = teams->PlayerTeam;
  if (killer) {
    const TeamPvP* record = teams->GetTeamPvp(killer);
    if (!record) {
      eng::log::error("{}_{}_{}", unit->ConfigName, unit->gameObject().name(),
                      killer->IDObject.empty() ? killer->gameObject().name() : killer->IDObject);
      return;
    }
    team = record->TeamPVP;
  } else if (data.Creator.wasSet()) {
    // The killer is gone: its team cannot be told any more.
    eng::log::error("{}_{}_null", unit->ConfigName, unit->gameObject().name());
    return;
  }
  // A hit nobody made (a perk's strike) is the player's: the player chose
  // the perk.
  if (team == teams->PlayerTeam) GamePlay_Data::ChangeMoney(KillGold(killer));
  // The score takes the bare price. The killer's bonus share goes into the gold only.
  if (team == 1) GamePlay_Data::ScoreB(GamePlay_Data::ScoreB() + KillPrice);
  else if (team == 0) GamePlay_Data::ScoreA(GamePlay_Data::ScoreA() + KillPrice);
}

void HeathObject::DestroyWithFreeze() {
  spawnDeathVfx();
  // The time scale must be back at 1 before playDie, or the death animation would stand still.
  if (::BaseObject* unit = BaseObject.get()) unit->SetSkeletonTimeScale(1);
  playDie();
  ClearAllEffect();
  SoundOnDeath.invoke();
  if (isClearWhenDeath) OnDestroyObject();
}

void HeathObject::OnDestroyObject() {
  // The growth bonuses are dropped here, so they do not carry over if the object is used again.
  sizeBonus = 0;
  bonusMaxHp = 0;
  const float delay = eng::world().random().range(1.0f, 1.5f);
  if (::BaseObject* unit = BaseObject.get()) unit->OnDestroyObject(delay);
  else eng::world().destroy(&gameObject(), delay);
}

void HeathObject::Revive() {
  // Cleared first, or update would revive the unit again every frame.
  isReviving = false;
  OnRevive.invoke();
  // The effects end while isDeath is still true, so an ending that hurts the unit cannot kill it a
  // second time. Init comes after that and refills the health.
  ClearAllEffect();
  isDeath = false;
  Init();
  if (::BaseObject* unit = BaseObject.get()) {
    unit->isForceDragSkill = false;
    unit->isForceMove = false;
    unit->isForceSkill = false;
    unit->SetSkeletonTimeScale(1);
    if (MoveObject* move = unit->Movement.get()) move->AwakeMoving();
  }
  if (HeathBar* bar = heathBar.get()) bar->gameObject().setActive(true);
  UpdateVitualHp();
}

void HeathObject::UpdateVitualHp() {
  if (HeathBar* bar = heathBar.get()) bar->OnSliderValueChanged(TotalMaxHp() > 0 ? currentHP / TotalMaxHp() : 0.0f);
}

// ---------------------------------------------------------------- enemies

void HeathEnemy::Init() {
  HeathObject::Init();
  ::BaseObject* unit = BaseObject.get();
  // Whether the enemy is a boss comes from its cloud record. Without an enemy set-up or a record
  // it counts as an ordinary one.
  Setup_Enemy* setup = unit ? dynamic_cast<Setup_Enemy*>(unit->SetupData.get()) : nullptr;
  auto record = setup ? VardelCloudSetting::Instance().GetEnemiesData(setup->enemyID) : nullptr;
  isBoss = record && record->Boss;
  if (isBoss) {
    if (BossHeathBar* bar = BossHeathBar::Require()) {
      // The bar is inactive after its awake and after a boss's death, so each boss, a revived one
      // included, has to switch it on.
      bar->gameObject().setActive(true);
      bar->Setup(*record);
    }
  }
}

void HeathEnemy::UpdateVitualHp() {
  HeathObject::UpdateVitualHp();
  if (!isBoss) return;
  if (BossHeathBar* bar = BossHeathBar::Instance()) bar->UpdateBar(TotalMaxHp() > 0 ? currentHP / TotalMaxHp() : 0);
}

void HeathEnemy::OnDieing(const DamageData& data) {
  HeathObject::OnDieing(data);
  if (!isBoss) return;
  // UpdateHp skips the bar of a dead unit, so nothing refreshes it after it is hidden here.
  if (BossHeathBar* bar = BossHeathBar::Instance()) bar->gameObject().setActive(false);
}
