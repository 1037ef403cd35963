#include "battle/pvp/PlayerPvP.h"

PlayerPvP* PlayerPvP::Instance() {
  PlayerPvP* p = instance_.get();
  return p && !p->isDestroying() ? p : nullptr;
}

void PlayerPvP::AddTeamPvp(::BaseObject*, TeamPvP*) {}
TeamPvP* PlayerPvP::GetTeamPvp(const ::BaseObject*) const { return nullptr; }
void PlayerPvP::Init(int _PlayerTeam) { PlayerTeam = _PlayerTeam; }
void PlayerPvP::ApplyKeyNote(KeyNode&) {}
void PlayerPvP::awake() {
  instance_ = this;
  IsRunning = false;
}
void PlayerPvP::update() {}
void PlayerPvP::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}
