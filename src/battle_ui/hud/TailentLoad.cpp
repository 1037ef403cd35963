/*
 * Drives two HUD meters from counts held here: keys, whose starting count comes from a stored
 * preference, and souls, which start empty. A new key raises the count at once and lets a routine
 * catch the picture up, while souls fill at once and use a routine only for the delayed board.
 */
#include "battle_ui/hud/TailentLoad.h"

#include <algorithm>

#include "battle/GameMotionItem.h"
#include "battle_ui/hud/HudHooks.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/TextFormat.h"

namespace {
void show(eng::Handle<eng::SceneObject>& h, bool on) {
  if (eng::SceneObject* o = h.get()) o->setActive(on);
}
}  // namespace

void TailentLoad::start() {
  maxKey = kMaxKey;
  const int stored = foundationPrefs().getInt(GameMotionItem::kCurrentKeyTailent, 0);
  // A stored count out of range (a damaged preference) reads as the nearest
  // count the meter can show; the entry itself is left alone.
  _currentKey = std::clamp(stored, 0, maxKey);
  if (_currentKey != stored)
    eng::log::error("TailentLoad: stored key count {} is out of 0..{}; the meter shows {}", stored, maxKey,
                    _currentKey);
  show(tailentLoadObj, _currentKey < maxKey);
  _currentSoulFill = 0;
  _currentKeyFill = static_cast<float>(_currentKey) / static_cast<float>(maxKey);
  FillKey(_currentKeyFill);
  _maxTailentSoul = kMaxSoul;
  FillSoul();
  UpdateText(0);
}

// Changes only the count held here; the stored preference is not written.
void TailentLoad::UpdateKey() {
  if (_currentKey >= maxKey) return;
  _currentKey += 1;
  show(KeyLoaded, true);
  // A key that arrives mid-fill restarts the marker's wait; the new fill goes on from where
  // _currentKeyFill stopped.
  stopRoutine(fill_);
  fill_ = startRoutine(fillRoutine(static_cast<float>(_currentKey) / static_cast<float>(maxKey)));
}

eng::Routine TailentLoad::fillRoutine(float target) {
  co_await eng::waitSeconds(kKeyArrivedSeconds);
  show(KeyLoaded, false);
  // The first key aims at 1/3, which at 0.6 a second takes about 0.56 s after the marker.
  while (_currentKeyFill <= target) {
    _currentKeyFill += kFillSpeed * eng::world().time().deltaTime;
    FillKey(_currentKeyFill);
    co_await eng::endOfFrame();
  }
  UpdateText(0);
  // The exact compare holds for the last key, since 3/3 is exactly 1.0f.
  if (target == 1.0f) show(tailentLoadObj, false);
}

void TailentLoad::UpdateSoulTailent(int value) {
  if (value <= 0) return;  // nothing gained (a negative value is bad data)
  _currentSoulFill += static_cast<float>(value);
  FillSoul();
  if (_currentSoulFill < static_cast<float>(_maxTailentSoul)) return;
  show(soulLoadedObj, true);
  _currentSoulFill = 0;  // what lies above the top is lost
  FillSoul();
  if (GameSetup::stageSelect() > 2) startRoutine(boardRoutine());
}

eng::Routine TailentLoad::boardRoutine() {
  // Real time, so the board still comes while game time is slowed or stopped.
  co_await eng::waitRealSeconds(kBoardDelaySeconds);
  if (HudHooks::showTalentBoard) HudHooks::showTalentBoard();
  show(soulLoadedObj, false);
}

void TailentLoad::FillKey(float value) {
  if (eng::Image* i = fillTailent.get()) i->setFillAmount(value);
}

void TailentLoad::FillSoul() {
  if (eng::Image* i = fillSoul.get()) i->setFillAmount(_currentSoulFill / static_cast<float>(_maxTailentSoul));
}

void TailentLoad::UpdateText(float /*value*/) {
  if (eng::Text* t = fillText.get()) t->setText(FormatText("{0}/{1}", _currentKey, maxKey));
}
