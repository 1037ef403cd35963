#pragma once
#include <memory>
#include <vector>

#include "data/ContentIDs.h"
#include "data/Gift.h"
#include "data/MapDatabase.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class PopupSelectStage;

// A cover whose fill sweeps from full to empty, revealing what lies under
// it: 0.5 / speed seconds of real time.
class FillMask : public eng::Component {
 public:
  eng::Handle<eng::Image> Mask;
  float speed = 2;

  void Show();
  void ResetFill();
  bool Sweeping() const { return static_cast<bool>(sweep_); }

 private:
  eng::Routine Sweep();
  eng::RoutineId sweep_;
};

// Marks the popup's locked parts; it has no behaviour.
class Lock : public eng::Component {};

// The rewards a win would bring, one cell each, the one-time gifts marked
// with the star. Cells come from the pool and go back to it.
class RewardTable : public eng::Component {
 public:
  const eng::Template* rewardItemSource = nullptr;
  eng::Handle<eng::SceneObject> rewardItemParent;
  eng::Handle<FillMask> Mask;
  std::vector<eng::Handle<eng::SceneObject>> pools;
  float cellSpacing = 140;

  void Setup(std::vector<std::shared_ptr<Gift>> gifts, std::vector<std::shared_ptr<Gift>> gift3Star);
  // The preview routine is still adding cells.
  bool Filling() const { return static_cast<bool>(fill_); }

 private:
  eng::Routine Fill(std::vector<std::shared_ptr<Gift>> gifts, std::vector<std::shared_ptr<Gift>> gift3Star);
  eng::RoutineId fill_;
};

// One difficulty of the stage: open once the difficulty below has three
// stars (normal always), with a mark while it still lacks its own three.
class MapLevelItem : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> selectObj;
  eng::Handle<eng::SceneObject> lockObj;
  eng::Handle<eng::SceneObject> noticeObj;
  eng::Handle<eng::SceneObject> text;
  eng::Handle<eng::RectTransform> IconLock;
  eng::Handle<eng::RectTransform> Icon;
  eng::Handle<eng::Animator> animNotice;
  GameLevel gameLevel = GameLevel::normal;
  bool open = false;
  eng::Handle<eng::Animator> anim;

  void awake() override;
  void Setup(int stage);
  void Select(bool value);
  void Ping();
  void PingNotice();
  // Bound to the item's button: selects it on the popup.
  void OnClick();

 private:
  eng::TweenHandle move_;
};

// The stage side of the popup: its name, the difficulty items, the rule for
// two stars and the rewards of the selected difficulty.
class MapInfomation : public eng::Component {
 public:
  eng::Handle<eng::Text> mapNameText;
  eng::Handle<eng::Text> mapDescribeText;
  eng::Handle<RewardTable> rewardTable;
  eng::Handle<FillMask> fillMask;  // optional
  eng::Handle<MapLevelItem> levelItem;  // the selected one
  eng::Handle<PopupSelectStage> boardSelectStage;
  std::vector<eng::Handle<MapLevelItem>> levelItems;
  std::shared_ptr<MapDatabase> mapDatabase;
  int stage = 0;

  void awake() override;
  void Setup(int stage);
  void SelectLevel(MapLevelItem* item);
  void SelectLevelHighest();
  // The first open item in child order, or nullptr.
  MapLevelItem* GetLevelHighest() const;
};
