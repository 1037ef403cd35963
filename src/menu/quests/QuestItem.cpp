/*
 * Shows one quest in a row and pays its rewards, directly or after an ad. Setup is the single path
 * from quest state to widgets: the generator, onClaim and QuestItemChanged all go through it. Both
 * claims pay first, then mark the quest, then refresh through onClaim and the event, so listeners
 * run after the claim is recorded. Setup rebuilds gifts and may hide the row, so code placed after
 * the refresh can't rely on either.
 */
#include "menu/quests/QuestItem.h"

#include <cstdio>
#include <string>

#include "data/Gift.h"
#include "data/QuestData.h"
#include "data/rewards/GiftPreview.h"
#include "engine/core/Log.h"
#include "foundation/LanguageManager.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/ui/PoolingObject.h"
#include "foundation/ui/UiParts.h"
#include "menu/quests/QuestBoardLayout.h"
#include "menu/rewards/BonusIconEffect.h"
#include "services/AdManager.h"

namespace {

using ui_parts::show;

}  // namespace

void QuestItem::Setup(std::shared_ptr<QuestData> quest) {
  if (!quest || !quest->activate()) {
    gameObject().setActive(false);
    return;
  }
  questData = quest;
  quest->CheckQuest();

  const int current = quest->current();
  if (eng::Text* t = rankText.get()) {
    char rank[16];
    std::snprintf(rank, sizeof rank, "%02d", transform().siblingIndex() + 1);
    t->setText(rank);
  }
  if (eng::Text* t = describeText.get()) quest_board::FitOneLine(*t, quest->describe(), quest_board::kDescribeFont);
  if (eng::Slider* s = progress.get()) s->setValueWithoutNotify(quest->progress());
  if (eng::Text* t = progressText.get())
    t->setText(std::to_string(current < quest->max ? current : quest->max) + "/" + std::to_string(quest->max));

  // Cells from the last quest are hidden first; those not reused below stay out of LayOutRewards.
  for (auto& h : rewardObjs) show(h, false);
  gifts.clear();
  eng::Transform* parent = rewardParent ? &rewardParent->transform() : &transform();
  for (const GiftPack& pack : quest->giftPacks) {
    if (!pack.gift) continue;
    eng::SceneObject* o = PoolingObject::LookUpFromPool(rewardObjs, rewardSource, parent);
    if (!o) {
      eng::log::error("QuestItem: no reward template to show the rewards of {}", quest->name);
      break;
    }
    if (o->transform().parent() != parent) o->transform().setParent(parent, false);
    o->transform().setLocalScale({1, 1, 1});
    o->setActive(true);
    std::shared_ptr<Gift> gift = pack.GetGift();
    // Keeps the very gifts the cells preview, since Claim pays from this list.
    gifts.push_back(gift);
    if (GiftPreview* preview = o->getComponent<GiftPreview>()) preview->Setup(gift);
    quest_board::ShowRewardPicture(*o, *gift);
  }
  quest_board::LayOutRewards(rewardObjs);

  // An outright claim goes before the ad one, and the greyed button covers the rest, so exactly
  // one is chosen.
  const bool claim = quest->canClaim();
  const bool byAds = !claim && quest->canClaimByAds();
  show(buttonClaim, claim);
  show(buttonClaimByAds, byAds);
  show(buttonClaimFade, !claim && !byAds);
}

void QuestItem::Claim() {
  // The button shows only while the quest can be claimed; a second tap in
  // the same frame, or a stale row, pays nothing.
  if (!questData || !questData->canClaim()) return;
  // Holds the quest on its own, because onClaim and the event run Setup, which can replace
  // questData.
  std::shared_ptr<QuestData> quest = questData;
  BE::BonusIconEffect::UseAndFly(gifts, rewardParent ? &rewardParent->transform() : &transform());
  quest->claimed(true);
  if (onClaim) onClaim();
  EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

void QuestItem::ClaimByAds() {
  if (!questData) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    eng::log::error("QuestItem: no ad service in the scene; the second claim of {} is refused", questData->name);
    NotificationManager::PushNotice(language::LanguageManager::GetText("notice_adsNotReady"));
    return;
  }
  // The ad ends later, when the row may be gone or list another quest, so the callback owns copies
  // of the quest pointer and gift list and reaches the row through a handle.
  eng::Handle<QuestItem> self(this);
  std::shared_ptr<QuestData> quest = questData;
  std::vector<std::shared_ptr<Gift>> paid = gifts;
  ads->ShowRewardEvent(
      [self, quest, paid] {
        // The ad may end after the period turned or after another claim.
        if (!quest->claimed() || quest->claimedByAds()) return;
        QuestItem* row = self.get();
        // With no row left the rewards are still paid, from no starting transform.
        eng::Transform* from = row && row->rewardParent ? &row->rewardParent->transform() : nullptr;
        BE::BonusIconEffect::UseAndFly(paid, from);
        quest->claimedByAds(true);
        // A row reused for another quest is skipped; the event below still reaches the shown rows.
        if (row && row->questData == quest && row->onClaim) row->onClaim();
        EventDispatcher::PostEvent(EventID::QuestItemChanged);
      },
      kAdPlacement);
}

// Only shown rows listen: a hidden row keeps its last quest, and must not
// bring it back beside the row that lists it now. The board lives across
// scene loads, which drop every subscription, so a row subscribes afresh
// each time it shows.
void QuestItem::onEnable() {
  EventDispatcher::RemoveEvent(EventID::QuestItemChanged, this, &QuestItem::OnQuestItemChanged);
  EventDispatcher::AddEvent(EventID::QuestItemChanged, this, &QuestItem::OnQuestItemChanged);
}

void QuestItem::onDisable() {
  EventDispatcher::RemoveEvent(EventID::QuestItemChanged, this, &QuestItem::OnQuestItemChanged);
}

void QuestItem::OnQuestItemChanged(const EventParam&) {
  // Goes through Setup, so a quest that is no longer listed hides its row here.
  if (questData) Setup(questData);
}
