#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// Reuse of list rows kept by the board that shows them.
class PoolingObject {
 public:
  // The first inactive row of `pool`, else a new one made from `source`
  // under `parent` and appended; either way active. Rows already destroyed
  // are passed over, never removed. nullptr when a new row is needed and
  // there is no `source`.
  static eng::SceneObject* LookUpFromPool(std::vector<eng::Handle<eng::SceneObject>>& pool,
                                          const eng::Template* source, eng::Transform* parent = nullptr);
  // Always nullptr.
  static eng::SceneObject* GetFromPool(std::vector<eng::Handle<eng::SceneObject>>& pool,
                                       const eng::Template* source);
};

// A UI slot that shows one object spawned from a template as a preview (a
// gift, a tower). Setting another template replaces the preview.
class SceneObjectRenderer : public eng::Component {
 public:
  const eng::Template* templates() const { return templatesOld; }
  // Destroys the current preview (it does not go back to the pool) and,
  // when `value` is given, spawns it through the pool at the slot, as its
  // child at local zero, scale one, on the slot's layer.
  void templates(const eng::Template* value);
  eng::SceneObject* preview() const { return sceneObjectRenderer.get(); }

 private:
  const eng::Template* templatesOld = nullptr;
  eng::Handle<eng::SceneObject> sceneObjectRenderer;
};
