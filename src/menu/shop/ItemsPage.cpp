// The shop's items page: one row per offer in a scrolling list, the free
// refills first, then every item for crystals. Sizes are reference units of
// a 1920x1080 screen.
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageText.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/shop/ItemShopItem.h"
#include "menu/shop/ShopPages.h"
#include "menu/shop/TabItemShop.h"
#include "menu/widgets/ScrollRectFixed.h"

namespace pl = popup_layout;

namespace {

// Together with the gap this gives a pitch of 162 units from the top of one row to the top of the
// next.
constexpr float kRowHeight = 150;
constexpr float kRowGap = 12;
constexpr float kIconX = -590;
// The columns are packed tightly along the row. The name spans -500 to -30, the owned count -10 to
// 230, the maximum 240 to 400, and the button starts at 540 - 125 = 415. Widening one of them
// means moving its neighbours.
constexpr float kTextLeft = -500;  // where the name and the description start
constexpr float kButtonX = 540;
constexpr eng::Vec2 kButtonSize{250, 96};
const eng::Color kNameColor{0.99f, 0.9f, 0.55f, 1};
const eng::Color kDescribeColor{0.93f, 0.93f, 0.9f, 1};
const eng::Color kStockColor{0.8f, 0.93f, 1, 1};

// Takes the left edge, while pl::label takes the centre, so half the width is added: the name at
// -500 with width 470 is centred at -265.
eng::Text& leftLabel(eng::Transform& row, const char* name, float left, float y, eng::Vec2 size, float font,
                     eng::Color color) {
  return pl::label(row, name, {left + size.x / 2, y}, size, font, color, eng::TextAnchor::MiddleLeft);
}

// The row's plate, icon, texts and hint mark, shared by both kinds of offer.
template <class Cell>
Cell& buildRow(eng::Transform& content, const char* name, const char* plate, float width, int index,
               std::shared_ptr<ItemDatabase> item) {
  eng::SceneObject& o = eng::createUiObject(name, &content);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  // Anchors and pivot are all at the top centre, so a row's y is the distance of its top edge from
  // the top of the content.
  rt.setAnchors({0.5f, 1}, {0.5f, 1});
  rt.setPivot({0.5f, 1});
  rt.setSizeDelta({width, kRowHeight});
  // Rows go downwards, hence the minus: index 0 sits at 0, index 1 at -162, index 2 at -324.
  rt.setAnchoredPosition({0, -index * (kRowHeight + kRowGap)});
  // The plate takes presses, so a drag that starts on a row scrolls the list.
  o.addComponent<eng::Image>().setSprite(plate);
  // Off while it is put together: it sets itself up when it first shows.
  o.setActive(false);
  Cell& cell = o.addComponent<Cell>();
  // Must be set before the row is switched on, since the first Setup logs an error and fills
  // nothing without an item.
  cell.itemDatabase = std::move(item);
  eng::Transform& t = o.transform();

  pl::picture(t, "IconPlate", "shop_items_icon_plate", {kIconX, 0}, {132, 132});
  // The sprite is only a start value; Setup replaces it with the item's own avatar.
  cell.icon = pl::picture(t, "Icon", "icon_item_hellfire", {kIconX, 0}, {112, 112});
  cell.hintObj = pl::picture(t, "Hint", "shop_items_hint", {kIconX + 52, 44}, {54, 54}).gameObject();
  cell.nameText = leftLabel(t, "Name", kTextLeft, 36, {470, 56}, 40, kNameColor);
  cell.describeText = leftLabel(t, "Describe", kTextLeft, -34, {880, 70}, 28, kDescribeColor);
  cell.countText = leftLabel(t, "Own", -10, 36, {240, 50}, 32, kStockColor);
  cell.maxText = leftLabel(t, "Max", 240, 36, {160, 50}, 32, kStockColor);
  return cell;
}

void buildFreeRow(eng::Transform& content, float width, int index, std::shared_ptr<ItemDatabase> item) {
  ItemFreeShopItem& cell = buildRow<ItemFreeShopItem>(content, "FreeItem", "shop_items_row_free", width, index,
                                                      std::move(item));
  eng::Transform& t = cell.transform();

  eng::Text* claimText = nullptr;
  eng::Button& claim =
      pl::button(t, "ButtonClaim", "shop_items_button_claim", {kButtonX, 0}, kButtonSize, &claimText, 38);
  // The caption pointer starts null and is filled in by pl::button, so it is checked before use.
  // This caption comes from a language key, unlike the crystal row's, which Setup writes.
  if (claimText) claimText->gameObject().addComponent<LanguageText>().key = "shop_item_free";
  claim.onClick.add(&cell, &ItemFreeShopItem::Claim);
  cell.buttonClaim = claim.gameObject();

  // The timer, the full plate and the claim button share one place and size, because Setup shows
  // just one of them at a time.
  eng::SceneObject& timer = pl::node(t, "Timer", {kButtonX, 0}, kButtonSize);
  timer.addComponent<eng::Image>().setSprite("shop_items_timer_plate");
  // The clock covers -118 to -58 and the time text -55 to 115, which keeps both inside the 250
  // wide plate.
  pl::picture(timer.transform(), "Clock", "shop_items_clock", {-88, 0}, {60, 60});
  cell.timeText = pl::label(timer.transform(), "Time", {30, 0}, {170, 60}, 34);
  cell.timerObj = timer;

  eng::SceneObject& full = pl::node(t, "Full", {kButtonX, 0}, kButtonSize);
  full.addComponent<eng::Image>().setSprite("shop_items_max_plate");
  pl::keyLabel(full.transform(), "Text", "shop_item_full", {0, 0}, {220, 70}, 36);
  cell.maxObj = full;
}

void buildCrystalRow(eng::Transform& content, float width, int index, std::shared_ptr<ItemDatabase> item, int price) {
  ItemNormalShopItem& cell = buildRow<ItemNormalShopItem>(content, "CrystalItem", "shop_items_row", width, index,
                                                          std::move(item));
  // Set while the row is still off: Setup prints this price and Buy charges it, so both must find
  // the final value.
  cell.price = price;
  eng::Text* priceText = nullptr;
  eng::Button& buy = pl::button(cell.transform(), "ButtonBuy", "shop_items_button_buy", {kButtonX, 0}, kButtonSize,
                                &priceText, 38);
  buy.onClick.add(&cell, &ItemNormalShopItem::Buy);
  // Handed to the cell so that its Setup can write the crystal icon and the price on the button.
  if (priceText) cell.priceText = *priceText;
}

}  // namespace

namespace shop_pages {

TabItemShop& BuildItemsPage(eng::Transform& page, eng::Vec2 size) {
  // Sits on the page object itself, because its notice check searches for free cells from its own
  // object downwards.
  TabItemShop& tab = page.gameObject().addComponent<TabItemShop>();
  ScrollRectFixed& list = BuildVerticalList(page, 0);
  eng::Transform& content = list.content->gameObject().transform();
  const float width = size.x - 40;

  // Counts rows built, not offers. Both loops share it, so the crystal rows follow directly after
  // the free ones.
  int index = 0;
  // Calls build at once, so the lambdas below may safely capture index, width and the current
  // offer by reference. The index goes up only after the row has used it.
  auto place = [&](ItemID id, auto&& build) {
    auto item = ResourcesData::GetItemDatabase(id);
    // An unknown item is logged and skipped without raising the index, so the next row closes up
    // and no hole is left in the list.
    if (!item) {
      eng::log::error("Shop items page: no battle item {} to offer", ExtensionMethods::ToStringCached(id));
      return;
    }
    build(std::move(item));
    ++index;
  };
  for (ItemID id : shop_item_offers::FreeOffers())
    place(id, [&](std::shared_ptr<ItemDatabase> item) { buildFreeRow(content, width, index, std::move(item)); });
  for (const shop_item_offers::CrystalOffer& offer : shop_item_offers::CrystalOffers())
    place(offer.item, [&](std::shared_ptr<ItemDatabase> item) {
      buildCrystalRow(content, width, index, std::move(item), offer.price);
    });
  // The last row needs no gap below it. With all ten offers built the content is 10 * 162 - 12 =
  // 1608 units high.
  list.content->setSizeDelta({0, index * (kRowHeight + kRowGap) - kRowGap});

  // The rows show once they are complete.
  for (eng::Transform* row : content.children()) row->gameObject().setActive(true);
  return tab;
}

}  // namespace shop_pages
