/*
 * Runs one opening of the talent board, from freezing battle time to handing over the perks behind
 * the taken cards. LoadData stops the clock and goes through Init to Setup, which asks the perk
 * manager for cards and puts them into the slots. Button presses then extend itemsSelected or deal
 * again, and SetStateItems works out from that list what the cards and buttons offer. Continue
 * plays the title out before the popup hides; OnHideComplete restarts the clock and adds the
 * perks.
 */
#include "battle_ui/talent/PopupSelectTalent.h"

#include <algorithm>
#include <stdexcept>

#include "battle/GamePlay_Data.h"
#include "battle_ui/talent/TalentItemElement.h"
#include "data/economy/GamePurchaser.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/ui/UiParts.h"
#include "services/AdManager.h"
#include "units/combat/PerkManager.h"

using language::LanguageManager;

namespace {
using ui_parts::show;
constexpr int kCardsPerDeal = 3;
// The paid refresh stays offered below this many refreshes in one opening.
constexpr int kMaxRefresh = 9999;
}  // namespace

void PopupSelectTalent::LoadData() {
  timeScale = eng::world().time().timeScale;
  eng::world().setTimeScale(0);
  if (eng::SkeletonGraphic* g = TitleAnim.get()) g->setAnimation(0, kTitleIn, false);
  Init();
}

void PopupSelectTalent::Init() {
  countRefresh = 0;
  itemsSelected.clear();
  SetStateItems();
  Setup();
  AudioManager::PlaySoundStatic("showTailent");
}

void PopupSelectTalent::Setup() {
  PerkManager* perks = PerkManager::Instance();
  std::vector<PerkID> cards;
  if (perks) {
    perks->VollumShowCard = kCardsPerDeal;
    try {
      cards = perks->GetCardShowInSelect();
    } catch (const std::invalid_argument& e) {
      // The deck is nearly spent: deal what is left of it, so the board
      // never stands frozen on a failed deal.
      eng::log::error("Talent board: {} The {} cards left are dealt.", e.what(), perks->perkCloudDatasInMap.size());
      cards = perks->GetRamdon(static_cast<int>(perks->perkCloudDatasInMap.size()));
    }
  } else {
    eng::log::error("Talent board: no perk manager in this battle; no cards to deal");
  }
  for (size_t i = 0; i < items.size(); ++i) {
    TalentItemElement* item = items[i].get();
    if (!item) continue;
    // The card's Setup is skipped when the deal is shorter than the slots, so that slot's database
    // survives: with 2 cards for 3 slots, slot 2 hides unless it was taken. A perk without
    // definition differs, as the card's Setup empties database and even a taken slot hides.
    const bool taken = std::find(itemsSelected.begin(), itemsSelected.end(), items[i]) != itemsSelected.end();
    bool shown = i < cards.size() && item->Setup(cards[i]);
    // A taken slot that gets no new card keeps the one it shows.
    if (!shown && taken && item->database) shown = true;
    item->gameObject().setActive(shown);
  }
  SetWave(GamePlay_Data::WaveCurrent(), GamePlay_Data::MaxWave());
  if (eng::Text* t = priceRefreshText.get()) t->setText(FormatText("{0} {1}", priceRefresh, TextIcon::crystal));
  show(buttonRefresh, countRefresh < kMaxRefresh);
  // Has to follow the loop above, because the Continue button depends on ShownCards, which counts
  // the slots switched on there.
  SetStateItems();
}

int PopupSelectTalent::ShownCards() const {
  int n = 0;
  for (const auto& h : items)
    if (const TalentItemElement* item = h.get(); item && item->gameObject().activeSelf()) ++n;
  return n;
}

void PopupSelectTalent::SetWave(int wave, int maxWave) {
  eng::Text* t = waveText.get();
  if (!t) return;
  // Wave 0 gives the start text, 5 of 20 a counter ending in 5/20, and 20 of 20 falls through to
  // the last-wave text, as a negative wave would.
  if (wave == 0) t->setText(LanguageManager::GetText("start_wave"));
  else if (wave > 0 && wave < maxWave) t->setText(FormatText("{0} {1}/{2}", LanguageManager::GetText("wave"), wave, maxWave));
  else t->setText(LanguageManager::GetText("last_wave"));
}

// The number of picks sets the offer: with none the cards are free, after one the others cost
// gems, after two the others are locked.
void PopupSelectTalent::SetStateItems() {
  const int taken = static_cast<int>(itemsSelected.size());
  for (const auto& h : items) {
    TalentItemElement* item = h.get();
    if (!item) continue;
    const bool isTaken = std::find(itemsSelected.begin(), itemsSelected.end(), h) != itemsSelected.end();
    int state = TalentItemElement::kPaid;
    if (taken == 0) state = TalentItemElement::kFree;
    else if (isTaken) state = TalentItemElement::kTaken;
    else if (taken >= 2) state = TalentItemElement::kLocked;
    item->SetState(state);
  }
  show(buttons, taken == 0);
  // With no card to take at all, the player can still go on.
  show(buttonContinue, taken > 0 || ShownCards() == 0);
}

void PopupSelectTalent::SelectItem(TalentItemElement& item) {
  AudioManager::PlaySoundStatic("chooseTailent");
  itemsSelected.push_back(&item);
  SetStateItems();
}

void PopupSelectTalent::Refresh() {
  // The purchase callback holds a handle instead of this, so a board that is gone by then is left
  // alone. A paid refresh raises countRefresh; the re-deal in RefreshByAds does not.
  eng::Handle<PopupSelectTalent> self(this);
  GamePurchaser::UseCrystal(priceRefresh, [self] {
    if (PopupSelectTalent* board = self.get()) {
      board->countRefresh += 1;
      board->Reload();
    }
  });
}

void PopupSelectTalent::RefreshByAds() {
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    eng::log::error("Talent board: no ad service in the scene; no free re-deal");
    NotificationManager::PushNotice(FormatText(LanguageManager::GetText("notice_adsNotReady"), "30"));
    return;
  }
  eng::Handle<PopupSelectTalent> self(this);
  ads->ShowRewardEvent(
      [self] {
        if (PopupSelectTalent* board = self.get()) board->Reload();
      },
      kAdPlacement);
}

// Unlike Init, this keeps itemsSelected, so a re-deal does not bring the free pick back.
void PopupSelectTalent::Reload() {
  if (eng::Animator* a = anim.get()) a->play("open");
  Setup();
}

void PopupSelectTalent::Continue() {
  if (IsHiding()) return;
  eng::SkeletonGraphic* g = TitleAnim.get();
  // Without listening_, a second press during the closing title would add the listener twice and
  // run the handler twice for one ending.
  if (!listening_ && g) {
    titleListener_ = g->state().onComplete.add([this](const eng::AnimationEvent& e) { OnAnimationDieComplete(e); }, this);
    listening_ = true;
  }
  // Without the title's animation there is nothing to wait for.
  if (!g || !g->setAnimation(0, kTitleOut, false)) {
    if (g && listening_) {
      g->state().onComplete.remove(titleListener_);
      listening_ = false;
    }
    HidePopup();
  }
}

void PopupSelectTalent::OnAnimationDieComplete(const eng::AnimationEvent& e) {
  // The listener hears the title's other animations too, and the end of the opening one must not
  // close the board.
  if (e.animation != kTitleOut) return;
  if (eng::SkeletonGraphic* g = TitleAnim.get(); g && listening_) g->state().onComplete.remove(titleListener_);
  listening_ = false;
  HidePopup();
}

void PopupSelectTalent::OnHideComplete() {
  Popup::OnHideComplete();
  // A saved 0 means time already stood still when the board opened; putting it back would leave
  // the battle frozen, so 1 is used.
  eng::world().setTimeScale(timeScale == 0 ? 1 : timeScale);
  PerkManager* perks = PerkManager::Instance();
  for (const auto& h : itemsSelected) {
    const TalentItemElement* item = h.get();
    if (!item || !item->database) continue;
    if (perks) perks->AddPerk(item->database->perkId);
  }
  itemsSelected.clear();
}
