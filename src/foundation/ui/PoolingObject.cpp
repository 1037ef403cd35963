#include "foundation/ui/PoolingObject.h"

#include "engine/core/World.h"
#include "foundation/SceneObjectExtension.h"

eng::SceneObject* PoolingObject::LookUpFromPool(std::vector<eng::Handle<eng::SceneObject>>& pool,
                                                const eng::Template* source, eng::Transform* parent) {
  for (const auto& h : pool) {
    eng::SceneObject* o = h.get();
    if (o && !o->isDestroying() && !o->activeSelf()) {
      o->setActive(true);
      return o;
    }
  }
  if (!source) return nullptr;
  eng::SceneObject& made = eng::world().instantiate(*source, parent);
  pool.emplace_back(made);
  made.setActive(true);
  return &made;
}

eng::SceneObject* PoolingObject::GetFromPool(std::vector<eng::Handle<eng::SceneObject>>&, const eng::Template*) {
  return nullptr;
}

void SceneObjectRenderer::templates(const eng::Template* value) {
  templatesOld = value;
  if (eng::SceneObject* old = sceneObjectRenderer.get()) eng::world().destroy(old);
  sceneObjectRenderer.reset();
  if (!value) return;
  eng::SceneObject* spawned = SceneObjectExtension::Spawn(value, transform().position(), &transform());
  if (!spawned) return;
  spawned->transform().setLocalPosition({});
  spawned->transform().setLocalScale(eng::Vec3::one());
  spawned->setLayer(gameObject().layer());
  sceneObjectRenderer = spawned;
}
