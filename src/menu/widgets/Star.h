#pragma once
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

// The player's total stars, as a plain number on the label of its object.
class Star : public eng::Component {
 public:
  eng::Handle<eng::Text> text;

  void awake() override;
  void start() override { Setup(); }
  void Setup();
};
