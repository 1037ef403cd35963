#pragma once
#include "data/ContentIDs.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

// A tap on it hands its tower on: the host binds OnClick (a tower cell, a
// tower picture) to whatever should happen with that tower.
class TapToToggle : public eng::Component, public eng::IPointerClickHandler {
 public:
  ::TowerID TowerID{};
  eng::Event<::TowerID> OnClick;

  void onPointerClick(eng::PointerEventData& e) override;
};
