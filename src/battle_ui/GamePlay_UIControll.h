#pragma once
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"

class EnemyCloudData;

// The battle HUD, as far as the battle flow uses it so far: the wave banner,
// the early-call button with its one-time warning, the lock of the hero
// buttons, the skill buttons, the speed and pause buttons, the new-enemy
// banner and the main canvas. Found in the scene on first use.
class GamePlay_UIControll : public eng::Component {
 public:
  // Plain preference entry: "Check" once the early-call warning was confirmed.
  static constexpr const char* kOffWaringKey = "OffWaring";
  static constexpr const char* kOffWaringValue = "Check";

  static GamePlay_UIControll* Instance();

  eng::Handle<eng::Transform> MainUICanvas;
  eng::Handle<eng::SceneObject> Speed;
  eng::Handle<eng::SceneObject> Settings;
  eng::Handle<eng::SceneObject> WarningBoard;  // the early-call warning
  std::vector<eng::Handle<eng::SceneObject>> heroMoveButtons;
  std::vector<eng::Handle<eng::SceneObject>> lockList;
  std::vector<eng::Handle<eng::SceneObject>> skillButtons;
  // What the banner shows now ("wave 2/6" made of the wave text and numbers).
  int shownWave = 0;
  int shownMaxWave = 0;
  std::shared_ptr<EnemyCloudData> shownNewEnemy;
  bool warningOpen = false;

  void ShowNextWave();
  // The early-call button: calls one wave; the first time it asks first.
  void CallAllWave();
  // The warning's confirmation: remembered for good, then the call.
  void AcceptAllWave();
  void LockUI(bool isUnLock);
  void UnlockSkill();
  void ShowEnemyInfor(std::shared_ptr<EnemyCloudData> data);

  void awake() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<GamePlay_UIControll> instance_;
};
