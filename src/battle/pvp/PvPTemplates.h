#pragma once
#include "engine/core/Template.h"

// The units of the two-team battle: for every tower level its two-team
// variant (the tower's template with a team record on its unit), and for
// every hero the bot figure its record names (the hero's template with a
// team record). Names registered already are kept.
void RegisterPvPUnitTemplates(eng::Templates& templates);
