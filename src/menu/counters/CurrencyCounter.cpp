/*
 * Carries a balance change from the event bus to the label. Waking takes the label and its colour,
 * the subclasses choose when to call listen(), and each change or applyBalance() call runs through
 * OnChanged, which starts a roll or writes the number at once. Both ways move Old(), so a roll
 * starts from what is shown.
 */
#include "menu/counters/CurrencyCounter.h"

#include <string>

#include "engine/core/Log.h"

void CurrencyCounter::awake() {
  Active() = true;
  text = getComponent<eng::Text>();
  if (eng::Text* t = text.get()) color = t->color;
}

void CurrencyCounter::onEnable() {
  // A label hidden in the red half of a flash comes back in its own colour.
  if (eng::Text* t = text.get()) t->color = color;
}

void CurrencyCounter::start() {}

void CurrencyCounter::listen() {
  // Removing first: enabling again (or a counter kept across a scene, whose
  // subscriptions the unload dropped) ends with one pair, never two.
  EventDispatcher::RemoveEvent(ChangeEvent(), this, &CurrencyCounter::OnChanged);
  EventDispatcher::AddEvent(ChangeEvent(), this, &CurrencyCounter::OnChanged);
  EventDispatcher::RemoveEvent(PingEvent(), this, &CurrencyCounter::OnPing);
  EventDispatcher::AddEvent(PingEvent(), this, &CurrencyCounter::OnPing);
}

void CurrencyCounter::onDestroy() {
  EventDispatcher::RemoveEvent(ChangeEvent(), this, &CurrencyCounter::OnChanged);
  EventDispatcher::RemoveEvent(PingEvent(), this, &CurrencyCounter::OnPing);
}

void CurrencyCounter::applyBalance() { OnChanged(Balance()); }

void CurrencyCounter::OnChanged(const EventParam& value) {
  int to = 0;
  if (const int* v = EventParamAs<int>(value)) {
    to = *v;
  } else {
    // A change without its number: the store has it.
    to = Balance();
  }
  if (!gameObject().activeInHierarchy()) {
    ShowValue(to);
    return;
  }
  // Two rolls at once would both move Old(), so the earlier one ends here.
  stopAllRoutines();
  startRoutine(CountUp(to));
}

void CurrencyCounter::OnPing(const EventParam&) {
  if (!gameObject().activeInHierarchy()) return;
  startRoutine(Ping());
}

void CurrencyCounter::ShowValue(int value) {
  Old() = value;
  if (eng::Text* t = text.get()) t->setText(std::to_string(value));
}

eng::Routine CurrencyCounter::CountUp(int to) {
  co_await eng::endOfFrame();
  if (!Active()) co_await eng::waitUntil([this] { return Active(); });
  const int steps = Steps();
  // Integer division drops the remainder: from 100 to 230 in 50 steps gives 2 a frame and reaches
  // 200, and the closing ShowValue then sets 230. A change smaller than the step count gives 0, so
  // the number stands still and then jumps.
  const int step = (to - Old()) / steps;
  for (int i = 0; i < steps; ++i) {
    ShowValue(Old() + step);
    co_await eng::nextFrame();
  }
  // The exact value, with what the division left over.
  ShowValue(to);
}

eng::Routine CurrencyCounter::Ping() {
  for (int i = 0; i < kPingFlashes; ++i) {
    if (eng::Text* t = text.get()) t->color = {1, 0, 0, 1};
    co_await eng::waitSeconds(kPingSeconds);
    if (eng::Text* t = text.get()) t->color = color;
    co_await eng::waitSeconds(kPingSeconds);
  }
}
