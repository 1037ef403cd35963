/*
 * Unit sounds are played by drawing one entry from a list and handing its name to AudioManager.
 * Soldiers and heroes reach that draw through their animator: onEnable subscribes to OnPlayAnim,
 * and each animation name then goes through OnAnim to pick the list.
 */
#include "units/sounds/UnitSounds.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/AudioManager.h"

namespace {

eng::Random& voiceRandom() {
  static eng::Random random(0x5011dULL);
  return random;
}

}  // namespace

void BaseSoundObject::PlaySound(const std::vector<std::string>& names) {
  if (names.empty()) return;
  const std::string& name = names[static_cast<size_t>(voiceRandom().range(0, static_cast<int>(names.size())))];
  if (name.empty()) {
    eng::log::error("Sound is not assigned.");
    return;
  }
  AudioManager::PlaySoundStatic(name);
}

void ArmySoundController::onEnable() {
  if (!animator) animator = getComponent<AnimatorForSkeleton>();
  // listening_ keeps a repeated enable from subscribing twice, which would play each cue twice.
  if (AnimatorForSkeleton* anim = animator.get(); anim && !listening_) {
    anim->OnPlayAnim.add(this, &ArmySoundController::onPlayAnim);
    listening_ = true;
  }
}

void ArmySoundController::onDisable() {
  if (AnimatorForSkeleton* anim = animator.get(); anim && listening_) anim->OnPlayAnim.remove(this, &ArmySoundController::onPlayAnim);
  // Cleared even when the animator is already gone, so the next enable can subscribe again.
  listening_ = false;
}

void ArmySoundController::OnAnim(const std::string& name) {
  if (name == AnimatorForSkeleton::AnimAtkName) PlaySoundAttack();
  else if (name == AnimatorForSkeleton::AnimDieName) PlaySoundDie();
}

void HeroSoundController::OnAnim(const std::string& name) {
  // Handled here first; attack and die fall through to the soldier's cues.
  if (name == AnimatorForSkeleton::AnimAtkskill) PlaySoundSkill();
  else ArmySoundController::OnAnim(name);
}

void EnemySound::onEnable() {
  if (SelfAwake) PlaySoundAwake();
}

void OneSoundObject::PlaySound(const std::string& name) {
  if (!name.empty()) AudioManager::PlaySoundStatic(name);
}
