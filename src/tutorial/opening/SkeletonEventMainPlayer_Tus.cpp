/*
 * Listens for two named events on the hero's skeleton and hands each to the matching method of the
 * map's cast. The cast is looked up in awake unless it was set beforehand; without one the events
 * have no effect.
 */
#include "tutorial/opening/SkeletonEventMainPlayer_Tus.h"

#include "battle/Map.h"
#include "engine/anim/Skeleton.h"
#include "tutorial/opening/MapBeginTutorial.h"

void SkeletonEventMainPlayer_Tus::awake() {
  if (!MapBeginTutorial)
    if (Map* map = Map::Instance()) MapBeginTutorial = map->getComponent<::MapBeginTutorial>();
}

void SkeletonEventMainPlayer_Tus::start() {
  // A second subscription would relay each event twice.
  if (listening_) return;
  eng::SkeletonAnimation* skeleton = getComponentInChildren<eng::SkeletonAnimation>(true);
  if (!skeleton) return;
  listening_ = true;
  // The callback goes through a handle, so an event that arrives after the relay is gone is
  // dropped.
  eng::Handle<SkeletonEventMainPlayer_Tus> self(this);
  skeleton->state().onEvent.add(
      [self](const eng::AnimationEvent& e) {
        SkeletonEventMainPlayer_Tus* relay = self.get();
        if (!relay) return;
        if (e.name == kEventCongChuaSoHai) relay->Run_CongChuaSoHai();
        if (e.name == kEventBossXuatHien) relay->Run_BossXuatHien();
      },
      this);
}

void SkeletonEventMainPlayer_Tus::Run_CongChuaSoHai() {
  if (::MapBeginTutorial* cast = MapBeginTutorial.get()) cast->CongChuaSoHai();
}

void SkeletonEventMainPlayer_Tus::Run_BossXuatHien() {
  if (::MapBeginTutorial* cast = MapBeginTutorial.get()) cast->BossXuatHien();
}
