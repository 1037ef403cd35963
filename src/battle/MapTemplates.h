#pragma once
#include <vector>

#include "engine/core/Template.h"

namespace eng {
class SceneObject;
}

// Registers the templates of the battle map: the generated map
// ("MapCreator"), its road ("LinePath"), edge flag ("Flag"), exit marker
// ("PointEndCenter"), build slot ("BuildTowerSlot") and the castle-hit
// effect ("MainHPTakeDmg"), and the stage-3 map ("Map3": the generated map
// with its opening crack). Registering twice keeps the first ones.
void RegisterMapTemplates(eng::Templates& templates);
// Builds the generated map on `o`: what "MapCreator" makes. Maps of their
// own start from it.
void BuildGeneratedMap(eng::SceneObject& o);
// The maps of their own by stage (stage n at n - 1): "Map1" and "Map2" when
// registered, else the generated map, and "Map3"; a stage past the end
// plays the generated map.
std::vector<const eng::Template*> StageMaps(const eng::Templates& templates);
