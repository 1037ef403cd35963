#pragma once
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/TowerLevel.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Dictionary.h"

class BaseTower;
class BuildTower;
class BuildTowerConfig;
class SpawnNoti;
class UIUpgradeTower;
class UpgradeBuildGroup;
class UIUpgradeTowerButton;

// A build button of the panel's build view: one tower type of the deck.
class UIAddTowerButton : public eng::Component {
 public:
  std::string key;  // the tower id's name, which is also its upgrade tree's key
  eng::Handle<eng::Image> Icon;
  eng::Handle<::UIUpgradeTower> UIUpgradeTower;

  void Init(TowerID t);
  void AddTower();
};

// The tower panel: the one control through which towers are built on a
// slot, upgraded along their levels and branches, and sold. The build view
// lists the deck's towers with their prices; the upgrade view has one button
// per stack position. Every gold change refreshes both views of the last
// slot, so prices and grey icons follow the gold even while it is closed.
// Gold is checked and spent here; the slot only builds, replaces and sells.
class UIUpgradeTower : public eng::Component {
 public:
  static UIUpgradeTower* Instance() { return instance_.get(); }

  bool FirstSetup = true;  // the build view builds at the slot's base, else on top of the stack
  eng::Handle<eng::SceneObject> FirstBuild;
  std::vector<eng::Handle<eng::Text>> BillTexts;  // price of the i-th tower of the deck
  std::vector<eng::Handle<UIAddTowerButton>> UIAdds;
  Dictionary<TowerID, eng::Handle<eng::Text>> Bill;
  bool FirstLoadCreateBill = false;
  eng::Handle<UpgradeBuildGroup> UpgradeBuild;
  eng::Handle<eng::Text> SellValue;
  eng::Handle<::BuildTower> BuildTower;
  eng::Handle<BaseTower> currentBaseTower;
  bool isLockUpgrade = false;  // the tutorial keeps the panel open
  std::vector<eng::Handle<eng::Image>> IconBuyNewUIs;
  Dictionary<TowerID, eng::Handle<eng::Image>> IconBuyNewTowers;
  eng::Handle<SpawnNoti> SpawnNotiCoin;

  BaseTower* CurrentBaseTower() const { return currentBaseTower.get(); }

  // ---- opened by the touch controller (and the tutorial)
  void InitBase(::BuildTower& slot);
  void InitUpgrade(BaseTower& tower);
  // Hides the previews and closes the panel, unless the tutorial locks it.
  void OffShow();
  static void UpdateSellUI();

  // ---- buttons
  void PreviewTower(TowerID t);
  void ClickSell();
  void ShowAddTowerTable();
  void ShowNotiCant_Buy();

  // ---- the rest
  void OnAddTower(const std::string& keyOrConfigName);
  void UpdateUICreate();
  void UpdateUIUpgrade();
  void UpdateCanbuyNewTower();
  void SetUpBuildCreate();
  void UpdateUIOnChangeCoin(int gold);
  void OffPreview();
  void PreviewUpgradeTower(UIUpgradeTowerButton& button);
  void PreviewBranchTower(TowerID t, TowerLevel level);
  static void ShowMotionGroupBuild(eng::Transform& element);
  void ClearCurrentTower() { currentBaseTower.reset(); }

  // Coin-short notices shown so far (also when no notice spawner is set).
  int coinShortNotices = 0;

  // Keeps the upgrade view beside the slot, on the side with room, and
  // inside the canvas (the panel itself is centred on the slot).
  void PlaceUpgradeView();

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<UIUpgradeTower> instance_;
  eng::CallbackKey moneyKey_{};
  bool moneyHooked_ = false;
};

// The price labels, grey build icons and sell value shared by both views.
namespace tower_panel {
// Gold of the battle in progress (0 without one).
int Gold();
// The upgrade tree of `key`; null (logged) when there is none.
const BuildTowerConfig* Config(const std::string& key);
// The tower table's price of reaching `level` of `t`; -1 when the table has no such level.
int PriceOf(TowerID t, TowerLevel level);
// The build price of `t`: the price of its first level (-1 without a table).
int BuildPrice(TowerID t);
// Grey for an icon whose price the gold cannot pay, else white.
eng::Color CanPayColor(int gold, int price);
// The deck's tower types for the build view, in deck order: no "no tower"
// entry, no type twice, only types with a tower table and an upgrade tree.
std::vector<TowerID> DeckTowers();
}  // namespace tower_panel
