#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "foundation/Dictionary.h"
#include "foundation/EnumReflection.h"
#include "foundation/JsonParse.h"

// The theme of a battle map: its pictures, road colours and ambient effects.
#define MAP_TYPE_MEMBERS(X) \
  X(Grass, 0)               \
  X(Desert, 1)              \
  X(DeathArea, 2)           \
  X(Winter, 3)
VARDEL_ENUM(MapType, int32_t, MAP_TYPE_MEMBERS)
#undef MAP_TYPE_MEMBERS

struct GridCell {
  int32_t x = 0, y = 0;
  bool operator==(const GridCell&) const = default;
};

// A build-slot cell of the grid map creator and the road cell its soldiers rally at.
struct AdjacentData {
  GridCell Point;
  GridCell Target;
};

struct PathData {
  std::vector<eng::Vec2> pos;
};

struct PathDataInt {
  std::vector<GridCell> pos;
};

// One road setting of the grid map creator (`Grid_Manager::DataConfig`):
// how many roads of a movement type it generates, and with which generator.
struct GridRoadConfig {
  ::MovementType MovementType = ::MovementType::road;
  int32_t Vollum = 1;
  bool IsUseY = false;
};

// The layout of a generated battle map ("MapDatas/MapData<stage>"): its paths
// by movement type, from the spawn end to the castle end, its build slots and
// theme, where the heroes stand and where units may walk.
class MapCreatorData {
 public:
  std::vector<AdjacentData> TowerSlot_Setup;
  Dictionary<int32_t, std::vector<PathDataInt>> paths_Setup;
  std::vector<GridRoadConfig> roads_Setup;
  Dictionary<int32_t, std::vector<PathData>> paths;
  std::vector<eng::Vec2> TowerSlot;
  float pointDistance = 0.51f;
  float radius = 0.5f;
  int32_t countLand = 4;
  ::MapType MapType = ::MapType::Grass;

  // Where the heroes appear and rally; absent points keep the map's own.
  std::optional<eng::Vec2> heroStartPoint, heroStartPoint1, heroStartPoint2;
  std::vector<eng::Vec2> heroPoints;
  // Where soldiers and heroes may walk.
  eng::WalkableArea walkable;

  // The asset name of a stage's data: "MapDatas/MapData12" for stage 12.
  static std::string AssetName(int stage);
  // Reads authored data; bad members are logged (naming `source`) and keep
  // their defaults. Empty when `j` is not an object.
  static std::optional<MapCreatorData> FromJson(const Json& j, std::string_view source);
  // The stage's data from the current world's assets; empty (logged) when
  // missing or unreadable.
  static std::optional<MapCreatorData> Load(int stage);
};
