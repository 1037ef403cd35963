#pragma once
#include <vector>

#include "engine/core/Template.h"

// Registers the templates of the battle map: the generated map
// ("MapCreator"), its road ("LinePath"), edge flag ("Flag"), exit marker
// ("PointEndCenter"), build slot ("BuildTowerSlot") and the castle-hit
// effect ("MainHPTakeDmg"), and the stage-3 map ("Map3": the generated map
// with its opening crack). Registering twice keeps the first ones.
void RegisterMapTemplates(eng::Templates& templates);
// The maps of their own by stage (stage n at n - 1); a stage past the end
// plays the generated map.
std::vector<const eng::Template*> StageMaps(const eng::Templates& templates);
