#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/TowerDatabase.h"
#include "data/TowerLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class BaseTower;
class BuildTower;
class BuildTowerConfig;
class UIUpgradeTowerButton;
class UpgradeBuildGroup;

// Markers of a pick: only the picked one shows, until the row is done.
class ControllConfirm : public eng::Component {
 public:
  std::vector<eng::Handle<eng::SceneObject>> BoneBnts;
  bool Done = false;

  void Selected(int i);
  void onEnable() override;
};

// The branch chooser of a tower at its last normal level or on a branch:
// branches A and B with their pictures, level pips and prices; once a branch
// is taken the other is locked and the chooser offers the taken branch's next
// level until its third.
class UpgradeType : public eng::Component {
 public:
  eng::Handle<UIUpgradeTowerButton> UIUpTowerBnt;
  eng::Handle<eng::Image> typeA, typeB;
  eng::Handle<eng::SceneObject> lockA, lockB;
  eng::Handle<eng::SceneObject> DoneA, DoneB;  // kept hidden
  eng::Handle<eng::Button> bntA, bntB;
  eng::Handle<eng::Text> UI_A, UI_B;  // prices; their parents are the price tags
  eng::Handle<eng::SceneObject> BorderA, BorderB;
  std::string configA, configB;
  std::shared_ptr<TowerData> dataA, dataB;
  bool isUpgrade = false;  // a branch is taken already
  // 0: the pips of A, 1: those of B.
  std::map<int, std::vector<eng::Handle<eng::Toggle>>> levels;

  // The branch choice: both branches open, their first levels' prices.
  void Init(const std::string& tower, const std::string& A, const std::string& configA,
            const std::string& B, const std::string& configB);
  // A taken branch at `level` (`configName`): the other locked, the next
  // level's price, nothing to press once the branch's third level is reached.
  void InitUpgrade(const std::string& tower, const std::string& configName, TowerLevel level, bool isDone);
  void UpdateCanBuyUI();
  // -1 hides the pips; else pip j (from 1) is on exactly when level >= j.
  void SetLevel(int level, bool isA);
  void ClickA();
  void ClickB();

 private:
  void click(bool isA);
  static void showTag(eng::Text* label, bool shown);
  static void takeRaycasts(eng::Button* b, bool on);
  TowerID towerID_ = TowerID::none;
};

// One stack position of the upgrade view: a built tower with its stars and
// the price of its next normal level (or its branch chooser), the add button
// at the first free position, or a locked position after it.
class UIUpgradeTowerButton : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> Lock, Bg_AddTower, Bg_ChoiceBranch, BgTower, BgBill, Border;
  eng::Handle<eng::Text> Text_Price;
  eng::Handle<eng::Image> IconTower;
  eng::Handle<eng::SceneObject> Upgrade;  // the branch chooser's object
  eng::Handle<::UpgradeBuildGroup> upgradeBuildGroup;
  std::vector<eng::Handle<eng::Toggle>> levelUp;  // the level stars
  eng::Handle<UpgradeType> upgradeType;
  eng::Handle<ControllConfirm> ControllConfirmBranch;
  eng::Handle<BaseTower> _BaseTower;
  std::string Tower;       // the upgrade tree's key
  std::string ConfigName;  // the tower's level; empty for the add and locked buttons
  ::TowerID TowerID = ::TowerID::none;
  bool IsLock = false;
  bool IsAdd = false;

  void Init(bool isLock, const std::string& tower, const std::string& configName, BaseTower* b);
  void CheckStar(int force);
  void OffStar();
  void CheckPrive(const BuildTowerConfig* config);
  // Puts the tower of level `key` in place of this one and pays `price`;
  // false (nothing paid) when the slot made no tower.
  bool buyTower(const std::string& key, int price);
  void BuyBranchTower(const TowerData& data);
  void SelectedType(const std::string& type);

  // ---- buttons
  void ClickUpgrade();
  void ClickAdd();
  void ClickShowBranch();
  void ClickShowUpBranch();
  void Preview();
  void PreviewBranchA();
  void PreviewBranchB();

  void awake() override;

 private:
  const BuildTowerConfig* config() const;
  ::BuildTower* slot() const;
  int stackIndex() const;
  void showBranch(bool fromNext);
};

// The upgrade view: one tower button per stack position, and the soldier
// button for a barracks on the slot.
class UpgradeBuildGroup : public eng::Component {
 public:
  std::vector<eng::Handle<eng::SceneObject>> TienHoaUI;  // hidden at every refresh
  std::vector<eng::Handle<UIUpgradeTowerButton>> TowerButtons;
  eng::Handle<::BuildTower> BuildTower;
  eng::Handle<eng::SceneObject> ButtonControlSoldier;

  void Init(::BuildTower& slot);
  void RefeshUpgrade();
  void OnSelectArmy();
};
