#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Pool.h"

// A ring at every tap, in every scene: the first instance lives for the whole
// run on a canvas of its own above everything but the development console.
// Each press of the mouse button, and each finger that touches down, takes a
// ring from the pool at the tap's point; the ring goes back after 2 s of real
// time, so taps on a paused game play and clear as well.
class TapUIEffect : public eng::Component {
 public:
  static constexpr const char* kObjectName = "TapUIEffect-System";
  static constexpr const char* kTemplateName = "TapEffect";
  static constexpr int kSortingOrder = 31000;
  static constexpr double kLifeSeconds = 2.0;

  // The instance kept for the run.
  static inline eng::Handle<TapUIEffect> intance;
  // Makes the persistent object (and the ring's template) unless one exists.
  static void CreateInstance();

  const eng::Template* FxPrefabs = nullptr;
  eng::Handle<eng::RectTransform> canvasRect;
  eng::Handle<eng::Canvas> scaler;

  // A ring at a screen point (bottom-left origin); the ring, or null.
  eng::SceneObject* ShowAt(eng::Vec2 screen);

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  eng::Routine ReturnLater(eng::Handle<eng::SceneObject> fx);
};

// The ring itself: it grows and fades in its first moments, in real time.
class TapRing : public eng::Component, public IPoolObject {
 public:
  static constexpr float kGrowSeconds = 0.4f;
  static constexpr float kStartScale = 0.4f, kEndScale = 1.2f;

  void OnCreated() override {}
  void OnSpawn() override;
  void OnDespawn() override {}
  void update() override;
  float age() const { return age_; }

 private:
  void apply();
  float age_ = 0;
};
