/*
 * Stores a unit's team and id, and for a template-carried record also names the unit and registers
 * it.
 */
#include "battle/pvp/TeamPvP.h"

#include "battle/pvp/PlayerPvP.h"
#include "engine/core/Log.h"
#include "units/BaseObject.h"

void TeamPvP::Init(int _team, std::string Id) {
  ObjectID = std::move(Id);
  TeamPVP = _team;
}

void BotBrain::Init(int _team, std::string Id) {
  ::BaseObject* unit = Target.get();
  if (unit) unit->IDObject = Id;
  else eng::log::error("{}: team record {} speaks for no unit; it joins no team", gameObject().name(), Id);
  // Id was copied to the unit above; this moves it away.
  TeamPvP::Init(_team, std::move(Id));
  if (PlayerPvP* registry = PlayerPvP::Instance(); registry && unit) registry->AddTeamPvp(unit, this);
}
