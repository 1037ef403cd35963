#include "units/heroes/HeroEquipmentBonus.h"

#include <tuple>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"

EquipmentAbilities WornEquipmentAbilities(HeroID hero) {
  EquipmentAbilities total;
  for (const auto& [key, piece] : GameDatas::GetEquipmentHero(hero)) {
    (void)key;
    const auto& [kind, rank, level, worn] = piece;
    if (!worn) continue;
    if (auto database = ResourcesData::GetEquipmentDatabase(kind)) total = total + database->GetAbilities(rank, level);
  }
  return total;
}
