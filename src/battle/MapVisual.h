#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/MapCreatorData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// A colour as authored: one byte per channel.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  eng::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// How a theme dresses a generated map.
struct MapVisual {
  ::MapType MapType = ::MapType::Grass;
  std::string BackGround;  // sprite of the whole map
  std::string BuildTower;  // sprite under each build slot
  Color32 Road;            // road fill
  Color32 Line;            // road edge
};

// The theme records ("MapVisualDatas").
class MapVisualDatas {
 public:
  std::vector<MapVisual> MapVisuals;

  // The first record of the theme; null when there is none.
  const MapVisual* GetBackGroundSpawn(::MapType mapType) const;
  static MapVisualDatas FromJson(const Json& j, std::string_view source);
  // From the current world's assets; empty (logged) when missing.
  static MapVisualDatas Load();
};

// Ambient effect objects of one theme: one set for the normal battle, one
// for the announced last wave.
struct DataEnvironment {
  std::vector<eng::Handle<eng::SceneObject>> VFX_Realtime;
  std::vector<eng::Handle<eng::SceneObject>> VFX_HardWave;

  void UpdateRealtime(bool act) const;
  void UpdateHardWave(bool act) const;
};

// Switches the ambient effect sets of the map's theme.
class MapEnvironment : public eng::Component {
 public:
  Dictionary<::MapType, DataEnvironment> Config;

  void StartEnvironment(::MapType map);
  void StartEnvironmentHard(::MapType map);
};

// The map templates of the stages: hand-made maps by stage, the generated
// map for every stage past them.
class MapDatas {
 public:
  std::string MapCreator = "MapCreator";
  std::vector<std::string> Maps;

  // Null (logged) when the template is not registered.
  const eng::Template* GetMapTemplate(int stage) const;
};
