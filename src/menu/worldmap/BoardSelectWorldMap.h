#pragma once
#include <vector>

#include "battle_ui/EndBoards.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ImageComponents.h"
#include "foundation/ui/ScrollRectSnap.h"

class BoardSelectWorldMap;
class LockSkeleton;
class StageTarget;
class WorldMap;

// One world's entry in the world list: its preview (grey until the world's
// first stage is reached), its star requirement, its colours and its lock.
class SelectWorldItem : public eng::Component {
 public:
  static constexpr const char* kShowState = "show";
  static constexpr const char* kHideState = "hide";
  static constexpr const char* kShowSound = "equipment_pop_3";

  eng::Handle<ImageMaterial> Preview;
  eng::Handle<eng::SceneObject> Lock, State;
  eng::Handle<eng::Text> starRequireText;
  int worldIndex = 1;
  int stageRequire = 1;
  int starRequire = 0;
  eng::Handle<LockSkeleton> LockAnim;
  eng::Handle<eng::Animator> anim;
  eng::Handle<BoardSelectWorldMap> boardSelectWorldMap;
  eng::Color ColorBg = eng::Color::white();
  eng::Color ColorCam = eng::Color::black();

  // The world's first stage has been reached.
  bool open() const;

  void awake() override;
  void start() override;
  // Bound to the preview: the world becomes the selected one when it is open.
  void Select();
  // The centred world shows itself and lends the map its colours.
  void Active(bool active);
  // The world's lock breaks open.
  void Unlock();
  void SetUp(BoardSelectWorldMap& board) { boardSelectWorldMap = &board; }
  void NoticeRequireStar() {}

 private:
  eng::Routine PlayUnlock();
};

// The world list of the menu: one item per world, centred on the world of
// the highest unlocked stage; the centred world's colours tint the camera
// and the glow behind the list. When the scene is ready every world sets its
// path up and replays what the last battle changed.
class BoardSelectWorldMap : public eng::Component {
 public:
  static constexpr float kColorSeconds = 0.5f;

  eng::Handle<ScrollRectSnap> snap;
  eng::Handle<SelectWorldItem> item;
  std::vector<eng::Handle<SelectWorldItem>> selectWorldItems;
  eng::Handle<eng::Camera> cameraColor;
  eng::Handle<eng::Image> GlowColor;
  std::vector<eng::Handle<WorldMap>> StageWorlds;

  // How the last battle ended; the battle's boards set it.
  static ShowStageType _curentShowType() { return MenuReturnState::_curentShowType; }
  static void AddAction(ShowStageType type) { MenuReturnState::AddAction(type); }
  // The world of a stage: stages 1 to 5 are world 1, 6 to 10 world 2, ...
  static int WorldOfStage(int stage) { return (stage - 1) / 5 + 1; }

  void awake() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;

  void Setup();
  void View(int worldIndex);
  void Select(int index);
  void OnSnapCenter(eng::SceneObject* centred);
  void SetBackGroudColor(eng::Color bgColor, eng::Color camColor);
  int GetCurrentWorldIndex() const;
  void ShowUnlockNextStage(int stageLevel);
  WorldMap* GetWorldMap(int worldIndex) const;
  int GetLastStageSelect(int worldIndex) const;

 private:
  void OnLoadinDone() { Setup(); }
  eng::Routine ViewCurrent();
  bool listening_ = false;
};

// The board's stage service: opens a reached stage and starts the replay of
// the next stage's unlock.
class LevelSelectManager : public eng::Component {
 public:
  static constexpr const char* kComingSoon = "Comming soon!";

  eng::Handle<WorldMap> _curentWorldMap;
  eng::Handle<BoardSelectWorldMap> boardSelectWorldMap;

  static LevelSelectManager* Instance() { return instance; }

  void awake() override;
  void onDestroy() override;
  // The stage popup for the marker's stage; a stage the registry has no map
  // for only tells the player it is coming.
  void SelectStage(StageTarget& target);
  void SetupUnlockNextStage(int stageLevel);
  StageTarget* GetStageTarget(int stage) const;

 private:
  static inline LevelSelectManager* instance = nullptr;
};
