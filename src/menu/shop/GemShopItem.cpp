/*
 * Runs the shop cells that give gems and crystals, among them the gem cell paid for by watching a
 * video. The base cells show the bonus, add it to the stored balance and start the flight. The
 * video cell moves between claimable and cooling down: WatchVideo leads to Claim once the video
 * has been watched, Claim stores the count or a cooldown, and UISetup draws the result and starts
 * Countdown, which calls UISetup again at the end. Count and cooldown live in GameDatas, not in
 * the cell.
 */
#include "menu/shop/GemShopItem.h"

#include <algorithm>

#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/ui/UiParts.h"
#include "menu/rewards/BonusIconEffect.h"
#include "services/AdManager.h"

using language::LanguageManager;

// ---- GemShopItemBase

void GemShopItemBase::awake() { UpdateBonus(); }

void GemShopItemBase::UpdateBonus() { ui_parts::setText(gemText, FormatText("{0} {1}", TextIcon::gem, Bonus())); }

void GemShopItemBase::ClaimReward() {
  // The balance is stored before the flight starts, so the gems are paid even when no effect
  // exists to show them.
  GameDatas::Gem(GameDatas::Gem() + Bonus());
  BE::BonusIconEffect::GemPop(&transform());
}

// ---- CrystalShopItemBase

void CrystalShopItemBase::awake() { UpdateBonus(); }

void CrystalShopItemBase::UpdateBonus() {
  ui_parts::setText(crystalText, FormatText("{0} {1}", TextIcon::crystal, Bonus()));
}

void CrystalShopItemBase::ClaimReward() {
  GameDatas::Crystal(GameDatas::Crystal() + Bonus());
  BE::BonusIconEffect::CrystalPop(&transform());
}

// ---- GemShopItemVideo

int GemShopItemVideo::countClaim() { return GameDatas::countClaimVideoGemShop(); }
DateTime GemShopItemVideo::timeTarget() { return GameDatas::timeTargetWatchVideoGemShop(); }
// Strictly later than the target: on the exact tick the cell is still closed.
bool GemShopItemVideo::canClaim() { return DateTime::now() > timeTarget(); }

// The bonus grows with the claims made in this round. For instance, a base of 10 and a step of 5
// pay 10, 15 and 20 for the first three claims.
int GemShopItemVideo::Bonus() const { return bonus + countClaim() * kStepPerClaim; }

void GemShopItemVideo::WatchVideo() {
  if (!canClaim()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    eng::log::error("GemShopItemVideo: no ad service in the scene; the gem video cannot play");
    NotificationManager::PushNotice(LanguageManager::GetText("notice_adsNotReady"));
    return;
  }
  // The video may end after this cell has been destroyed, so the callback holds a handle rather
  // than the raw pointer.
  eng::Handle<GemShopItemVideo> self(this);
  ads->ShowReward(
      [self](bool watched) {
        // Gems only for a video watched to the end; a cooldown that began in
        // the meantime (another claim) pays nothing more.
        if (!watched || !canClaim()) return;
        if (GemShopItemVideo* cell = self.get()) cell->Claim();
      },
      kAdPlacement);
}

void GemShopItemVideo::Claim() {
  // Paid before the count goes up, because Bonus reads the stored count; the other order would pay
  // the next step's amount.
  ClaimReward();
  const int count = countClaim() + 1;
  // With max at 3, the first two claims store 1 and 2; the third starts the cooldown and sets the
  // count back to 0, so the next round begins at the base bonus.
  if (count >= max) {
    GameDatas::timeTargetWatchVideoGemShop(DateTime::now().addSeconds(kCooldownHours * 3600.0));
    GameDatas::countClaimVideoGemShop(0);
  } else {
    GameDatas::countClaimVideoGemShop(count);
  }
  // After the new count is stored, so the text already shows what the next claim will pay.
  UpdateBonus();
  UISetup();
}

void GemShopItemVideo::UISetup() {
  const bool claimable = canClaim();
  ui_parts::show(buttonWatchVideo, claimable);
  // UISetup can run again while a countdown is ticking; the old one is stopped so that two never
  // write the same text.
  if (countdown_) stopRoutine(countdown_);
  countdown_ = {};
  if (claimable) {
    ui_parts::setText(titleText, LanguageManager::GetText("free"));
    ui_parts::setText(watchVideoText,
                      FormatText("{0} ({1}/{2})", LanguageManager::GetText("watch_video"), countClaim(), max));
  } else if (gameObject().activeInHierarchy()) {
    countdown_ = startRoutine(Countdown());
  } else {
    // A hidden cell gets the remaining time written once; onEnable calls UISetup again, which
    // starts the ticking.
    ui_parts::setText(titleText, CountdownText(timeTarget(), DateTime::now()));
  }
  PushNotice();
}

eng::Routine GemShopItemVideo::Countdown() {
  const DateTime target = timeTarget();
  // The clock is read once a second of real time (the wait goes on while
  // the game is frozen, and follows the device clock if the player moves
  // it); until the first reading the line shows what that reading will.
  ui_parts::setText(titleText, CountdownText(target, DateTime::now().addSeconds(1)));
  for (;;) {
    co_await eng::waitRealSeconds(1);
    const DateTime now = DateTime::now();
    if (now >= target) break;
    ui_parts::setText(titleText, CountdownText(target, now));
  }
  // Cleared before UISetup, which would otherwise stop the very routine it is being called from.
  countdown_ = {};
  UISetup();
}

std::string GemShopItemVideo::CountdownText(DateTime target, DateTime now) {
  // A target already past counts as 0, and part seconds are dropped. 3725 seconds give 01:02:05;
  // hours do not wrap at 24.
  const int64_t left = std::max<int64_t>(0, target.ticks() - now.ticks()) / DateTime::kTicksPerSecond;
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void GemShopItemVideo::SetupWatchVideo() {
  eng::SceneObject* o = buttonWatchVideo.get();
  eng::Button* button = o ? o->getComponent<eng::Button>() : nullptr;
  if (!button) return;
  AdManager* ads = AdManager::Instance();
  // With no ad service in the scene the button stays visible but cannot be pressed.
  button->interactable = ads && ads->IsRewardReadyQuiet();
}

void GemShopItemVideo::InitPopup() { PushNotice(); }
void GemShopItemVideo::PushNotice() { EventDispatcher::PostEvent(EventID::WatchVideoShopChanged); }

// The shop outlives scene loads, which drop every subscription: the cell
// listens afresh each time it shows.
void GemShopItemVideo::onEnable() {
  EventDispatcher::RemoveEvent(EventID::AdsChanged, this, &GemShopItemVideo::OnAdsChanged);
  EventDispatcher::AddEvent(EventID::AdsChanged, this, &GemShopItemVideo::OnAdsChanged);
  UISetup();
}

void GemShopItemVideo::onDisable() {
  EventDispatcher::RemoveEvent(EventID::AdsChanged, this, &GemShopItemVideo::OnAdsChanged);
  // Forgets the id, so the UISetup of the next onEnable does not try to stop a countdown from
  // before the cell was hidden.
  countdown_ = {};
}

void GemShopItemVideo::OnAdsChanged(const EventParam&) { SetupWatchVideo(); }
