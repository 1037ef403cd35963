#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/EndBattleAction.h"
#include "data/ContentIDs.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

namespace eng {
class World;
}
class Gift;

// How the last battle ended, for the world map of the next menu.
enum class ShowStageType { Normal = 0, Win = 1, Lose = 2 };

// What the battle's boards leave for the menu scene: the world map's show
// type and the actions queued for its on-load sequence ("view_hero"). The
// menu reads and clears them when it loads.
struct MenuReturnState {
  static inline ShowStageType _curentShowType = ShowStageType::Normal;
  static inline std::map<std::string, std::any> popActions;

  static void AddAction(ShowStageType type) { _curentShowType = type; }
  // Stores `param` under `key`, replacing an earlier entry.
  static void AddAction(const std::string& key, std::any param) { popActions[key] = std::move(param); }
  static void Clear() {
    _curentShowType = ShowStageType::Normal;
    popActions.clear();
  }
};

// A reward cell of the end boards: the gift's picture, its count and the
// three-star mark of a one-time gift.
class GiftPreviewNormal : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> countText;
  eng::Handle<eng::SceneObject> starObj;
  std::shared_ptr<Gift> gift;
  bool requireStar = false;

  void Setup(std::shared_ptr<Gift> gift, bool requireStar);
  // The gift's picture: its own template, else one of its kind.
  static std::string GiftSprite(const Gift* gift);
};

// The end boards of a battle and what they share.
class EndBoards {
 public:
  // Makes the board templates of `world`, lists them with the popup manager
  // and lets the battle state and the HUD show them. Called once per world,
  // before the battle scene loads.
  static void Install(eng::World& world);
  // The difficulty's name, a blank, "Stage n" and a final blank.
  static std::string StageLine();
  // Leaves a board for the menu: the menu becomes the current scene and the
  // loader runs the transition itself, so the board may hide at once.
  static void LoadMenu();
  // Shows `text` as a notice once the scene being loaded is ready, so that
  // it is not lost behind the transition (at once when no scene loads).
  static void NoticeWhenLoaded(std::string text);
  // Plays the current battle scene again.
  static void ReloadBattle();
  // Whether a battle map exists for `stage` (its layout asset is packaged).
  static bool StageHasMap(int stage);
};

// The title ribbon of a board: "xuat hien" as the board opens, then "idle".
struct BoardTitle {
  static constexpr const char* kAppear = "xuat hien";
  static constexpr const char* kIdle = "idle";
};

// One star of the victory board's row: pops into its socket.
class StarEvent : public eng::Component {
 public:
  static constexpr const char* kAddStar = "add star";
  eng::Handle<eng::SkeletonGraphic> skeletonGraphic;

  void PlayAnimAddStar();
};

// The victory board's star row. Its stars are hidden whenever the row comes
// on; Action() shows the first `stars` of them one by one on real time.
class StarsDisplay : public eng::Component {
 public:
  std::vector<eng::Handle<eng::SceneObject>> starObjs;  // in order
  int stars = 0;
  // Stars shown so far by the reveal.
  int starsShown = 0;

  void onEnable() override;
  void Action();

 private:
  eng::Routine Reveal();
  eng::RoutineId reveal_;
};

// Closes a lost battle: stops the game time, shows the stage, a tip that
// changes with every defeat and the stage's defeat gifts (shown, not
// credited), and leads to a replay, home or the hero board. The x4 reward
// belongs to a rewarded ad and is not offered until an ad can credit it;
// RewardX4 leads home.
class PopupDefeat : public Popup {
 public:
  eng::Handle<eng::Text> stageText;
  eng::Handle<eng::Text> tipText;
  eng::Handle<eng::SkeletonGraphic> titlelAnim;
  eng::Handle<eng::SceneObject> rewardItemParent;
  // The hero the hero button opens the menu's hero board on.
  HeroID heroDatabase = HeroID::none;
  // Run when the player leaves the board; kept from an earlier showing when
  // this one came without a record.
  std::function<void()> _callback;
  std::vector<eng::Handle<eng::SceneObject>> _gifts;
  int tipIndex = 1;
  std::optional<EndBattleAction> confirmAction;

  void LoadData() override;
  void OnShowComplete() override;
  void Setup();
  void ClearGift();
  void PlayAgain();
  void Home();
  void ViewHero();
  void RewardX4();

 private:
  eng::Routine RevealGifts();
};

// Closes a won battle: reveals its stars, credits the stage's victory gifts
// (with the one-time gifts on the first three-star win at the stage and
// difficulty) and leads on to the next stage or home. The x2 reward belongs
// to a rewarded ad and is not offered until an ad can credit it.
class PopupVictory : public Popup {
 public:
  eng::Handle<StarsDisplay> starsDisplay;
  eng::Handle<eng::Text> stageText;
  eng::Handle<eng::SceneObject> rewardItemParent;
  eng::Handle<eng::SkeletonGraphic> titlelAnim;
  std::vector<eng::Handle<eng::SceneObject>> BntContinue;
  // Centred when it is the only way on.
  eng::Handle<eng::RectTransform> homeButton;
  int star = 0;
  std::function<void()> _callback;
  std::vector<eng::Handle<eng::SceneObject>> _gifts;
  std::optional<EndBattleAction> confirmAction;

  void LoadData() override;
  void OnShowComplete() override;
  void Setup(int Star, std::vector<std::shared_ptr<Gift>> gifts, std::vector<std::shared_ptr<Gift>> gift3Star);
  void ClickContinue();
  void Home();

 private:
  eng::Routine RevealGifts(std::vector<std::shared_ptr<Gift>> gifts, std::vector<std::shared_ptr<Gift>> gift3Star);
};
