#pragma once
#include "engine/core/Template.h"

namespace hero_templates {
// Arden's escort: its ring of soldiers that follows him, put on him by the
// ArdenArmy perk (which sets the hero and the number of soldiers, then calls
// Init), and one soldier of it.
constexpr const char* kArdenArmy = "ArdenArmy";
constexpr const char* kArdenEscort = "Soldier_ArdenEscort";
}  // namespace hero_templates

// Registers the object template of every hero a deck can hold, under its
// record's template name ("Hero_<id>"): the hero's body skeleton, its two
// attacks (melee heroes strike, ranged heroes shoot), its active skill with
// the hero's own skill visual, its ghost shown while dead, its walk back to
// its guard point and its voice; and Arden's escort. Names registered
// already are kept.
void RegisterHeroTemplates(eng::Templates& templates);
