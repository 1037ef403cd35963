#pragma once
#include "engine/core/Template.h"

// Registers the object template of every hero a deck can hold, under its
// record's template name ("Hero_<id>"): the hero's body skeleton, its two
// attacks (melee heroes strike, ranged heroes shoot), its ghost shown while
// dead, its walk back to its guard point and its voice. Names registered
// already are kept.
void RegisterHeroTemplates(eng::Templates& templates);
