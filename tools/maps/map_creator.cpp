// Lays out a generated battle map on a grid and writes its map data.
//
//   map_creator --settings tools/maps/grid/example.json --out MapDataN.json
//               [--seed N] [--draw]
//   map_creator --load assets/MapDatas/MapDataN.json --settings FILE --draw
//
// Each run makes a fresh layout (a new seed gives another one); --load shows
// the layout saved in map data instead. --draw prints the grid: '#' road,
// 'T' tower slot, 'x' blocked, '.' inside the tower area, ' ' outside it.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "battle/authoring/GridMapWriter.h"
#include "ToolArgs.h"

namespace {

std::optional<Json> readJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return JsonParse::parse(s.str());
}

void draw(const Grid_Manager& grid) {
  for (int y = grid.gridHeight - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < grid.gridWidth; ++x) {
      GridCell c{x, y};
      char ch = ' ';
      if (grid.restrictTowerXMin < x && x < grid.restrictTowerXMax && grid.restrictTowerYMin < y &&
          y < grid.restrictTowerYMax)
        ch = '.';
      if (grid.IsBlocked(c)) ch = 'x';
      for (GridCell r : grid.roadPathCells)
        if (r == c) ch = '#';
      for (const AdjacentData& s : grid.TowerSlot)
        if (s.Point == c) ch = 'T';
      row += ch;
    }
    std::printf("|%s|\n", row.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string settingsPath, outPath, loadPath;
  std::optional<uint64_t> seed;
  bool drawGrid = false;
  ToolArgs args(argc, argv, "usage: map_creator --settings FILE [--out FILE] [--seed N] [--load FILE] [--draw]\n");
  while (args.next()) {
    if (args.is("--settings")) settingsPath = args.value();
    else if (args.is("--out")) outPath = args.value();
    else if (args.is("--load")) loadPath = args.value();
    else if (args.is("--seed")) seed = static_cast<uint64_t>(args.integer());
    else if (args.is("--draw")) drawGrid = true;
    else args.usage();
  }
  if (settingsPath.empty()) {
    std::fprintf(stderr, "map_creator: --settings is needed\n");
    return 2;
  }
  std::optional<Json> settings = readJson(settingsPath);
  if (!settings) {
    std::fprintf(stderr, "map_creator: %s cannot be read as JSON\n", settingsPath.c_str());
    return 1;
  }
  Grid_Manager grid;
  GridMapWriter::Options options;
  std::string error;
  if (!GridMapWriter::ReadSettings(*settings, grid, options, &error)) {
    std::fprintf(stderr, "map_creator: %s: %s\n", settingsPath.c_str(), error.c_str());
    return 1;
  }
  if (seed) grid.random().setSeed(*seed);

  if (!loadPath.empty()) {
    std::optional<Json> saved = readJson(loadPath);
    std::optional<MapCreatorData> data = saved ? MapCreatorData::FromJson(*saved, loadPath) : std::nullopt;
    if (!data) {
      std::fprintf(stderr, "map_creator: %s is not map data\n", loadPath.c_str());
      return 1;
    }
    grid.RefestData(*data);
  } else if (!grid.Build()) {
    std::fprintf(stderr, "map_creator: no layout fits these settings (see the log above)\n");
    return 1;
  }
  if (drawGrid) draw(grid);
  if (!outPath.empty()) {
    Json map = GridMapWriter::ToMapData(grid, options);
    std::ofstream out(outPath, std::ios::trunc);
    out << map.dump() << "\n";
    if (!out) {
      std::fprintf(stderr, "map_creator: %s cannot be written\n", outPath.c_str());
      return 1;
    }
    size_t roads = 0;
    for (const auto& [type, list] : grid.paths) roads += list.size();
    std::printf("%s: %zu roads, %zu slots\n", outPath.c_str(), roads, grid.TowerSlot.size());
  }
  return 0;
}
