#pragma once
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Toggle;
}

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

  bool IsRecord() const;

  void ClickMatch();
  void ClickStopMatching();
  void ClickExit();
  void ClickReward();
  // Whether the matching wait is running.
  bool IsMatching() const;

  void update() override;

 private:
  eng::Routine Matching();
  eng::RoutineId matching_;
};
