#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/popups/BoardSettings.h"

namespace eng {
class World;
}
class EnemyCloudData;
class DataSpawnEnemy;
struct ICharacterInfomation;

// One row of the pause board's enemy list.
class CharacterInformation : public eng::Component {
 public:
  eng::Handle<eng::Image> avatar;
  eng::Handle<eng::Text> nameText;
  eng::Handle<eng::Text> describeText;
  eng::Handle<eng::Text> damageText;
  eng::Handle<eng::Text> speedAttackText;
  eng::Handle<eng::Text> rangeText;
  eng::Handle<eng::Text> hpText;

  // Sprite, display name, description key suffix, damage, speed, range, hit points.
  void Setup(const std::string& sprite, const std::string& name, const std::string& key, float damage, float speed,
             float range, float hp);
  void Setup(const ICharacterInfomation& info);
  // "0.00": speed and range are shown with two decimals.
  static std::string TwoDecimals(float value);
};

// The battle's pause board: freezes the game while open, the volume sliders
// of its base, the stage's enemies with their information, and a replay or
// quit behind a confirm dialog.
class PopupSettingsGamePlay : public BoardSettingsBase {
 public:
  static constexpr const char* kTemplateName = "PopupSettingsGamePlay";

  eng::Handle<eng::Text> titleText;
  eng::Handle<eng::ScrollRect> scrollRect;
  int _currentStage = 0;
  float curentTimeScale = 1;
  std::shared_ptr<EnemyCloudData> enemyIDShow;
  std::function<void()> onHideComplete;
  eng::Handle<eng::SceneObject> enemyInforPanel;
  std::vector<eng::Handle<eng::SceneObject>> rows;
  std::shared_ptr<DataSpawnEnemy> _dataSpawn;
  // The language the rows were written in.
  std::string _currentLanguage;

  static void Register(eng::World& world);

  void LoadData() override;
  void OnShowComplete() override;
  void OnHideComplete() override;
  void ShowEnemyInfor(std::shared_ptr<EnemyCloudData> enemy);
  void ClearHolder();
  void PlayAgain();
  void Quit();
  void Resume() { HidePopup(); }
};
