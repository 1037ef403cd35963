/*
 * Turns the quest-point milestone asset into a bar and keeps it in step with the player's balance.
 * Loading produces a MilestoneContent, Build makes the widgets from it and hands quest k to plate
 * k, and Setup compares the balance's share with Threshold(k) to open the plates. Plate positions
 * and the reached test both use Threshold, so changing its steps moves both together. Setup runs
 * on each enable and on QuestPointChanged while enabled; bad content is logged and yields a bar
 * with fewer milestones or none.
 */
#include "menu/quests/ProgressRewards.h"

#include <algorithm>

#include "data/DataAsset.h"
#include "data/GameDatas.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationServices.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/quests/QuestBoardParts.h"
#include "menu/quests/RewardLocal.h"

namespace {

// Whole numbers up to 1e7 lie below 2^24 and so have exact floats, which lets fill() convert them
// without rounding.
constexpr Bounds kMaxPoints{1, 1e7};

eng::Image& image(eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 pos, eng::Vec2 size) {
  return popup_layout::picture(parent, name, sprite, pos, size);
}

// One milestone: a plate (its claim button) centred at `pos` with the
// reward's picture, the taken tick, the red dot on its corner and the count
// under it.
RewardLocal& buildMilestone(eng::Transform& parent, int index, eng::Vec2 pos, float d) {
  const std::string name = "RewardLocal" + std::to_string(index);
  eng::SceneObject& o = popup_layout::node(parent, name.c_str(), pos, {d, d});
  RewardLocal& local = o.addComponent<RewardLocal>();
  eng::Image& plate = o.addComponent<eng::Image>();
  plate.setSprite("milestones_plate_wait");
  eng::Button& button = o.addComponent<eng::Button>();
  button.targetGraphic = plate;
  button.onClick.add(&local, &RewardLocal::Claim);
  local.plate = plate;
  local.ClaimBnt = button;

  eng::SceneObject& rewards = popup_layout::node(o.transform(), "Rewards", {0, 0}, {d * 0.56f, d * 0.56f});
  local.rewardParent = rewards;
  local.icon = image(rewards.transform(), "Icon", "milestones_point", {0, 0}, {d * 0.56f, d * 0.56f});
  local.tick = image(o.transform(), "Tick", "milestones_tick", {d * 0.28f, -d * 0.26f}, {d * 0.5f, d * 0.43f})
                   .gameObject();
  local.Noti = image(o.transform(), "Noti", "widgets_red_dot", {d * 0.36f, d * 0.36f}, {d * 0.32f, d * 0.32f})
                   .gameObject();
  eng::Text& value = popup_layout::label(o.transform(), "Value", {0, -d * 0.5f - 18}, {d * 1.3f, 40}, 30,
                                         popup_layout::kTitleColor);
  local.Value = value;
  return local;
}

}  // namespace

MilestoneContent MilestoneContent::Load() { return FromJson(foundationAssets().loadJson(kAsset), kAsset); }

MilestoneContent MilestoneContent::FromJson(const std::optional<Json>& json, const std::string& source) {
  MilestoneContent content;
  if (!json || !json->is_object()) {
    eng::log::error("{}: missing or not an object; the quest-point bar has no milestones", source);
    return content;
  }
  ContentReader r(*json, source);
  // Starts at 0 so that a field which is not filled in falls into the check below.
  int maxPoints = 0;
  r.field("MaxQuestPoints", maxPoints, kMaxPoints);
  if (maxPoints <= 0) {
    eng::log::error("{}: no \"MaxQuestPoints\"; the quest-point bar has no milestones", source);
    return content;
  }
  // Set before the list is read, so content without a list still has a maximum to show the balance
  // against.
  content.MaxQuestPoints = maxPoints;
  const Json* list = contentArray(r, "milestones");
  if (!list) {
    eng::log::error("{}: no \"milestones\" list; the quest-point bar has no milestones", source);
    return content;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string entry = source + ".milestones[" + std::to_string(i) + "]";
    // Counts accepted entries, not positions in the list, so a refused entry uses up no place: if
    // the second of three is refused, the third becomes milestone 2 and opens at 0.4. A sixth
    // would have a threshold of 1.2, which the capped fill can't reach.
    if (content.milestones.size() == kMaxMilestones) {
      eng::log::error("{}: the bar holds {} milestones; left out", entry, kMaxMilestones);
      continue;
    }
    ContentReader m((*list)[i], entry);
    if (!m.isObject()) {
      eng::log::error("{}: not an object; left out", entry);
      continue;
    }
    auto quest = std::make_shared<MilestoneQuestData>();
    quest->Read(m);
    if (quest->name.empty()) {
      eng::log::error("{}: a milestone without a name has nowhere to keep its claim; left out", entry);
      continue;
    }
    content.milestones.push_back(std::move(quest));
  }
  return content;
}

ProgressRewards& ProgressRewards::Build(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size,
                                        const MilestoneContent& content) {
  eng::SceneObject& o = popup_layout::node(parent, "ProgressRewards", pos, size);
  ProgressRewards& bar = o.addComponent<ProgressRewards>();
  bar.MaxQuestPoints = content.MaxQuestPoints;

  // The balance on the left: the quest-point medal over "points/max".
  const float left = std::min(220.0f, size.x * 0.22f);
  const float lx = -size.x / 2 + left / 2;
  image(o.transform(), "PointIcon", "milestones_point", {lx, size.y * 0.16f}, {size.y * 0.44f, size.y * 0.44f});
  bar.pointsText = popup_layout::label(o.transform(), "Points", {lx, -size.y * 0.28f}, {left, 44}, 32);

  // The bar runs from the left block to where the last plate still fits.
  const size_t n = content.milestones.size();
  // For a size of 600x180, left is 132, so x0 is -168, d0 is 108 and x1 is 240. The plates stand
  // 408 / 5 = 81.6 apart, and d becomes 90% of that, 73.4, so neighbours don't touch. At 1360x180
  // the gap is 216 and d stays 108.
  const float x0 = -size.x / 2 + left;
  const float d0 = std::min(size.y * 0.6f, 110.0f);
  const float x1 = size.x / 2 - d0 / 2 - 6;
  const float d = std::min(d0, (x1 - x0) / 5 * 0.9f);
  const float y = size.y * 0.14f;
  eng::SceneObject& track = popup_layout::node(o.transform(), "Slider", {(x0 + x1) / 2, y}, {x1 - x0, d * 0.32f});
  eng::Image& back = track.addComponent<eng::Image>();
  back.setSprite("milestones_bar_back");
  back.raycastTarget = false;
  eng::Slider& slider = track.addComponent<eng::Slider>();
  slider.setRange(0, 1);
  slider.interactable = false;  // it shows the balance; it is not dragged
  eng::SceneObject& fillObj = eng::createUiObject("Fill", &track.transform());
  eng::RectTransform& frt = eng::rectTransformOf(fillObj);
  frt.stretchToParent();
  eng::Image& fillImage = fillObj.addComponent<eng::Image>();
  fillImage.setSprite("milestones_bar_fill");
  fillImage.raycastTarget = false;
  slider.fillRect = frt;
  bar.SliderUI = slider;

  for (size_t k = 0; k < n; ++k) {
    // Uses the threshold Setup tests, so the plate's centre marks the fill at which it opens.
    const float x = x0 + (x1 - x0) * Threshold(k);
    RewardLocal& local = buildMilestone(o.transform(), static_cast<int>(k + 1), {x, y}, d);
    local.data = content.milestones[k];
    bar.RewardLocals.push_back(local);
  }
  return bar;
}

float ProgressRewards::fill() const {
  // An empty bar has a maximum of 0, which must not reach the division.
  if (MaxQuestPoints <= 0) return 0;
  return std::min(static_cast<float>(GameDatas::QuestPoint()) / static_cast<float>(MaxQuestPoints), 1.0f);
}

float ProgressRewards::Threshold(size_t k) {
  float threshold = 0;
  // Adds k + 1 steps. The rounded sums matter because Setup tests them against a float quotient:
  // 60 of 100 gives the same float as the third sum, so that milestone opens at exactly 60, and
  // the fifth sum rounds to exactly 1, which a full bar reaches.
  for (size_t i = 0; i <= k; ++i) threshold += 0.2f;
  return threshold;
}

void ProgressRewards::Setup() {
  const float f = fill();
  // Without notify, so refreshing the display raises no change callback.
  if (eng::Slider* s = SliderUI.get()) s->setValueWithoutNotify(f);
  if (eng::Text* t = pointsText.get())
    t->setText(std::to_string(std::min(GameDatas::QuestPoint(), MaxQuestPoints)) + "/" +
               std::to_string(MaxQuestPoints));
  // A milestone is reached once the fill is at its threshold, so the last
  // one opens at a full bar.
  for (size_t k = 0; k < RewardLocals.size(); ++k)
    if (RewardLocal* local = RewardLocals[k].get()) local->Setup(Threshold(k) <= f);
}

void ProgressRewards::onEnable() {
  // Removing first keeps a single subscription if one is still in place. The Setup that follows
  // picks up balance changes posted while the bar was disabled.
  EventDispatcher::RemoveEvent(EventID::QuestPointChanged, this, &ProgressRewards::OnQuestPointChanged);
  EventDispatcher::AddEvent(EventID::QuestPointChanged, this, &ProgressRewards::OnQuestPointChanged);
  Setup();
}

void ProgressRewards::onDisable() {
  EventDispatcher::RemoveEvent(EventID::QuestPointChanged, this, &ProgressRewards::OnQuestPointChanged);
}

ProgressRewards& quest_board::BuildMilestoneBar(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  return ProgressRewards::Build(parent, pos, size, MilestoneContent::Load());
}
