#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// The stage-2 hero lesson, placed on the stage-2 map.
class TutorialMapTwo : public eng::Component {
 public:
  // Registers the stage-2 map "Map2": the generated map with the lesson's
  // cast. Registering twice keeps the first.
  static void RegisterMap(eng::Templates& templates);
};
