// Placeholder; the milestone bar's engineer replaces this file.
#include "menu/quests/ProgressRewards.h"

#include "menu/quests/QuestBoardParts.h"

ProgressRewards& quest_board::BuildMilestoneBar(eng::Transform& parent, eng::Vec2, eng::Vec2) {
  return parent.gameObject().addComponent<ProgressRewards>();
}
