// The shop as the whole-game tests reach it: from the menu's button to its
// items tab by clicks, and an item's row on that tab.
#pragma once

#include <vector>

#include "app/GameBoot.h"
#include "data/ItemDatabase.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "menu/boards/PopupShop.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace shop_clicks {

// The shop opened from the menu's button, then its items tab; null when a
// step did not come.
inline PopupShop* openItems(eng::World& world, test_support::Mouse& mouse, double dt) {
  auto wait = [&](auto done, int frames) { return game_boot::run(world, done, frames, dt); };
  if (!mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonShop")) return nullptr;
  if (!wait([] { return test_support::shownPopup<PopupShop>() != nullptr; }, 40)) return nullptr;
  wait([] { return false; }, 10);
  PopupShop* shop = test_support::shownPopup<PopupShop>();
  if (!mouse.click(shop->gameObject(), "ButtonTab4")) return nullptr;
  wait([] { return false; }, 4);
  return shop->shownTab() == 4 ? shop : nullptr;
}

// The row of `Cell` kind that offers item `id`.
template <class Cell>
Cell* row(PopupShop& shop, ItemID id) {
  std::vector<Cell*> cells;
  shop.gameObject().getComponentsInChildren(cells);
  for (Cell* c : cells)
    if (c->itemDatabase && c->itemDatabase->itemID == id) return c;
  return nullptr;
}

}  // namespace shop_clicks
