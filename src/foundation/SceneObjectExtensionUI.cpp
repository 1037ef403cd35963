// The UI side of the pool's front door: spawns that place a UI element by its
// anchored position.
#include "engine/ui/RectTransform.h"
#include "foundation/SceneObjectExtension.h"

eng::RectTransform* SceneObjectExtension::UISpawn(const eng::Template* prefab, eng::Vec2 uiPosition,
                                                  eng::Transform* parent) {
  eng::SceneObject* obj = Spawn(prefab, eng::Vec3::zero(), parent);
  if (!obj) return nullptr;
  eng::RectTransform* rect = obj->getComponent<eng::RectTransform>();
  if (rect) rect->setAnchoredPosition(uiPosition);
  return rect;
}

eng::RectTransform* SceneObjectExtension::UISpawn(const eng::Template* prefab, eng::Vec3 uiPosition,
                                                  eng::Transform* parent) {
  eng::RectTransform* rect = UISpawn(prefab, uiPosition.xy(), parent);
  if (rect) {
    eng::Vec3 p = rect->transform().localPosition();
    p.z = uiPosition.z;
    rect->transform().setLocalPosition(p);
  }
  return rect;
}
