#pragma once
#include <string>
#include <string_view>

#include "battle/MapCreatorData.h"
#include "battle/authoring/Grid_Manager.h"
#include "foundation/JsonParse.h"

// Turns a grid map creator's layout into the map data a battle loads
// ("MapDatas/MapData<stage>"): world-space roads that run one cell past the
// grid at both ends (so they enter and leave off screen), build slots at the
// slot markers, hero points along the first road, a walkable corridor around
// every ground road, the cells of the layout for the creator to load again,
// and straight fliers' paths when the stage has flyers (the creator makes
// no air roads).
namespace GridMapWriter {

struct Options {
  ::MapType MapType = ::MapType::Grass;
  bool airPaths = false;  // one straight air path beside each ground road's ends
  float pointDistance = 0.51f;
  float radius = 0.5f;
  int32_t countLand = 4;
  float roadHalfWidth = 1.0f;  // the walkable corridor around a road's centre
};

Json ToMapData(const Grid_Manager& grid, const Options& options);

// Sets up a creator from its authored settings (see tools/maps/grid/).
// False with `error` for settings it cannot use.
bool ReadSettings(const Json& j, Grid_Manager& grid, Options& options, std::string* error);

}  // namespace GridMapWriter
