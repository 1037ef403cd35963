#include "battle_ui/input/ObjectItem.h"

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
