#pragma once
#include <any>
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// The popups the menu shows each time it becomes ready: the thank-you gift
// when it is due (or as soon as it falls due while the menu stays open),
// then the stick-man popup from stage 4 and the rate popup from stage 2,
// each above the one before. Made anew with every load of the menu, so the
// rate popup comes back on every arrival.
class GameMenuPopup : public eng::Component {
 public:
  // Actions left for the menu's next arrival (the end boards add
  // "view_hero"); they outlive scene loads and are emptied at the end of
  // every on-load sequence.
  static std::map<std::string, std::any>& popActions();
  // Stores `param` under `key`, replacing an earlier entry.
  static void AddAction(const std::string& key, std::any param);

  // Whether this menu has shown the rate popup.
  bool isShowRate = false;

  void awake() override;
  void onDisable() override;

  // The scene is ready: the thank-you step, then the popup step.
  void OnLoadDone();
  void ThankYouStep();
  void PopupStep();

  // ---- Further checks, run by no step of the on-load sequence.
  // The rate popup every two hours from stage 4 for a player who has not
  // rated the game on the store.
  void RatePop();
  // The daily gift when a day can be claimed from stage 6; else it closes
  // again at once.
  void DailyGiftPop();
  // The equipment introduction at stage 20, at most three times, a quarter
  // of an hour apart.
  void IntroEquipmentPop();
  void TournamentPop();
  void ArenaPop();

  static constexpr const char* kBoardIntroduceEquipment = "BoardIntroduceEquipment";
  static constexpr const char* kBoardTournament = "BoardTournament";
  static constexpr const char* kBoardArena = "BoardArena";

 private:
  // Compares the clock with the next gift's time, at once and after every
  // second of real time, until the gift is due; then the thank-you step.
  eng::Routine ThankYouTicker();
  eng::RoutineId ticker_;
  bool listening_ = false;
};
