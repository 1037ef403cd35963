#include "menu/counters/Crystal.h"

#include "data/GameDatas.h"

int Crystal::Balance() const { return GameDatas::Crystal(); }

void Crystal::onEnable() {
  CurrencyCounter::onEnable();
  crystalOld = Balance();
  applyBalance();
  // A counter kept across a scene lost its subscriptions with the unload.
  if (started_) listen();
}

void Crystal::start() {
  started_ = true;
  listen();
}
