#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class GemShopItemVideo;

// The shop's currency pages, built into `page` (`size` in reference units).
namespace shop_offer_pages {

inline constexpr int kVideoGems = 50;  // the gem video's first claim of a cycle

// The gem video card; returns its cell.
GemShopItemVideo& BuildGemsPage(eng::Transform& page, eng::Vec2 size);
// The game sells no currency packs: the page says where crystals come from.
void BuildCrystalsPage(eng::Transform& page, eng::Vec2 size);

}  // namespace shop_offer_pages
