/*
 * Re-places the children every frame, so a bubble inserted first pushes the others down.
 */
#include "tutorial/boards/BubbleColumn.h"

#include "engine/ui/RectTransform.h"

void BubbleColumn::lateUpdate() {
  const eng::Transform& column = transform();
  for (int i = 0; i < column.childCount(); ++i) {
    eng::SceneObject& bubble = column.child(i)->gameObject();
    eng::RectTransform* rt = bubble.getComponent<eng::RectTransform>();
    // With spacing 132, child 2 sits at -264.
    if (rt) rt->setAnchoredPosition({0, -spacing * static_cast<float>(i)});
  }
}
