#pragma once
#include "engine/core/Template.h"

// Registers the templates of the battle map: the generated map
// ("MapCreator"), its road ("LinePath"), edge flag ("Flag"), exit marker
// ("PointEndCenter"), build slot ("BuildTowerSlot") and the castle-hit
// effect ("MainHPTakeDmg"). Registering twice keeps the first ones.
void RegisterMapTemplates(eng::Templates& templates);
