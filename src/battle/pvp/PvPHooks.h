#pragma once
#include <functional>
#include <string>

#include "data/ContentIDs.h"
#include "foundation/Dictionary.h"

class BaseObject;
struct HeroBot;

// What the two-team battle needs of the battle interface above it: the
// two-team hero manager fills these when it installs itself; an entry left
// unset is skipped (logged by the caller).
struct PvPHooks {
  // Spawns a bot team's heroes at that team's start point (one per entry,
  // keyed by the hero's name).
  static inline std::function<void(int team, const Dictionary<std::string, HeroBot>& heroes)> setupBotPvP;
  // The hero unit of that id on that team, or null.
  static inline std::function<BaseObject*(int team, HeroID id)> teamHero;

  static void Clear() {
    setupBotPvP = {};
    teamHero = {};
  }
};
