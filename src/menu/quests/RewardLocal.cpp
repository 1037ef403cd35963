/*
 * Draws one milestone plate from its quest data and pays its gifts on a claim. Setup stores
 * whether the milestone is reached, rebuilds the gift list and redraws; Claim then pays from that
 * same list, so Setup has to run first. CanClaim joins the stored reach with the quest's claimed
 * flag, and both the drawing and the payment ask it, so button and payout agree.
 */
#include "menu/quests/RewardLocal.h"

#include "battle_ui/EndBoards.h"
#include "data/GameDatas.h"
#include "data/Gift.h"
#include "menu/rewards/BonusIconEffect.h"

int MilestoneQuestData::current() const { return GameDatas::QuestPoint(); }

void RewardLocal::Setup(bool isCanTake) {
  canTake_ = isCanTake;
  gifts.clear();
  if (data) {
    data->CheckQuest();
    for (const GiftPack& pack : data->giftPacks)
      if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  }
  if (eng::Text* t = Value.get()) t->setText(gifts.empty() ? std::string() : std::to_string(gifts.back()->count));
  if (eng::Image* i = icon.get()) {
    if (!gifts.empty()) i->setSprite(RewardSprite(*gifts.front()));
  }
  showState();
}

bool RewardLocal::CanClaim() const { return data && canTake_ && !data->claimed(); }

void RewardLocal::Claim() {
  // The plate only takes taps while the milestone can be claimed; a stale
  // tap (a second one in the same frame) pays nothing.
  if (!CanClaim()) return;
  BE::BonusIconEffect::UseAndFly(gifts, rewardParent ? &rewardParent->transform() : &transform());
  data->claimed(true);
  // Redrawn after the flag is set: CanClaim is now false, so the button goes dead, the dot hides
  // and the tick shows.
  showState();
}

void RewardLocal::showState() {
  const bool taken = data && data->claimed();
  const bool ready = CanClaim();
  if (eng::SceneObject* n = Noti.get()) n->setActive(ready);
  if (eng::Button* b = ClaimBnt.get()) b->interactable = ready;
  if (eng::SceneObject* t = tick.get()) t->setActive(taken);
  if (eng::Image* p = plate.get())
    p->setSprite(taken ? "milestones_plate_done" : (ready ? "milestones_plate_ready" : "milestones_plate_wait"));
}

std::string RewardLocal::RewardSprite(const Gift& gift) {
  if (gift.templates.empty() && dynamic_cast<const QuestPointGift*>(&gift)) return "milestones_point";
  return GiftPreviewNormal::GiftSprite(&gift);
}
