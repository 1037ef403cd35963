#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class ImageMaterial;
class ImageSmooth;
class HeroInventory;

// The level and experience bar of the selected hero.
class HeroProcess : public eng::Component {
 public:
  eng::Handle<eng::Image> processBar;
  eng::Handle<eng::Text> processText;
  eng::Handle<eng::Text> levelText;

  void Setup(int level, int expCurrent, int expMax);
};

// One property bar; its fill slides to the new value in half a second of
// real time, so it moves while the game is paused too.
class HeroPropertyItem : public eng::Component {
 public:
  static constexpr float kFillSeconds = 0.5f;

  eng::Handle<eng::Image> fillImg;
  eng::Handle<eng::Text> Value;  // optional
  float valueFill = 0;

  void Setup(float currentValue, float maxVale);

 private:
  eng::TweenHandle fill_;
};

// The five property bars of the selected hero.
class HeroInventoryPropertiesTable : public eng::Component {
 public:
  eng::Handle<HeroPropertyItem> damageItem;
  eng::Handle<HeroPropertyItem> healthyItem;
  eng::Handle<HeroPropertyItem> speedAttackItem;
  eng::Handle<HeroPropertyItem> skillDmgItem;
  eng::Handle<HeroPropertyItem> movementItem;

  // Values from the hero's saved level, tops from the panel's maxima.
  void Setup(const HeroCloudData& hero, const HeroInventory& maxima);
};

// The values the five bars show for `hero` at its saved level, in the
// table's order: damage, health, attack speed, skill damage, movement.
struct HeroBarValues {
  float damage = 0, health = 0, speedAttack = 0, skillDamage = 0, movement = 0;
};
HeroBarValues ComputeHeroBarValues(const HeroCloudData& hero);

// One intrinsic skill of the selected hero; greyed until its level opens it.
class HeroInventoryIntrinsic : public eng::Component {
 public:
  eng::Handle<eng::Text> nameText;
  eng::Handle<eng::Text> describeToUnlockText;
  eng::Handle<eng::Text> levelText;
  eng::Handle<eng::Text> typeText;
  eng::Handle<eng::Image> icon;
  eng::Handle<ImageMaterial> iconMaterial;
  eng::Handle<eng::SceneObject> lockObj;
  std::string skillName;
  std::string describe;
  int index = 0;
  std::shared_ptr<HeroCloudData> heroDatabase;

  void Setup(std::shared_ptr<HeroCloudData> hero, int index);
  // The cell's button: the tooltip with the skill's name and text.
  void ShowInfo();
};

// The row of intrinsic cells, cell i showing intrinsic i.
class HeroInventorySkillTable : public eng::Component {
 public:
  std::vector<eng::Handle<HeroInventoryIntrinsic>> intrinsics;
  std::shared_ptr<HeroCloudData> database;

  void Setup(std::shared_ptr<HeroCloudData> hero);
};

// A skill cell with upgrade points (point markers under `pointParent`) and
// an upgrade button greyed while no upgrade is open.
class HeroInventorySkill : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<ImageSmooth> iconSmooth;
  eng::Handle<ImageSmooth> buttonUpgradeSmooth;
  eng::Handle<ImageMaterial> buttonUpgrade;
  eng::Handle<eng::SceneObject> highlightObj;
  eng::Handle<eng::SceneObject> pointParent;
  eng::Handle<eng::Text> describeText;
  std::function<void()> onUpgrade;
  std::string skillName;
  std::string describe;

  void Setup(const std::string& iconSpr, int countNode, std::string skillName, std::string describe,
             const std::string& sortDescribe, bool activeUpgrade, std::function<void()> onUpgrade);
  void Upgrade();
  void PingUpgrade();
  void Highlight();
  void ShowInfo();
};

// Opens the tooltip at the world position of `anchor` with a title and text.
void ShowSkillInfo(const eng::Component& anchor, const std::string& title, const std::string& describe);
