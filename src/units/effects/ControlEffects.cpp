/*
 * Takes control of a unit for the life of an effect, through its target, movement, skeleton speed
 * and bonus numbers. IsCanApply asks the enemy record for an immunity flag; slow, freeze and chaos
 * then change the unit and tint its body at their start, and undo both at their end. Slow and
 * freeze paint the same body overlay, so each looks at the other's state before it paints or
 * clears. Stun and chaos drop the current target before BaseEffect::Begin, and chaos also reads
 * the FireDominates perk to decide whether the unit fights boosted.
 */
#include "units/effects/ControlEffects.h"

#include "data/VardelCloudSetting.h"
#include "engine/anim/Skeleton.h"
#include "foundation/AnimatorForSkeleton.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/combat/BattleManager.h"
#include "units/combat/PerkManager.h"
#include "units/effects/EffectTint.h"

namespace {

// The flag of the unit's enemy record; a unit without one is immune to nothing.
bool immune(const std::string& configName, bool UnitCloudData::*flag) {
  // The flag comes in as a member pointer, so the four IsCanApply checks share this one lookup.
  if (configName.empty()) return false;
  const auto record = VardelCloudSetting::Instance().GetEnemiesData(configName);
  return record && (*record).*flag;
}

// The body renderer the registry keeps for the unit, for its tints.
eng::RendererComponent* registeredSkin(const BaseObject* unit) {
  BattleManager* registry = BattleManager::Instance();
  return unit && registry ? registry->GetRenderEnemy(unit->IDObject) : nullptr;
}

constexpr float kColdGlow = 4.5f;
constexpr float kFreezeBlend = 0.9f;
constexpr float kSlowBlend = 0.275f;

}  // namespace

// ---------------------------------------------------------------- stun

bool StunEffect::IsCanApply(const std::string& enemyID) const { return !immune(enemyID, &UnitCloudData::UnStun); }

bool StunEffect::Begin(HeathObject& heath) {
  // Done ahead of the base call, so the target is dropped even if BaseEffect::Begin returns false.
  if (BaseObject* unit = heath.BaseObject.get()) unit->EnemyTarget.reset();
  return BaseEffect::Begin(heath);
}

// ---------------------------------------------------------------- slow

bool SlowEffect::IsCanApply(const std::string& enemyID) const { return !immune(enemyID, &UnitCloudData::UnSlow); }

void SlowEffect::OnBegin(HeathObject& heath) {
  taken_ = 0;
  BaseObject* unit = heath.BaseObject.get();
  if (MoveObject* move = unit ? unit->Movement.get() : nullptr) {
    // With a configured speed of 2 and a Value of 0.3, 0.6 goes off BonusMoving. The amount is
    // kept because Value may have changed by the end.
    taken_ = move->ConfigSpeedMoving * Value;
    move->BonusMoving -= taken_;
  }
  SetupVisualMaterial();
}

void SlowEffect::SetupVisualMaterial() {
  BaseObject* unit = TargetUnit();
  // Stored even when the freeze check below skips the tint, so a slow that outlasts the freeze can
  // still clear the overlay at its own end.
  skin = registeredSkin(unit);
  // A frozen body keeps the freeze's look.
  if (!skin || unit->IsEffectVallid(EffectType::Freeze)) return;
  effect_tint::SetOverlay(skin.get(), kColdGlow, kSlowBlend, colorMaterial);
}

void SlowEffect::DisableVisualMaterial() {
  BaseObject* unit = TargetUnit();
  if (!skin || (unit && unit->IsEffectVallid(EffectType::Freeze))) return;
  effect_tint::ResetOverlay(skin.get());
}

void SlowEffect::OnEnding(HeathObject& heath) {
  BaseObject* unit = heath.BaseObject.get();
  // A freeze may have removed the Slow flag in the meantime; the cut is still given back, because
  // it is read from taken_ and not from the flag.
  if (MoveObject* move = unit ? unit->Movement.get() : nullptr) move->BonusMoving += taken_;
  taken_ = 0;
  DisableVisualMaterial();
  skin.reset();
  BaseEffect::OnEnding(heath);
}

// ---------------------------------------------------------------- freeze

bool FreezeEffect::IsCanApply(const std::string& enemyID) const {
  return !immune(enemyID, &UnitCloudData::UnFreeze);
}

void FreezeEffect::OnBegin(HeathObject& heath) {
  if (eng::SceneObject* fx = heath.FreezeFX.get()) fx->setActive(true);
  BaseObject* unit = heath.BaseObject.get();
  // The slow keeps running (and keeps its speed cut); only its flag goes.
  if (unit && unit->IsEffectVallid(EffectType::Slow)) unit->RemoveEffect(EffectType::Slow);
  SetupVisualMaterial();
  if (!unit) return;
  if (MoveObject* move = unit->Movement.get()) move->StopMoving();
  unit->SetSkeletonTimeScale(0);
}

void FreezeEffect::SetupVisualMaterial() {
  skin = registeredSkin(TargetUnit());
  if (skin) effect_tint::SetOverlay(skin.get(), kColdGlow, kFreezeBlend, colorMaterial);
}

void FreezeEffect::DisableVisualMaterial() {
  if (!skin) return;
  // A slow still running gets its own look back.
  HeathObject* heath = Target();
  // Looked up as an effect and not through IsEffectVallid, because OnBegin removed the Slow flag
  // while leaving the slow running.
  auto* slow = heath ? dynamic_cast<SlowEffect*>(heath->GetEffect(EffectType::Slow)) : nullptr;
  if (slow && slow->IsHeld() && !slow->IsEnded())
    effect_tint::SetOverlay(skin.get(), kColdGlow, kSlowBlend, slow->colorMaterial);
  else
    effect_tint::ResetOverlay(skin.get());
}

void FreezeEffect::OnEnding(HeathObject& heath) {
  // Target() must still answer after this call, as DisableVisualMaterial uses it to find a running
  // slow.
  BaseEffect::OnEnding(heath);
  BaseObject* unit = heath.BaseObject.get();
  if (unit) unit->SetSkeletonTimeScale(1);
  if (eng::SceneObject* fx = heath.FreezeFX.get()) fx->setActive(false);
  DisableVisualMaterial();
  skin.reset();
  // A body frozen in death stays down.
  if (!heath.isDeath && unit)
    if (MoveObject* move = unit->Movement.get()) move->AwakeMoving();
}

// ---------------------------------------------------------------- chaos

bool ChaosEffect::IsCanApply(const std::string& enemyID) const { return !immune(enemyID, &UnitCloudData::UnChaos); }

bool ChaosEffect::Begin(HeathObject& heath) {
  if (BaseObject* unit = heath.BaseObject.get()) unit->EnemyTarget.reset();
  return BaseEffect::Begin(heath);
}

void ChaosEffect::OnBegin(HeathObject& heath) {
  changedDmg_ = 0;
  changedTime_ = 0;
  // A perk not owned reads as 0, so a positive duration doubles as the test for the whole boost.
  BuffTime = PerkManager::GetBuffPerk(0, PerkID::FireDominates, ParameterPerk::DurationLife);
  BaseObject* unit = heath.BaseObject.get();
  if (BuffTime > 0) {
    BuffDmg = PerkManager::GetBuffPerk(0, PerkID::FireDominates, ParameterPerk::RatioDamge);
    BuffSpeed = PerkManager::GetBuffPerk(0, PerkID::FireDominates, ParameterPerk::SpeedAtk);
    ApplyDominates = true;
    DurationLife += BuffTime;
    if (unit) {
      // Set, not added: recorded as the change from what the unit had.
      const float dmg = BuffDmg;
      const float time = -BuffSpeed * unit->TimeAttack;
      // A BonusDmg of 0.25 set to 0.6 records 0.35. If another buff adds 0.2 meanwhile, the end
      // computes 0.8 - 0.35 = 0.45, which is the old 0.25 plus that 0.2.
      changedDmg_ = dmg - unit->BonusDmg;
      changedTime_ = time - unit->BonusTimeAttack;
      unit->BonusDmg = dmg;
      unit->BonusTimeAttack = time;
    }
  } else {
    BuffTime = 0;
    ApplyDominates = false;
  }
  // Comes after the perk branch, since ApplyDominates picks the colour and the blend.
  SetupVisualMaterial();
}

void ChaosEffect::SetupVisualMaterial() {
  BaseObject* unit = TargetUnit();
  AnimatorForSkeleton* anim = unit ? unit->Animator.get() : nullptr;
  render = anim ? anim->Skeleton.get() : nullptr;
  if (render)
    effect_tint::SetHitEffect(render.get(), ApplyDominates ? colorDominates : color,
                              ApplyDominates ? effectBlendDominates : effectBlend);
}

void ChaosEffect::DisableVisualMaterial() {
  if (render) effect_tint::ResetHitEffect(render.get());
}

void ChaosEffect::OnRunning(HeathObject& heath) {
  BaseObject* unit = heath.BaseObject.get();
  if (!unit) return;
  MoveObject* move = unit->Movement.get();
  // IsStay follows the unit's state at every run, so a unit that stops being idle is released
  // again at the next one.
  if (unit->StateActionType() == BaseObject::StateAction::Idle) {
    if (move) move->IsStay = true;
    unit->CallAnim(AnimatorForSkeleton::AnimIdleName, 1);
  } else if (move) {
    move->IsStay = false;
  }
}

void ChaosEffect::OnEnding(HeathObject& heath) {
  DisableVisualMaterial();
  render.reset();
  BaseObject* unit = heath.BaseObject.get();
  if (ApplyDominates) {
    // DurationLife was lengthened in place, so the same BuffTime has to come off; otherwise a
    // later run of this object would start with the longer life.
    DurationLife -= BuffTime;
    if (unit) {
      unit->BonusDmg -= changedDmg_;
      unit->BonusTimeAttack -= changedTime_;
    }
    changedDmg_ = 0;
    changedTime_ = 0;
    ApplyDominates = false;
  }
  if (unit) {
    // Back on its own side: no standing order, no target from the side it
    // fought for.
    if (MoveObject* move = unit->Movement.get()) move->IsStay = false;
    unit->EnemyTarget.reset();
  }
  BaseEffect::OnEnding(heath);
}
