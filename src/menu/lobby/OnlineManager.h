#pragma once
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Text;
class Toggle;
}  // namespace eng

// The two-team lobby: match starts a short simulated matching wait, after
// which the two-team battle (stage 6, normal mode) loads on top of the lobby;
// stop cancels the wait; exit goes back to the menu.
class OnlineManager : public eng::Component {
 public:
  static constexpr double kMatchingSeconds = 6;
  static constexpr int kBattleStage = 6;

  eng::Handle<eng::SceneObject> Cam;  // the lobby's camera, with its screen under it
  eng::Handle<eng::SceneObject> MatchBnt, RewardBnt, ExitBnt, StopMatching;
  eng::Handle<eng::Toggle> Record;
  // The whole seconds of the matching wait still to go, shown while it runs.
  eng::Handle<eng::Text> MatchingCountdown;

  // Whether the record toggle is on (nothing reads it yet).
  bool IsRecord() const;

  // Hides match, reward and exit, shows the matching panel and starts the
  // wait; at its end the battle loads on top of the lobby and the lobby's
  // camera goes off. A second press while the wait runs changes nothing.
  void ClickMatch();
  // Cancels the wait (no battle loads) and brings the three buttons back.
  void ClickStopMatching();
  // Back to the menu.
  void ClickExit();
  // The reward button does nothing.
  void ClickReward();
  // Whether the matching wait is running.
  bool IsMatching() const;
  // Game seconds left of the matching wait (0 when none runs).
  double MatchingSecondsLeft() const;

  void update() override;

 private:
  eng::Routine Matching();
  void ShowButtons(bool matching);
  void ShowCountdown();
  eng::RoutineId matching_;
  double matchingEnds_ = 0;
};
