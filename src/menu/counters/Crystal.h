#pragma once
#include "menu/counters/CurrencyCounter.h"

// The crystals label: rolls over 50 frames; subscribes when it starts and
// shows the balance each time it is enabled.
class Crystal : public CurrencyCounter {
 public:
  static inline bool active = false;
  int crystalOld = 0;

  void onEnable() override;
  void start() override;

 protected:
  int Balance() const override;
  EventID ChangeEvent() const override { return EventID::CrystalChanged; }
  EventID PingEvent() const override { return EventID::PingCrystal; }
  int Steps() const override { return 50; }
  int& Old() override { return crystalOld; }
  bool& Active() override { return active; }

 private:
  bool started_ = false;
};
