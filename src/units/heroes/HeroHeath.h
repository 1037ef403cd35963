#pragma once
#include "engine/core/SceneObject.h"
#include "foundation/AnimatorForSkeleton.h"
#include "units/HeathObject.h"

// A hero's health: a dead hero stays on the map as a ghost the player can
// still move until its revive countdown ends; Arden with the regeneration
// perk heals through the hits it takes.
class HeroHeath : public HeathObject {
 public:
  static constexpr const char* GhostRebornAnim = "rebon";

  eng::Handle<eng::SceneObject> GhostObj;
  eng::Handle<AnimatorForSkeleton> GhostAnim;

  HeroHeath() {
    CanRevive = true;
    isClearWhenDeath = false;
  }

  // Seconds left before the dead hero revives (0 while alive).
  float ReviveTimeLeft() const;

  void OnDieing(const DamageData& data) override;
  void Revive() override;
  void AutoRegenHP() override;

  void awake() override;

 private:
  // The body the ghost stands in for: the skeleton's own object, when it is
  // not the hero's object itself.
  eng::SceneObject* body() const;
  // Each death and revive counts, so a late end of "rebon" never hides the
  // ghost of a hero that died again meanwhile.
  unsigned lifeTurn_ = 0;
};
