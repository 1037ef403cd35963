#pragma once
#include <map>
#include <string>
#include <vector>

#include "battle/pvp/DataBot.h"
#include "battle/pvp/TeamPvP.h"
#include "battle_ui/HeroManager.h"

class GamePlay_UIControll;
class SkillActiveController;

// A bot hero has no skill button to reload its skill's charges: this gives
// one back each full reload time, none while a cast runs.
class BotSkillReload : public eng::Component {
 public:
  eng::Handle<SkillActiveController> skill;
  float elapsed = 0;

  void update() override;
};

// The hero manager of the two-team battle: the heroes of both teams come from
// their bot figures and carry their team; only the player's team's heroes get
// a portrait and answer GetHero.
class HeroManagerPVP : public HeroManager {
 public:
  std::map<int, std::vector<eng::Handle<BotBrain>>> BotsTeam;  // in the order they were added
  eng::Handle<eng::Transform> HeroStartTeam1;

  // The live two-team hero manager, or null.
  static HeroManagerPVP* InstancePVP();

  // The player's heroes, from their bot figures, on the player's team.
  void Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isA) override;
  // Only a hero of the player's team gets its portrait.
  void InitAddHero(HeroID id, Setup_Hero& infor) override;
  // A bot team's heroes at that team's start point, one per entry (keyed by
  // the hero's name).
  void SetupBotPvP(int TeamID, const Dictionary<std::string, HeroBot>& values);
  void AddBots(BotBrain& botBrain);
  // The live team record of that team speaking for the hero of that id, or
  // null.
  BotBrain* TeamHero(int team, HeroID id) const;

  // The two-team hero manager on the HUD's hero rows, with the hooks of the
  // ordinary one and the two-team battle's (PvPHooks).
  static HeroManagerPVP& Install(eng::World& world, GamePlay_UIControll* hud);
  static HeroManagerPVP& Install(eng::World& world, eng::Transform* heroRow, eng::Transform* skillRow);

  void onDestroy() override;

 private:
  // The player's team (0 outside a two-team battle).
  static int playerTeam();
  // The hero's bot figure at `at` under the map, given its team and id;
  // none (logged) when the hero has no usable figure.
  BotBrain* spawnBot(HeroID id, eng::Vec3 at, int team);
  // Where the heroes of `team` start; none (logged) without a start point.
  std::optional<eng::Vec3> teamStart(int team);

  static inline eng::Handle<HeroManagerPVP> pvpInstance_;
};
