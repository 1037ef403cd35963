/*
 * Adds scripted glides and single-pointer dragging to the engine's scroll view. SetPosition and
 * SetContentLocalPosition each stop whatever moves the view, then start a coroutine that covers a
 * share of the remaining way every frame. Drag and wheel handlers stop the glide before passing
 * the event to the base class, so the two never pull against each other. BuildVerticalList
 * assembles a ready view around this component.
 */
#include "menu/widgets/ScrollRectFixed.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// Squared, so the real distance is 0.00001. IsMoving holds the squared velocity against the same
// number.
constexpr float kSettled = 1e-10f;  // squared distance at which a glide has arrived
// At 60 frames a second a step covers 5/60, about 8% of what is left; frames of 0.2 s or longer
// cover it all.
constexpr float kGlideRate = 5;     // share of the remaining way per second

}  // namespace

void ScrollRectFixed::StopMovement() {
  stopMovement();
  if (glide_) stopRoutine(glide_);
  glide_ = {};
}

bool ScrollRectFixed::IsMoving() const { return velocity().sqrMagnitude() >= kSettled; }

void ScrollRectFixed::SetPosition(eng::Vec2 start, eng::Vec2 end) {
  StopMovement();
  glide_ = startRoutine(GlidePosition(start, end));
}

void ScrollRectFixed::SetContentLocalPosition(eng::Vec3 position) {
  StopMovement();
  glide_ = startRoutine(GlideContent({position.x, position.y}));
}

// Jumps to the start at the end of the frame, rests 0.3 s and then glides, all in real time, so a
// paused game does not hold it up.
eng::Routine ScrollRectFixed::GlidePosition(eng::Vec2 start, eng::Vec2 end) {
  co_await eng::endOfFrame();
  setNormalizedPosition(start);
  co_await eng::waitRealSeconds(0.3);
  while ((normalizedPosition() - end).sqrMagnitude() >= kSettled) {
    eng::Vec2 from = normalizedPosition();
    const float share = eng::clamp01(kGlideRate * eng::time().unscaledDeltaTime);
    setNormalizedPosition(eng::Vec2::lerp(from, end, share));
    // The last steps can be too small to move the content at all: arrive.
    if (share > 0 && normalizedPosition() == from) {
      setNormalizedPosition(end);
      // If even the goal itself does not move the view, it can get no closer, and without this
      // break the loop would never end.
      if (normalizedPosition() == from) break;
    }
    co_await eng::nextFrame();
  }
  glide_ = {};
}

eng::Routine ScrollRectFixed::GlideContent(eng::Vec2 goal) {
  // The content is fetched again every frame, so the glide ends quietly if it goes away.
  while (eng::RectTransform* c = content.get()) {
    eng::Vec2 from = c->anchoredPosition();
    if ((goal - from).sqrMagnitude() < kSettled) break;
    // Game time: a frame with no time passed gives share 0, and the check below then waits instead
    // of jumping to the goal.
    const float share = eng::clamp01(kGlideRate * eng::time().deltaTime);
    eng::Vec2 to = eng::Vec2::lerp(from, goal, share);
    // A step below the precision of the position would never arrive.
    if (share > 0 && to == from) to = goal;
    c->setAnchoredPosition(to);
    co_await eng::nextFrame();
  }
  glide_ = {};
}

// The old drag is ended through the base class directly, because the override would drop an event
// whose pointer is not yet pointerID.
void ScrollRectFixed::onBeginDrag(eng::PointerEventData& e) {
  StopMovement();
  // A new pointer takes the view over: the drag of the one before ends here.
  if (isDragging()) ScrollRect::onEndDrag(e);
  pointerID = e.pointerId;
  ScrollRect::onBeginDrag(e);
}

void ScrollRectFixed::onDrag(eng::PointerEventData& e) {
  if (e.pointerId == pointerID) ScrollRect::onDrag(e);
}

void ScrollRectFixed::onEndDrag(eng::PointerEventData& e) {
  if (e.pointerId == pointerID) ScrollRect::onEndDrag(e);
}

void ScrollRectFixed::onScroll(eng::PointerEventData& e) {
  StopMovement();
  ScrollRect::onScroll(e);
}

ScrollRectFixed& BuildVerticalList(eng::Transform& area, float contentHeight) {
  eng::SceneObject& view = eng::createUiObject("Scroll", &area);
  eng::rectTransformOf(view).stretchToParent();
  view.addComponent<eng::Image>().color = {0, 0, 0, 0};  // catches drags between rows
  view.addComponent<eng::RectMask2D>();
  eng::SceneObject& content = eng::createUiObject("Content", &view.transform());
  eng::RectTransform& contentRect = eng::rectTransformOf(content);
  // Anchored across the full top edge, so a width delta of 0 means as wide as the view, while the
  // height delta is the height itself.
  contentRect.setAnchors({0, 1}, {1, 1});
  // With the pivot at the top, a taller content grows downwards and its first row stays put.
  contentRect.setPivot({0.5f, 1});
  contentRect.setSizeDelta({0, contentHeight});
  contentRect.setAnchoredPosition({0, 0});
  ScrollRectFixed& scroll = view.addComponent<ScrollRectFixed>();
  scroll.content = &contentRect;
  scroll.horizontal = false;
  scroll.movementType = eng::ScrollRect::MovementType::Clamped;
  return scroll;
}
