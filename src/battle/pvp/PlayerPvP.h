#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/pvp/DataBot.h"
#include "battle/pvp/TeamPvP.h"
#include "engine/core/SceneObject.h"
#include "foundation/Dictionary.h"

class BaseObject;
class BuildTower;

// The two-team battle's registry: the player's team, the team of every unit
// that can kill, and the bot team's recorded timeline, whose actions it
// performs on the bot team's own slots and heroes as they fall due. The mode
// is on while an instance lives.
class PlayerPvP : public eng::Component {
 public:
  int32_t PlayerTeam = 0;
  eng::Handle<::DataBot> DataBot;
  float TimeLine = 0;
  bool IsRunning = false;
  std::vector<KeyNode>* historySort = nullptr;  // the bot record's own sorted list
  Dictionary<eng::Handle<::BaseObject>, eng::Handle<TeamPvP>> TeamPvpCollection;

  // The live registry, or null outside the two-team battle.
  static PlayerPvP* Instance();
  // Whether the two-team battle is on.
  static bool IsOn() { return Instance() != nullptr; }
  // The bot team's number: the team that is not the player's.
  int BotTeam() const { return PlayerTeam == 0 ? 1 : 0; }

  void AddTeamPvp(::BaseObject* baseObject, TeamPvP* teampvp);
  TeamPvP* GetTeamPvp(const ::BaseObject* baseObject) const;
  // Sets the player's team, takes a shipped bot record at random (one made
  // for the bot's side when there is one; another is played mirrored onto
  // it), spawns its heroes for the bot team and starts its timeline there.
  void Init(int _PlayerTeam);
  // The same with the record given (its copy is played).
  void Init(int _PlayerTeam, const bot_records::Record& record);
  // Performs one recorded action for the bot team, on the bot team's own
  // slots (MapPVP's buildTowerListEnemy) and heroes (PvPHooks::teamHero). An
  // action naming a slot, hero, tower or stack place that is not there is
  // logged and skipped.
  void ApplyKeyNote(KeyNode& key);

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void play(int playerTeam, const bot_records::Record* record);
  BuildTower* botSlot(const std::string& id) const;
  ::BaseObject* botHero(const KeyNode& key) const;
  // The node's place on the bot team's half (mirrored when the record was
  // made for the other team).
  eng::Vec2 place(const KeyNode& key) const;
  void build(BuildTower& slot, const KeyNode& key);
  void upgrade(BuildTower& slot, const KeyNode& key);
  void sweepRegistry();

  bool mirrorY_ = false;
  float mirrorAxisY_ = 0;
  size_t sweepAt_ = 64;
  static inline eng::Handle<PlayerPvP> instance_;
};
