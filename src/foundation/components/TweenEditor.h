#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// Tween players set up in a scene: each plays when it is enabled (with
// StartInAwake) and whenever Active is called, in its single or its looping form.
class TweenEditorBase : public eng::Component {
 public:
  bool StartInAwake = true;
  float duration = 1;
  eng::Ease ease = eng::Ease::Linear;
  bool IsLooping = true;
  eng::LoopType LoopType = eng::LoopType::Incremental;
  eng::Vec2 ValueTween;

  // Bound in scenes: plays again.
  virtual void Active() { OnTween(); }
  virtual void StopTween() {}

  void onEnable() override {
    if (StartInAwake) OnTween();
  }

 protected:
  virtual void OnTween() {
    if (IsLooping) OnTweenLoop();
    else OnTweenSingle();
  }
  virtual void OnTweenSingle() {}
  virtual void OnTweenLoop() {}
};

// Turns the object's local rotation to (ValueTween.x, ValueTween.y, 0) through
// whole turns, so an object turned 360 degrees spins once per play. A new play
// does not stop the one running.
class TweenRotate360Editor : public TweenEditorBase {
 public:
  eng::TweenHandle tween;
  void StopTween() override { tween.kill(); }

 protected:
  void OnTweenSingle() override;
  void OnTweenLoop() override;
};

// Slides a UI element from PosDefaut along x (PosX) or y to ValueTween after
// TimeDelay. It has only the single form: left looping, it plays nothing.
class TweenAntroPosEditor : public TweenEditorBase {
 public:
  eng::Vec2 PosDefaut;
  float TimeDelay = 0;
  bool PosX = false;
  bool unScaleTime = true;
  eng::Handle<eng::RectTransform> rectTransform;

  void awake() override { rectTransform = getComponent<eng::RectTransform>(); }
  // Kills every tween of the element's rectangle without completing it.
  void StopTween() override;

 protected:
  void OnTweenSingle() override;
};

// Scales the object to (ValueTween.x, ValueTween.y, 0) after TimeDelay: once
// from SizeDefaut, or LoopCount times (-1 endless) from where it is.
class TweenSizeEditor : public TweenEditorBase {
 public:
  int LoopCount = -1;
  eng::Vec3 SizeDefaut;
  float TimeDelay = 0;
  bool unScaleTime = false;
  eng::TweenHandle tween;

  void StopTween() override { tween.kill(); }

 protected:
  void OnTweenSingle() override;
  void OnTweenLoop() override;
};
