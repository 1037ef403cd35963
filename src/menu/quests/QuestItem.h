#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

class Gift;
class QuestData;

// One row of the quest board: its rank, what the quest asks, how far the
// player is, the rewards, and one of three buttons (claim, claim once more
// by ad, or the greyed claim while there is nothing to take).
class QuestItem : public eng::Component {
 public:
  static constexpr const char* kAdPlacement = "quest_claim_ads";

  eng::Handle<eng::Text> rankText, describeText, progressText;
  eng::Handle<eng::Slider> progress;
  const eng::Template* rewardSource = nullptr;
  eng::Handle<eng::SceneObject> rewardParent;
  eng::Handle<eng::SceneObject> buttonClaimFade, buttonClaim, buttonClaimByAds;
  // Set by the tab that lists the row.
  std::function<void()> onClaim;
  std::shared_ptr<QuestData> questData;
  std::vector<eng::Handle<eng::SceneObject>> rewardObjs;
  std::vector<std::shared_ptr<Gift>> gifts;

  // Shows `quest`, or hides the row when the quest is not listed.
  void Setup(std::shared_ptr<QuestData> quest);
  // The claim button: pays the rewards once and marks the quest claimed.
  void Claim();
  // The ad button: after a watched ad, pays the rewards once more.
  void ClaimByAds();
  eng::SceneObject* ButtonClaim() const { return buttonClaim.get(); }

  void onEnable() override;
  void onDisable() override;

 private:
  void OnQuestItemChanged(const EventParam&);
};
