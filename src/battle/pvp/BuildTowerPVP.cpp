#include "battle/pvp/BuildTowerPVP.h"

#include "units/towers/BaseTower.h"

std::string BuildTowerPVP::SlotId() const { return {}; }
std::string BuildTowerPVP::TowerId(const std::string&, const BaseTower&) { return {}; }
void BuildTowerPVP::Init(int _team, std::string Id) { TeamPvP::Init(_team, std::move(Id)); }
void BuildTowerPVP::InitTower(BaseTower&) {}
void BuildTowerPVP::onEnable() {}
void BuildTowerPVP::onDisable() {}
void BuildTowerPVP::start() {}
void BuildTowerPVP::lateUpdate() {}
