#pragma once
#include "data/Gift.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/EventDispatcher.h"

class GiftPreview;

// One day of the calendar: its gift, "Day n", the claim button and glow
// while it can be claimed (the card a little larger), the claimed mark on
// earlier days, and for the day to come the time left until it opens.
class DailyGiftItem : public eng::Component {
 public:
  static constexpr float kClaimScale = 1.2f;

  GiftPack giftPack;
  eng::Handle<eng::Text> dayText, timeText;
  eng::Handle<eng::SceneObject> claimedObj, buttonClaim, effectClaimObj;
  eng::Handle<GiftPreview> giftPreview;
  // How many days the calendar holds: the day after the last is day 1.
  int dayCount = 30;

  // Its place in the calendar, from 1.
  int day() const;
  // It is the day to claim and its time has come.
  bool canClaim() const;
  // It is the day to claim (its time may still be ahead).
  bool IsTarget() const;

  void Setup();
  // Pays the day's gift with its flight; the next day opens at the next
  // local midnight. Nothing happens unless the day can be claimed now.
  void Claim();
  // Highlights the day's gift.
  void Ping();

  void onEnable() override;
  void onDisable() override;

 private:
  eng::Routine WaitClaim(DateTime target, DateTime running);
  void OnDayChanged(const EventParam&) { Setup(); }
  eng::RoutineId wait_;
};
