#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {

class Graphic;
class Canvas;

// One hit of a UI raycast.
struct RaycastResult {
  Handle<SceneObject> object;
  Handle<Graphic> graphic;
  Handle<Canvas> canvas;
  int sortingOrder = 0;
  int depth = 0;  // draw order inside the canvas; higher is on top
  Vec2 screenPosition;
  bool isValid() const { return static_cast<bool>(object); }
};

// The mouse is pointer -1; a touch is its finger id.
constexpr int kMousePointerId = -1;

// What a pointer is doing, handed to every pointer handler.
struct PointerEventData {
  int pointerId = kMousePointerId;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;  // where the press began
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Handle<SceneObject> pointerEnter;     // the object under the pointer
  Handle<SceneObject> pointerPress;     // the object that took the press
  Handle<SceneObject> rawPointerPress;  // the object hit by the press
  Handle<SceneObject> pointerDrag;      // the object that takes the drag
  bool eligibleForClick = false;
  bool dragging = false;
  bool pressed = false;  // held down now
  int clickCount = 0;
  Vec2 scrollDelta;  // the wheel's turn this frame, for scroll handlers (y > 0: away from the user)
};

// Pointer handlers: a component implements the interfaces of the events it
// wants. An event goes to the first object, from the hit object up through
// its parents, that has an enabled component handling it.
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void onDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& e) = 0;
};
// The mouse wheel turned over the object (the mouse pointer's event).
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void onScroll(PointerEventData& e) = 0;
};

}  // namespace eng
