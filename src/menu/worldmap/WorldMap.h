#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle_ui/EndBoards.h"
#include "data/ContentIDs.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class WorldMap;

// The lock figure of a stage marker or a world: "idle" and "lock" loop,
// "unlock" (the lock breaking open) plays once.
class LockSkeleton : public eng::Component {
 public:
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kLock = "lock";
  static constexpr const char* kUnlock = "unlock";

  eng::Handle<eng::SkeletonGraphic> skeleton;

  void awake() override;
  void PlayIdle() { Play(kIdle, true); }
  void PlayLock() { Play(kLock, true); }
  void PlayUnlock() { Play(kUnlock, false); }
  // What plays now (empty without a skeleton).
  std::string Current() const;

 private:
  void Play(const char* name, bool loop);
};

// A row of star objects: n stars show as the first n of them. A star that
// fills in pops through the animator on its parent.
class Stars : public eng::Component {
 public:
  static constexpr const char* kPopTrigger = "Action";

  std::vector<eng::Handle<eng::SceneObject>> starObjs;

  // Shows exactly the first `star` stars.
  void Setup(int star);
  // Shows the first `oldStar` stars, then after a second fills in the rest
  // up to `star` one by one (sound "star", 0.2 s apart) and, a quarter of a
  // second later, runs `callback`.
  eng::RoutineId Show(int oldStar, int star, std::function<void()> callback);
  int Shown() const;

 private:
  eng::Routine Play(int oldStar, int star, std::function<void()> callback);
};

// One stage marker of a world's path: its number, the lock of a stage not
// reached yet, the mark of the highest unlocked stage, the badge of a passed
// stage by the hardest difficulty won with stars, and the stars of each
// difficulty. A tap on a reached stage opens it.
class StageTarget : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> currentObj;
  eng::Handle<eng::SceneObject> normalObj, hellObj, nightmareObj;
  eng::Handle<eng::SceneObject> lockObj;
  std::array<eng::Handle<Stars>, 3> stars;  // by GameLevel: normal, hard, veryHard
  eng::Handle<eng::Text> stageTexts;
  eng::Handle<LockSkeleton> LockAnim;
  int stage = 0;

  // Bound to the marker's button.
  void Select();
  // `StageCurrent` is the highest unlocked stage, the star counts are this
  // stage's best per difficulty. Stars won since the map last showed them
  // fill in one by one when this is the stage just below the highest (and
  // the path then grows to the next stage); otherwise they show at once.
  void Setup(int StageCurrent, int StarNormal, int StarHell, int StarNightmare, ShowStageType type);
  // The next stage's lock closes again before it breaks open.
  void SetupUnlockNextStage();
  // The lock breaks open and the marker becomes the current stage.
  void UnlockComplete();

 private:
  eng::Routine PlayUnlock();
};

// One world's stage path: its markers in path order and the path picture,
// filled up to the highest unlocked stage.
class WorldMap : public eng::Component {
 public:
  static constexpr int kStagesPerWorld = 5;
  static constexpr float kFillPause = 2.0f;
  static constexpr float kFillSeconds = 0.75f;

  std::vector<eng::Handle<StageTarget>> stageTargets;
  // The fill of the path when marker i is the highest unlocked stage.
  std::vector<float> stageFills;
  eng::Handle<eng::Image> ImageFillStage;
  int StageStart = 1;

  void Setup(ShowStageType type);
  void FillStage(int stage);
  // Replays the path growing from the won stage `stage` to the next one,
  // which then opens; nothing when `stage` is this world's last.
  void SetupUnlockNextStage(int stage);
  std::vector<StageTarget*> GetStages() const;
  StageTarget* GetLastStage() const;
  // This world when one of its markers is the highest unlocked stage.
  WorldMap* CurrentMap();
  int LastStage() const { return StageStart + static_cast<int>(stageTargets.size()) - 1; }
  float Fill() const;

 private:
  eng::Routine FillNext(int n);
};

// A boss stage's decoration: the beaten boss once the stage is passed, the
// waiting boss while it is still ahead.
class BossTarget : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> previosObj, nextObj;
  int stage = 0;

  void start() override;
};

// The current-stage mark pops in whenever it shows, over its idle loop.
class StageTargetCurrent : public eng::Component {
 public:
  eng::Handle<eng::SkeletonGraphic> skeleton;
  std::string stateApear = "appear";

  void awake() override;
  void onEnable() override;

 private:
  eng::Routine Apear();
};

// An animated decoration of a world: its idle loop, now and then its action.
class WorldMapElement : public eng::Component {
 public:
  eng::Handle<eng::SkeletonGraphic> skeleton;
  std::string stateIdle = "idle";
  std::string stateAction = "action";

  void awake() override;
  void start() override;

 private:
  eng::Routine Loop();
};
