#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Map.h"
#include "data/ContentIDs.h"
#include "data/EnemyDatabase.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "foundation/Dictionary.h"

// One enemy of the wave being prepared.
struct EnemyPack {
  std::shared_ptr<const EnemyDatabase> database;
  ::MovementType roadType = ::MovementType::road;  // the kind of path it walks
  int pathIndex = 0;  // among the paths of its road type
  int laneIndex = 0;  // within that path
  // Game seconds to wait, after the previous pack has spawned, before this one.
  float timeSpawn = 0;
};

// The director of a battle. When the scene is ready it places the stage's
// map, bakes the navigation mesh and hands the heroes over; then it runs the
// waves: each wave's packs are built, announced by the next-wave markers,
// called (by their countdown, by the player, or at once in some modes) and
// spawned onto their lanes; the next wave is prepared once at most one enemy
// is left. After the last wave and a clear field the battle is won, provided
// its waves really put enemies on the field: a stage without wave data, paths
// or a single spawned enemy is missing content, not a victory.
class GamePlay_SpawnEnemies : public eng::Component {
 public:
  static constexpr int kEarlyCallGold = 100;  // the HUD's early-call button
  // The notice of a stage that cannot be played ({0}: the stage).
  static constexpr const char* kStageNotPlayableKey = "notice_stageNotPlayable";

  static GamePlay_SpawnEnemies* Instance() { return instance_.get(); }

  // Gates: a prepared wave is not announced before canCallWave (the tutorial
  // holds it); the victory waits for canEndGame.
  bool canCallWave = true;
  bool canEndGame = true;
  eng::Event<> OnEndBattle;
  std::function<void()> onCallWave;

  Dictionary<::EnemyID, std::shared_ptr<EnemyDatabase>> enemyDatabases;
  std::vector<EnemyPack> enemyPacks;
  std::shared_ptr<DataSpawnEnemy> dataSpawn;
  eng::Handle<eng::SceneObject> BntCallEnemy;
  eng::Handle<eng::Transform> PivotMap;
  // Hand-made maps by stage (entry n - 1 for stage n); the generated map
  // stands in for the stages beyond them.
  std::vector<const eng::Template*> Maps;
  const eng::Template* MapCreator = nullptr;

  bool canCallEnemies = false;
  bool isLoadEnemyDone = false;
  bool isForceNextWave = false;
  Map::WayTable allPaths;

  // ---- the four steps a two-team spawner replaces
  // Places the map, bakes the navigation mesh, hands the heroes over.
  virtual void Init();
  // The stage's wave data; resets the wave counter. False (logged) when the
  // stage has none: such a battle never runs its waves.
  virtual bool LoadSpawnEnemy();
  // Announces the prepared wave: one marker per entrance.
  virtual void CallDirect(const Map::WayTable& paths);
  // Spawns the called wave's packs over time. `paths` must outlive it (the
  // spawner's own table does).
  virtual eng::Routine SpawnWave(const Map::WayTable* paths);

  // The scene-ready handler.
  void Setup();
  // Starts the wave loop (when the tutorial runs stage 1, it starts it).
  void StartIESpawn();
  // Calls the prepared wave. True when it did: false while no wave is
  // prepared or the prepared one is called already.
  bool CallNextWave();
  // The HUD's early call: calls the next wave and pays kEarlyCallGold; does
  // nothing (and pays nothing) after the last wave or while an early call
  // is pending. True when it called.
  bool ForceNextWave();
  // The enemy's object template; null when it has none.
  static const eng::Template* GetEnemy(::EnemyID id);
  bool IsLoadEnemyDone() const { return isLoadEnemyDone; }
  void ShowEnemyInfor();
  eng::Routine EndComplete();
  // The map placed by Init, or null.
  Map* CurrentMap() const { return map_.get(); }
  // Whether the wave loop is waiting for the prepared wave to be called.
  bool IsWaitingForCall() const { return waitingForCall_; }
  // Enemies of this battle that really stood on a lane.
  int SpawnedEnemies() const { return spawnedEnemies_; }
  // The battle cannot be played for missing content: logged, the player is
  // told, the battle ends without a result (no stars, no frontier, no won
  // stage) and the game goes back to the menu. Once per battle.
  void StopForMissingContent(const std::string& why);

  // ---- the rules of a wave's packs
  // Road type of an enemy: air for flyers, road for the rest.
  static ::MovementType RoadTypeOf(::EnemyID id);
  // The packs of one group on a path with `laneCount` lanes: rows of
  // `laneCount`, a short last row centred (on an odd lane count an even row
  // leaves the centre lane free); the group's delay before its first enemy,
  // the row delay before the first enemy of every row.
  static std::vector<EnemyPack> BuildGroupPacks(std::shared_ptr<const EnemyDatabase> database,
                                                const DataSpawnEnemy::Wave::Group& group, int pathIndex,
                                                int laneCount, ::MovementType roadType);
  // How many of the first paths a drawn path is taken from, for wave `wave`
  // of `maxWave` at `stage` (normal mode at normal difficulty); 0: all.
  static int DrawLimit(int stage, int wave, int maxWave);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void lateUpdate() override;

 protected:
  // The set-up steps every battle shares, around placing its map: the enemy
  // definitions by id; then on the map: the navigation mesh, the hero deck
  // at the hero start, the perks, and the tutorial or the skills' unlock.
  void IndexEnemyDefinitions();
  void SetUpOnMap(Map& map);
  eng::Routine IESpawn();
  eng::Routine BackToMenu();
  // The path of a group of wave `w` among `pathCount` paths; -1 when there
  // are none. A drawn path is written into the group, so the loaded wave
  // data keeps it for every later battle of the run.
  int ChoosePath(int w, DataSpawnEnemy::Wave::Group& group, int pathCount);
  // Takes dataSpawn as the battle's waves and resets the wave counter; when
  // it holds none, logs `missing`, clears it and answers false.
  bool UseWaveData(const std::string& missing);

  eng::Handle<Map> map_;
  bool waitingForCall_ = false;
  int spawnedEnemies_ = 0;

 private:
  static inline eng::Handle<GamePlay_SpawnEnemies> instance_;
  bool subscribed_ = false;
};
