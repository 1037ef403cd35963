#pragma once
#include <functional>
#include <string>

#include "data/ContentIDs.h"

class BaseObject;
class Setup_Hero;

// What the units need of the battle interface built on them. Each entry is
// filled by the layer that installs itself; an entry left unset is skipped.
struct UnitHooks {
  // The HUD's warning that a walker has fewer than 7 points of its road left.
  static inline std::function<void(bool isWarning)> updateFxWaring;
  // The battle camera shakes for this many seconds (a heavy hit).
  static inline std::function<void(float seconds)> cameraVibrate;
  // The tower panel rewrites the sell value of its slot (a tower finished its set-up).
  static inline std::function<void()> updateSellUI;
  // The hero manager lists a hero that finished its set-up (its portrait).
  static inline std::function<void(HeroID id, Setup_Hero& hero)> initAddHero;
  // The battle's hero unit of that id, or null (the hero manager's registry).
  static inline std::function<BaseObject*(HeroID id)> heroUnit;
  // Analytics hears a perk gained, by the perk's name.
  static inline std::function<void(const std::string& perk)> perkTotal;

  static void Clear() {
    updateFxWaring = {};
    cameraVibrate = {};
    updateSellUI = {};
    initAddHero = {};
    heroUnit = {};
    perkTotal = {};
  }
};
