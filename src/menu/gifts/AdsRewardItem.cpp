#include "menu/gifts/AdsRewardItem.h"

#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/DateTime.h"
#include "foundation/ui/UiParts.h"
#include "menu/gifts/GiftCells.h"
#include "menu/gifts/GiftContent.h"
#include "menu/rewards/BonusIconEffect.h"

namespace {

constexpr float kCellStep = 122;

}  // namespace

void AdsRewardItem::start() {
  if (!giftItems.empty()) return;
  eng::Transform* parent = giftItemParent ? &giftItemParent->transform() : &transform();
  if (!giftItemSource) {
    eng::log::error("AdsRewardItem {}: no preview template; the rewards are not shown", gameObject().name());
    return;
  }
  const float n = static_cast<float>(giftPacks.size());
  for (size_t i = 0; i < giftPacks.size(); ++i) {
    eng::SceneObject& cell = eng::world().instantiate(*giftItemSource, parent);
    eng::rectTransformOf(cell).setAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * kCellStep, 0});
    gift_cells::Show(cell, giftPacks[i].GetGift());
    giftItems.emplace_back(cell);
  }
}

void AdsRewardItem::Setup(int state) {
  state_ = state;
  ui_parts::show(watchedObj, state == kStepClaimed);
  ui_parts::show(buttonWatch, state == kStepCurrent);
}

void AdsRewardItem::ClaimVideo() {
  if (state_ != kStepCurrent) return;
  // The state is set again by the ladder's layout; until then a second tap
  // in the same frame is refused here.
  state_ = kStepLater;
  std::vector<std::shared_ptr<Gift>> gifts;
  for (const GiftPack& pack : giftPacks)
    if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  AudioManager::PlaySoundStatic("upgrade_success");
  BE::BonusIconEffect::UseAndFly(gifts, &transform());
  const int next = GameDatas::indexAdsReward() + 1;
  if (next <= gift_content::kLadderSteps) {
    GameDatas::indexAdsReward(next);
    return;
  }
  // After the last step: closed, and step 1 again once it opens. The step
  // past the last is never saved, so the ladder is never seen on it.
  GameDatas::timeAdsReward(DateTime::now().addSeconds(kClosedHours * 3600.0));
  GameDatas::indexAdsReward(1);
}

void AdsRewardNode::Setup(int state) { ui_parts::show(normalObj, state == kStepClaimed || state == kStepCurrent); }
