/*
 * Computes the derived side of the item, stage and equipment records: stock counts, localized
 * names and descriptions, upgrade prices and ability bonuses. Stock is not held here but read from
 * and written to GameDatas on each call. Equipment bonuses start in GetAbilities, which sets the
 * one field that the equipment's kind stands for. The results can be added with operator+ and
 * turned into text by GetDescribes, and both of those walk the same kAbilityLines table.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/EquipmentDatabase.h"
#include "data/GameDatas.h"
#include "data/ItemDatabase.h"
#include "data/MapDatabase.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"

namespace {

std::string text(const std::string& key) { return language::LanguageManager::GetText(key); }

// A bonus as the boards show it: up to seven significant digits, so 0.117
// reads 11.7 and not the float's last binary digits.
std::string shown(float value) { return fmt::format("{:.7g}", value); }

}  // namespace

// ---- Items

int ItemDatabase::quantity() const { return GameDatas::GetItemQuantity(itemID); }
void ItemDatabase::quantity(int value) const { GameDatas::SetItemQuantity(itemID, value); }
// Capped by maxUsed: a stock of 10 with maxUsed 3 gives 3, a stock of 2 gives 2.
int ItemDatabase::count() const { return std::min(quantity(), maxUsed); }
// Stock left once the deck has taken its share. An item outside the deck keeps its whole stock;
// one in the deck gives up at most maxUsed, so 10 with maxUsed 3 leaves 7, and 2 leaves 0 rather
// than going negative.
int ItemDatabase::countInventory() const {
  int stock = quantity();
  std::vector<ItemID> deck = GameDatas::itemsUsed();
  if (std::find(deck.begin(), deck.end(), itemID) == deck.end()) return stock;
  return stock - std::min(stock, maxUsed);
}
std::string ItemDatabase::describe() const {
  return text("describe_item_" + ExtensionMethods::ToStringCached(itemID));
}

// ---- Stages

std::string MapDatabase::mapName() const {
  return FormatText("{0}. {1}", stage, text("stage_name_" + std::to_string(stage)));
}
std::string MapDatabase::describe() const { return text("describe_map" + std::to_string(stage)); }
std::vector<std::pair<std::string, bool>> MapDatabase::GetMissionDatas() const {
  return {{text("stage_mission_1"), true}, {text("stage_mission_2"), true}, {text("stage_mission_3"), true}};
}

// ---- Equipment

std::string EquipmentDatabase::equipmentName() const {
  return text("equipment_name_" + ExtensionMethods::ToStringCached(equipmentID));
}
std::string EquipmentDatabase::describe() const {
  return text("equipment_describe_" + ExtensionMethods::ToStringCached(equipmentID));
}
// Linear in the level passed in: level 1 costs 46 and level 10 costs 100.
int EquipmentDatabase::GetPriceUpgradeLevel(int level) const { return 6 * level + 40; }

// Rank adds half of the base value per step and level a tenth, and the two factors multiply. Rank
// 3 at level 5 gives a = 2 and b = 1.4, so armor's 0.01 becomes 0.028. Both count from 1, and
// neither is clamped here.
EquipmentAbilities EquipmentDatabase::GetAbilities(int rank, int level) const {
  EquipmentAbilities abilities;
  float a = 1.f + 0.5f * static_cast<float>(rank - 1);
  float b = 1.f + 0.1f * static_cast<float>(level - 1);
  auto set = [&](float EquipmentAbilities::*field, float k) { abilities.*field = a * (b * k); };
  switch (equipmentID) {
    case EquipmentID::armor: set(&EquipmentAbilities::reduceDamageReceived, 0.01f); break;
    case EquipmentID::shoes: set(&EquipmentAbilities::increaseSpeedMovement, 0.02f); break;
    case EquipmentID::energyDrink: set(&EquipmentAbilities::increaseExpAfterBattle, 0.025f); break;
    case EquipmentID::chickenThighs: set(&EquipmentAbilities::increaseDamagePet, 0.02f); break;
    case EquipmentID::greenVegetables: set(&EquipmentAbilities::increaseHpPet, 0.02f); break;
    case EquipmentID::clock: set(&EquipmentAbilities::decreaseTimeRevivalHero, 0.5f); break;
    case EquipmentID::ring: set(&EquipmentAbilities::increaseRatioPreventDamageReceived, 0.025f); break;
    case EquipmentID::skull: set(&EquipmentAbilities::increaseRatioCrit, 0.02f); break;
    case EquipmentID::gold: set(&EquipmentAbilities::increasePecentageGoldFromKillEnemies, 0.04f); break;
    case EquipmentID::stun: set(&EquipmentAbilities::increaseRatioStun, 0.007f); break;
    default: break;
  }
  return abilities;
}

namespace {

// Ties a field to its text key through a member pointer, so sums and texts need no code per field.
// percent is false where the value is shown as it is.
struct AbilityLine {
  float EquipmentAbilities::*field;
  const char* key;
  bool percent;
};
// A bonus added to EquipmentAbilities needs a row here: without one, operator+ would leave it 0 in
// the sum and GetDescribes would not mention it.
constexpr std::array<AbilityLine, 10> kAbilityLines{{
    {&EquipmentAbilities::reduceDamageReceived, "equipment_ability_reduceDamageReceived_describe", true},
    {&EquipmentAbilities::increaseSpeedMovement, "equipment_ability_increaseSpeedMovement_describe", true},
    {&EquipmentAbilities::increaseExpAfterBattle, "equipment_ability_increaseExpAfterBattle_describe", true},
    {&EquipmentAbilities::increaseDamagePet, "equipment_ability_increaseDamagePet_describe", true},
    {&EquipmentAbilities::increaseHpPet, "equipment_ability_increaseHpPet_describe", true},
    {&EquipmentAbilities::decreaseTimeRevivalHero, "equipment_ability_decreaseTimeRevivalHero_describe", false},
    {&EquipmentAbilities::increaseRatioPreventDamageReceived,
     "equipment_ability_increaseRatioPreventDamageReceived_describe", true},
    {&EquipmentAbilities::increaseRatioCrit, "equipment_ability_increaseRatioCrit_describe", true},
    {&EquipmentAbilities::increasePecentageGoldFromKillEnemies,
     "equipment_ability_increasePecentageGoldFromKillEnemies_describe", true},
    {&EquipmentAbilities::increaseRatioStun, "equipment_ability_increaseRatioStun_describe", true},
}};

}  // namespace

EquipmentAbilities operator+(const EquipmentAbilities& a, const EquipmentAbilities& b) {
  EquipmentAbilities sum;
  for (const AbilityLine& line : kAbilityLines) sum.*line.field = a.*line.field + b.*line.field;
  return sum;
}

std::vector<std::string> EquipmentAbilities::GetDescribes() const {
  std::vector<std::string> lines;
  for (const AbilityLine& line : kAbilityLines) {
    float value = this->*line.field;
    if (value <= 0) continue;
    // A percent row shows 0.028 as 2.8, while a clock's 1.4 seconds stay 1.4.
    lines.push_back(FormatText(text(line.key), shown(line.percent ? value * 100.f : value)));
  }
  return lines;
}

std::string EquipmentAbilities::GetDescribesParagraph() const {
  std::string paragraph;
  for (const std::string& line : GetDescribes()) paragraph += line + "\n";
  return paragraph;
}
