#include "menu/counters/Badges.h"

#include "data/GameDatas.h"

int Badges::Balance() const { return GameDatas::Badges(); }

void Badges::onEnable() {
  CurrencyCounter::onEnable();
  // A counter kept across a scene lost its subscriptions with the unload.
  if (started_) listen();
}

void Badges::start() {
  started_ = true;
  listen();
  badgesOld = Balance();
  applyBalance();
}
