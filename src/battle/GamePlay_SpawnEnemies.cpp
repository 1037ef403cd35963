/*
 * Builds the stage's map and runs its waves from the first call to the victory board. When loading
 * is done, Setup places the map and starts IESpawn, which turns each wave's groups into
 * enemyPacks, waits for the call and hands the packs to SpawnWave. The loop and the call methods
 * talk through flags: isLoadEnemyDone says the packs are ready, canCallEnemies releases the wave,
 * and isForceNextWave carries an early call over to the next one. The enemy count in GamePlay_Data
 * decides when the loop moves on and when EndComplete may run. Missing content leads to
 * StopForMissingContent instead, which ends the battle without a result.
 */
#include "battle/GamePlay_SpawnEnemies.h"

#include <algorithm>
#include <any>
#include <string>

#include "battle/BattleHooks.h"
#include "battle/CollectionManager.h"
#include "battle/DirectManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/WaveHooks.h"
#include "data/DataAsset.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/NotificationManager.h"
#include "units/MoveObject.h"
#include "units/combat/PerkManager.h"

namespace {

// Gives null when the table has no normal ways or none for this movement type, so callers must
// check before indexing.
const std::vector<PathLanes>* pathsOf(const Map::WayTable& table, MovementType type) {
  const auto* byType = table.tryGet(WayType::normal);
  return byType ? byType->tryGet(type) : nullptr;
}

bool normalMode() { return GameSetup::gameMode == GameMode::normal; }

// One lane with points is enough. A table that has entries but only empty lanes counts as no path,
// because an enemy needs a first point to be placed on.
bool hasAnyPath(const Map::WayTable& table) {
  const auto* byType = table.tryGet(WayType::normal);
  if (!byType) return false;
  for (const auto& [type, paths] : *byType)
    for (const PathLanes& path : paths)
      for (const Lane& lane : path)
        if (!lane.empty()) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void GamePlay_SpawnEnemies::awake() { instance_ = this; }

void GamePlay_SpawnEnemies::onEnable() {
  if (LoadingManager* loader = LoadingManager::Instance()) {
    loader->ActionLoadDone.add(this, &GamePlay_SpawnEnemies::Setup);
    subscribed_ = true;
  }
}

void GamePlay_SpawnEnemies::onDisable() {
  if (!subscribed_) return;
  if (LoadingManager* loader = LoadingManager::Instance()) loader->ActionLoadDone.remove(this, &GamePlay_SpawnEnemies::Setup);
  subscribed_ = false;
}

void GamePlay_SpawnEnemies::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void GamePlay_SpawnEnemies::lateUpdate() {
  if (eng::SceneObject* button = BntCallEnemy.get()) {
    // WaveCurrent counts the waves already called, so the button goes away once the last wave is
    // called, and also while MaxWave is still 0.
    bool show = GamePlay_Data::Instance() && GamePlay_Data::WaveCurrent() < GamePlay_Data::MaxWave();
    if (button->activeSelf() != show) button->setActive(show);
  }
}

// ---------------------------------------------------------------- start

void GamePlay_SpawnEnemies::Setup() {
  Init();
  // In the tutorial only the map is set up here; the wave loop then needs its own StartIESpawn
  // call.
  if (!GameSetup::IsTutorialBegin()) StartIESpawn();
}

void GamePlay_SpawnEnemies::StartIESpawn() { startRoutine(IESpawn()); }

void GamePlay_SpawnEnemies::Init() {
  IndexEnemyDefinitions();
  int n = GameSetup::stageSelect();
  // Stages count from 1 and Maps from 0: stage 3 takes Maps[2], and stage 0 also takes Maps[0]. A
  // stage past the end of the list falls back to MapCreator, then to the template registered under
  // that name.
  int index = std::max(n - 1, 0);
  const eng::Template* mapTemplate = index < static_cast<int>(Maps.size()) ? Maps[index] : MapCreator;
  if (!mapTemplate) mapTemplate = eng::world().templates().find("MapCreator");
  eng::SceneObject* mapObj = SceneObjectExtension::SpawnLocal(mapTemplate, {0, 0, 0}, PivotMap.get());
  Map* map = mapObj ? mapObj->getComponent<Map>() : nullptr;
  if (!map) {
    eng::log::error("GamePlay_SpawnEnemies: no map for stage {}.", n);
    return;
  }
  map_ = map;
  SetUpOnMap(*map);
}

void GamePlay_SpawnEnemies::IndexEnemyDefinitions() {
  // Rebuilt from nothing at each Init. IESpawn looks up every group's enemy here, and a group
  // whose ID is absent is skipped.
  enemyDatabases.clear();
  for (const auto& db : ResourcesData::GetEnemyDatabases())
    if (db) enemyDatabases.set(db->enemyID, db);
}

void GamePlay_SpawnEnemies::SetUpOnMap(Map& map) {
  map.BakeNavMesh();
  // Heroes fixed by the map take the place of the player's chosen ones, and the same deck goes to
  // the perks below.
  std::vector<HeroID> deck = map.configHeroIDs.empty() ? GameSetup::heroesUsed() : map.configHeroIDs;
  eng::Vec3 start = map.HeroStartPoint() ? map.HeroStartPoint()->position() : eng::Vec3{};
  if (WaveHooks::heroManagerSetup) WaveHooks::heroManagerSetup(deck, start, true);
  // The battle's perks, once its heroes stand on the map.
  if (PerkManager* perks = PerkManager::Instance()) {
    perks->tower = {TowerID::trooper, TowerID::archer, TowerID::wizard, TowerID::turret};
    perks->heroIDs = deck;
    perks->Load();
  }

  if (GameSetup::IsTutorialBegin()) {
    if (WaveHooks::startTutorial) WaveHooks::startTutorial();
    map.HidenBuildObjects(false);
    if (WaveHooks::lockUI) WaveHooks::lockUI(false);
    if (WaveHooks::hideSpeedAndSettings) WaveHooks::hideSpeedAndSettings();
  } else if (WaveHooks::unlockSkill) {
    WaveHooks::unlockSkill();
  }
}

// Tries three sources in order: the level collection's record for the stage, the packaged asset of
// the game mode, then ResourcesData. A record that parses to no waves is dropped so that the next
// source gets its turn.
bool GamePlay_SpawnEnemies::LoadSpawnEnemy() {
  int n = GameSetup::stageSelect();
  // Cleared first, so a failed load cannot leave an earlier stage's waves in place.
  dataSpawn.reset();
  if (auto ai = LevelEnemiesCollections::GetDataAI(n)) {
    auto data = std::make_shared<DataSpawnEnemy>();
    ContentReader reader(ai->Data, "LevelEnemiesCollections[" + std::to_string(n) + "]");
    data->Read(reader);
    if (!data->waves.empty()) dataSpawn = data;
  }
  if (!dataSpawn) {
    if (GameSetup::gameMode == GameMode::normal)
      dataSpawn = DataSpawnEnemy::LoadPackaged(DataSpawnEnemy::NormalAssetName(n));
    else if (GameSetup::gameMode == GameMode::tournament)
      dataSpawn = DataSpawnEnemy::LoadPackaged(DataSpawnEnemy::TournamentAssetName(n));
  }
  if (!dataSpawn) {
    dataSpawn = GameSetup::gameMode == GameMode::normal
                    ? ResourcesData::GetDataSpawnEnemyNormal("Data Spawn Enemy  Map " + std::to_string(n))
                    : ResourcesData::GetDataSpawnEnemyTournament(n);
  }
  return UseWaveData(fmt::format("GamePlay_SpawnEnemies: stage {} has no wave data", n));
}

bool GamePlay_SpawnEnemies::UseWaveData(const std::string& missing) {
  if (!dataSpawn || dataSpawn->waves.empty()) {
    eng::log::error("{}; the battle cannot run its waves.", missing);
    dataSpawn.reset();
    GamePlay_Data::MaxWave(0);
    GamePlay_Data::WaveCurrent(0);
    return false;
  }
  // MaxWave goes first because setting WaveCurrent reports both numbers to the listeners; the
  // other way round they would hear the old maximum.
  GamePlay_Data::MaxWave(static_cast<int>(dataSpawn->waves.size()));
  GamePlay_Data::WaveCurrent(0);
  return true;
}

// ---------------------------------------------------------------- packs

MovementType GamePlay_SpawnEnemies::RoadTypeOf(EnemyID id) {
  // An enemy without a record is treated as a walker.
  auto record = VardelCloudSetting::Instance().GetEnemiesData(id);
  return record && record->movingType == MovingType::Fly ? MovementType::air : MovementType::road;
}

std::vector<EnemyPack> GamePlay_SpawnEnemies::BuildGroupPacks(std::shared_ptr<const EnemyDatabase> database,
                                                              const DataSpawnEnemy::Wave::Group& group,
                                                              int pathIndex, int laneCount, MovementType roadType) {
  // Enemies come in rows across the path's lanes. With 3 lanes and 5 enemies, the first row takes
  // lanes 0, 1 and 2, and the second row has two enemies left, which take lanes 1 and 2.
  std::vector<EnemyPack> packs;
  if (laneCount <= 0 || group.count <= 0) return packs;
  packs.reserve(static_cast<size_t>(group.count));
  int L = laneCount;
  for (int i = 0; i < group.count; ++i) {
    int q = i / L;
    int inRow = std::min(L, group.count - q * L);
    // An even remainder on an odd number of lanes leaves lane 0 free. Such a row is always shorter
    // than the lane count, so the shifted index stays in range.
    int shift = (L % 2 == 1 && inRow % 2 == 0) ? 1 : 0;
    EnemyPack p;
    p.database = database;
    p.roadType = roadType;
    p.pathIndex = pathIndex;
    p.laneIndex = (i - q * L) + shift;
    // Only the first enemy of a row carries the row delay; the rest have 0 and appear with it. The
    // group's very first enemy adds the group delay on top: with 4 for the group and 2 per row, it
    // waits 6 and the next row's first waits 2.
    p.timeSpawn = (i == 0 ? group.timeSpawnGroup : 0.f) + (i == q * L ? group.timeSpawn : 0.f);
    packs.push_back(std::move(p));
  }
  return packs;
}

int GamePlay_SpawnEnemies::DrawLimit(int stage, int wave, int maxWave) {
  // The wave is counted from 0 here and 0 as a result means no limit. For stage 5 with 10 waves,
  // waves 0 to 2 draw from one path, waves 3 to 5 from two, and waves 6 to 9 from all of them.
  float f = maxWave > 0 ? static_cast<float>(wave) / static_cast<float>(maxWave) : 0.f;
  if (stage <= 40) {
    if (f < 0.3f) return 1;
    if (f < 0.6f) return 2;
    return 0;
  }
  if (f < 0.2f) return 1;
  if (f < 0.6f) return 4;
  return 0;
}

int GamePlay_SpawnEnemies::ChoosePath(int w, DataSpawnEnemy::Wave::Group& group, int pathCount) {
  // No paths gives -1, which the caller takes as a reason to skip the group.
  if (pathCount <= 0) return -1;
  bool atNormal = normalMode() && GameSetup::gameLevel == GameLevel::normal;
  bool atHard = normalMode() && GameSetup::gameLevel == GameLevel::hard;
  int s = atNormal ? group.pathIndexNormal : atHard ? group.pathIndexHard : -1;
  // A stored index past the map's last path is pulled back to it: index 5 on a map with 3 paths
  // becomes 2.
  int p = std::min(s, pathCount - 1);
  if (p >= 0) return p;  // any negative index is drawn
  // The limit narrows the draw only at the normal level of the normal mode; elsewhere every path
  // can come up. The second step keeps it within the paths there are, so a limit of 4 on 2 paths
  // draws from 2.
  int k = atNormal ? DrawLimit(GameSetup::stageSelect(), w, GamePlay_Data::MaxWave()) : 0;
  int m = k == 0 ? pathCount : std::min(k, pathCount);
  p = eng::random().range(0, m);
  // The loaded wave data keeps the draw for the rest of the run: a replay of
  // the stage sends the group the same way.
  if (atNormal) group.pathIndexNormal = p;
  if (atHard) group.pathIndexHard = p;
  return p;
}

// ---------------------------------------------------------------- wave loop

eng::Routine GamePlay_SpawnEnemies::IESpawn() {
  isForceNextWave = false;
  isLoadEnemyDone = false;
  co_await eng::endOfFrame();
  // Without an installed camera hook the intro counts as finished, so the loop does not hang here.
  co_await eng::waitUntil([] { return !WaveHooks::cameraIntroComplete || WaveHooks::cameraIntroComplete(); });
  allPaths.clear();
  spawnedEnemies_ = 0;
  // Copied into the member because SpawnWave routines read it through a pointer across their
  // waits; it must not change while a wave is still coming out.
  if (Map::WayTable* paths = Map::GetPaths()) allPaths = *paths;
  if (!LoadSpawnEnemy()) {
    StopForMissingContent("it has no wave data");
    co_return;
  }
  if (!hasAnyPath(allPaths)) {
    StopForMissingContent("its map has no paths");
    co_return;
  }
  // Held by the loop: the drawn paths go into this very wave data.
  std::shared_ptr<DataSpawnEnemy> data = dataSpawn;
  const int waveCount = static_cast<int>(data->waves.size());
  for (int w = 0; w < waveCount; ++w) {
    isLoadEnemyDone = false;
    enemyPacks.clear();
    auto& groups = data->waves[w].groups;
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
      auto& group = groups[g];
      const std::shared_ptr<EnemyDatabase>* db = enemyDatabases.tryGet(group.enemyID);
      if (!db || !*db) {
        eng::log::error("GamePlay_SpawnEnemies: wave {} group {}: no enemy definition {}; skipped.", w + 1, g,
                        ExtensionMethods::ToStringCached(group.enemyID));
        continue;
      }
      MovementType roadType = RoadTypeOf(group.enemyID);
      const std::vector<PathLanes>* paths = pathsOf(allPaths, roadType);
      int p = ChoosePath(w, group, paths ? static_cast<int>(paths->size()) : 0);
      if (p < 0 || (*paths)[p].empty()) {
        eng::log::error("GamePlay_SpawnEnemies: wave {} group {}: the map has no {} path for {}; skipped.", w + 1, g,
                        ExtensionMethods::ToStringCached(roadType), ExtensionMethods::ToStringCached(group.enemyID));
        continue;
      }
      auto packs = BuildGroupPacks(*db, group, p, static_cast<int>((*paths)[p].size()), roadType);
      enemyPacks.insert(enemyPacks.end(), packs.begin(), packs.end());
    }
    isLoadEnemyDone = true;
    // An early call made during the previous wave also covers this one, so the wave goes out
    // without markers or a further press. Otherwise the wave starts uncalled.
    canCallEnemies = isForceNextWave;
    // On veryHard from stage 4 on, and in the tournament, the wave is called for the player. This
    // needs isLoadEnemyDone set above, since CallNextWave refuses without it.
    if ((normalMode() && GameSetup::gameLevel == GameLevel::veryHard && GameSetup::stageSelect() >= 4) ||
        GameSetup::gameMode == GameMode::tournament)
      CallNextWave();
    ShowEnemyInfor();
    // canCallWave can hold a prepared wave back before its markers appear.
    co_await eng::waitUntil([this] { return canCallWave; });
    bool last = w == waveCount - 1;
    if (!canCallEnemies) CallDirect(allPaths);
    if (last) {
      if (Map* map = map_.get()) map->StartEnvironmentHard();
    }
    waitingForCall_ = true;
    co_await eng::waitUntil([this] { return canCallEnemies; });
    waitingForCall_ = false;

    if (DirectManager* markers = DirectManager::Instance()) markers->ClearDirect();
    DirectShowEnemiesController::Show(nullptr);
    if (last) {
      AudioManager::PlaySoundStatic("last_wave");
      if (Map* map = map_.get()) map->StartEnvironment();
    } else {
      AudioManager::PlaySoundStatic("first_wave");
    }
    // The count goes up only when the wave is called, after CallDirect has used the old value to
    // recognise the first wave.
    GamePlay_Data::WaveCurrent(w + 1);
    if (onCallWave) onCallWave();
    startRoutine(SpawnWave(&allPaths));
    // Dropped only once the wave is out, which lets ForceNextWave accept another press from here
    // on.
    isForceNextWave = false;
    // The next wave is prepared while one enemy is still alive, or at once after an early call.
    co_await eng::waitUntil([this] { return GamePlay_Data::CountEnemies() <= 1 || isForceNextWave; });
  }
  // After the last wave the field must be fully empty, unlike between waves, and canEndGame must
  // allow the end.
  co_await eng::waitUntil([this] { return GamePlay_Data::CountEnemies() <= 0 && canEndGame; });
  // A field that was never filled is not a won one.
  if (spawnedEnemies_ == 0) {
    StopForMissingContent("none of its enemies could be spawned");
    co_return;
  }
  startRoutine(EndComplete());
}

void GamePlay_SpawnEnemies::StopForMissingContent(const std::string& why) {
  // Keeps a battle that already has its end from being stopped a second time.
  if (GamePlay_Data::IsEndBattle) return;
  // Ends the battle without a result: neither the defeat nor the victory
  // follows, so no stars, frontier or won-stage count are stored.
  GamePlay_Data::IsEndBattle = true;
  int stage = GameSetup::stageSelect();
  eng::log::error("GamePlay_SpawnEnemies: stage {} cannot be played: {}; back to the menu.", stage, why);
  if (DirectManager* markers = DirectManager::Instance()) markers->ClearDirect();
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
  // The notice stays up over the menu.
  NotificationManager::PushNotice(FormatText(language::LanguageManager::GetText(kStageNotPlayableKey), stage));
  if (LoadingManager::Instance())
    startRoutine(BackToMenu());
  else
    eng::log::error("GamePlay_SpawnEnemies: no scene loader to go back to the menu.");
}

eng::Routine GamePlay_SpawnEnemies::BackToMenu() {
  // The battle may stop while its own scene load is still fading out.
  co_await eng::waitUntil([] {
    LoadingManager* loader = LoadingManager::Instance();
    return !loader || !loader->IsLoading();
  });
  if (LoadingManager* loader = LoadingManager::Instance()) loader->LoadScene(LoadingManager::kSceneMenu);
}

bool GamePlay_SpawnEnemies::CallNextWave() {
  // Refuses while the packs are still being built and when the wave is already called, so a double
  // press shows the notice once.
  if (!isLoadEnemyDone || canCallEnemies) return false;
  canCallEnemies = true;
  if (WaveHooks::showNextWave) WaveHooks::showNextWave();
  return true;
}

bool GamePlay_SpawnEnemies::ForceNextWave() {
  // Refused once every wave has been called, so the early-call gold cannot be earned with nothing
  // left to bring forward.
  if (!GamePlay_Data::Instance() || GamePlay_Data::WaveCurrent() >= GamePlay_Data::MaxWave()) return false;
  if (isForceNextWave) return false;  // this press's wave is not called yet
  isForceNextWave = true;
  // Releases a wave that is already waiting. If the loop is between waves instead, isForceNextWave
  // ends its wait and sets this flag again when the next packs are ready.
  canCallEnemies = true;
  if (WaveHooks::showNextWave) WaveHooks::showNextWave();
  GamePlay_Data::ChangeMoney(kEarlyCallGold);
  GamePlay_Data::Instance()->DataTrackLevel.ForceCallWave += 1;
  return true;
}

void GamePlay_SpawnEnemies::ShowEnemyInfor() {
  // The tutorial introduces stage 1's enemies itself.
  if (GameSetup::stageSelect() < 1 || GameSetup::IsTutorialBegin() || !dataSpawn) return;
  // Collects the kinds of the whole stage in order of first appearance, without repeats, rather
  // than those of the coming wave alone.
  std::vector<EnemyID> seen;
  for (const auto& ids : dataSpawn->listEnemyIDs)
    for (EnemyID id : ids.enemyIDs)
      if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
  for (EnemyID id : seen) {
    if (GameDatas::ShowEnemyInfor(id)) continue;
    // Marked as shown before the hook runs, and the method returns after one enemy. A stage with
    // three new kinds therefore introduces them one per wave over three waves.
    GameDatas::SetShowEnemy(id);
    if (WaveHooks::showEnemyInfor) WaveHooks::showEnemyInfor(VardelCloudSetting::Instance().GetEnemiesData(id));
    return;
  }
}

void GamePlay_SpawnEnemies::CallDirect(const Map::WayTable& paths) {
  // Sums the packs up by path for the markers: five packs of one enemy on the same path become one
  // entry with a count of 5, whichever lanes they use, because lane 0 stands for the path.
  std::vector<DirectData> datas;
  for (const EnemyPack& pack : enemyPacks) {
    const std::vector<PathLanes>* list = pathsOf(paths, pack.roadType);
    if (!list || pack.pathIndex >= static_cast<int>(list->size()) || (*list)[pack.pathIndex].empty()) continue;
    const Lane& centre = (*list)[pack.pathIndex][0];
    auto it = std::find_if(datas.begin(), datas.end(), [&](const DirectData& d) {
      return d.type == pack.roadType && d.lane == centre;
    });
    if (it == datas.end()) {
      datas.push_back({pack.roadType, centre, {}});
      // Taken again after the insertion, because push_back can move the vector's elements and
      // leave the old iterator invalid.
      it = datas.end() - 1;
    }
    auto row = std::find_if(it->enemies.begin(), it->enemies.end(),
                            [&](const auto& e) { return e.first == pack.database; });
    if (row == it->enemies.end())
      it->enemies.emplace_back(pack.database, 1);
    else
      ++row->second;
  }
  int called = GamePlay_Data::WaveCurrent();
  if (GameSetup::IsTutorialBegin() && called == 0) return;  // the tutorial calls the first wave
  if (DirectManager* markers = DirectManager::Instance())
    markers->CallDirect(datas, called == 0);
  else
    eng::log::error("GamePlay_SpawnEnemies: no next-wave markers in the scene; the wave waits for a call.");
}

const eng::Template* GamePlay_SpawnEnemies::GetEnemy(EnemyID id) {
  // Null when the enemy has no record or its record names no template; SpawnWave then counts the
  // enemy out.
  auto record = VardelCloudSetting::Instance().GetEnemiesData(id);
  if (!record || record->Source.empty()) return nullptr;
  return eng::world().templates().find(record->Source);
}

eng::Routine GamePlay_SpawnEnemies::SpawnWave(const Map::WayTable* paths) {
  // A copy of its own, because the loop clears enemyPacks for the next wave while this routine may
  // still be waiting between enemies.
  std::vector<EnemyPack> packs = enemyPacks;
  // The whole wave counts before the first wait, so enemies still to come keep the loop from
  // taking the field as empty. With 1 left over and 8 packs the count becomes 9.
  GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() + static_cast<int>(packs.size()));
  for (size_t i = 0; i < packs.size(); ++i) {
    // The first pack comes out at once; each later one waits its own delay after the one before
    // it.
    if (i >= 1) co_await eng::waitSeconds(packs[i].timeSpawn);
    const EnemyPack& pack = packs[i];
    EnemyID id = pack.database ? pack.database->enemyID : EnemyID::none;
    const std::vector<PathLanes>* list = paths ? pathsOf(*paths, pack.roadType) : nullptr;
    const Lane* lane = nullptr;
    if (list && pack.pathIndex < static_cast<int>(list->size()) &&
        pack.laneIndex < static_cast<int>((*list)[pack.pathIndex].size()))
      lane = &(*list)[pack.pathIndex][pack.laneIndex];
    const eng::Template* prefab = GetEnemy(id);
    Map* map = map_.get();
    eng::SceneObject* enemy = nullptr;
    MoveFollowPath* walker = nullptr;
    if (prefab && lane && !lane->empty()) {
      enemy = SceneObjectExtension::Spawn(prefab, {lane->front().x, lane->front().y, 0},
                                          map ? &map->transform() : nullptr);
      walker = enemy ? enemy->getComponentInChildren<MoveFollowPath>() : nullptr;
    }
    if (!walker) {
      // Not spawned: the enemy will never reach the castle nor die, so it no
      // longer counts, and the battle can still end.
      eng::log::error("Null Enemy for spawn wave: {}", ExtensionMethods::ToStringCached(id));
      if (enemy) SceneObjectExtension::Despawn(enemy, true);
      GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
      continue;
    }
    walker->StartInit(*lane, WayID{WayType::normal, pack.roadType, pack.pathIndex});
    ++spawnedEnemies_;
  }
}

// ---------------------------------------------------------------- victory

eng::Routine GamePlay_SpawnEnemies::EndComplete() {
  // A defeat or a stop may have ended the battle first; then there is no victory and nothing is
  // stored.
  if (GamePlay_Data::IsEndBattle) co_return;
  GamePlay_Data::IsEndBattle = true;
  OnEndBattle.invoke();
  if (GameSetup::IsTutorialBegin()) {
    if (WaveHooks::endLevelOne) WaveHooks::endLevelOne();
    co_return;
  }
  int star = 0;
  // Runs for every win outside the tutorial, so replaying an older stage can still improve its
  // stars.
  GamePlay_Data::StartInCompleteStage(star);
  int current = GameDatas::StageCurrent();
  // Only a win on the furthest stage moves progress on: winning stage 7 while it is the current
  // one makes 8 current and adds one to the won-stage count, while a replay of stage 3 does
  // neither.
  if (GameSetup::stageSelect() == current) {
    if (WaveHooks::levelPassed) WaveHooks::levelPassed(current, 0, star);
    if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.TrackingEnd(StateEndLevel::Win);
    GameDatas::StageCurrent(current + 1);
    QuestValue::countStageWin(QuestValue::countStageWin() + 1);
  }
  co_await eng::waitSeconds(2);
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
  if (BattleHooks::showVictoryBoard)
    BattleHooks::showVictoryBoard(std::any{});
  else
    eng::log::error("GamePlay_SpawnEnemies: the battle is won but no victory board is installed.");
}
