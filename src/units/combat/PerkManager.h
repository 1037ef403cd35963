#pragma once
#include <memory>
#include <vector>

#include "data/ContentIDs.h"
#include "data/PerkCloudData.h"
#include "engine/core/SceneObject.h"
#include "foundation/Dictionary.h"
#include "units/perks/Perk.h"

// The battle's perks: which owners' perks may be dealt, the perks taken and
// the values units, effects and towers read of them. Every lookup serves the
// perks taken; a perk not owned reads as 0, and so does every perk when the
// battle has no perk manager.
class PerkManager : public eng::Component {
 public:
  static PerkManager* Instance() { return instance_.get(); }

  std::vector<TowerID> tower;
  std::vector<HeroID> heroIDs;
  // Owned perks, in the order they were taken.
  Dictionary<PerkID, eng::Handle<Perk>> pool;

  // Builds the drawable cards (none yet).
  void Load() {}
  // Owns the perk of `definition` at `level` (kept within its levels): a
  // plain perk object under the manager, entered among the owned perks. A
  // perk owned already is set to that level. Null for no definition.
  Perk* OwnPerk(std::shared_ptr<const PerkCloudData> definition, int level = 0);

  // The owned perk, or null.
  static Perk* GetPerk(PerkID id);
  // The owned perk's value at its level for side `ID`: 0 unless the side is
  // the player's (0) and the perk is owned.
  static float GetBuffPerk(int ID, PerkID id, ParameterPerk parameterPerk);
  // The owned perk's base value / per-level value; 0 when not owned.
  static float GetBasePerk(PerkID id, ParameterPerk parameterPerk);
  static float GetLevelPerk(PerkID id, ParameterPerk parameterPerk);

  void awake() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<PerkManager> instance_;
};
