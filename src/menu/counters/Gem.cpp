/*
 * Rolls from the balance to itself on enabling, so nothing counts up.
 */
#include "menu/counters/Gem.h"

#include "data/GameDatas.h"

int Gem::Balance() const { return GameDatas::Gem(); }

void Gem::onEnable() {
  CurrencyCounter::onEnable();
  gemOld = Balance();
  applyBalance();
  listen();
}
