#pragma once
#include <memory>

#include "data/ContentIDs.h"
#include "data/PetDatabase.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "units/BaseObject.h"

// The pet a hero carries, in battle: it comes out beside its hero once the
// hero is in play, fights what comes in its reach, walks back to its hero's
// side when it is idle and left behind, and comes back timeReborn seconds
// (game time) after it falls. Its numbers are the pet's at its level, raised
// by the pet bonuses of the hero's worn equipment. It rides on an object of
// its own, which goes with the hero.
class PetCompanion : public eng::Component {
 public:
  // Farther than this from its hero, an idle pet walks back.
  static constexpr float kFollowDistance = 1.2f;
  // Where it stands by its hero.
  static constexpr float kSideX = -0.45f;
  static constexpr uint32_t kWalkableMask = 1;

  eng::Handle<::BaseObject> hero;
  HeroID heroID = HeroID::none;
  std::shared_ptr<PetDatabase> pet;
  float damage = 0, maxHp = 0;  // with the hero's equipment bonuses

  // A companion for the pet `heroID` carries, following `unit`; nullptr
  // (nothing made) when it carries none. A pet without a record or a battle
  // template is logged and left out.
  static PetCompanion* Attach(::BaseObject& unit, HeroID heroID);

  // The pet now in play, alive or falling; nullptr between lives.
  ::BaseObject* Pet() const { return unit_.get(); }
  // The game time of its next return; below 0 when none is due.
  double RebornAt() const { return rebornAt_; }

  void update() override;

 private:
  void spawn();
  eng::Vec3 side() const;
  eng::Handle<::BaseObject> unit_;
  double rebornAt_ = -1;
  bool first_ = true;
};
