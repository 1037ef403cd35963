/*
 * Drives a battle unit from spawn to removal. OnSpawn clears the earlier life and plays the
 * entrance, the next update runs the setup, and once AwakeUnit has run, ActionBehavior decides in
 * each update. The decision is kept in _stateActionType and leads to OnIdle, OnHunt or
 * OnAttackAnim. Melee allies enter themselves in the AllEnemySeeMe list of the enemy they target,
 * and that enemy reads the list to learn who blocks it. OnAttackAnim begins a swing, and OnAttack
 * lands it, either from the clip's "hit" event or directly.
 */
#include "units/BaseObject.h"

#include <algorithm>
#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "data/GameSettings.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ExtensionSpace.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BaseAttack.h"
#include "units/combat/BattleManager.h"
#include "units/combat/PerkManager.h"

namespace {

double now() { return eng::time().time; }

// Measures from the unit when there is one, since the health component may be used without a
// BaseObject.
eng::Vec2 positionOf(const HeathObject& h) {
  const BaseObject* unit = h.BaseObject.get();
  return (unit ? unit->transform() : h.transform()).position().xy();
}

bool alive(const HeathObject* h) { return h && !h->isDeath; }

}  // namespace

// ---------------------------------------------------------------- derived

bool BaseObject::IsDeath() const {
  const HeathObject* h = Heath.get();
  return h && h->isDeath;
}

// Reach is an ellipse around the attack pivot: its vertical radius is the horizontal one times
// RatioY.
float BaseObject::RangeAttackY() const { return RangeAttack() * GameSettings::RatioY; }
float BaseObject::RangeHuntingY() const { return RangeHunting * GameSettings::RatioY; }

float BaseObject::AdaptiveRangeAttackForUnit() const {
  const float own = RangeAttack();
  const HeathObject* target = EnemyTarget.get();
  const BaseObject* other = target ? target->BaseObject.get() : nullptr;
  if (typeRangeAtk == TypeRangeAtk::Range || !other) return std::max(own, kMinRange);
  // A melee fighter closes in to just inside the shorter of the two reaches.
  const float theirs = other->RangeAttack();
  // With an own reach of 2 against 1.5 the result is 1.49, so the unit also stands inside the
  // other's reach. With 1 against 1.5 it stays 1. kMinRange is the floor in both cases.
  return std::max(theirs < own ? theirs - 0.01f : own, kMinRange);
}

float BaseObject::AdaptiveRange_YAttackForUnit() const {
  if (typeRangeAtk == TypeRangeAtk::Range) return std::max(RangeAttack(), kMinRange) * GameSettings::RatioY;
  return AdaptiveRangeAttackForUnit() * GameSettings::RatioY;
}

MoveFollowPath* BaseObject::PathWalker() const { return dynamic_cast<MoveFollowPath*>(Movement.get()); }

// UnBind cancels Bind only; Freeze and Stun hold the unit regardless.
bool BaseObject::IsHeld() const {
  return IsEffectVallid(EffectType::Freeze) || IsEffectVallid(EffectType::Stun) ||
         (IsEffectVallid(EffectType::Bind) && !IsEffectVallid(EffectType::UnBind));
}

bool BaseObject::IsEffectVallid(EffectType type) const {
  return std::find(IsEffects.begin(), IsEffects.end(), type) != IsEffects.end();
}

bool BaseObject::inEllipse(eng::Vec2 p, float rx, float ry) const {
  return ExtensionMethods::IsTargetInRangeElipse(GetPivotAttack().position().xy(), p, rx, ry);
}

bool BaseObject::CheckInRangeAtk(eng::Vec2 point) const {
  const float a = AdaptiveRangeAttackForUnit();
  return inEllipse(point, a, a * GameSettings::RatioY);
}

// A Solo enemy may attack only while it is engaged; allies and GangUp enemies are not tied to
// enemyInAttack.
bool BaseObject::IsCanAttack() const {
  return !IsEnemy || SelecteTargetType == SelecteTarget::GangUp || enemyInAttack;
}

// ---------------------------------------------------------------- birth

void BaseObject::awake() {
  // Only empty fields are looked up, so references set beforehand are kept.
  if (!Heath) Heath = getComponent<HeathObject>();
  if (!Movement) Movement = getComponent<MoveObject>();
  if (!Animator) Animator = getComponentInChildren<AnimatorForSkeleton>(true);
  if (!SetupData) SetupData = getComponent<Setup_Data>();
  if (eng::SceneObject* mark = AddPerkFX.get()) mark->setActive(false);
  if (IsEnemy) IDObject = fmt::format("e{}", gameObject().instanceId());
  bindHitEvent();
}

void BaseObject::bindHitEvent() {
  AnimatorForSkeleton* anim = Animator.get();
  eng::SkeletonAnimation* skeleton = anim ? anim->Skeleton.get() : nullptr;
  // The flag is set only once a skeleton was found, so a call that came too early can be repeated,
  // while a second binding, which would land each hit twice, is prevented.
  if (!skeleton || hitBound_) return;
  hitBound_ = true;
  // The attack animations' "hit" event lands the swing.
  skeleton->state().onEvent.add(
      [this](const eng::AnimationEvent& e) {
        // With NoAnimAttack the swing has already landed in OnAttackAnim, so the event must not
        // land it again.
        if (e.name == "hit" && !NoAnimAttack && !IsDeath()) OnAttack();
      },
      this);
}

void BaseObject::OnSpawn() {
  // Every bonus and flag of an earlier life is gone.
  BonusDmg = 0;
  BonusTimeAttack = 0;
  RangeAtkBonus = 0;
  isAwakedUnit = false;
  isForceMove = isForceSkill = isForceDragSkill = false;
  forcingAtk = false;
  enemyInAttack = false;
  IsEffects.clear();
  AllEnemySeeMe.clear();
  EnemyTarget.reset();
  ReadyAttack.reset();
  _stateActionType = StateAction::Idle;
  if (HeathObject* h = Heath.get()) h->ResetLife();
  // The setup waits for the next update, where it runs before the unit's first decision.
  pendingSetup_ = true;
  spawned_ = true;
  // Not a one-shot: the override has no timer of its own and lasts until AwakeUnit ends it, so
  // other animations cannot cut the entrance short.
  if (ForceCallAnim(AnimatorForSkeleton::AnimSpawnName, 1, false)) {
    const float build = Animator->GetAnimationDuration(AnimatorForSkeleton::AnimSpawnName);
    invoke([this] { AwakeUnit(); }, std::max(build, 0.0f));
  } else {
    // ForceCallAnim sets the override even when it returns false, so AwakeUnit is needed here to
    // lift it too.
    AwakeUnit();
  }
}

void BaseObject::start() {
  // An object made outside the pool comes into play as a spawned one would.
  if (!spawned_) OnSpawn();
}

void BaseObject::AwakeUnit() {
  isAwakedUnit = true;
  EndForceAnim();
}

void BaseObject::Init() {
  const auto stamp = std::chrono::system_clock::now();
  generateID = eng::world().random().guid() + fmt::format("{:%Y-%m-%d %H:%M:%S}", stamp);
}

void BaseObject::InitAttack() {
  LoadWeightAtk();
  currentGapAtk = 0;
  _stateActionType = StateAction::Idle;
  EnemyTarget.reset();
  // Enemies do not hunt; ActionBehavior turns a Hunt state back into Idle while CanHunting is
  // false.
  if (IsEnemy) CanHunting = false;
}

void BaseObject::InitAllModules() {
  InitAttack();
  if (HeathObject* h = Heath.get()) h->Init();
  if (MoveObject* m = Movement.get()) m->Init();
}

void BaseObject::update() {
  if (pendingSetup_) {
    pendingSetup_ = false;
    // With a Setup_Data the whole setup is left to it; otherwise the unit initialises itself and
    // its modules.
    if (Setup_Data* setup = SetupData.get()) {
      setup->Init();
    } else {
      Init();
      InitAllModules();
    }
  }
  if (isAwakedUnit) ActionBehavior();
}

void BaseObject::OnDestroyObject(float delay) {
  // Leaves the registry at once, though the object itself may stay for the delay, so that searches
  // no longer find it.
  if (HeathObject* h = Heath.get())
    if (BattleManager* registry = BattleManager::Instance()) registry->RemoveHeath(*h);
  eng::world().destroy(&gameObject(), delay);
}

void BaseObject::onDestroy() {
  // Covers objects destroyed by another route; after OnDestroyObject this is a second removal of
  // the same entry.
  if (HeathObject* h = Heath.get())
    if (BattleManager* registry = BattleManager::Instance()) registry->RemoveHeath(*h);
}

// ---------------------------------------------------------------- decisions

void BaseObject::ActionBehavior() {
  if (InputTest || isForceMove || IsDeath() || isForceSkill) return;
  // An enemy in chaos picks its targets by the allies' rules.
  if (!IsEnemy || IsChaos()) ActionBehaviorAlly();
  else ActionBehaviorEnemy();
  MoveObject* move = Movement.get();
  const bool stopped = !move || !move->IsMoving();
  if (_stateActionType == StateAction::Hunt) {
    if (!CanHunting) {
      _stateActionType = StateAction::Idle;
    } else {
      // An enemy in a forced swing that has come to a stop goes on attacking instead of chasing.
      if (forcingAtk && IsEnemy && stopped) {
        _stateActionType = StateAction::Attack;
        OnAttackAnim();
      } else {
        OnHunt(EnemyTarget.get());
      }
      return;
    }
  }
  // A forced swing ends as soon as the decision is Idle, which frees the animation for OnIdle
  // below. While the decision is Attack it continues, but a unit still on the move closes in
  // first.
  if (forcingAtk) {
    if (_stateActionType == StateAction::Idle) {
      forcingAtk = false;
      EndForceAnim();
    } else if (_stateActionType == StateAction::Attack) {
      if (stopped) OnAttackAnim();
      else OnHunt(EnemyTarget.get());
      return;
    }
  }
  switch (_stateActionType) {
    case StateAction::Idle: OnIdle(); break;
    case StateAction::Hunt: OnHunt(EnemyTarget.get()); break;
    case StateAction::Attack: OnAttackAnim(); break;
  }
}

HeathObject* BaseObject::nearestOpposing(const float* range) const {
  BattleManager* registry = BattleManager::Instance();
  if (!registry) return nullptr;
  const eng::Vec2 pivot = GetPivotAttack().position().xy();
  // A given range holds the horizontal radius first and the vertical one second; null searches
  // without a limit.
  if (range) return registry->GetHeathObjectNearlyRange(EnemyID(), TargetAtkMoving, pivot, range[0], range[1], Heath.get());
  return registry->GetHeathObjectNearly(EnemyID(), TargetAtkMoving, pivot, Heath.get());
}

void BaseObject::ActionBehaviorAlly() {
  // A unit that may not hunt searches only as far as it can strike.
  const float rx = std::max(CanHunting ? RangeHunting : RangeAttack(), kMinRange);
  const float ry = rx * GameSettings::RatioY;
  auto allowed = [this](const HeathObject& h) {
    const BaseObject* unit = h.BaseObject.get();
    const MoveObject* move = unit ? unit->Movement.get() : nullptr;
    return !move || std::find(TargetAtkMoving.begin(), TargetAtkMoving.end(), move->movingType) != TargetAtkMoving.end();
  };
  HeathObject* current = EnemyTarget.get();
  // The current target is kept while it stays inside the search ellipse.
  const bool keep = alive(current) && allowed(*current) && inEllipse(positionOf(*current), rx, ry);
  if (!keep) {
    const float range[2] = {rx, ry};
    if (HeathObject* found = nearestOpposing(range)) {
      // Only melee units that are not towers act as blockers. Changing target takes the unit off
      // the old enemy's list before it enters the new one's, so that it does not hold two enemies
      // at once.
      if (!IsTower && typeRangeAtk != TypeRangeAtk::Range && found != current) {
        if (current)
          if (BaseObject* old = current->BaseObject.get()) old->EnemyOutTarget(Heath.get());
        if (BaseObject* next = found->BaseObject.get()) next->EnemyInTarget(Heath.get());
      }
      // With no replacement found, an allowed target stays for now and is judged by the checks
      // below. One whose moving type is no longer in TargetAtkMoving, for example after going
      // underground, is dropped.
      EnemyTarget = found;
    } else if (current && !allowed(*current)) {
      RemoveTarget();
      EnemyTarget.reset();
    }
  }
  HeathObject* target = EnemyTarget.get();
  if (!alive(target)) {
    _stateActionType = StateAction::Idle;
    OnIdle();
    return;
  }
  const eng::Vec2 at = positionOf(*target);
  if (inEllipse(at, rx, ry)) {
    const float a = AdaptiveRangeAttackForUnit();
    // With a hunting range of 5 and an adaptive reach of 2, a target 3 units to the side is hunted
    // and one 1.5 units to the side is attacked.
    _stateActionType = inEllipse(at, a, a * GameSettings::RatioY) ? StateAction::Attack : StateAction::Hunt;
  } else {
    // Out of reach: let go of it, so that it is not held by a blocker that left.
    _stateActionType = StateAction::Idle;
    RemoveTarget();
    EnemyTarget.reset();
  }
}

void BaseObject::ActionBehaviorEnemy() {
  // Must come first: the loops below dereference the remaining handles without checking them.
  std::erase_if(AllEnemySeeMe, [](const eng::Handle<HeathObject>& h) { return !h || h->isDestroying() || h->isDeath; });
  const float ra = std::max(RangeAttack(), kMinRange);
  auto inRange = [&](const HeathObject* h) { return h && inEllipse(positionOf(*h), ra, ra * GameSettings::RatioY); };
  // Stores the nearest opposing unit as the target whatever its distance, so each caller still has
  // to test alive and inRange.
  auto targetNearest = [this]() {
    EnemyTarget = nearestOpposing(nullptr);
    return EnemyTarget.get();
  };
  const float x = transform().position().x;
  const MoveFollowPath* walker = PathWalker();
  const bool pathLeft = walker && walker->isPathLeft();
  // Tells whether a blocker is at the enemy's back. For an enemy at x = 4 walking left, a blocker
  // at 5 is behind and one at 3 is not; walking right it is the other way round. Without a path
  // walker the enemy counts as walking right.
  bool behind = false;
  for (const auto& h : AllEnemySeeMe) {
    const float bx = positionOf(*h).x;
    if (pathLeft ? bx >= x : bx < x) behind = true;
  }

  if (CanHidenAttack) {
    enemyInAttack = false;
    _stateActionType = StateAction::Idle;
    return;
  }
  if (SelecteTargetType == SelecteTarget::Solo) {
    if (typeRangeAtk == TypeRangeAtk::Range) {
      HeathObject* t = targetNearest();
      _stateActionType = alive(t) && inRange(t) ? StateAction::Attack : StateAction::Idle;
      enemyInAttack = false;
      // A blocker behind overrides the shot just chosen: the enemy stops and idles, even with a
      // target in range.
      if (behind) {
        enemyInAttack = true;
        _stateActionType = StateAction::Idle;
      }
      return;
    }
    // With nobody blocking, a melee Solo enemy ignores units in reach and walks on.
    if (AllEnemySeeMe.empty()) {
      enemyInAttack = false;
      _stateActionType = StateAction::Idle;
      return;
    }
    if (behind) {
      // Set before the reach test, so OnIdle makes the enemy stand still while it waits for the
      // blocker to arrive.
      enemyInAttack = true;
      const eng::Vec2 me = GetPivotAttack().position().xy();
      bool reached = false;
      for (const auto& h : AllEnemySeeMe)
        if (const BaseObject* blocker = h->BaseObject.get(); blocker && blocker->CheckInRangeAtk(me)) reached = true;
      // The enemy does not strike until at least one blocker has it within its own reach.
      if (!reached) {
        _stateActionType = StateAction::Idle;
        return;
      }
      HeathObject* t = targetNearest();
      _stateActionType = alive(t) && inRange(t) ? StateAction::Attack : StateAction::Idle;
      return;
    }
    // The blockers are still ahead, so the enemy is not engaged yet: it attacks if the nearest
    // unit is in range and otherwise carries on.
    HeathObject* t = targetNearest();
    enemyInAttack = false;
    _stateActionType = alive(t) && inRange(t) ? StateAction::Attack : StateAction::Idle;
    return;
  }
  // GangUp: the nearest opposing unit, whoever it is.
  HeathObject* t = targetNearest();
  const bool fight = alive(t) && inRange(t);
  enemyInAttack = fight;
  _stateActionType = fight ? StateAction::Attack : StateAction::Idle;
}

void BaseObject::OnIdle() {
  MoveObject* move = Movement.get();
  if (!move) {
    CallAnim(AnimatorForSkeleton::AnimIdleName, 1);
    return;
  }
  // An engaged enemy holds its place; in the other cases the movement component decides what
  // idling means.
  if (enemyInAttack) move->StayPosition();
  else move->OnIdleState();
}

void BaseObject::OnHunt(HeathObject* target) {
  MoveObject* move = Movement.get();
  if (!target || !move) return;
  const eng::Vec2 at = positionOf(*target);
  if (typeRangeAtk == TypeRangeAtk::Range) {
    const eng::Vec2 pivot = GetPivotAttack().position().xy();
    // The ellipse is a tenth smaller than the reach, 4.5 for a reach of 5, so a unit standing on
    // it is inside its range and not on the edge, where a small shift would put the target out of
    // reach.
    move->MoveToPosition(ExtensionSpace::FindEllipsePoint(at, pivot, 0.9f * AdaptiveRangeAttackForUnit(),
                                                          0.9f * AdaptiveRange_YAttackForUnit()));
  } else {
    move->MoveToPosition(at);
  }
}

// ---------------------------------------------------------------- attacks

void BaseObject::AddWeightAtk(BaseAttack* attack) {
  if (!attack) return;
  TypeAttacks.emplace_back(attack);
  LoadWeightAtk();
}

void BaseObject::LoadWeightAtk() {
  // Empty handles go first, because the loop dereferences each entry and GetAttackWeight needs
  // weights and TypeAttacks to match index by index.
  std::erase_if(TypeAttacks, [](const eng::Handle<BaseAttack>& a) { return !a; });
  weights.clear();
  totalWeight = 0;
  for (auto& h : TypeAttacks) {
    BaseAttack* attack = h.get();
    attack->Init(*this);
    // Running totals: ratios of 30, 50 and 20 give 30, 80 and 100, with a totalWeight of 100.
    weights.push_back(totalWeight + attack->RatioAttack);
    totalWeight += attack->RatioAttack;
  }
}

BaseAttack* BaseObject::GetAttackWeight() {
  if (TypeAttacks.empty() || totalWeight <= 0) return nullptr;
  // The first running total above the roll wins. With totals of 30, 80 and 100, a roll of 29 takes
  // the first attack and a roll of 30 the second.
  const int roll = eng::world().random().range(0, totalWeight);
  for (size_t i = 0; i < TypeAttacks.size() && i < weights.size(); ++i)
    if (weights[i] > roll) return TypeAttacks[i].get();
  return nullptr;
}

float BaseObject::GetAttackInterval() const {
  const float t = TotalTimeAttack();
  // The buff is a fraction of the interval: 0.25 turns 1 s into 0.75 s.
  const float s = PerkManager::GetBuffPerk(TeamID, PerkID::BuffSpeedAtk, ParameterPerk::SpeedAtk);
  // A speed buff may bring the interval down, never to a swing every frame.
  return std::max(t - t * s, kMinAttackInterval);
}

// Called in each update while the state is Attack. It starts a new swing when currentGapAtk has
// passed, and between swings it only brings the unit back to idle. A unit that may not attack, or
// is frozen or stunned, idles and gives up a forced swing.
void BaseObject::OnAttackAnim() {
  if (!CanAttack || TypeAttacks.empty() || _stateActionType != StateAction::Attack ||
      IsEffectVallid(EffectType::Freeze) || IsEffectVallid(EffectType::Stun)) {
    if (!isOverideAnim) CallAnim(AnimatorForSkeleton::AnimIdleName, 1);
    if (forcingAtk) {
      forcingAtk = false;
      EndForceAnim();
    }
    return;
  }
  HeathObject* target = EnemyTarget.get();
  MoveObject* move = Movement.get();
  if (move && target) {
    move->StayPosition();
    move->UpdateVisual(positionOf(*target).x > transform().position().x ? 1.0f : -1.0f);
  }
  const double t = now();
  if (t >= currentGapAtk) {
    // CallAnime leaves a name that is already playing alone, so going through idle lets the same
    // attack start afresh.
    CallAnim(AnimatorForSkeleton::AnimIdleName, 1);
    BaseAttack* attack = GetAttackWeight();
    // Set before the clip starts, since OnAttack reads it when the "hit" event comes; if no attack
    // was drawn it is emptied.
    ReadyAttack = attack;
    if (!attack) return;
    attack->damage.valueBonus = BonusDmg + PerkManager::GetBuffPerk(TeamID, PerkID::BuffDmg, ParameterPerk::RatioDamge) / 100;
    AnimatorForSkeleton* anim = Animator.get();
    const float clip = TimeEndAnimAtkOverideTimeAnim && anim ? anim->GetAnimationDuration(attack->AnimationName)
                                                              : TimeEndAnimAtk;
    const float interval = GetAttackInterval();
    currentGapAtk = t + interval;
    // Speeds the clip up to fit the interval but does not slow it down: 1.2 s in 0.8 s plays at
    // 1.5, while 0.5 s in 1 s stays at 1.
    const float speed = std::max(clip / interval, 1.0f);
    const BaseObject* other = target ? target->BaseObject.get() : nullptr;
    // Against a target that cannot attack or has CanHidenAttack set, the swing overrides other
    // animations until EndForceAnim is called.
    if (ForceAtk && other && (!other->CanAttack || other->CanHidenAttack))
      ForceCallAnim(attack->AnimationName, speed, false);
    else
      CallAnim(attack->AnimationName, speed);
    forcingAtk = ForceAtk;
    // Without a clip there is no "hit" event to wait for, so the attack lands at once.
    if (NoAnimAttack || !anim || !anim->ContainsAnim(attack->AnimationName)) {
      OnReadyAttack.invoke();
      OnAttack();
    }
    currentGapAnimAtk = t + clip * speed;
    return;
  }
  if (NeedTimeEndAnimAtk && t >= currentGapAnimAtk) {
    if (forcingAtk) {
      forcingAtk = false;
      EndForceAnim();
    }
    CallAnim(AnimatorForSkeleton::AnimIdleName, 1);
  }
}

void BaseObject::OnAttack() {
  // ReadyAttack is kept after the hit, so a clip with several "hit" events lands the attack once
  // for each.
  BaseAttack* attack = ReadyAttack.get();
  if (!attack) return;
  OnReadyAtk.invoke();
  attack->OnAttack();
}

// ---------------------------------------------------------------- animations

void BaseObject::SetSkeletonTimeScale(float scale) {
  AnimatorForSkeleton* anim = Animator.get();
  if (eng::SkeletonAnimation* skeleton = anim ? anim->Skeleton.get() : nullptr) skeleton->setTimeScale(scale);
}

bool BaseObject::CallAnim(const std::string& name, float timeScale) {
  const HeathObject* h = Heath.get();
  // A frozen unit's clip stands still at time scale 0.
  if (h && h->CheckEffect(EffectType::Freeze)) timeScale = 0;
  // While an override is active, neither the clip nor its time scale is touched.
  if (isOverideAnim) return false;
  SetSkeletonTimeScale(timeScale);
  AnimatorForSkeleton* anim = Animator.get();
  return anim && anim->CallAnime(name);
}

eng::Routine BaseObject::endForceAnimAfter(float seconds) {
  co_await eng::waitSeconds(seconds);
  // Forgotten before EndForceAnim is called, which would otherwise stop the routine it is being
  // called from.
  forceAnimWait_ = {};
  EndForceAnim();
}

bool BaseObject::ForceCallAnim(const std::string& name, float timeScale, bool oneShot) {
  // Set even if the clip turns out to be missing, so a caller that gets false still has to end the
  // override.
  isOverideAnim = true;
  AnimatorForSkeleton* anim = Animator.get();
  if (oneShot) {
    // The wait of an earlier one-shot would end the new animation too soon.
    if (forceAnimWait_) stopRoutine(forceAnimWait_);
    forceAnimWait_ = {};
    const float duration = anim ? anim->GetAnimationDuration(name) : -1.0f;
    // An inactive unit gets no timer, and its override then lasts until EndForceAnim is called.
    if (isActiveAndEnabled()) forceAnimWait_ = startRoutine(endForceAnimAfter(duration));
  }
  SetSkeletonTimeScale(timeScale);
  return anim && anim->CallAnime(name);
}

void BaseObject::EndForceAnim() {
  isOverideAnim = false;
  if (forceAnimWait_) {
    eng::RoutineId id = forceAnimWait_;
    forceAnimWait_ = {};
    stopRoutine(id);
  }
}

// Starts the animation when it can, without regard to isOverideAnim and without setting a time
// scale.
bool BaseObject::FindAnim(const std::string& name) {
  AnimatorForSkeleton* anim = Animator.get();
  return anim && anim->CallAnime(name);
}

// ---------------------------------------------------------------- targets

void BaseObject::EnemyInTarget(HeathObject* h) {
  if (!IsEnemy || !h) return;
  eng::Handle<HeathObject> handle(h);
  // Each blocker is listed once, however often it reports itself.
  if (std::find(AllEnemySeeMe.begin(), AllEnemySeeMe.end(), handle) == AllEnemySeeMe.end())
    AllEnemySeeMe.push_back(handle);
}

void BaseObject::EnemyOutTarget(HeathObject* h) {
  if (!IsEnemy || !h) return;
  std::erase(AllEnemySeeMe, eng::Handle<HeathObject>(h));
}

void BaseObject::RemoveTarget() {
  HeathObject* target = EnemyTarget.get();
  BaseObject* unit = target ? target->BaseObject.get() : nullptr;
  // Returns with EnemyTarget still set when the target has no enemy unit or this is a tower, which
  // is why ActionBehaviorAlly resets it as well.
  if (!unit || !unit->IsEnemy || IsTower) return;
  unit->EnemyOutTarget(Heath.get());
  EnemyTarget.reset();
}

// ---------------------------------------------------------------- marks

void BaseObject::ApplyPerk() {
  // A perk applied while the mark is showing does not extend its 3 seconds.
  if (isShowAddPerk) return;
  if (eng::SceneObject* mark = AddPerkFX.get()) mark->setActive(true);
  isShowAddPerk = true;
  invoke([this] { DeApplyPerk(); }, 3.0f);
}

void BaseObject::DeApplyPerk() {
  if (eng::SceneObject* mark = AddPerkFX.get()) mark->setActive(false);
  isShowAddPerk = false;
}

void BaseObject::OnSelected() {
  eng::SceneObject* mark = Selected.get();
  if (!mark) return;
  // Switched off first, so that selecting the unit again enables the mark anew and restarts what
  // runs on enabling.
  if (mark->activeSelf()) mark->setActive(false);
  mark->setActive(true);
}

void BaseObject::DisSelected() {
  if (eng::SceneObject* mark = Selected.get()) mark->setActive(false);
}
