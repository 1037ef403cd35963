/*
 * Spawns Target at a chosen position through SceneObjectExtension and remembers the newest
 * instance in current, the one that OnDeSpawn removes.
 */
#include "foundation/QuickSpawm.h"

#include "engine/core/Log.h"
#include "foundation/SceneObjectExtension.h"

void QuickSpawm::Spawm() { spawnAt(transform().position()); }

void QuickSpawm::SpawmPoint() {
  eng::Transform* point = TargetPoint.get();
  if (!point) {
    eng::log::error("QuickSpawm on \"{}\" has no target point", gameObject().name());
    return;
  }
  spawnAt(point->position());
}

void QuickSpawm::Spawm(eng::Vec3 pos) { spawnAt(eng::Vec3(pos.x, pos.y, 0)); }

void QuickSpawm::OnDeSpawn() { SceneObjectExtension::Despawn(current); }

void QuickSpawm::spawnAt(eng::Vec3 position) {
  current = SceneObjectExtension::Spawn(Target, position, parent.get());
  // The delayed despawn is bound to this instance, and is skipped when the spawn returned nothing.
  if (isSelfDestroy && current) SceneObjectExtension::DespawnDelay(current, timeDelayDestroy);
}
