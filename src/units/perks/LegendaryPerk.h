#pragma once
#include "units/perks/Perk.h"

class BaseObject;

// The legendary perk every battle owns: heroes at level 20 get its bonus,
// more damage and more hit points, from its base values (its level plays no
// part). No per-frame work.
class LegendaryPerk : public Perk {
 public:
  // The unit's bonus damage grows by the base Damage, its maximum hit points
  // by the base IncreasesRaio share (the current hit points keep their share
  // of the maximum).
  void AddHero(BaseObject& unit);
};
