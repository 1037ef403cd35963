#include "foundation/ui/ScrollRectSnap.h"

void ScrollViewRef::set(IScrollRectFixed* view) { component_ = dynamic_cast<eng::Component*>(view); }

IScrollRectFixed* ScrollViewRef::get() const { return dynamic_cast<IScrollRectFixed*>(component_.get()); }

void ScrollRectPhase::awake() { scrollRect.set(getComponent<IScrollRectFixed>()); }

void ScrollRectPhase::Action() {
  if (IScrollRectFixed* view = scrollRect.get()) view->SetPosition(start, end);
}

void ScrollRectSnap::awake() { scrollRect.set(getComponent<IScrollRectFixed>()); }

void ScrollRectSnap::SetItem(eng::Transform& item) {
  itemCurrent = item;
  eng::Vec3 p = item.localPosition();
  if (IScrollRectFixed* view = scrollRect.get()) view->SetContentLocalPosition({-p.x, -p.y, -p.z});
}

void ScrollRectSnap::Next() { Step(1); }
void ScrollRectSnap::Previos() { Step(-1); }

void ScrollRectSnap::Step(int by) {
  eng::Transform* item = itemCurrent.get();
  IScrollRectFixed* view = scrollRect.get();
  if (!item || (view && view->IsMoving())) return;
  eng::Transform* parent = item->parent();
  if (!parent) return;
  int index = item->siblingIndex() + by;
  if (index < 0 || index >= parent->childCount()) return;
  SetItem(*parent->child(index));
}

void ScrollRectSnapItem::awake() {
  scrollRect.set(gameObject().getComponentInParent<IScrollRectFixed>(true));
  snap = gameObject().getComponentInParent<ScrollRectSnap>(true);
}

void ScrollRectSnapItem::lateUpdate() {
  eng::Component* view = scrollRect.component();
  if (!view) return;
  float d = eng::Vec2::distance(view->transform().position().xy(), transform().position().xy());
  if (d < distance) {
    if (center) return;
    center = true;
    if (ScrollRectSnap* s = snap.get()) s->onCenter.invoke(&gameObject());
  } else {
    center = false;
  }
}
