#include "battle/pvp/MapPVP.h"

#include "engine/core/World.h"

MapPVP* MapPVP::InstancePVP() { return dynamic_cast<MapPVP*>(Map::Instance()); }

void MapPVP::LoadLocal() { Map::LoadLocal(); }
void MapPVP::LoadTeam1() {}
void MapPVP::SetMainBuildObject() {}

void RegisterMapPVPTemplate(eng::Templates&) {}
