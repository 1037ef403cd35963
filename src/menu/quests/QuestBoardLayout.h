#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/QuestData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Text;
class World;
}
class Gift;
class QuestGenerator;

// The quest board's pieces: the row and reward templates, a tab page with
// its scrolling list and Claim All button. Sizes are reference units of a
// 1920x1080 screen.
namespace quest_board {

inline constexpr const char* kRowTemplate = "QuestItem";
inline constexpr const char* kRewardTemplate = "QuestReward";
inline constexpr eng::Vec2 kRowSize{1360, 114};
inline constexpr float kRowStep = 124;
inline constexpr float kDescribeFont = 30;

// Adds the row and reward templates to `world` (once).
void RegisterTemplates(eng::World& world);

// A tab page named `name` for the quests of `type` under `parent`, centred
// at `pos`; its Claim All button runs `onClaimAll`.
QuestGenerator& BuildTabPage(eng::Transform& parent, const std::string& name, QuestType type, eng::Vec2 pos,
                             eng::Vec2 size, eng::Object* owner, std::function<void()> onClaimAll);

// The picture of a reward cell made from the reward template: the gift's
// own, else one of its kind.
void ShowRewardPicture(eng::SceneObject& cell, const Gift& gift);
std::string RewardSprite(const Gift& gift);
// Shows `text` on one line of `label` at `fontSize`, smaller when it would
// not fit the label's width.
void FitOneLine(eng::Text& label, const std::string& text, float fontSize);
// Lines up the shown reward cells side by side around their parent's centre.
void LayOutRewards(const std::vector<eng::Handle<eng::SceneObject>>& cells);

}  // namespace quest_board
