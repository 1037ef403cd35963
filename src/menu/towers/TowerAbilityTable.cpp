// Placeholder; the ability row's engineer replaces this file.
#include "menu/towers/TowerAbilityTable.h"

#include "data/TowerDatabase.h"
#include "menu/towers/TowerBoardParts.h"

void TowerAbilityTable::Setup(std::shared_ptr<TowerDatabase>) {}

TowerAbilityTable& tower_board::BuildAbilityTable(eng::Transform& parent, eng::Vec2, eng::Vec2) {
  return parent.gameObject().addComponent<TowerAbilityTable>();
}
