#pragma once
#include <vector>

#include "battle/Map.h"

// The two-team map: one set of paths and build slots per team. When it
// loads, the player's team's set becomes the map's own (every common map
// operation then works on the player's half) and the other team's set is
// kept as the enemy's. Built from "PvP/MapPVP".
class MapPVP : public Map {
 public:
  static constexpr const char* kAssetName = "PvP/MapPVP";
  static constexpr const char* kTemplateName = "MapPVP";

  eng::Handle<eng::Transform> PathsTeam0, PathsTeam1;
  // The base map's buildObjects hold team 0's slots.
  std::vector<eng::Handle<eng::SceneObject>> buildObjectsTeam1;
  std::vector<eng::Handle<BuildTower>> buildTowerListTeam0, buildTowerListTeam1;
  WayTable ways0, ways1;
  EndTable wayEndPaths0, wayEndPaths1;
  Dictionary<::MovementType, std::vector<eng::Vec3>> pointEnds0, pointEnds1;
  std::vector<eng::Handle<BuildTower>> buildTowerListEnemy;
  WayTable waysEnemy;
  // Where team 1's heroes start (team 0's start at the base heroStartPoint).
  eng::Handle<eng::Transform> HeroStartTeam1;

  // The live two-team map, or null.
  static MapPVP* InstancePVP();

  void LoadLocal() override;
  void LoadTeam1();
  void SetMainBuildObject();
};

// Registers "MapPVP": the two-team map built from its asset (paths, slots
// with their team components, hero start points, walkable area, roads,
// background). Registering again keeps the first one.
void RegisterMapPVPTemplate(eng::Templates& templates);
