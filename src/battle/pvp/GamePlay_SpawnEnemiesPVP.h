#pragma once
#include <memory>

#include "battle/GamePlay_SpawnEnemies.h"
#include "units/MoveObject.h"

class MapPVP;

// The director of the two-team battle: its map is part of the scene, its
// waves come from its own wave data, no wave is announced or called by
// itself, and every pack spawns one enemy on each team's path.
class GamePlay_SpawnEnemiesPVP : public GamePlay_SpawnEnemies {
 public:
  static constexpr const char* kWaveAssetName = "PvP/Data Spawn Enemy  PvP";

  eng::Handle<MapPVP> mapPVP;
  std::shared_ptr<DataSpawnEnemy> DataLocal;

  void Init() override;
  bool LoadSpawnEnemy() override;
  void CallDirect(const Map::WayTable& paths) override;
  eng::Routine SpawnWave(const Map::WayTable* paths) override;

 private:
  // One enemy at the start of `lane` under the map, its walker not started
  // yet; null (logged) when it has no template or no lane.
  MoveFollowPath* SpawnOn(const eng::Template* prefab, const Lane* lane, EnemyID id, const char* side);
};

// The walker of the two-team battle's enemies: an ordinary path walker.
class MoveFollowPathPVP : public MoveFollowPath {};
