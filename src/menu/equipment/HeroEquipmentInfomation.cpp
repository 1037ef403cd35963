/*
 * Shows one piece in detail and carries out wearing, taking off and levelling up. Show keeps a
 * copy of the piece, and the buttons work from that copy's key and level on the hero found at the
 * time of the tap. The actions do not redraw the panel; HeroEquipment calls Show again when it
 * handles a change event.
 */
#include "menu/equipment/HeroEquipmentInfomation.h"

#include <string>

#include "data/EquipmentDatabase.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/economy/GamePurchaser.h"
#include "foundation/AudioManager.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/ui/UiParts.h"
#include "menu/equipment/HeroEquipment.h"
#include "menu/heroes/HeroInventory.h"

namespace {

using ui_parts::show;

}  // namespace

void HeroEquipmentInfomation::awake() {
  if (!heroInventory) heroInventory = gameObject().getComponentInParent<HeroInventory>(true);
  if (!tab) tab = gameObject().getComponentInParent<HeroEquipment>(true);
}

// The hero selected in the hero panel comes first, then the tab's hero; null if neither has one.
// It is asked for at each use and not stored, so a change of selection is followed.
std::shared_ptr<HeroCloudData> HeroEquipmentInfomation::hero() const {
  if (HeroInventory* panel = heroInventory.get())
    if (auto selected = panel->heroSelected()) return selected;
  if (HeroEquipment* t = tab.get()) return t->database;
  return nullptr;
}

void HeroEquipmentInfomation::Show(const EquipmentPiece& piece) {
  gameObject().setActive(true);
  equipment = piece;
  if (EquipmentPreview* card = preview.get()) card->Setup(piece);
  const int level = pieceLevel(piece);
  if (eng::Text* t = levelText.get()) t->setText(FormatText("Level: {0}/{1}", level, EquipmentDatabase::levelMax));
  auto database = ResourcesData::GetEquipmentDatabase(pieceKind(piece));
  if (eng::Text* t = describeText.get()) t->setText(database ? database->describe() : std::string{});
  if (eng::Text* t = propertiesText.get()) {
    std::string lines;
    // The bonuses depend on both rank and level, so they are read anew for each piece, one line
    // per bonus.
    if (database)
      for (const std::string& line : database->GetAbilities(pieceRank(piece), level).GetDescribes()) lines += line + "\n";
    t->setText(lines);
  }
  if (eng::Text* t = priceUpgradeText.get())
    t->setText(database ? FormatText("{0} {1}", database->GetPriceUpgradeLevel(level), TextIcon::gem) : std::string{});
  auto owner = hero();
  const bool worn = pieceWorn(piece);
  // Wear and take off are never offered together. With seven pieces already worn, an unworn piece
  // gets neither button.
  show(buttonEquip, !worn && owner && owner->countEquipmentUsed() < maxEquipment);
  show(buttonRemove, worn);
  show(buttonUpgrade, level < EquipmentDatabase::levelMax);
  show(buttonUpgradeMax, level < EquipmentDatabase::levelMax);
}

void HeroEquipmentInfomation::Hide() { gameObject().setActive(false); }

void HeroEquipmentInfomation::Equip() {
  auto owner = hero();
  // The button may have been shown before an eighth piece was worn elsewhere.
  if (!owner || owner->countEquipmentUsed() >= maxEquipment) return;
  owner->UseEquipment(equipment.first);
}

void HeroEquipmentInfomation::Remove() {
  if (auto owner = hero()) owner->UnUseEquipment(equipment.first);
}

// Sums the price of each single step, where the step from level l costs 6 * l + 40. From level 1
// to 4 that is 46 + 52 + 58 = 156; a target at or below the level costs 0.
int HeroEquipmentInfomation::PriceLevels(int level, int target) {
  int price = 0;
  for (int l = level; l < target; ++l) price += 6 * l + 40;
  return price;
}

void HeroEquipmentInfomation::Upgrade() {
  auto owner = hero();
  const int level = pieceLevel(equipment);
  if (!owner || level >= EquipmentDatabase::levelMax) return;
  const int key = equipment.first;
  // The callback holds the hero and the key by value, so it still levels the paid piece if the
  // panel has moved on to another one.
  GamePurchaser::UseGem(PriceLevels(level, level + 1), [owner, key] {
    owner->UpgradeLevelEquipment(key, 1);
    AudioManager::PlaySoundStatic("upgrade_success");
  });
}

void HeroEquipmentInfomation::UpgradeMax() {
  auto owner = hero();
  const int level = pieceLevel(equipment);
  if (!owner || level >= EquipmentDatabase::levelMax) return;
  // Starts one level up, so at least one level is asked for. At level 1 with 100 gems, two levels
  // cost 98 and three cost 156, so the target stops at 3, provided the top level is not lower.
  int target = level + 1;
  const int gems = GameDatas::Gem();
  while (target < EquipmentDatabase::levelMax && PriceLevels(level, target + 1) <= gems) ++target;
  const int key = equipment.first;
  // Not even one level affordable: the purchaser's shortage notice says so.
  GamePurchaser::UseGem(PriceLevels(level, target), [owner, key, level, target] {
    owner->UpgradeLevelEquipment(key, target - level);
    AudioManager::PlaySoundStatic("upgrade_success");
  });
}
