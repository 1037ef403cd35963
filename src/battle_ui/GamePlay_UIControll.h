#pragma once
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class EnemyCloudData;
class TailentLoad;
class EnemyInfor;

// The battle HUD: castle lives, battle gold, the wave counter, the 2.5x
// speed toggle, the pause button, the early call of the next wave behind its
// one-time warning, the next-wave and new-enemy banners, the end-of-path
// warning, the talent meters and the coin-gain effect. The one object through
// which the wave loop, the pickups, the walkers and the tutorial reach the
// HUD; found in the scene on first use.
class GamePlay_UIControll : public eng::Component {
 public:
  // Plain preference entry: "Check" once the early-call warning was accepted.
  static constexpr const char* kOffWaringKey = "OffWaring";
  static constexpr const char* kOffWaringValue = "Check";
  static constexpr float kFastSpeed = 2.5f;
  // Game seconds the end-of-path warning stays after the last report.
  static constexpr float kWarningSeconds = 2.5f;

  static GamePlay_UIControll* Instance();

  const eng::Template* TestObj = nullptr;  // the development spawn's unit
  eng::Handle<eng::Transform> MainUICanvas;
  eng::Handle<eng::SceneObject> UIEnd;
  eng::Handle<eng::Text> Heath;
  eng::Handle<eng::Text> Wave;
  eng::Handle<eng::Text> Coin;
  eng::Handle<::TailentLoad> TailentLoad;
  eng::Handle<eng::SceneObject> efx;
  eng::Handle<::EnemyInfor> EnemyInfor;
  eng::Handle<eng::Transform> ParentHeroMove;
  eng::Handle<eng::Transform> ParentHeroSkill;
  eng::Handle<eng::SceneObject> ForceSpawnWave;
  std::vector<eng::Handle<eng::SceneObject>> UIGameobjs;
  eng::Handle<eng::SceneObject> Settings;
  eng::Handle<eng::SceneObject> Speed;
  // The switch on `Speed`; on shows 2.5x.
  eng::Handle<eng::Toggle> SpeedToggle;
  // What the switch reads: "1x" or "2.5x".
  eng::Handle<eng::Text> SpeedLabel;
  eng::Handle<eng::SceneObject> FX_Warning;
  double targetTimeOffFXWarning = -1;
  eng::Handle<eng::SceneObject> NotiGotoWave;
  eng::Handle<eng::Text> WaveText;
  std::shared_ptr<EnemyCloudData> _enemyCloudData;
  eng::Handle<eng::SceneObject> PopupWarringAllWave;

  void GamePlaySpeed(bool isON);
  void ChangeHeath(int heath);
  static void UpdateCoinUI(int coin);
  static void UpdateWaveUI(int wave, int maxWave);
  // The called wave on the counter and the banner; runs before the wave
  // counter moves on, so the called wave is the next one.
  void ShowNextWave();
  // The early-call button: with the warning accepted once, calls the next
  // wave at once; else shows the warning and freezes the battle.
  void CallAllWave();
  // The warning's accept button: remembered for good, then the call.
  void AcceptAllWave();
  // The warning's close button: the battle goes on at 1x.
  void ClosePopupWaringAllWave();
  // A walker took its next path point; true when it nears the castle.
  void UpdateFx_Waring(bool isAct);
  void TailentUpdateKey();
  void SoulTailent(int value);
  void ShowEFXCoinGEt();
  void ShowEnemyInfor(std::shared_ptr<EnemyCloudData> enemyCloudData);
  void OpenSetting();
  void OpenEnemyInforSetting();
  void LockUI(bool isUnLock);
  void UnlockMove();
  void UnlockSkill();
  void UnlockForceSpawnWave();
  static void CallEndGame();
  void ToolKit() {}

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<GamePlay_UIControll> instance_;
};
