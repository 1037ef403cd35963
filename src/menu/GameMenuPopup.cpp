/*
 * Shows the menu's popups once the loader reports that the scene is ready. awake subscribes to
 * that event, OnLoadDone runs the thank-you step and then the popup step, and onDisable
 * unsubscribes. When the gift is not yet due, a ticker routine waits for it and runs the thank-you
 * step again. The remaining methods test stage, time or game mode before they open something, and
 * some store when they may next do so.
 */
#include "menu/GameMenuPopup.h"

#include "battle_ui/EndBoards.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "foundation/DateTime.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/Board_UIs.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupStickman.h"
#include "menu/boards/PopupThankYou.h"

namespace {

// Returns null when there is no popup manager, so callers that use the popup must check it.
template <class P>
P* show(std::any data = {}) {
  PopupManager* popups = PopupManager::Instance();
  return popups ? popups->ShowImmediately<P>(std::move(data)) : nullptr;
}

void openBoard(const char* name) {
  if (Board_UIs* boards = Board_UIs::Instance()) boards->OpenAndReturnBoard(name);
}

}  // namespace

std::map<std::string, std::any>& GameMenuPopup::popActions() { return MenuReturnState::popActions; }

void GameMenuPopup::AddAction(const std::string& key, std::any param) {
  MenuReturnState::AddAction(key, std::move(param));
}

void GameMenuPopup::awake() {
  if (LoadingManager* loader = LoadingManager::Instance()) {
    loader->ActionLoadDone.add(this, &GameMenuPopup::OnLoadDone);
    listening_ = true;
  }
}

void GameMenuPopup::onDisable() {
  // Set only when awake found a loader, so there is nothing to remove otherwise; clearing it below
  // makes a second call do nothing.
  if (!listening_) return;
  if (LoadingManager* loader = LoadingManager::Instance()) loader->ActionLoadDone.remove(this, &GameMenuPopup::OnLoadDone);
  listening_ = false;
}

void GameMenuPopup::OnLoadDone() {
  ThankYouStep();
  PopupStep();
}

void GameMenuPopup::ThankYouStep() {
  if (DateTime::now() > GameDatas::timeThankYou()) {
    show<PopupThankYou>();
    return;
  }
  // Stops an earlier ticker so that two of them never wait for the same gift.
  if (ticker_) stopRoutine(ticker_);
  ticker_ = startRoutine(ThankYouTicker());
}

eng::Routine GameMenuPopup::ThankYouTicker() {
  // The due time is read once. If the stored time moves later during the wait, ThankYouStep reads
  // it afresh and starts a new ticker.
  const DateTime due = GameDatas::timeThankYou();
  // Waits until the gift is due (strictly later), not merely until its time:
  // at the very tick of its time the step would find it not due and start
  // the ticker again, over and over within the frame.
  while (!(DateTime::now() > due)) co_await eng::waitRealSeconds(1);
  // The id is cleared before the step, which would otherwise stop the very routine it is running
  // in.
  ticker_ = {};
  ThankYouStep();
}

void GameMenuPopup::PopupStep() {
  // At stage 2 or 3 just the rate popup is asked for; from stage 4 the stick-man popup comes first
  // and the rate popup follows.
  if (GameDatas::StageCurrent() > 3) show<PopupStickman>();
  if (!isShowRate && GameDatas::StageCurrent() > 1) {
    show<PopupRate>();
    isShowRate = true;
  }
  // Runs whether or not a popup was shown, so stored actions do not last beyond this arrival.
  popActions().clear();
}

void GameMenuPopup::RatePop() {
  const DateTime now = DateTime::now();
  // The saved time must lie strictly before now. Once the popup is asked for, that time moves 7200
  // seconds ahead.
  if (GameDatas::rateOnStore() || GameDatas::StageCurrent() <= 3 || !(GameDatas::timePopRate() < now)) return;
  show<PopupRate>();
  GameDatas::timePopRate(now.addSeconds(2 * 3600));
}

void GameMenuPopup::DailyGiftPop() {
  // The popup has to be shown before it can be asked for a reward, which is why it is closed again
  // when there is none or the stage is below 6.
  PopupDailyGift* daily = show<PopupDailyGift>();
  if (!daily) return;
  if (!daily->HasReward() || GameDatas::StageCurrent() < 6) {
    if (PopupManager* popups = PopupManager::Instance()) popups->CloseCurentPopups();
    return;
  }
  show<PopupDailyGift>();
}

void GameMenuPopup::IntroEquipmentPop() {
  const DateTime now = DateTime::now();
  const int count = GameDatas::GetCountPopBoardSale(kBoardIntroduceEquipment);
  // Counts 0, 1 and 2 pass, which makes three openings.
  if (GameDatas::StageCurrent() != 20 || count > 2 || !(GameDatas::GetTimePopBoardSale(kBoardIntroduceEquipment) < now))
    return;
  // Time and count are stored before the board is opened, so an attempt counts even if the board
  // cannot be shown.
  GameDatas::SetTimePopBoardSale(kBoardIntroduceEquipment, now.addSeconds(15 * 60));
  GameDatas::SetCountPopBoardSale(kBoardIntroduceEquipment, count + 1);
  openBoard(kBoardIntroduceEquipment);
}

void GameMenuPopup::TournamentPop() {
  // The mode is read from GameSetup and left unchanged, so a further call in the same mode asks
  // for the board again.
  if (GameSetup::gameMode == GameMode::tournament) openBoard(kBoardTournament);
}

void GameMenuPopup::ArenaPop() {
  if (GameSetup::gameMode == GameMode::arena) openBoard(kBoardArena);
}
