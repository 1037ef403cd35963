#pragma once
#include <memory>
#include <vector>

#include "data/QuestData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Selectable.h"
#include "menu/widgets/INotice.h"

class QuestItem;

// One tab page of the quest board: the quests of one type, claimable ones
// first, then those that can be claimed once more by ad, then the rest, each
// group in registry order. Rows are kept and reused from one listing to the
// next; a quest that is neither open nor claimable by ad is not listed.
class QuestGenerator : public eng::Component, public INotice {
 public:
  QuestType questType = QuestType::none;
  const eng::Template* questItemSource = nullptr;
  eng::Handle<eng::SceneObject> questParent;
  float rowHeight = 130;  // the rows stack down from the top of questParent
  std::vector<eng::Handle<eng::SceneObject>> questItemObjs;
  std::vector<std::shared_ptr<QuestData>> questDatasCanClaim, questDatasCanClaimByAds, questDatasNormal;
  std::vector<eng::Handle<QuestItem>> questItemsCanClaim;
  eng::Handle<eng::Button> ClaimAllBnt;

  // The tab has been chosen: list its quests and set Claim All.
  void OnBegin();
  void Generate();
  // Some quest of the tab's type can be claimed.
  bool NoticeActivate() override;
  const std::vector<eng::Handle<QuestItem>>& GetItemsActive() const { return questItemsCanClaim; }
  void UpdateClaimAll(bool interactable);

  // The quests of `type` in registry order.
  static std::vector<std::shared_ptr<QuestData>> QuestsOf(QuestType type);

  // Stacks the shown rows from the top, numbered in that order, and sizes
  // the list to them (a row that hides after its claim leaves no gap).
  void LayOut();
  void lateUpdate() override;
};
