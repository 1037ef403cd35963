#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

class BaseObject;
namespace eng {
class Camera;
}

// A drag proxy: made when a finger drags off a HUD item, it follows the
// finger and gives the item's order where the finger lifts.
class IObjectDrag {
 public:
  virtual ~IObjectDrag() = default;
  virtual void OnBegin() = 0;
  virtual void OnCancel() = 0;
  virtual void OnDrag(eng::Vec3 pos) = 0;
  virtual void OnDrop(eng::Vec3 pos) = 0;
  // False ends the drag as a cancel (the unit can no longer be ordered).
  virtual bool Active() = 0;
};

// A HUD item that can claim the next press on the map (a hero's move or
// skill button, a barracks' soldier button): while it is the map
// controller's claimed item, the next map press goes to it instead of
// picking what lies under the finger.
//
// It can also be dragged: a press selects it, and when the pressed finger
// leaves it a drag proxy (CreateObject) takes the drag. Mouse and touch
// alike go through the UI's pointer events.
class ObjectItem : public eng::Component,
                   public eng::IPointerDownHandler,
                   public eng::IPointerExitHandler,
                   public eng::IDragHandler,
                   public eng::IPointerUpHandler {
 public:
  eng::Handle<eng::SceneObject> selectObj;  // shown while selected
  bool interactable = true;
  bool onlyDrag = false;

  // Shows or hides the selection mark; the buttons claim or release the map
  // press here.
  virtual void OnSelect(bool selected);
  // The claimed map press, at its world point.
  virtual void OnClickAfterSelected(eng::Vec3 worldPos) { (void)worldPos; }
  // The hero a move button moves (none for other items).
  virtual BaseObject* controlMovementHero() const { return nullptr; }
  // The drag proxy's object, set up for this item; none: no drag.
  virtual eng::SceneObject* CreateObject() { return nullptr; }
  // The camera the drag is read through.
  virtual eng::Camera* GetCameraControl() { return nullptr; }

  eng::PointerEventData eventData;  // the last drag event

  void onPointerDown(eng::PointerEventData& e) override;
  void onPointerExit(eng::PointerEventData& e) override;
  void onDrag(eng::PointerEventData& e) override;
  void onPointerUp(eng::PointerEventData& e) override;

  void start() override { OnSelect(false); }
  void onDisable() override;
};

// Keeps the selected HUD item. A second selection of the selected item
// deselects it.
class GetObject : public eng::Component {
 public:
  eng::Handle<ObjectItem> objectItem;
  eng::Handle<eng::SceneObject> objDrag;  // the drag proxy while a drag runs
  bool isAction() const { return static_cast<bool>(objDrag); }

  static GetObject* Instance() { return instance_.get(); }

  eng::Handle<eng::SceneObject> usingItem;  // the item's object that started the drag
  eng::Handle<eng::Camera> cameraView;      // the camera of the drag
  IObjectDrag* drag = nullptr;              // the proxy's drag interface (lives on objDrag)
  int pointerId = eng::kMousePointerId;     // the pointer that drags
  eng::PointerEventData eventDragData;      // the last drag event

  void SelectItem(ObjectItem* item);
  void ClearObjectItem();
  // The pressed finger left the selected item: its proxy takes the drag.
  void ForceAction(const eng::PointerEventData& e);
  void OnDrag(const eng::PointerEventData& e);
  // The drag ends: over the starting item it cancels, elsewhere it drops.
  void OnEndDrag(const eng::PointerEventData& e);
  void UpdateDrag() { OnDrag(eventDragData); }
  // The world point of a screen point through the drag's camera (z -10).
  eng::Vec3 WorldPoint(eng::Vec2 screen) const;
  // Whether the pointer of `e` is over the item that started the drag.
  bool OverUsingItem(const eng::PointerEventData& e) const;

  void awake() override { instance_ = this; }
  void onDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  void endDrag();  // forgets the proxy and lets the item go
  static inline eng::Handle<GetObject> instance_;
};
