#pragma once
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/SceneObject.h"

// The battle's perks: which owners' perks may be dealt, and the values of
// the perks taken. No perk is dealt or taken yet, so every value is 0.
class PerkManager : public eng::Component {
 public:
  static PerkManager* Instance() { return instance_.get(); }

  std::vector<TowerID> tower;
  std::vector<HeroID> heroIDs;

  // Builds the drawable cards (none yet).
  void Load() {}
  // The value of `perk`'s parameter for side `team`: 0 unless the side is
  // the player's and the perk is owned.
  static float GetBuffPerk(int team, PerkID perk, ParameterPerk parameter);

  void awake() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<PerkManager> instance_;
};
