/*
 * Turns ratios of health or time into what a bar shows. A floating bar rescales its value sprite
 * for each ratio it is given and stays visible until a deadline that lateUpdate checks against the
 * game clock. The boss's bar is a single shared object, built on the HUD canvas on demand and
 * found again through a static handle. A summon's countdown feeds a floating bar with the share of
 * time left and, once the time is up, kills the unit through its health component.
 */
#include "units/HeathBar.h"

#include <algorithm>

#include "battle/WaveHooks.h"
#include "data/UnitCloudData.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"

// ---------------------------------------------------------------- HeathBar

void HeathBar::start() {
  if (eng::SpriteRenderer* s = valueSprite.get()) {
    // The scale the sprite starts with is the full bar: MaxX is the width at ratio 1, while Y and
    // Z are kept so that later changes touch the width alone.
    eng::Vec3 scale = s->transform().localScale();
    MaxX = scale.x;
    originYZ = {scale.y, scale.z};
  }
  started_ = true;
  // A deadline of 0 has passed as soon as the clock is above 0, so the bar stays hidden until a
  // ratio arrives.
  TargetStopShow = IsDisableStart ? 0 : eng::time().time + DurationShow;
}

void HeathBar::OnSliderValueChanged(float ratio) {
  TargetStopShow = eng::time().time + DurationShow;
  eng::SpriteRenderer* s = valueSprite.get();
  if (!s) return;
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  s->transform().setLocalScale({MaxX * ratio, originYZ.x, originYZ.y});
  // The value keeps its left edge: it shrinks towards the left end of the bar.
  if (const eng::Sprite* sprite = s->sprite()) {
    eng::Vec3 p = s->transform().localPosition();
    // With MaxX 2, a sprite 1 wide and pivot 0.5, a ratio of 0.25 gives -0.75: the bar is then 0.5
    // wide and its left edge is at -1, just where the full bar has it.
    p.x = -(1 - ratio) * MaxX * sprite->worldSize().x * sprite->pivot.x;
    s->transform().setLocalPosition(p);
  }
}

void HeathBar::lateUpdate() {
  eng::SceneObject* look = Visual ? Visual.get() : nullptr;
  if (!look || !started_) return;
  const bool shown = eng::time().time <= TargetStopShow;
  if (look->activeSelf() != shown) look->setActive(shown);
}

// ---------------------------------------------------------------- BossHeathBar

void BossHeathBar::awake() {
  instance_ = this;
  gameObject().setActive(false);
}

BossHeathBar* BossHeathBar::Require() {
  if (BossHeathBar* bar = instance_.get()) return bar;
  eng::Transform* canvas = WaveHooks::mainUICanvas ? WaveHooks::mainUICanvas() : nullptr;
  if (!canvas) return nullptr;
  eng::World& world = eng::world();
  auto& o = world.createObject("BossHeathBar", canvas);
  auto& rect = o.addComponent<eng::RectTransform>();
  rect.setAnchors({0.5f, 1}, {0.5f, 1});
  rect.setSizeDelta({420, 34});
  rect.setAnchoredPosition({0, -70});
  auto& back = o.addComponent<eng::Image>();
  back.setSprite("bar_back");
  back.raycastTarget = false;
  auto& fillObj = world.createObject("Fill", &o.transform());
  auto& fillRect = fillObj.addComponent<eng::RectTransform>();
  fillRect.stretchToParent();
  auto& fill = fillObj.addComponent<eng::Image>();
  fill.setSprite("bar_health");
  fill.raycastTarget = false;
  auto& iconObj = world.createObject("Icon", &o.transform());
  auto& iconRect = iconObj.addComponent<eng::RectTransform>();
  iconRect.setAnchors({0, 0.5f}, {0, 0.5f});
  iconRect.setSizeDelta({56, 56});
  iconRect.setAnchoredPosition({-36, 0});
  auto& icon = iconObj.addComponent<eng::Image>();
  icon.setSprite("icon_skull");
  icon.raycastTarget = false;
  auto& slider = o.addComponent<eng::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;
  // Its awake hides the whole object, so a caller that wants the bar seen must activate it, as
  // HeathEnemy::Init does.
  auto& bar = o.addComponent<BossHeathBar>();
  bar.Bar = &slider;
  bar.Icon = &icon;
  return &bar;
}

void BossHeathBar::onDestroy() {
  // A bar that is no longer the registered one leaves the handle alone, so it cannot unregister
  // its successor.
  if (instance_.get() == this) instance_.reset();
}

void BossHeathBar::Setup(const EnemyCloudData& enemy) {
  if (enemy.Boss) {
    if (eng::Image* icon = Icon.get(); icon && !enemy.Icon.empty()) icon->setSprite(enemy.Icon);
    UpdateBar(1);
  } else {
    UpdateBar(0);
  }
}

void BossHeathBar::UpdateBar(float ratio) {
  if (eng::Slider* s = Bar.get()) s->setValue(ratio);
}

// ---------------------------------------------------------------- AutoDestroyObject

void AutoDestroyObject::update() {
  BaseObject* owner = unit.get();
  if (!owner) return;
  if (currentTime < TargetTime) {
    currentTime += eng::time().deltaTime;
    // At 2.5 of 10 seconds the bar gets 0.75. The last step may overshoot TargetTime; the bar
    // clamps the negative ratio to 0.
    if (HeathBar* bar = DurationBar.get()) bar->OnSliderValueChanged(1 - currentTime / TargetTime);
    return;
  }
  if (HeathObject* heath = owner->Heath.get()) heath->KillUnit();
  currentTime = 0;
}
