/*
 * Passes the menu's crystal and battle-pass flights on to the run's shared BonusIconEffect,
 * supplying its own icons and landing sounds. The latest manager to wake holds the static slot,
 * and both flights return early when that slot is empty.
 */
#include "menu/rewards/EffectManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "menu/rewards/BonusIconEffect.h"

void EffectManager::awake() {
  instance_ = this;
  effect();
}

void EffectManager::onDestroy() {
  // The next menu's manager may have taken the slot before this one is destroyed; its registration
  // must stay.
  if (instance_.get() == this) instance_.reset();
}

// Can still return null when no effect is registered, so callers test the result.
BE::BonusIconEffect* EffectManager::effect() {
  // The effect outlives the menu scene; a later menu finds the first one.
  if (!bonusEffect.get()) bonusEffect = BE::BonusIconEffect::Instance();
  return bonusEffect.get();
}

void EffectManager::Hint(eng::Transform* /*from*/, eng::Transform* /*posHint*/, std::function<void()> callback) {
  // The callback runs before Hint returns, so callers must be ready for its effects at once; an
  // empty one is skipped.
  if (callback) callback();
}

void EffectManager::CrystalPop(eng::Transform* from, eng::Transform* to) {
  if (!Instance()) return;
  if (BE::BonusIconEffect* e = effect())
    e->Show(from, to, crystalIcon, [] { AudioManager::PlaySoundStatic("crystal"); });
}

void EffectManager::BattlePassPointPop(eng::Transform* from, eng::Transform* to) {
  if (!Instance()) return;
  if (BE::BonusIconEffect* e = effect())
    e->Show(from, to, battlePassPointIcon, [] { AudioManager::PlaySoundStatic("battlePassPoint"); });
}

void EffectManager::GemPop(eng::Transform*) {}
void EffectManager::VipPointPop(eng::Transform*) {}
void EffectManager::GoldPop(eng::Transform*) {}
void EffectManager::CrystalPop(eng::Transform*) {}
void EffectManager::BattlePassPointPop(eng::Transform*) {}
void EffectManager::BoardHint(eng::Transform*) {}

void EffectManager::GiftPop(const Gift& /*gift*/) { eng::log::info("gift pop..."); }
