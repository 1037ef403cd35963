#pragma once
#include "menu/counters/CurrencyCounter.h"

// The gems label: rolls over 50 frames. It (re)subscribes each time it is
// enabled, and shows the balance then.
class Gem : public CurrencyCounter {
 public:
  static inline bool active = false;
  int gemOld = 0;

  void onEnable() override;

 protected:
  int Balance() const override;
  EventID ChangeEvent() const override { return EventID::GemChanged; }
  EventID PingEvent() const override { return EventID::PingGem; }
  int Steps() const override { return 50; }
  int& Old() override { return gemOld; }
  bool& Active() override { return active; }
};
