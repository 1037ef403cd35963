#include "battle/pvp/GamePlay_SpawnEnemiesPVP.h"

#include "battle/pvp/MapPVP.h"

void GamePlay_SpawnEnemiesPVP::Init() { GamePlay_SpawnEnemies::Init(); }
bool GamePlay_SpawnEnemiesPVP::LoadSpawnEnemy() { return GamePlay_SpawnEnemies::LoadSpawnEnemy(); }
void GamePlay_SpawnEnemiesPVP::CallDirect(const Map::WayTable&) {}
eng::Routine GamePlay_SpawnEnemiesPVP::SpawnWave(const Map::WayTable* paths) {
  return GamePlay_SpawnEnemies::SpawnWave(paths);
}
