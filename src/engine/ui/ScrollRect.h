#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// A scroll view: the content moves inside the viewport when dragged, keeps
// gliding with its release velocity (slowing down in real time, so it works
// while the game is paused) and springs back inside its bounds. The mouse
// wheel moves it too, never past its bounds; a view that scrolls one way
// only takes the wheel's larger turn on that axis (down or right moves on).
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // its own rectangle when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;       // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 60.0f;  // content units per notch of the wheel
  Event<Vec2> onValueChanged;     // the normalised position

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  // 0..1 on each axis: 0 shows the content's left / bottom edge, 1 its right / top.
  Vec2 normalizedPosition();
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float v) { setNormalizedAxis(v, 0); }
  void setVerticalNormalizedPosition(float v) { setNormalizedAxis(v, 1); }
  // Moves the content (anchored position), within bounds when clamped.
  void setContentAnchoredPosition(Vec2 p);

  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData& e) override;
  void onScroll(PointerEventData& e) override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  RectTransform& viewRect() const;
  // Content bounds in the viewport's local space.
  Rect contentBounds() const;
  // How far the content must move to sit inside the view, after a move of `delta`.
  Vec2 calculateOffset(Vec2 delta) const;
  void setNormalizedAxis(float v, int axis);
  void notifyIfMoved();

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Vec2 prevPosition_;
  bool hasPrev_ = false;
  Vec2 lastNormalized_{-1, -1};
};

}  // namespace eng
