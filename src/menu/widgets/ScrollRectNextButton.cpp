/*
 * Moves a horizontal scroll view on by one step for each press of the button on the same object.
 * start() binds the button to ScrollToNext, which works out the goal and leaves the motion to the
 * SmoothScroll coroutine.
 */
#include "menu/widgets/ScrollRectNextButton.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"

void ScrollRectNextButton::start() {
  if (eng::Button* b = getComponent<eng::Button>())
    b->onClick.add(this, &ScrollRectNextButton::ScrollToNext);
  else
    eng::log::warning("ScrollRectNextButton \"{}\": no button on its object", gameObject().name());
}

void ScrollRectNextButton::ScrollToNext() {
  eng::ScrollRect* view = scrollRect.get();
  if (!view) {
    eng::log::warning("ScrollRectNextButton \"{}\": no scroll view", gameObject().name());
    return;
  }
  // A press during a scroll goes on from where the view is now.
  if (scroll_) stopRoutine(scroll_);
  scroll_ = {};
  const float from = view->horizontalNormalizedPosition();
  // From 0.95 with a step of 0.1 the goal is 1, not 1.05. A press halfway from 0 to 0.1 aims at
  // 0.15.
  scroll_ = startRoutine(SmoothScroll(from, eng::clamp01(from + scrollSpeed)));
}

eng::Routine ScrollRectNextButton::SmoothScroll(float start, float end) {
  float elapsed = 0;
  while (elapsed < scrollDuration) {
    elapsed += eng::time().deltaTime;
    eng::ScrollRect* view = scrollRect.get();
    if (!view) break;
    const float share = scrollDuration > 0 ? eng::clamp01(elapsed / scrollDuration) : 1.0f;
    view->setHorizontalNormalizedPosition(start + share * (end - start));
    // Leaves at once when time is up, without sleeping one more frame.
    if (elapsed >= scrollDuration) break;
    co_await eng::nextFrame();
  }
  // Also the whole move when scrollDuration is 0, as the loop is then never entered.
  if (eng::ScrollRect* view = scrollRect.get()) view->setHorizontalNormalizedPosition(end);
  scroll_ = {};
}
