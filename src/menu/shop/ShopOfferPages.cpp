/*
 * Builds the shop's two currency pages out of popup_layout parts. The gems page gets a working
 * cell, whose handles are connected to the parts as they are made and which is returned to the
 * caller, while the crystals page is just a plate with a picture and a text.
 */
#include "menu/shop/ShopOfferPages.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/shop/GemShopItem.h"

namespace pl = popup_layout;

namespace shop_offer_pages {

namespace {
// Positions on the card run from -300 to 300 in height: the title reaches up to 285 and the button
// down to -277.
constexpr eng::Vec2 kCardSize{450, 600};
constexpr eng::Vec2 kButtonSize{340, 104};
}  // namespace

GemShopItemVideo& BuildGemsPage(eng::Transform& page, eng::Vec2) {
  eng::SceneObject& cellObject = pl::node(page, "GemVideo", {0, 0}, kCardSize);
  cellObject.addComponent<eng::Image>().setSprite("shop_card");
  eng::Transform& cell = cellObject.transform();
  GemShopItemVideo& video = cellObject.addComponent<GemShopItemVideo>();
  // The first claim of a cycle pays these 50 gems, and kStepPerClaim makes the second one 60.
  video.bonus = kVideoGems;
  video.max = 2;
  video.titleText = pl::label(cell, "TitleText", {0, 250}, {400, 70}, 46, pl::kTitleColor);
  pl::picture(cell, "GemPile", "shop_gem_pile", {0, 70}, {300, 225});
  video.gemText = pl::label(cell, "GemText", {0, -110}, {400, 80}, 60);

  eng::Button& watch = pl::button(cell, "ButtonWatchVideo", "shop_button_video", {0, -225}, kButtonSize);
  watch.onClick.add(&video, &GemShopItemVideo::WatchVideo);
  video.buttonWatchVideo = watch.gameObject();
  pl::picture(watch.transform(), "FilmMark", "shop_film_mark", {-128, 2}, {60, 60});
  video.watchVideoText = pl::label(watch.transform(), "WatchVideoText", {34, 4}, {250, 80}, 32);
  // The cell's own texts are set when it wakes and shows.
  video.UpdateBonus();
  return video;
}

void BuildCrystalsPage(eng::Transform& page, eng::Vec2 size) {
  eng::Image& plate = pl::picture(page, "CrystalsPlate", "shop_crystal_plate", {0, 40}, {size.x - 200, 190});
  // Placed 100 units in from the plate's left edge. For a page 1400 wide the plate is 1200, the
  // crystal covers -555 to -445 and the text -420 to 560.
  pl::picture(plate.transform(), "Crystal", "rewards_icon_crystal", {-(size.x - 200) / 2 + 100, 0}, {110, 110});
  pl::keyLabel(plate.transform(), "CrystalsText", "shop_crystals_where", {70, 0}, {size.x - 420, 170}, 40);
}

}  // namespace shop_offer_pages
