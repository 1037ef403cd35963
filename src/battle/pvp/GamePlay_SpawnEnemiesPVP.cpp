/*
 * Runs the waves of the two-team battle: each pack becomes two enemies, one on a lane of the
 * player's side and one on the matching lane of the other side. Init binds the scene's map and
 * starts the bot through the team registry, LoadSpawnEnemy supplies the wave data, and SpawnWave
 * resolves both lanes, spawns through SpawnOn and starts the walkers. The shared enemy count is
 * raised for the whole wave up front and lowered again for an enemy that fails to spawn.
 */
#include "battle/pvp/GamePlay_SpawnEnemiesPVP.h"

#include <string>

#include "battle/GamePlay_Data.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"

namespace {

// Gives null for a null table, a missing key, an index out of range or an empty lane. A non-null
// result therefore has a first point, which SpawnOn reads with front() unchecked.
const Lane* laneOf(const Map::WayTable* table, MovementType type, int pathIndex, int laneIndex) {
  if (!table) return nullptr;
  const auto* byType = table->tryGet(WayType::normal);
  const auto* paths = byType ? byType->tryGet(type) : nullptr;
  if (!paths || pathIndex < 0 || pathIndex >= static_cast<int>(paths->size())) return nullptr;
  const PathLanes& lanes = (*paths)[static_cast<size_t>(pathIndex)];
  if (laneIndex < 0 || laneIndex >= static_cast<int>(lanes.size())) return nullptr;
  const Lane& lane = lanes[static_cast<size_t>(laneIndex)];
  return lane.empty() ? nullptr : &lane;
}

}  // namespace

void GamePlay_SpawnEnemiesPVP::Init() {
  IndexEnemyDefinitions();
  // The map is part of the scene: none is spawned.
  Map* map = map_ ? map_.get() : Map::Instance();
  if (!map) {
    eng::log::error("GamePlay_SpawnEnemiesPVP: the scene has no map.");
    return;
  }
  map_ = map;
  SetUpOnMap(*map);
  mapPVP = dynamic_cast<MapPVP*>(map);
  if (!mapPVP) eng::log::error("GamePlay_SpawnEnemiesPVP: the scene's map is not a two-team map; no enemy reaches the other team.");
  // The registry gets its own PlayerTeam back, so the team stays as it was while the bot's
  // timeline restarts from zero.
  if (PlayerPvP* registry = PlayerPvP::Instance())
    registry->Init(registry->PlayerTeam);
  else
    eng::log::error("GamePlay_SpawnEnemiesPVP: no two-team registry in the scene; the bot team does not play.");
}

bool GamePlay_SpawnEnemiesPVP::LoadSpawnEnemy() {
  // Wave data already held in DataLocal is kept; the packaged data is read only while it is null.
  if (!DataLocal) DataLocal = DataSpawnEnemy::LoadPackaged(kWaveAssetName);
  dataSpawn = DataLocal;
  return UseWaveData(fmt::format("GamePlay_SpawnEnemiesPVP: no wave data \"{}\"", kWaveAssetName));
}

// No markers and no countdown: every wave waits for the player's call.
void GamePlay_SpawnEnemiesPVP::CallDirect(const Map::WayTable&) {}

MoveFollowPath* GamePlay_SpawnEnemiesPVP::SpawnOn(const eng::Template* prefab, const Lane* lane, EnemyID id,
                                                 const char* side) {
  if (!prefab) {
    eng::log::error("Null Enemy for spawn wave: {}", ExtensionMethods::ToStringCached(id));
    return nullptr;
  }
  if (!lane) {
    eng::log::error("GamePlay_SpawnEnemiesPVP: no lane on the {} side for {}; not spawned.", side,
                    ExtensionMethods::ToStringCached(id));
    return nullptr;
  }
  Map* map = map_.get();
  eng::SceneObject* enemy = SceneObjectExtension::Spawn(prefab, {lane->front().x, lane->front().y, 0},
                                                        map ? &map->transform() : nullptr);
  MoveFollowPath* walker = enemy ? enemy->getComponentInChildren<MoveFollowPath>() : nullptr;
  if (!walker) {
    eng::log::error("Null Enemy for spawn wave: {}", ExtensionMethods::ToStringCached(id));
    // Without a walker the object could not follow its lane, so it is removed here and the caller
    // sees only null.
    if (enemy) SceneObjectExtension::Despawn(enemy, true);
  }
  return walker;
}

eng::Routine GamePlay_SpawnEnemiesPVP::SpawnWave(const Map::WayTable* paths) {
  // A copy, so that the pack reference and the count below hold even if enemyPacks changes while
  // the coroutine waits.
  std::vector<EnemyPack> packs = enemyPacks;
  // Counted before the first wait: 3 packs add 6 at once, so later packs are already in the count
  // while earlier enemies fall.
  GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() + 2 * static_cast<int>(packs.size()));
  for (size_t i = 0; i < packs.size(); ++i) {
    // The wait comes before a pack, so the first pack spawns at once and its own timeSpawn is not
    // used.
    if (i >= 1) co_await eng::waitSeconds(packs[i].timeSpawn);
    const EnemyPack& pack = packs[i];
    const EnemyID id = pack.database ? pack.database->enemyID : EnemyID::none;
    const MovementType type = RoadTypeOf(id);
    MapPVP* map = mapPVP.get();
    const Lane* other = laneOf(map ? &map->waysEnemy : nullptr, type, pack.pathIndex, pack.laneIndex);
    const Lane* own = laneOf(paths, type, pack.pathIndex, pack.laneIndex);
    const eng::Template* prefab = GetEnemy(id);
    // One enemy on each team's lane; one that cannot stand there leaves the
    // count at once (it would never die nor arrive, and the battle could
    // never end), and the wave goes on with its next packs.
    eng::Handle<MoveFollowPath> onOther = SpawnOn(prefab, other, id, "other team's");
    eng::Handle<MoveFollowPath> onOwn = SpawnOn(prefab, own, id, "player's");
    const WayID way{WayType::normal, type, pack.pathIndex};
    for (auto [walker, lane] : {std::pair{onOther, other}, std::pair{onOwn, own}}) {
      if (MoveFollowPath* w = walker.get()) {
        // The lane is not null here, because SpawnOn returns no walker without one.
        w->StartInit(*lane, way);
        ++spawnedEnemies_;
      } else {
        GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
      }
    }
  }
}
