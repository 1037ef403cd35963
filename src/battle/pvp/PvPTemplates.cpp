#include "battle/pvp/PvPTemplates.h"

void RegisterPvPUnitTemplates(eng::Templates&) {}
