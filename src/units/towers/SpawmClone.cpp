#include "units/towers/SpawmClone.h"

#include <algorithm>

#include "battle/pvp/PvPTemplates.h"
#include "units/HeathObject.h"

void SpawmClone::Spawm(eng::Vec3 pos) {
  std::erase_if(caches, [](const eng::Handle<BaseObject>& h) { return !h || h->isDestroying() || h->IsDeath(); });
  while (!caches.empty() && static_cast<int>(caches.size()) >= std::max(MaxClone, 1)) {
    if (BaseObject* oldest = caches.front().get()) {
      if (HeathObject* heath = oldest->Heath.get()) heath->KillUnit();
      else oldest->OnDestroyObject(0);  // nothing to kill: it just goes
    }
    caches.erase(caches.begin());
  }
  QuickSpawm::Spawm(pos);
  eng::SceneObject* made = current.get();
  if (BaseObject* unit = made ? made->getComponent<BaseObject>() : nullptr) {
    caches.emplace_back(unit);
    // A clone fights for the team of the unit that carries the spawner.
    ShareTeamPvp(gameObject().getComponentInParent<BaseObject>(), unit);
  }
}
