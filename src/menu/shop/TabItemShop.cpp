#include "menu/shop/TabItemShop.h"

#include <vector>

#include "menu/shop/ItemShopItem.h"

namespace {

// The cell and every object between it and the tab's own object are on.
bool shownWithin(const eng::Component& cell, const eng::SceneObject& root) {
  if (!cell.enabled()) return false;
  for (const eng::Transform* t = &cell.transform(); t; t = t->parent()) {
    const eng::SceneObject& o = t->gameObject();
    if (&o == &root) return true;
    if (!o.activeSelf()) return false;
  }
  return false;
}

}  // namespace

bool TabItemShop::NoticeActivate() {
  // Looked up again each time: cells come and go with the page.
  std::vector<ItemFreeShopItem*> items;
  gameObject().getComponentsInChildren<ItemFreeShopItem>(items, true);
  for (ItemFreeShopItem* item : items)
    if (shownWithin(*item, gameObject()) && item->canClaim()) return true;
  return false;
}
