#pragma once
#include "engine/core/SceneObject.h"

class BaseObject;

// Stage 1's hero for the opening: its animator becomes the balloon-variant
// one (with the opening animations "tha" and "buon"), it takes its opening
// skeleton, and its animation events reach the cast. Once per hero.
void DressOpeningHero(BaseObject& hero);

// On the stage-1 map: every Arden spawned for the battle while it lives is
// dressed for the opening as it is made.
class OpeningHeroDresser : public eng::Component {
 public:
  static constexpr const char* kOpeningSkeleton = "hero_Arden_Tus";

  void awake() override;
};
