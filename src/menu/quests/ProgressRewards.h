#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/QuestData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/JsonParse.h"

class RewardLocal;

// The milestones as authored in "QuestMilestones": the balance that fills the
// bar and up to five milestone quests, in order along it.
struct MilestoneContent {
  static constexpr const char* kAsset = "QuestMilestones";
  static constexpr size_t kMaxMilestones = 5;

  int MaxQuestPoints = 0;
  std::vector<std::shared_ptr<QuestData>> milestones;

  // The packaged asset; a missing or malformed one is logged and gives an
  // empty bar.
  static MilestoneContent Load();
  static MilestoneContent FromJson(const std::optional<Json>& json, const std::string& source);
};

// The quest-point milestone bar: the balance fills it and five milestones
// along it pay their rewards. The balance is never spent by a claim.
class ProgressRewards : public eng::Component {
 public:
  std::vector<eng::Handle<RewardLocal>> RewardLocals;
  eng::Handle<eng::Slider> SliderUI;
  eng::Handle<eng::Text> pointsText;
  int MaxQuestPoints = 0;

  // The bar with its milestones under `parent`, centred at `pos`, of `size`.
  static ProgressRewards& Build(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size, const MilestoneContent& content);

  // The share of MaxQuestPoints the balance holds, 0..1.
  float fill() const;
  // Milestone k's (from 0) share of the bar: 0.2, 0.4, ... added up in
  // single precision, as the fill is.
  static float Threshold(size_t k);
  // Shows the fill and sets every milestone up: reached when the fill is
  // at or past its threshold.
  void Setup();

  void onEnable() override;
  void onDisable() override;

 private:
  void OnQuestPointChanged(const EventParam&) { Setup(); }
};
