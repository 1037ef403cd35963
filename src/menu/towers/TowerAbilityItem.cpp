/*
 * Sells a tower's abilities for badges, one after another, and keeps a cell's look in step with
 * the purchases. What is owned is not stored in the cell but asked of the shared tower data, so
 * Setup has to supply a tower before anything can be bought. A tap goes to the table, which
 * answers through SetStateSelect. Upgrade raises the tower's level and posts an event, and that
 * event brings the tower's cells back through Setup.
 */
#include "menu/towers/TowerAbilityItem.h"

#include <string>
#include <utility>

#include "data/GameDatas.h"
#include "data/TowerDatabase.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/ui/UiParts.h"
#include "menu/towers/TowerAbilityTable.h"
#include "menu/widgets/ImageSmooth.h"

namespace {

using ui_parts::show;

using ui_parts::setText;

}  // namespace

bool TowerAbilityItem::available() const {
  // Ability 1 needs only the tower, while ability 3 needs ability 2. This stays true after the
  // purchase, so "for sale" also requires !unlocked().
  return towerDatabase && towerDatabase->unlocked() && (index == 1 || towerDatabase->IsUnlockedSkill(index - 1));
}

bool TowerAbilityItem::unlocked() const { return towerDatabase && towerDatabase->IsUnlockedSkill(index); }

bool TowerAbilityItem::hasPrice() const {
  // The test for index >= 1 comes first because a negative index would turn into a huge number in
  // the cast. With four prices, index 4 is the last valid one and reads element 3.
  return towerDatabase && index >= 1 && static_cast<std::size_t>(index) <= towerDatabase->priceUpgradeAbilities.size();
}

int TowerAbilityItem::price() const {
  return hasPrice() ? towerDatabase->priceUpgradeAbilities[static_cast<std::size_t>(index - 1)] : 0;
}

bool TowerAbilityItem::enoughPointUpgrade() const { return GameDatas::Badges() >= price(); }

void TowerAbilityItem::awake() {
  if (!towerAbilityTable) towerAbilityTable = gameObject().getComponentInParent<TowerAbilityTable>(true);
}

void TowerAbilityItem::start() {
  EventDispatcher::AddEvent(EventID::AbilityTowerUnlocked, this, &TowerAbilityItem::OnAbilityTowerUnlocked);
}

void TowerAbilityItem::onDestroy() {
  EventDispatcher::RemoveEvent(EventID::AbilityTowerUnlocked, this, &TowerAbilityItem::OnAbilityTowerUnlocked);
}

void TowerAbilityItem::OnAbilityTowerUnlocked(const EventParam& parameter) {
  const auto* bought = EventParamAs<std::pair<TowerID, int>>(parameter);
  // Buying one ability opens the next, so every cell of that tower refreshes, not just the bought
  // one. An event without the expected pair refreshes too.
  if (!towerDatabase || (bought && bought->first != towerDatabase->towerID)) return;
  Setup(towerDatabase);
}

void TowerAbilityItem::Setup(std::shared_ptr<TowerDatabase> tower) {
  towerDatabase = std::move(tower);
  if (!towerDatabase) {
    show(lockObj, true);
    ShowState();
    return;
  }
  const bool hasIcon = index >= 1 && static_cast<std::size_t>(index) <= towerDatabase->iconAbilities.size();
  const std::string sprite = hasIcon ? towerDatabase->iconAbilities[static_cast<std::size_t>(index - 1)] : "";
  if (!hasIcon)
    eng::log::error("Tower board: tower \"{}\" has no icon for ability {}",
                    ExtensionMethods::ToStringCached(towerDatabase->towerID), index);
  if (ImageSmooth* i = icon.get()) {
    if (hasIcon) i->SetSprite(sprite);
    i->SetGray(!unlocked());
  }
  if (eng::Image* i = detailIcon.get(); i && hasIcon) i->setSprite(sprite);
  setText(describeText, towerDatabase->GetAbilityDescribe(index));
  setText(nameText, towerDatabase->GetAbilityName(index));
  setText(LevelText,
          FormatText("{0} {1}", language::LanguageManager::GetText("level"), towerDatabase->skillLevel()));
  show(lockObj, !available());
  ShowState();
}

void TowerAbilityItem::Select() {
  if (TowerAbilityTable* table = towerAbilityTable.get()) table->SelectAbilityItem(this);
}

void TowerAbilityItem::SetStateSelect(bool select) {
  selected = select;
  show(selectObj, select);
  ShowState();
}

void TowerAbilityItem::ShowState() {
  const bool owned = unlocked();
  // The marker also disappears while the cell is selected.
  show(avaiableObj, !owned && available() && !selected);
  if (eng::Text* t = LevelText.get()) t->gameObject().setActive(owned);
}

void TowerAbilityItem::Upgrade() {
  if (!towerDatabase || unlocked() || !available()) {
    AudioManager::PlaySoundStatic("click_fail");
    return;
  }
  // Must come before the badge check: a missing price counts as 0, which any balance of zero or
  // more would cover.
  if (!hasPrice()) {
    // A tower without a price for this ability does not sell it for nothing.
    eng::log::error("Tower board: tower \"{}\" has no badge price for ability {}",
                    ExtensionMethods::ToStringCached(towerDatabase->towerID), index);
    AudioManager::PlaySoundStatic("click_fail");
    return;
  }
  if (!enoughPointUpgrade()) {
    EventDispatcher::PostEvent(EventID::PingBadges);
    AudioManager::PlaySoundStatic("click_fail");
    return;
  }
  const int cost = price();
  const TowerID tower = towerDatabase->towerID;
  towerDatabase->UpgradeSkillLevel();
  AudioManager::PlaySoundStatic("upgrade_success");
  // Posted after the level is raised, because the cells read the new level in Setup. The pair's
  // types must match those OnAbilityTowerUnlocked asks for.
  EventDispatcher::PostEvent(EventID::AbilityTowerUnlocked, std::make_pair(tower, index));
  GameDatas::Badges(GameDatas::Badges() - cost);
}
