#pragma once
#include <map>
#include <string>
#include <vector>

#include "battle/pvp/DataBot.h"
#include "battle/pvp/TeamPvP.h"
#include "battle_ui/HeroManager.h"

class GamePlay_UIControll;

// The hero manager of the two-team battle: the heroes of both teams come from
// their bot figures and carry their team; only the player's team's heroes get
// a portrait and answer GetHero.
class HeroManagerPVP : public HeroManager {
 public:
  std::map<int, std::vector<eng::Handle<BotBrain>>> BotsTeam;  // in the order they were added
  eng::Handle<eng::Transform> HeroStartTeam1;

  void Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isA) override;
  void InitAddHero(HeroID id, Setup_Hero& infor) override;
  void SetupBotPvP(int TeamID, const Dictionary<std::string, HeroBot>& values);
  void AddBots(BotBrain& botBrain);

  // The two-team hero manager on the HUD's hero rows, with the hooks of the
  // ordinary one and the two-team battle's (PvPHooks).
  static HeroManagerPVP& Install(eng::World& world, GamePlay_UIControll* hud);
};
