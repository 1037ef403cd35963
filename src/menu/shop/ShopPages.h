#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class TabItemShop;

// The shop's pages that are built apart from the popup itself.
namespace shop_pages {

// Fills `page` (a page of the shop, `size` in reference units) with the
// battle-item offers: the free refills and the items sold for crystals.
// Returns the page's TabItemShop (on `page`), whose dot the tab button shows.
TabItemShop& BuildItemsPage(eng::Transform& page, eng::Vec2 size);

}  // namespace shop_pages
