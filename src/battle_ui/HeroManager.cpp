#include "battle_ui/HeroManager.h"

#include "battle/GamePlay_Data.h"
#include "battle/WaveHooks.h"
#include "engine/core/World.h"

HeroManager* HeroManager::Instance() {
  if (HeroManager* m = instance_.get()) return m;
  eng::World* world = eng::World::currentOrNull();
  HeroManager* found = world ? world->findObjectOfType<HeroManager>() : nullptr;
  instance_ = found;
  return found;
}

void HeroManager::awake() {
  instance_ = this;
  WaveHooks::heroManagerSetup = [](const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isStartMoveNormal) {
    if (HeroManager* m = Instance()) m->Setup(ids, startpos, isStartMoveNormal);
  };
}

void HeroManager::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void HeroManager::Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool) {
  heroIDs = ids;
  startPosition = startpos;
  if (eng::SceneObject* add = AddHeroUI.get()) add->setActive(ids.size() < 3);
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.LoadHero(ids);
}
