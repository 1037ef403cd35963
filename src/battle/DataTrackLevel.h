#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "foundation/Dictionary.h"
#include "foundation/EnumReflection.h"

#define STATE_END_LEVEL_MEMBERS(X) X(Win, 0) X(Lose, 1) X(Reset, 2) X(Break, 3)
VARDEL_ENUM(StateEndLevel, int32_t, STATE_END_LEVEL_MEMBERS)
#undef STATE_END_LEVEL_MEMBERS

// What happened in one battle, sent to analytics when the battle ends. Made
// new by the battle state for every battle; not saved.
class DataTrackLevel {
 public:
  int level = 0;
  StateEndLevel StateEnd = StateEndLevel::Win;
  int Wave = 0;
  int hp = 0;
  std::vector<std::string> Towers;
  std::vector<std::string> Perk;
  Dictionary<HeroID, int> heroDeck;
  std::vector<std::string> StackTowerVollum;
  std::vector<std::string> sellTowerVollum;
  int ForceCallWave = 0;

  // Every hero of the deck enters with 0 deaths.
  void LoadHero(const std::vector<HeroID>& heroIDs);
  // One more death (a hero not yet listed enters with 1).
  void AddHeroDie(HeroID heroID);
  // Stores the end state and sends the end-of-battle events, once per
  // battle: the first end is the battle's (a win, a defeat, a restart or a
  // quit); a later call in the same battle (say, the pause board's play again
  // in the moments after a win) changes and sends nothing.
  void TrackingEnd(StateEndLevel stateEnd);
  // Whether this battle's record has ended (and been sent).
  bool Ended() const { return ended_; }

  // Who sends the end-of-battle events: the analytics object sets itself here
  // when it wakes. Unset, the end is only stored.
  static inline std::function<void(DataTrackLevel&)> onTrackingEnd;

 private:
  bool ended_ = false;
};
