#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/MapCreatorData.h"
#include "battle/MapVisual.h"
#include "data/ContentIDs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/SpriteRenderer.h"

// A lane: the points a walker follows in order.
using Lane = std::vector<eng::Vec3>;
// A path: its lanes around one centre line, the centre line first.
using PathLanes = std::vector<Lane>;

// Names a path of the map: its way type, movement type and position in
// that list.
struct WayID {
  ::WayType wayType = ::WayType::normal;
  ::MovementType movementType = ::MovementType::road;
  int32_t index = 0;
};

// The lanes of one centre line: the centre itself, then pairs of parallel
// lines on either side, ordered centre, +d1, -d1, +d2, -d2, ...
PathLanes BuildLanes(const std::vector<eng::Vec3>& centre, float radius, int32_t countLand);

// A path of a hand-made map: its children, in order, are the centre points.
class PathMap : public eng::Component {
 public:
  ::MovementType type = ::MovementType::road;
  ::WayType wayType = ::WayType::normal;
  float pointDistance = 1;
  float radius = 1;
  int32_t countLand = 3;
  PathLanes listPoint;

  int noise() const { return (countLand - 1) / 2 + 1; }
  int countRandomRoad() const { return countLand; }
  // Built on the first call and kept.
  const PathLanes& GetPath();

 private:
  bool built_ = false;
};

// The lane builder of a generated path.
class CreateWayModuls {
 public:
  std::vector<eng::Vec3> points;
  float pointDistance = 1;
  float radius = 1;
  PathLanes listPoint;
  int32_t countLand = 3;

  CreateWayModuls(const std::vector<eng::Vec2>& _points, float _pointDistance, float _radius, int32_t _countLand);
  int noise() const { return (countLand - 1) / 2 + 1; }
  int countRandomRoad() const { return countLand; }
  const PathLanes& GetPath();

 private:
  bool built_ = false;
};

// The battle map: the enemy paths with their lanes, one end point per path,
// the build slots and the hero points. A hand-made map carries them as scene
// children; the generated map builds them from the stage's map data.
class Map : public eng::Component {
 public:
  using WayTable = Dictionary<::WayType, Dictionary<::MovementType, std::vector<PathLanes>>>;
  using EndTable = Dictionary<::WayType, Dictionary<::MovementType, std::vector<eng::Vec3>>>;

  eng::Handle<eng::Transform> heroPoints;
  eng::Handle<eng::Transform> heroStartPoint, heroStartPoint1, heroStartPoint2;
  std::vector<::HeroID> configHeroIDs;
  std::vector<eng::Handle<eng::SceneObject>> buildObjects;
  std::vector<eng::Handle<BuildTower>> buildTowerList;
  eng::Handle<eng::Transform> EndPathParent;
  bool isCreator = false;
  std::optional<MapCreatorData> mapCreatorData;
  ::MapVisualDatas MapVisualDatas;
  eng::Handle<eng::SpriteRenderer> BackGround;
  const eng::Template* Flag = nullptr;
  const eng::Template* PointEndCenter = nullptr;
  eng::Handle<MapEnvironment> Environment;
  std::optional<MapVisual> mapVisual;
  WayTable ways;
  EndTable wayEndPaths;
  Dictionary<::MovementType, std::vector<eng::Vec3>> pointEnds;
  const eng::Template* LinePath = nullptr;
  const eng::Template* buildTower = nullptr;
  ::MapType MapType = ::MapType::Grass;
  // Where soldiers and heroes may walk (read from the map data of a
  // generated map).
  eng::WalkableArea walkableArea;
  // The stage a generated map loads; 0 takes the battle's selected stage.
  int stage = 0;

  // The registered map, else the first one found in the scene; null when none.
  static Map* Instance();
  eng::Transform* HeroStartPoint() const { return heroStartPoint.get(); }

  virtual void LoadLocal();
  static WayTable* GetPaths();
  // The lanes of a path; null when the map has no such path.
  static const PathLanes* GetPath(WayID id);
  static std::vector<Lane> GetRoads();
  static std::vector<Lane*> GetRoads(::MovementType type);
  // Whether the path's way and movement type have an end point.
  static bool CheckEndPathValid(WayID id);
  // The end point of a path; empty when the map has none.
  virtual std::optional<eng::Vec3> GetEndPath(WayID id) const;
  static std::optional<eng::Vec3> GetHeroStartPoint(int index);
  static std::optional<eng::Vec3> GetHeroStartPointIndex(int index);
  static std::optional<eng::Vec3> GetHeroEndPoint(int index);
  static eng::Vec3 GetCloserPoint(eng::Vec3 pos);
  void HidenBuildObjects(bool isAct);
  void ShowTusBuildObjects();
  void StartEnvironment();
  void StartEnvironmentHard();
  void SetUpVisual();
  // Bakes the navigation mesh from the walkable area; false (logged) when
  // the map has none or the bake fails.
  bool BakeNavMesh();
  // Whether the generated map found its data and theme.
  bool IsBuilt() const { return built_; }

  void awake() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void BuildFromCreatorData();
  void PlaceExit(::MovementType k, const class CreatorMap_Pathfinding& drawer);
  static inline eng::Handle<Map> instance_;
  bool built_ = false;
};
