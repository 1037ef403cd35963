#include "battle_ui/camera/MapCameraFrames.h"

#include <algorithm>

#include "engine/core/World.h"

MapCameraFrames::MapCameraFrames() {
  eng::world().addPhaseHook(eng::Phase::Update, [this] { Run(); });
}

void MapCameraFrames::Join(eng::Component& camera, Work work) {
  eng::world().service<MapCameraFrames>().entries_.push_back({&camera, work});
}

void MapCameraFrames::Run() {
  // By index: a camera's work may wake another camera, which joins at the end.
  bool dead = false;
  for (size_t i = 0; i < entries_.size(); ++i) {
    eng::Component* c = entries_[i].camera.get();
    if (!c) {
      dead = true;
      continue;
    }
    if (c->isActiveAndEnabled()) entries_[i].work(*c);
  }
  if (dead) std::erase_if(entries_, [](const Entry& e) { return !e.camera; });
}
