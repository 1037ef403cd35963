#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/EnumReflection.h"

// The menu buttons the hint pointer can fly to. 14 is kept free: no button
// carries it.
#define UI_MENU_REFERENCE_BUTTTON_MEMBERS(X)                                                              \
  X(Shop, 0) X(Hero, 1) X(Tower, 2) X(Item, 3) X(Tournament, 4) X(Arena, 5) X(Settings, 6) X(DailyQuest, 7) \
  X(Achievements, 8) X(BattlePass, 9) X(UserInfor, 10) X(DailyGift, 11) X(Feedback, 12) X(RewardAds, 13)    \
  X(Stickman, 15)
VARDEL_ENUM(UiMenuReferenceButtton, int32_t, UI_MENU_REFERENCE_BUTTTON_MEMBERS)
#undef UI_MENU_REFERENCE_BUTTTON_MEMBERS

// Which menu button stands for which hint value.
struct HintPopup {
  eng::Handle<eng::Transform> Target;
  UiMenuReferenceButtton UiReferencel = UiMenuReferenceButtton::Shop;
};

// The main menu's buttons and its hint pointer. The buttons call the
// handlers below; popups of the menu call ShowHint when they have hidden, so
// the player sees where the board they just left lives.
class UiMenuManager : public eng::Component {
 public:
  static UiMenuManager* Instance() { return instance; }

  std::vector<HintPopup> MenuHint;
  // Template of the hint pointer, spawned through the pool.
  std::string hintBoardSource;
  eng::Handle<eng::Transform> hintBoardParent;

  void awake() override;
  void onDestroy() override;

  // ---- Main-menu buttons
  void OnClickShowHeroTab();
  void OnClickShowShopTab(int tab);
  void OnClickShowTowerTab();
  void OnClickShowPopupSetting();
  void OnClickShowPopupDaily();
  void OnClickShowPopupFeedBack();
  void OnClickShowPopupRate();
  void OnClickShowPopupAdsReward();
  void OnClickShowPopupStickMan();
  void OnClickShowPopupQuest();
  void OnClickPlayGame();
  void OnClickPlayOnline();
  // The two-team lobby once its stage is open; before, a notice of the stage
  // that opens it.
  void OnClickShowLobby();

  // Flies a hint pointer from this manager to the button that stands for
  // `button`; nothing when no entry (or no target) stands for it.
  void ShowHintPopup(UiMenuReferenceButtton button);
  // The same on the scene's manager; nothing outside the menu.
  static void ShowHint(UiMenuReferenceButtton button);

 private:
  static inline UiMenuManager* instance = nullptr;
};
