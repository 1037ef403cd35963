#pragma once
#include "menu/counters/CurrencyCounter.h"

// The badges label: jumps to a new value on the next frame (one step);
// subscribes and shows the balance when it starts.
class Badges : public CurrencyCounter {
 public:
  static inline bool active = false;
  int badgesOld = 0;

  void onEnable() override;
  void start() override;

 protected:
  int Balance() const override;
  EventID ChangeEvent() const override { return EventID::BadgesChanged; }
  EventID PingEvent() const override { return EventID::PingBadges; }
  int Steps() const override { return 1; }
  int& Old() override { return badgesOld; }
  bool& Active() override { return active; }

 private:
  bool started_ = false;
};
