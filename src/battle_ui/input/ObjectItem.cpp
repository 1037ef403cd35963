#include "battle_ui/input/ObjectItem.h"

#include "engine/render/Camera.h"

void ObjectItem::OnSelect(bool selected) {
  if (eng::SceneObject* mark = selectObj.get()) mark->setActive(selected);
}

void GetObject::SelectItem(ObjectItem* item) {
  if (isAction()) return;
  if (item && item == objectItem.get()) item = nullptr;  // a second tap deselects
  // The old item may clear the selection as it lets go; the new one is
  // recorded last, so that it stays selected.
  if (ObjectItem* previous = objectItem.get()) previous->OnSelect(false);
  if (item) item->OnSelect(true);
  objectItem = item;
}

void GetObject::ClearObjectItem() {
  objectItem.reset();
  SelectItem(nullptr);
}

// ---------------------------------------------------------------- item events

void ObjectItem::onPointerDown(eng::PointerEventData&) {
  if (!interactable) return;
  if (GetObject* g = GetObject::Instance()) g->SelectItem(this);
}

void ObjectItem::onPointerExit(eng::PointerEventData& e) {
  // Only a finger that went down on the item and still holds it starts a drag.
  if (!interactable || !e.pressed || !e.pointerDrag || e.pointerDrag.get() != &gameObject()) return;
  if (GetObject* g = GetObject::Instance()) g->ForceAction(e);
}

void ObjectItem::onDrag(eng::PointerEventData& e) {
  eventData = e;
  if (GetObject* g = GetObject::Instance()) g->OnDrag(e);
}

void ObjectItem::onPointerUp(eng::PointerEventData& e) {
  GetObject* g = GetObject::Instance();
  if (!g) return;
  if (onlyDrag && interactable) g->SelectItem(this);
  // The release itself, so that the drop lands where the finger lifts.
  g->OnEndDrag(e);
}

void ObjectItem::onDisable() {
  GetObject* g = GetObject::Instance();
  if (g && g->isAction() && g->usingItem.get() == &gameObject()) g->OnEndDrag(eventData);
}

// ---------------------------------------------------------------- drags

eng::Vec3 GetObject::WorldPoint(eng::Vec2 screen) const {
  eng::Vec3 w{screen.x, screen.y, 0};
  if (const eng::Camera* cam = cameraView.get()) w = cam->screenToWorldPoint({screen.x, screen.y, 0});
  w.z = -10;
  return w;
}

bool GetObject::OverUsingItem(const eng::PointerEventData& e) const {
  const eng::SceneObject* item = usingItem.get();
  if (!item) return false;
  const eng::SceneObject* over = e.pointerCurrentRaycast.object.get();
  for (const eng::Transform* t = over ? &over->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == item) return true;
  return false;
}

void GetObject::ForceAction(const eng::PointerEventData& e) {
  ObjectItem* item = objectItem.get();
  if (!item || isAction()) return;
  eng::SceneObject* proxy = item->CreateObject();
  IObjectDrag* d = nullptr;
  if (proxy)
    for (const auto& c : proxy->components())
      if ((d = dynamic_cast<IObjectDrag*>(c.get()))) break;
  if (!proxy || !d) {
    SelectItem(nullptr);
    return;
  }
  objDrag = proxy;
  drag = d;
  cameraView = item->GetCameraControl();
  usingItem = &item->gameObject();
  pointerId = e.pointerId;
  eventDragData = e;
  drag->OnBegin();
}

void GetObject::OnDrag(const eng::PointerEventData& e) {
  if (!isAction() || !drag || e.pointerId != pointerId) return;
  eventDragData = e;
  const eng::Vec3 w = WorldPoint(e.position);
  eng::SceneObject& proxy = *objDrag.get();
  proxy.transform().setPosition(w);
  drag->OnDrag(w);
  if (objDrag) proxy.setActive(!OverUsingItem(e));
  if (drag && !drag->Active()) {
    drag->OnCancel();
    endDrag();
  }
}

void GetObject::OnEndDrag(const eng::PointerEventData& e) {
  if (!isAction() || !drag || e.pointerId != pointerId) return;
  if (OverUsingItem(e)) drag->OnCancel();
  else drag->OnDrop(WorldPoint(e.position));
  endDrag();
}

void GetObject::endDrag() {
  objDrag.reset();
  drag = nullptr;
  usingItem.reset();
  // The item lets go of the map press it claimed, so the next press on the
  // map is an ordinary one.
  if (ObjectItem* item = objectItem.get()) {
    objectItem.reset();
    item->OnSelect(false);
  }
  objectItem.reset();
}
