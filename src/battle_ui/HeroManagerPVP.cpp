#include "battle_ui/HeroManagerPVP.h"

void HeroManagerPVP::Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isA) {
  HeroManager::Setup(ids, startpos, isA);
}
void HeroManagerPVP::InitAddHero(HeroID id, Setup_Hero& infor) { HeroManager::InitAddHero(id, infor); }
void HeroManagerPVP::SetupBotPvP(int, const Dictionary<std::string, HeroBot>&) {}
void HeroManagerPVP::AddBots(BotBrain&) {}
HeroManagerPVP& HeroManagerPVP::Install(eng::World& world, GamePlay_UIControll* hud) {
  HeroManager::Install(world, hud);
  return *static_cast<HeroManagerPVP*>(nullptr);
}
