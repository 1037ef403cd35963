#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/QuestData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class Gift;

// The quest behind a milestone: it keeps the milestone's claimed flag and
// period in the store like any quest; its progress is the quest-point
// balance. Milestones are not listed on the quest board's tabs.
class MilestoneQuestData : public QuestData {
 public:
  std::string describe() const override { return {}; }
  int current() const override;
};

// One milestone of the quest-point bar: its rewards on a plate that is also
// its claim button, the count under it and the red notice dot.
class RewardLocal : public eng::Component {
 public:
  std::shared_ptr<QuestData> data;
  eng::Handle<eng::SceneObject> rewardParent;
  eng::Handle<eng::Text> Value;
  eng::Handle<eng::SceneObject> Noti;
  eng::Handle<eng::Button> ClaimBnt;
  std::vector<std::shared_ptr<Gift>> gifts;
  // The plate's look by state, the reward's picture and the taken tick.
  eng::Handle<eng::Image> plate, icon;
  eng::Handle<eng::SceneObject> tick;

  // Shows the milestone; `isCanTake`: the bar's fill has reached it.
  void Setup(bool isCanTake);
  // The plate's button: pays the rewards once, when reached and not yet
  // taken this period.
  void Claim();
  bool CanClaim() const;

  // The picture of a reward: the gift's own, else one of its kind.
  static std::string RewardSprite(const Gift& gift);

 private:
  void showState();
  bool canTake_ = false;
};
