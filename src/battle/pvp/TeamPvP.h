#pragma once
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"

class BaseObject;

// The team (0 or 1) and id of a unit, build slot or tower in the two-team
// battle.
class TeamPvP : public eng::Component {
 public:
  int32_t TeamPVP = 0;
  std::string ObjectID;

  // Gives the object its team and id.
  virtual void Init(int _team, std::string Id);
};

// The team record a unit template carries: giving it a team also names the
// unit and enters it in the battle's team registry.
class BotBrain : public TeamPvP {
 public:
  eng::Handle<::BaseObject> Target;

  void Init(int _team, std::string Id) override;
};
