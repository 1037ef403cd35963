#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"

// The "next" arrow of a horizontal scroll view: each press scrolls the view
// on by `scrollSpeed` of its normalised position (never past the end) over
// `scrollDuration` seconds of game time. Its own button calls it.
class ScrollRectNextButton : public eng::Component {
 public:
  eng::Handle<eng::ScrollRect> scrollRect;
  float scrollSpeed = 0.1f;
  float scrollDuration = 0.3f;

  void ScrollToNext();
  bool Scrolling() const { return static_cast<bool>(scroll_); }

  void start() override;

 private:
  eng::Routine SmoothScroll(float start, float end);
  eng::RoutineId scroll_;
};
