/*
 * Fills one card from a perk, shows its levels as pips and carries out the pick. The board calls
 * Setup for a deal and SetState when the offer is worked out again. A press goes through Select or
 * SelectByAds to TakePick, which reports to the board and gets SetState back. _perkLevel links
 * these steps: it holds the owned level counted from 0, a pick leaves it unchanged, and _perkLevel
 * + 1 is the pip the pick gains.
 */
#include "battle_ui/talent/TalentItemElement.h"

#include <algorithm>

#include "battle_ui/talent/PopupSelectTalent.h"
#include "data/VardelCloudSetting.h"
#include "data/economy/GamePurchaser.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/ui/ImageComponents.h"
#include "foundation/ui/UiParts.h"
#include "units/combat/PerkManager.h"

namespace {
using ui_parts::show;
void showImage(const eng::Handle<eng::Image>& h, bool on) {
  if (eng::Image* i = h.get()) i->gameObject().setActive(on);
}
// The idle sway of a card offered for gems starts after a short random
// wait, so the cards do not move in step.
constexpr float kIdleDelayMin = 0.05f;
constexpr float kIdleDelayMax = 0.6f;
}  // namespace

// ---------------------------------------------------------------- pip

void ToggleTailentLevel::SetToggle(bool on) {
  show(Toggle, on);
  SetPreview(false);
}

void ToggleTailentLevel::SetPreview(bool on) { show(review, on); }

void ToggleTailentLevel::UpdateTailent() {
  SetPreview(false);
  show(Toggle, true);
}

bool ToggleTailentLevel::isOn() const {
  const eng::SceneObject* o = Toggle.get();
  return o && o->activeSelf();
}

bool ToggleTailentLevel::isPreview() const {
  const eng::SceneObject* o = review.get();
  return o && o->activeSelf();
}

// ---------------------------------------------------------------- card

int TalentItemElement::TypeIndex() const {
  return database ? std::clamp(static_cast<int>(database->typePerk), 0, 2) : 0;
}

bool TalentItemElement::Setup(PerkID id) {
  Perk* owned = PerkManager::GetPerk(id);
  _curentPerk = owned;
  // An owned perk brings its own config; a new one, or one without config, is looked up by id in
  // the cloud settings.
  database = owned && owned->Config ? owned->Config : VardelCloudSetting::GetPerkCloudData(id);
  if (!database) {
    eng::log::error("Talent board: no definition for perk \"{}\"; the card is left empty",
                    ExtensionMethods::ToStringCached(id));
    _curentPerk.reset();
    return false;
  }
  const bool isOwned = _curentPerk.get() != nullptr;
  // Levels count from 0, so an owned perk at currentLevel 1 is described at level 2, and a new
  // perk at 0.
  const int level = isOwned ? owned->currentLevel + 1 : 0;
  if (eng::Text* t = describeText.get()) t->setText(database->GetDescribe(level));
  if (eng::Text* t = nameText.get()) t->setText(language::LanguageManager::GetText(database->VisualName));

  const bool hero = database->typePerk == PerkCloudData::TypePerk::Hero;
  showImage(iconHero, hero);
  showImage(icon, !hero);
  if (eng::Image* i = (hero ? iconHero : icon).get()) i->setSprite(database->IconPerk);

  const int type = TypeIndex();
  for (auto* pictures : {&iconTitle, &bg, &desBg, &SelectByVideoButton, &SelectButton})
    if (ImageUI* ui = pictures->get()) ui->SetIndex(type);
  SetIconTypePerk(type);
  SetParticalColor(type);
  if (eng::Animator* a = anim.get()) a->play("TalentElementStart");
  if (eng::Text* t = priceRefreshText.get()) t->setText(FormatText("{0} {1}", _price, TextIcon::gem));
  SetupLevel(!isOwned);
  return true;
}

void TalentItemElement::SetupLevel(bool isFirst) {
  if (!database) return;
  // Returns before _perkLevel is set, so the field says nothing about such a perk;
  // UpdateToggleLevel tests the same flag.
  if (database->isPeakCanEarn) {
    show(levelObject, false);
    return;
  }
  show(levelObject, true);
  _perkLevel = isFirst ? -1 : (_curentPerk.get() ? _curentPerk.get()->currentLevel : -1);
  const int levels = database->LevelMax;
  // With LevelMax 3 and currentLevel 0, pip 0 is on, pip 1 gets the preview and pip 2 stays off. A
  // new perk has _perkLevel -1, so no pip is on and pip 0 is previewed. SetToggle also hides the
  // preview, which is why Preview runs after the loop.
  for (size_t i = 0; i < toggleLevels.size(); ++i) {
    ToggleTailentLevel* pip = toggleLevels[i].get();
    if (!pip) continue;
    // One pip per level of this perk.
    pip->gameObject().setActive(static_cast<int>(i) < levels);
    pip->SetToggle(!isFirst && _perkLevel >= static_cast<int>(i));
  }
  Preview(isFirst ? 0 : _perkLevel + 1);
}

void TalentItemElement::Preview(int index) {
  if (!database || index < 0 || index >= database->LevelMax) return;
  if (index >= static_cast<int>(toggleLevels.size())) return;
  if (ToggleTailentLevel* pip = toggleLevels[static_cast<size_t>(index)].get()) pip->SetPreview(true);
}

void TalentItemElement::SetState(int value) {
  state = value;
  show(buttonSelect, value == kFree);
  show(buttonSelectByAds, value == kPaid);
  show(selectedObj, value == kTaken);
  // The pending wait is stopped first, or a card taken or locked in the meantime would still begin
  // to sway.
  stopRoutine(idle_);
  idle_ = {};
  if (ImageMaterial* m = bgMaterial.get()) m->SetFloat("_EffectAmount", value == kTaken ? 1.0f : 0.0f);
  if (value == kPaid) idle_ = startRoutine(IdleStart(foundationRandom().range(kIdleDelayMin, kIdleDelayMax)));
  if (value == kTaken) {
    // Removes the preview mark from the gained pip; TakePick turns the pip on afterwards through
    // UpdateToggleLevel.
    const int gained = _perkLevel + 1;
    if (gained >= 0 && gained < static_cast<int>(toggleLevels.size()))
      if (ToggleTailentLevel* pip = toggleLevels[static_cast<size_t>(gained)].get()) pip->SetPreview(false);
  }
}

eng::Routine TalentItemElement::IdleStart(float delay) {
  // Real seconds, because the board holds the world's time scale at 0 and a scaled wait would not
  // end.
  co_await eng::waitRealSeconds(delay);
  if (eng::Animator* a = anim.get()) a->play("Idle");
}

void TalentItemElement::Select() {
  if (state != kFree) return;
  TakePick();
}

void TalentItemElement::SelectByAds() {
  if (state != kPaid) return;
  // The pick waits for the purchase callback, which reaches the card through a handle because the
  // card may be gone by then.
  eng::Handle<TalentItemElement> self(this);
  GamePurchaser::UseGem(_price, [self] {
    if (TalentItemElement* card = self.get()) card->TakePick();
  });
}

void TalentItemElement::TakePick() {
  // The board goes first: SelectItem sends SetState(kTaken) back to this card before the bounce
  // and the sparks start.
  if (PopupSelectTalent* board = _popup.get()) board->SelectItem(*this);
  if (eng::Animator* a = anim.get()) a->play("SetStateSelect");
  UpdateToggleLevel();
  for (const auto& p : paticals) showImage(p, true);
}

void TalentItemElement::UpdateToggleLevel() {
  if (!database || database->isPeakCanEarn) return;
  const int gained = _perkLevel + 1;
  // At _perkLevel 2 with LevelMax 3 the gained index would be 3, past the last pip, so nothing
  // changes.
  if (_perkLevel >= database->LevelMax || gained >= database->LevelMax) return;
  if (gained < 0 || gained >= static_cast<int>(toggleLevels.size())) return;
  if (ToggleTailentLevel* pip = toggleLevels[static_cast<size_t>(gained)].get()) pip->UpdateTailent();
}

void TalentItemElement::SetIconTypePerk(int type) {
  if (ImageUI* ui = iconTypePerk.get()) ui->SetIndex(type);
}

// Tints the sparks for the perk type and hides them until TakePick shows them; a type without a
// colour leaves them as they are.
void TalentItemElement::SetParticalColor(int type) {
  if (type < 0 || type >= static_cast<int>(paticalColors.size())) return;
  for (const auto& p : paticals)
    if (eng::Image* i = p.get()) {
      i->color = paticalColors[static_cast<size_t>(type)];
      i->gameObject().setActive(false);
    }
}
