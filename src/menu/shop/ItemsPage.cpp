#include "menu/shop/ShopPages.h"
#include "menu/shop/TabItemShop.h"

namespace shop_pages {

TabItemShop& BuildItemsPage(eng::Transform& page, eng::Vec2) {
  return page.gameObject().addComponent<TabItemShop>();
}

}  // namespace shop_pages
