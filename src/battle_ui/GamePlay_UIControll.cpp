#include "battle_ui/GamePlay_UIControll.h"

#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/WaveHooks.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"

GamePlay_UIControll* GamePlay_UIControll::Instance() {
  if (GamePlay_UIControll* hud = instance_.get()) return hud;
  eng::World* world = eng::World::currentOrNull();
  GamePlay_UIControll* found = world ? world->findObjectOfType<GamePlay_UIControll>() : nullptr;
  instance_ = found;
  return found;
}

void GamePlay_UIControll::awake() {
  instance_ = this;
  WaveHooks::showNextWave = [] {
    if (auto* hud = Instance()) hud->ShowNextWave();
  };
  WaveHooks::lockUI = [](bool isUnLock) {
    if (auto* hud = Instance()) hud->LockUI(isUnLock);
  };
  WaveHooks::unlockSkill = [] {
    if (auto* hud = Instance()) hud->UnlockSkill();
  };
  WaveHooks::hideSpeedAndSettings = [] {
    auto* hud = Instance();
    if (!hud) return;
    if (auto* o = hud->Speed.get()) o->setActive(false);
    if (auto* o = hud->Settings.get()) o->setActive(false);
  };
  WaveHooks::showEnemyInfor = [](std::shared_ptr<EnemyCloudData> data) {
    if (auto* hud = Instance()) hud->ShowEnemyInfor(std::move(data));
  };
  WaveHooks::mainUICanvas = []() -> eng::Transform* {
    auto* hud = Instance();
    return hud ? hud->MainUICanvas.get() : nullptr;
  };
}

void GamePlay_UIControll::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void GamePlay_UIControll::ShowNextWave() {
  // Called before the wave counter moves on: the called wave is the next one.
  shownWave = GamePlay_Data::Instance() ? GamePlay_Data::WaveCurrent() + 1 : 0;
  shownMaxWave = GamePlay_Data::MaxWave();
}

void GamePlay_UIControll::CallAllWave() {
  if (foundationPrefs().hasKey(kOffWaringKey)) {
    if (auto* spawner = GamePlay_SpawnEnemies::Instance()) spawner->ForceNextWave();
    return;
  }
  warningOpen = true;
  if (auto* o = WarningBoard.get()) o->setActive(true);
  eng::world().setTimeScale(0);
}

void GamePlay_UIControll::AcceptAllWave() {
  foundationPrefs().setString(kOffWaringKey, kOffWaringValue);
  warningOpen = false;
  if (auto* o = WarningBoard.get()) o->setActive(false);
  eng::world().setTimeScale(1);
  if (auto* spawner = GamePlay_SpawnEnemies::Instance()) spawner->ForceNextWave();
}

void GamePlay_UIControll::LockUI(bool isUnLock) {
  for (auto& h : heroMoveButtons)
    if (auto* o = h.get()) o->setActive(isUnLock);
  for (auto& h : lockList)
    if (auto* o = h.get()) o->setActive(isUnLock);
}

void GamePlay_UIControll::UnlockSkill() {
  for (auto& h : skillButtons)
    if (auto* o = h.get()) o->setActive(true);
}

void GamePlay_UIControll::ShowEnemyInfor(std::shared_ptr<EnemyCloudData> data) { shownNewEnemy = std::move(data); }
