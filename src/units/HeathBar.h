#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class BaseObject;
class EnemyCloudData;

// A unit's floating health bar: the value sprite's width shows the ratio,
// and the bar shows for a while after each change. The bar's look sits on
// `Visual` (a child), so the bar keeps ticking while it is hidden.
class HeathBar : public eng::Component {
 public:
  eng::Handle<eng::SpriteRenderer> valueSprite;
  eng::Handle<eng::SceneObject> Visual;
  eng::Vec2 originYZ{1, 1};
  float MaxX = 1;
  float DurationShow = 2;
  double TargetStopShow = 0;
  bool IsDisableStart = true;

  void OnSliderValueChanged(float ratio);

  void start() override;
  void lateUpdate() override;

 private:
  bool started_ = false;
};

// The boss's bar on the battle HUD.
class BossHeathBar : public eng::Component {
 public:
  static BossHeathBar* Instance() { return instance_.get(); }
  // The bar, made hidden on the HUD canvas on first use; null without a HUD.
  static BossHeathBar* Require();

  eng::Handle<eng::Slider> Bar;
  eng::Handle<eng::Image> Icon;

  // A boss fills the bar and shows its icon; any other unit empties it.
  void Setup(const EnemyCloudData& enemy);
  void UpdateBar(float ratio);

  void awake() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<BossHeathBar> instance_;
};

// A summon's timed life: the bar runs down, then the unit is killed.
class AutoDestroyObject : public eng::Component {
 public:
  float TargetTime = 10;
  float currentTime = 0;
  eng::Handle<HeathBar> DurationBar;
  eng::Handle<BaseObject> unit;

  void update() override;
};
