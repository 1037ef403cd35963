#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

// A text counter of one of the player's balances: it hears the balance's
// change event on the bus and rolls the shown number to the new value over
// Steps() frames (at once while its label is hidden), and flashes red when
// the game pings it. Gem, Crystal and Badges differ only in their balance,
// their events, how many frames they roll and when they subscribe.
//
// It never holds more than one subscription to each of its events, and keeps
// them while hidden, so it shows the saved balance after every change,
// whoever made it.
class CurrencyCounter : public eng::Component {
 public:
  static constexpr float kPingSeconds = 0.1f;
  static constexpr int kPingFlashes = 3;

  // The label on the same object, found when the counter wakes.
  eng::Handle<eng::Text> text;
  // The label's colour when the counter woke, given back after a ping.
  eng::Color color;

  // The change listener: the payload is the new balance.
  void OnChanged(const EventParam& value);
  // The ping listener.
  void OnPing(const EventParam& value);
  // Shows `value` and counts the next roll from it.
  void ShowValue(int value);

  void awake() override;
  void onEnable() override;
  void start() override;
  void onDestroy() override;

 protected:
  virtual int Balance() const = 0;
  virtual EventID ChangeEvent() const = 0;
  virtual EventID PingEvent() const = 0;
  virtual int Steps() const = 0;
  // The number last shown: the start of the next roll.
  virtual int& Old() = 0;
  // The class's flag, set when any counter of the class wakes.
  virtual bool& Active() = 0;

  // Applies the current balance as a change.
  void applyBalance();
  // Holds exactly one subscription to each event, however often it is called.
  void listen();

 private:
  eng::Routine CountUp(int to);
  eng::Routine Ping();
};
