#pragma once
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// The talent meters of the HUD: the key meter (three keys gathered over all
// stages, kept in "CurrentKeyTailent") and, once the keys are full, the soul
// meter whose every 300 souls open the talent choice board (from stage 3).
class TailentLoad : public eng::Component {
 public:
  static constexpr int kMaxKey = 3;
  static constexpr int kMaxSoul = 300;
  // Key fill speed, in meters a game second.
  static constexpr float kFillSpeed = 0.6f;
  // Game seconds the key-arrived marker shows before the fill runs.
  static constexpr float kKeyArrivedSeconds = 0.5f;
  // Real seconds between a full soul meter and the talent board.
  static constexpr float kBoardDelaySeconds = 0.5f;

  eng::Handle<eng::Image> fillTailent;
  eng::Handle<eng::Image> fillSoul;
  eng::Handle<eng::Text> fillText;
  eng::Handle<eng::SceneObject> tailentLoadObj;
  eng::Handle<eng::SceneObject> soulLoadedObj;
  eng::Handle<eng::SceneObject> KeyLoaded;
  eng::Handle<eng::SceneObject> SoulLoaded;
  int maxKey = kMaxKey;
  int _maxTailentSoul = kMaxSoul;
  int _currentKey = 0;
  float _currentKeyFill = 0;
  float _currentSoulFill = 0;

  bool done() const { return _currentKey >= maxKey; }

  // One more key (none past the maximum): the marker, then the fill rises.
  void UpdateKey();
  // Souls of a kill; a full meter resets and, from stage 3, opens the board.
  void UpdateSoulTailent(int value);

  void start() override;

 private:
  void FillKey(float value);
  void FillSoul();
  void UpdateText(float value);
  eng::Routine fillRoutine(float target);
  eng::Routine boardRoutine();
  eng::RoutineId fill_;
};
