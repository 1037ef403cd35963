/*
 * Finds targets, deals damage and times when a unit attacks. BaseAttack::OnAttack picks one target
 * or an area and starts a delayed hit for each unit, which ends in dealDmg; dealDmgAoe hits an
 * area at once, up to spread units. AutoAttack checks its owner and timer on every frame, rolls
 * one of its attacks by weight and sets that attack's target and bonus, then fires it or hands it
 * to the owner to land with the animation. LoadWeightAtk must run before the first roll, which
 * reads the sums it builds.
 */
#include "units/combat/BaseAttack.h"

#include "data/GameSettings.h"
#include "engine/core/World.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"
#include "units/UnitHooks.h"
#include "units/combat/BattleManager.h"

namespace {

eng::Vec2 positionOf(const HeathObject& h) {
  const BaseObject* unit = h.BaseObject.get();
  return (unit ? unit->transform() : h.transform()).position().xy();
}

bool hittable(const HeathObject* h) {
  const BaseObject* unit = h ? h->BaseObject.get() : nullptr;
  return h && !h->isDestroying() && !h->isDeath && (!unit || !unit->isDestroying());
}

const std::vector<MovingType> kNoTypes;

}  // namespace

// ---------------------------------------------------------------- BaseAttack

uint8_t BaseAttack::TeamIDTarget() const {
  // An override wins over the owner's enemy team; with neither, team 1 is the target.
  if (IDTeamTargetOverride != kOwnerEnemyTeam) return IDTeamTargetOverride;
  const BaseObject* owner = Ower.get();
  return owner ? owner->EnemyID() : 1;
}

const std::vector<MovingType>& BaseAttack::TargetMovingTypes() const {
  if (!TargetsAtkMovingOverride.empty()) return TargetsAtkMovingOverride;
  const BaseObject* owner = Ower.get();
  return owner ? owner->TargetAtkMoving : kNoTypes;
}

eng::Vec2 BaseAttack::AttackPivot() const {
  const BaseObject* owner = Ower.get();
  return (owner ? owner->GetPivotAttack() : transform()).position().xy();
}

void BaseAttack::Init(BaseObject& owner) {
  Ower = &owner;
  // A Creator set earlier is kept, so the damage can name another unit than the owner.
  if (!damage.Creator) damage.Creator = &owner;
}

// Takes the forced target while it lives, then the owner's current target, then the nearest match.
// The position and team matter to the last step alone.
HeathObject* BaseAttack::GetTarget(eng::Vec2 position, uint8_t team) {
  if (HeathObject* forced = ForceTarget.get(); forced && !forced->isDeath) return forced;
  BaseObject* owner = Ower.get();
  if (HeathObject* current = owner ? owner->EnemyTarget.get() : nullptr) return current;
  BattleManager* registry = BattleManager::Instance();
  if (!registry) return nullptr;
  return registry->GetHeathObjectNearly(team, TargetMovingTypes(), position, owner ? owner->Heath.get() : nullptr);
}

void BaseAttack::GetTargets(eng::Vec2 position, uint8_t team, float range, std::vector<HeathObject*>& out) {
  out.clear();
  BaseObject* owner = Ower.get();
  if (BattleManager* registry = BattleManager::Instance())
    registry->GetHeathObjectsNearly(team, TargetMovingTypes(), position, range, owner ? owner->Heath.get() : nullptr,
                                    out);
}

// No unit is left out here, so the owner itself can be among the results.
void BaseAttack::GetAllTargetsByRange(eng::Vec2 position, uint8_t team, float range, std::vector<HeathObject*>& out) {
  out.clear();
  if (BattleManager* registry = BattleManager::Instance())
    registry->GetHeathObjectsNearly(team, TargetMovingTypes(), position, range, nullptr, out);
}

void BaseAttack::collectArea(eng::Vec2 centre, std::vector<HeathObject*>& out) {
  if (GetAllObject) GetAllTargetsByRange(centre, TeamIDTarget(), RangeAoeTotal(), out);
  else GetTargets(centre, TeamIDTarget(), RangeAoeTotal(), out);
}

void BaseAttack::startHit(HeathObject& target) {
  // The hit lives on this component: a disabled attacker deals nothing.
  if (!isActiveAndEnabled()) return;
  // The delay is fixed now from the target's present place; moving on does not change it.
  startRoutine(OnDealDamage(eng::Handle<HeathObject>(&target), GetAttackIntervalToTarget(positionOf(target))));
}

void BaseAttack::OnAttack() {
  const eng::Vec2 pivot = AttackPivot();
  if (IsAoe) {
    // Stays at the attacker for IsSelfPivot, and also when no target is found.
    eng::Vec2 centre = pivot;
    if (!IsSelfPivot)
      if (HeathObject* target = GetTarget(pivot, TeamIDTarget())) centre = positionOf(*target);
    collectArea(centre, area_);
    OnDealDmgAoe.invoke(centre);
    // The travel time runs from the attacker, not from the centre.
    for (HeathObject* h : area_) startHit(*h);
  } else if (HeathObject* target = GetTarget(pivot, TeamIDTarget())) {
    startHit(*target);
  }
  feedback();
}

// For an area the given point is the centre and no target is searched; for a single hit it is used
// just when there is no owner.
void BaseAttack::OnAttackTarget(eng::Vec2 pivot) {
  if (IsAoe) {
    collectArea(pivot, area_);
    for (HeathObject* h : area_) startHit(*h);
  } else {
    const eng::Vec2 from = Ower ? AttackPivot() : pivot;
    if (HeathObject* target = GetTarget(from, TeamIDTarget())) startHit(*target);
  }
  feedback();
}

void BaseAttack::OverrideIDTarget(uint8_t id) {
  if (IDTeamTargetOverride == kOwnerEnemyTeam) IDTeamTargetOverride = id;
}

float BaseAttack::GetAttackIntervalToTarget(eng::Vec2 point) const {
  // A speed of 0 or less means no travel time, which also keeps the division valid; a distance of
  // 6 at speed 3 takes 2 s.
  if (AttackSpeed <= 0) return 0;
  return eng::Vec2::distance(AttackPivot(), point) / AttackSpeed;
}

eng::Routine BaseAttack::OnDealDamage(eng::Handle<HeathObject> target, float time) {
  co_await eng::waitSeconds(time);
  // The target may have gone during the wait, so the handle is read after it.
  if (HeathObject* h = target.get()) dealDmg(*h);
}

void BaseAttack::dealDmg(HeathObject& target) {
  if (!hittable(&target)) return;
  // The damage record is reused from hit to hit, so its target is set before each UpdateHp.
  damage.target = target.BaseObject;
  target.UpdateHp(damage);
  OnDealDmg.invoke(positionOf(target));
}

void BaseAttack::dealDmgAoe(eng::Vec2 pivot) {
  collectArea(pivot, area_);
  OnDealDmgAoe.invoke(pivot);
  OnDealDmg.invoke(pivot);
  // -1 covers the whole area and any other negative value no unit. With a spread of 2 and four
  // units, the first two in list order use it up.
  int budget = spread == -1 ? static_cast<int>(area_.size()) : (spread >= 0 ? spread : 0);
  for (size_t i = 0; i < area_.size() && budget > 0; ++i, --budget) {
    HeathObject* h = area_[i];
    // A unit killed by an earlier hit of this landing still uses its share.
    if (!hittable(h)) continue;
    damage.target = h->BaseObject;
    h->UpdateHp(damage);
  }
  feedback();
}

void BaseAttack::feedback() {
  if (!isHaptic) return;
  eng::haptic::vibrate(_HapticModes);
  if (UnitHooks::cameraVibrate) UnitHooks::cameraVibrate(Time_Vibrate);
}

// ---------------------------------------------------------------- AutoAttack

uint8_t AutoAttack::TeamIDTarget() const {
  if (IDTeamTargetOverride != BaseAttack::kOwnerEnemyTeam) return IDTeamTargetOverride;
  const ::BaseObject* owner = BaseObject.get();
  return owner ? owner->EnemyID() : 1;
}

float AutoAttack::TotalRange() const {
  const ::BaseObject* owner = BaseObject.get();
  const float bonus = owner ? owner->RangeAtkBonus : 0;
  if (IsSyncRangeWithParent && owner) return owner->ConfigRangeAttack + bonus;
  return configRange + bonus;
}

float AutoAttack::TotalTimeAtk() const {
  const ::BaseObject* owner = BaseObject.get();
  // The bonus is added to the gap, so a negative one speeds the attack up: 1.5 with -0.5 gives 1.
  return configTimeAtk + (owner ? owner->BonusTimeAttack : 0);
}

float AutoAttack::TotalDamage() const {
  const ::BaseObject* owner = BaseObject.get();
  return configDamage + (owner ? owner->BonusDmg : 0);
}

const std::vector<MovingType>& AutoAttack::movingTypes() const {
  if (!TargetsAtkMovingOverride.empty()) return TargetsAtkMovingOverride;
  const ::BaseObject* owner = BaseObject.get();
  return owner ? owner->TargetAtkMoving : kNoTypes;
}

eng::Vec2 AutoAttack::pivot() const {
  const ::BaseObject* owner = BaseObject.get();
  return (owner ? owner->GetPivotAttack() : transform()).position().xy();
}

void AutoAttack::awake() {
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
}

void AutoAttack::start() {
  // A game time and not a gap: 0 lets the first attack come at once.
  currentGapAtk = 0;
  isRunning = RunInAwake;
  // Must come before the loop below, which uses the handles unchecked; this call drops the dead
  // ones.
  LoadWeightAtk();
  if (IDTeamTargetOverride != BaseAttack::kOwnerEnemyTeam)
    for (auto& h : TypeAttacks) h->OverrideIDTarget(IDTeamTargetOverride);
}

void AutoAttack::update() {
  if (!isRunning) return;
  if (!BaseObject) {
    isRunning = false;
    return;
  }
  OnAttackAnim();
}

void AutoAttack::LoadWeightAtk() {
  // Dropped first, so that weights and TypeAttacks share their indexes.
  std::erase_if(TypeAttacks, [](const eng::Handle<BaseAttack>& a) { return !a; });
  weights.clear();
  TotalWeight = 0;
  ::BaseObject* owner = BaseObject.get();
  for (auto& h : TypeAttacks) {
    BaseAttack* attack = h.get();
    if (owner) attack->Init(*owner);
    attack->TargetsAtkMovingOverride = TargetsAtkMovingOverride;
    // Running sums: ratios of 50, 30 and 20 store 50, 80 and 100. A roll of 49 then picks the
    // first attack, 50 the second and 80 the third; a ratio of 0 is not picked.
    weights.push_back(TotalWeight + attack->RatioAttack);
    TotalWeight += attack->RatioAttack;
  }
}

BaseAttack* AutoAttack::GetAttackWeight() {
  if (TypeAttacks.empty() || TotalWeight <= 0) return nullptr;
  const int roll = eng::world().random().range(0, TotalWeight);
  for (size_t i = 0; i < TypeAttacks.size() && i < weights.size(); ++i)
    if (weights[i] > roll) return TypeAttacks[i].get();
  return nullptr;
}

HeathObject* AutoAttack::GetTarget() {
  BattleManager* registry = BattleManager::Instance();
  ::BaseObject* owner = BaseObject.get();
  if (!registry || !owner) return nullptr;
  const HeathObject* self = TakeSelf ? nullptr : owner->Heath.get();
  if (AllMap) return registry->GetHeathObjectNearly(TeamIDTarget(), movingTypes(), pivot(), self);
  const float range = TotalRange();
  return registry->GetHeathObjectNearlyRange(TeamIDTarget(), movingTypes(), pivot(), range,
                                             range * GameSettings::RatioY, self);
}

HeathObject* AutoAttackEndPath::GetTarget() {
  BattleManager* registry = BattleManager::Instance();
  ::BaseObject* owner = BaseObject.get();
  if (!registry || !owner) return nullptr;
  const HeathObject* self = TakeSelf ? nullptr : owner->Heath.get();
  // No range bounds this search, and AllMap is not looked at.
  return registry->GetHeathObjectNearlyEndPath(TeamIDTarget(), movingTypes(), pivot(), self);
}

eng::Routine AutoAttack::DelayAnim(float seconds) {
  co_await eng::waitSeconds(seconds);
  // Cleared so that the next attack does not stop a routine that has ended.
  delayAnim_ = {};
  if (::BaseObject* owner = BaseObject.get()) owner->EndForceAnim();
}

void AutoAttack::OnAttackAnim() {
  ::BaseObject* owner = BaseObject.get();
  // These returns leave the timer alone, so a stun does not lengthen the gap.
  if (!owner || !owner->CanAttack || TypeAttacks.empty() || owner->IsEffectVallid(EffectType::Freeze) ||
      owner->IsEffectVallid(EffectType::Stun))
    return;
  const double now = eng::time().time;
  if (now < currentGapAtk) return;
  HeathObject* target = GetTarget();
  if (!target) return;
  if (MoveObject* move = owner->Movement.get(); move && IsStayInDealDmg) move->StayPosition();
  BaseAttack* attack = GetAttackWeight();
  ReadyAttack = attack;
  if (!attack) return;
  // BaseAttack::GetTarget looks at ForceTarget first, so an attack that uses it hits the unit
  // found here. It must be set before the attack fires.
  attack->ForceTarget = target;
  attack->damage.valueBonus = owner->BonusDmg;
  const bool played = owner->ForceCallAnim(attack->AnimationName, 1, false);
  if (!played || NoAnimAttack) {
    OnReadyAttack.invoke();
    attack->OnAttack();
  } else {
    // The owner's attack animation lands it with its hit event.
    owner->ReadyAttack = attack;
  }
  // Reached only after an attack was picked; the gap counts from this frame, not from the landing.
  currentGapAtk = now + configTimeAtk + owner->BonusTimeAttack;
  if (NoAnimAttack) return;
  AnimatorForSkeleton* anim = owner->Animator.get();
  const float duration = anim ? anim->GetAnimationDuration(attack->AnimationName) : -1.0f;
  owner->EndForceAnim();
  // An older delayed end still waiting would cut this attack's animation short.
  if (delayAnim_) stopRoutine(delayAnim_);
  delayAnim_ = {};
  if (isActiveAndEnabled()) delayAnim_ = startRoutine(DelayAnim(duration));
}
