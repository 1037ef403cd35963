/*
 * Sorts one type's quests into three groups and shows them as pooled rows. Generate decides which
 * quests get a row and what it shows; LayOut positions and numbers the rows, and runs again in
 * lateUpdate because rows hide themselves after a claim. questItemsCanClaim holds the rows whose
 * quest could be claimed at the last Generate, so a claim in between doesn't update it.
 */
#include "menu/quests/QuestGenerator.h"

#include <cstdio>
#include <string>

#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ui/PoolingObject.h"
#include "menu/quests/QuestItem.h"

std::vector<std::shared_ptr<QuestData>> QuestGenerator::QuestsOf(QuestType type) {
  std::vector<std::shared_ptr<QuestData>> out;
  for (const auto& quest : ResourcesData::GetQuestDatas())
    if (quest && quest->questType == type) out.push_back(quest);
  return out;
}

void QuestGenerator::OnBegin() {
  Generate();
  UpdateClaimAll(!questDatasCanClaim.empty() || !questItemsCanClaim.empty());
}

void QuestGenerator::Generate() {
  const std::vector<std::shared_ptr<QuestData>> quests = QuestsOf(questType);
  questDatasCanClaim.clear();
  questDatasCanClaimByAds.clear();
  questDatasNormal.clear();
  questItemsCanClaim.clear();
  // Every quest is checked before the first is grouped, so no check runs between two grouping
  // decisions.
  for (const auto& quest : quests) quest->CheckQuest();
  for (const auto& quest : quests) {
    if (quest->canClaim()) questDatasCanClaim.push_back(quest);
    else if (quest->canClaimByAds()) questDatasCanClaimByAds.push_back(quest);
    else questDatasNormal.push_back(quest);
  }
  // Rows that are not handed out again below stay hidden.
  for (auto& h : questItemObjs)
    if (eng::SceneObject* o = h.get()) o->setActive(false);

  eng::Transform* parent = questParent ? &questParent->transform() : &transform();
  for (const auto* group : {&questDatasCanClaim, &questDatasCanClaimByAds, &questDatasNormal}) {
    for (const auto& quest : *group) {
      if (!quest->activate()) continue;
      eng::SceneObject* o = PoolingObject::LookUpFromPool(questItemObjs, questItemSource, parent);
      QuestItem* row = o ? o->getComponent<QuestItem>() : nullptr;
      if (!row) {
        eng::log::error("QuestGenerator: the row template makes no quest row; the {} tab stays short",
                        ExtensionMethods::ToStringCached(questType));
        return;
      }
      row->Setup(quest);
      eng::Handle<QuestItem> self(row);
      // Set anew on each listing, so a reused row refreshes with its present quest. The callback
      // holds a handle and looks the row up when it runs.
      row->onClaim = [self, quest] {
        if (QuestItem* r = self.get()) r->Setup(quest);
      };
      // Asked after Setup, which runs CheckQuest again.
      if (quest->canClaim()) questItemsCanClaim.emplace_back(row);
    }
  }
  LayOut();
}

// Reads the quest data directly, so it works before the tab has been listed.
bool QuestGenerator::NoticeActivate() {
  for (const auto& quest : QuestsOf(questType))
    if (quest->canClaim()) return true;
  return false;
}

void QuestGenerator::UpdateClaimAll(bool interactable) {
  eng::Button* b = ClaimAllBnt.get();
  if (!b) return;
  b->interactable = interactable;
  // Greyed while there is nothing to claim, as the rows' own claim buttons.
  if (eng::Image* look = b->gameObject().getComponent<eng::Image>())
    look->setSprite(interactable ? "quests_button_claim" : "quests_button_fade");
}

void QuestGenerator::lateUpdate() { LayOut(); }

void QuestGenerator::LayOut() {
  int shown = 0;
  for (auto& h : questItemObjs) {
    eng::SceneObject* o = h.get();
    if (!o || !o->activeSelf()) continue;
    eng::RectTransform& rt = eng::rectTransformOf(*o);
    // With rowHeight 124 the first rows sit at -62 and -186, and three rows make the content 372
    // high. Positions are written only when they differ, as this runs each frame.
    const eng::Vec2 at{0, -rowHeight * (static_cast<float>(shown) + 0.5f)};
    if (rt.anchoredPosition() != at) rt.setAnchoredPosition(at);
    ++shown;
    if (QuestItem* row = o->getComponent<QuestItem>())
      if (eng::Text* t = row->rankText.get()) {
        char rank[16];
        // Replaces the sibling-index rank from QuestItem::Setup, which would also count hidden
        // rows.
        std::snprintf(rank, sizeof rank, "%02d", shown);
        if (t->text() != rank) t->setText(rank);
      }
  }
  if (eng::SceneObject* p = questParent.get()) {
    eng::RectTransform& content = eng::rectTransformOf(*p);
    const float height = rowHeight * static_cast<float>(shown);
    if (content.sizeDelta().y != height) content.setSizeDelta({content.sizeDelta().x, height});
  }
}
