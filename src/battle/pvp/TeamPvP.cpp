#include "battle/pvp/TeamPvP.h"

void TeamPvP::Init(int _team, std::string Id) {
  ObjectID = std::move(Id);
  TeamPVP = _team;
}

void BotBrain::Init(int _team, std::string Id) { TeamPvP::Init(_team, std::move(Id)); }
