#pragma once
#include <memory>
#include <vector>

#include "data/Gift.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// Step states of the ladder: claimed, the one to claim now, later (or the
// ladder is closed).
inline constexpr int kStepClaimed = -1, kStepCurrent = 0, kStepLater = 1;

// One step of the reward ladder: its rewards, the claim button while it is
// the current step and the watched mark once claimed.
class AdsRewardItem : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> buttonWatch, watchedObj;
  std::vector<GiftPack> giftPacks;
  const eng::Template* giftItemSource = nullptr;
  eng::Handle<eng::SceneObject> giftItemParent;
  // The previews made at start, one per pack.
  std::vector<eng::Handle<eng::SceneObject>> giftItems;

  int state() const { return state_; }
  // Makes one preview per pack under giftItemParent.
  void start() override;
  // -1 shows the watched mark, 0 the claim button, 1 neither.
  void Setup(int state);
  // The step button: this board shows no video, the step is claimed at once.
  void WatchVideo() { ClaimVideo(); }
  // Pays the step's packs with their flights and moves the ladder on; after
  // the last step the ladder closes for kClosedHours. Only the current step
  // of an open ladder pays (a stale second tap pays nothing).
  void ClaimVideo();

  static constexpr int kClosedHours = 5;

 private:
  int state_ = kStepLater;
};

// The marker of a step on the path under the ladder: lit from the current
// step back to the first.
class AdsRewardNode : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> normalObj;
  eng::Handle<eng::Transform> next;

  void Setup(int state);
};
