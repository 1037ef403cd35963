#include "menu/gifts/DailyGiftItem.h"

#include "data/GameDatas.h"
#include "data/rewards/GiftPreview.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/Extensions.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/ui/UiParts.h"
#include "menu/gifts/GiftCells.h"
#include "menu/rewards/BonusIconEffect.h"

int DailyGiftItem::day() const { return transform().siblingIndex() + 1; }

bool DailyGiftItem::IsTarget() const { return day() == GameDatas::dayClaimDailyGift(); }

bool DailyGiftItem::canClaim() const {
  if (!IsTarget()) return false;
  // The claim time first: on the first run reading it stores the time of
  // that moment, which must not come after the "now" it is compared with.
  const DateTime claimTime = GameDatas::timeClaimDailyGift();
  return claimTime <= DateTime::now();
}

void DailyGiftItem::Setup() {
  if (GiftPreview* preview = giftPreview.get()) gift_cells::Show(preview->gameObject(), giftPack.GetGift());
  ui_parts::setText(dayText, FormatText("{0} {1}", language::LanguageManager::GetText("day"), day()));

  const bool claim = canClaim();
  ui_parts::show(buttonClaim, claim);
  ui_parts::show(effectClaimObj, claim);
  const float scale = claim ? kClaimScale : 1.0f;
  transform().setLocalScale({scale, scale, 1});
  ui_parts::show(claimedObj, day() < GameDatas::dayClaimDailyGift());

  if (wait_) {
    stopRoutine(wait_);
    wait_ = {};
  }
  const DateTime target = GameDatas::timeClaimDailyGift();
  const DateTime now = DateTime::now();
  if (IsTarget() && now < target && gameObject().activeInHierarchy()) {
    wait_ = startRoutine(WaitClaim(target, now));
  } else {
    ui_parts::setText(timeText, "");
  }
}

eng::Routine DailyGiftItem::WaitClaim(DateTime target, DateTime running) {
  // Its own clock, a second a tick, like every countdown of the menu.
  while (running < target) {
    ui_parts::setText(timeText, Extensions::GetDisplayTicks(target.ticks() - running.ticks()));
    running = running.addTicks(DateTime::kTicksPerSecond);
    co_await eng::waitSeconds(1);
  }
  wait_ = {};
  EventDispatcher::PostEvent(EventID::DayClaimDailyGiftChanged);
}

void DailyGiftItem::Claim() {
  if (!canClaim()) return;
  std::shared_ptr<Gift> gift = giftPack.GetGift();
  if (!gift) {
    // The day keeps its place: nothing was paid, so nothing moves on.
    eng::log::error("DailyGiftItem: day {} has no gift to give", day());
    return;
  }
  AudioManager::PlaySoundStatic("upgrade_success");
  BE::BonusIconEffect::UseAndFly({gift}, &transform());
  GameDatas::timeClaimDailyGift(DateTime::now().date().addDays(1));
  GameDatas::dayClaimDailyGift(day() >= dayCount ? 1 : day() + 1);
}

void DailyGiftItem::Ping() {
  if (GiftPreview* preview = giftPreview.get())
    if (preview->gift) preview->gift->Ping();
}

// The calendar lives across scene loads, which drop every subscription: a
// day listens while it is shown.
void DailyGiftItem::onEnable() {
  EventDispatcher::RemoveEvent(EventID::DayClaimDailyGiftChanged, this, &DailyGiftItem::OnDayChanged);
  EventDispatcher::AddEvent(EventID::DayClaimDailyGiftChanged, this, &DailyGiftItem::OnDayChanged);
  Setup();
}

void DailyGiftItem::onDisable() {
  EventDispatcher::RemoveEvent(EventID::DayClaimDailyGiftChanged, this, &DailyGiftItem::OnDayChanged);
  wait_ = {};
}
