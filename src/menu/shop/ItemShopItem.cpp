/*
 * Defines the shop's item offers and the cells that show them. Setup is virtual: enabling a cell
 * or hearing of a stock change runs the derived version, which calls the base one for the shared
 * texts and then fills in its own button, timer or price. The free cell's state is worked out from
 * the stock, the cap and a stored end time, so the countdown only drives the display and can be
 * stopped and restarted at will.
 */
#include "menu/shop/ItemShopItem.h"

#include <fmt/format.h>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/economy/GamePurchaser.h"
#include "engine/core/Log.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/ui/UiParts.h"

using language::LanguageManager;

namespace shop_item_offers {

const std::vector<ItemID>& FreeOffers() {
  static const std::vector<ItemID> offers{ItemID::hellfire, ItemID::dynamicBox, ItemID::magicHand};
  return offers;
}

const std::vector<CrystalOffer>& CrystalOffers() {
  static const std::vector<CrystalOffer> offers{
      {ItemID::hellfire, 30},  {ItemID::dynamicBox, 30}, {ItemID::magicHand, 40},  {ItemID::stuny, 40},
      {ItemID::energyBox, 20}, {ItemID::item_quorn, 50}, {ItemID::item_vesk, 60},
  };
  return offers;
}

}  // namespace shop_item_offers

namespace {

// Turns the hours of timeReload into ticks: the default 4 hours become 14400 seconds' worth.
constexpr int64_t kTicksPerHour = 3600 * DateTime::kTicksPerSecond;

}  // namespace

// ---- any item cell

void ItemShopItem::start() {
  // The guard keeps a second start from registering the handler twice. The registration lasts
  // until onDestroy, so a disabled cell is still told of stock changes.
  if (listening_) return;
  listening_ = true;
  EventDispatcher::AddEvent(EventID::ItemsQuantityChanged, this, &ItemShopItem::OnItemsQuantityChanged);
}

void ItemShopItem::onDestroy() {
  if (listening_) EventDispatcher::RemoveEvent(EventID::ItemsQuantityChanged, this, &ItemShopItem::OnItemsQuantityChanged);
  listening_ = false;
}

void ItemShopItem::onEnable() {
  // A fresh look at the page: the mark of an earlier change goes.
  ui_parts::show(hintObj, false);
  Setup();
}

void ItemShopItem::Setup() {
  if (!itemDatabase) {
    eng::log::error("ItemShopItem \"{}\": no item to offer", gameObject().name());
    return;
  }
  const ItemDatabase& item = *itemDatabase;
  ui_parts::setText(nameText, LanguageManager::GetText(item.itemName));
  ui_parts::setText(countText, FormatText("{0}: {1}", LanguageManager::GetText("own"), item.quantity()));
  ui_parts::setText(maxText, FormatText("{0}: {1}", LanguageManager::GetText("max"), item.maxUsed));
  ui_parts::setText(describeText, item.describe());
  if (eng::Image* i = icon.get()) i->setSprite(item.avatar);
}

void ItemShopItem::OnItemsQuantityChanged(const EventParam& parameter) {
  Setup();
  const ItemID* changed = EventParamAs<ItemID>(parameter);
  // The cell refreshes on any change, but the mark needs a parameter that holds this cell's own
  // item. A parameter of another type gives null and lights nothing.
  if (changed && itemDatabase && *changed == itemDatabase->itemID) ui_parts::show(hintObj, true);
}

// ---- free refill

DateTime ItemFreeShopItem::timeTarget() const {
  return itemDatabase ? GameDatas::GetTimeLoadItem(itemDatabase->itemID) : DateTime();
}
// Uses >= because stock bought with crystals may exceed the cap: 7 owned with a cap of 5 still
// counts as full.
bool ItemFreeShopItem::isMax() const { return itemDatabase && itemDatabase->quantity() >= itemDatabase->maxUsed; }
bool ItemFreeShopItem::load() const { return DateTime::now() < timeTarget(); }
bool ItemFreeShopItem::canClaim() const { return itemDatabase && !isMax() && !load(); }
int ItemFreeShopItem::max() const { return itemDatabase ? itemDatabase->maxUsed : 0; }

// Applies the same rule as canClaim() but from the item alone, so AnyClaimable can answer before
// any cell exists.
bool ItemFreeShopItem::CanClaim(const ItemDatabase& item) {
  return item.quantity() < item.maxUsed && !(DateTime::now() < GameDatas::GetTimeLoadItem(item.itemID));
}

bool ItemFreeShopItem::AnyClaimable() {
  for (ItemID id : shop_item_offers::FreeOffers())
    if (auto item = ResourcesData::GetItemDatabase(id); item && CanClaim(*item)) return true;
  return false;
}

std::string ItemFreeShopItem::CountdownText(int64_t ticksLeft) {
  // A wait already over is shown as zero. Hours are not wrapped at 24: 90061 seconds give
  // 25:01:01.
  const int64_t seconds = ticksLeft > 0 ? ticksLeft / DateTime::kTicksPerSecond : 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void ItemFreeShopItem::Setup() {
  ItemShopItem::Setup();
  if (!itemDatabase) return;
  // Exactly one of the three objects is shown. A full stock wins over a running wait, so the timer
  // stays hidden then.
  const bool maxed = isMax();
  const bool loading = load();
  ui_parts::show(maxObj, maxed);
  ui_parts::show(buttonClaim, !maxed && !loading);
  ui_parts::show(timerObj, !maxed && loading);
  stopRoutine(countdown_);
  countdown_ = {};
  // Starts even when the stock is full, so ItemFreeLoaded is still posted when the wait ends. The
  // active check matters because stock events also reach disabled cells.
  if (loading && isActiveAndEnabled()) countdown_ = startRoutine(Countdown());
}

void ItemFreeShopItem::onDisable() {
  stopRoutine(countdown_);
  countdown_ = {};
}

eng::Routine ItemFreeShopItem::Countdown() {
  const DateTime target = timeTarget();
  // The clock is read once and then counted up by a second per turn, so the text drops evenly.
  DateTime now = DateTime::now();
  while (now < target) {
    // Whole seconds still to wait once the current one has begun: a fresh
    // four-hour wait reads 03:59:59, the last second 00:00:00.
    ui_parts::setText(timeText, CountdownText(target.ticks() - now.ticks() - 1));
    now = now.addSeconds(1);
    co_await eng::waitSeconds(1);
  }
  EventDispatcher::PostEvent(EventID::ItemFreeLoaded);
  // Comes last because Setup stops countdown_, which is this very routine. It also asks the clock
  // again, and counts on if the target is still ahead.
  Setup();
}

void ItemFreeShopItem::Claim() {
  if (!canClaim()) return;
  // The wait is stored before the stock rises, so whatever reacts to the new stock already finds
  // load() true.
  GameDatas::SetTimeLoadItem(itemDatabase->itemID, DateTime::now().addTicks(timeReload * kTicksPerHour));
  itemDatabase->quantity(itemDatabase->quantity() + 1);
}

// ---- for crystals

void ItemNormalShopItem::Setup() {
  ItemShopItem::Setup();
  ui_parts::setText(priceText, FormatText("{0} {1}", TextIcon::crystal, price));
}

void ItemNormalShopItem::Buy() {
  if (!itemDatabase) return;
  // The item is added in the callback, not here, so nothing is gained unless UseCrystal runs it.
  GamePurchaser::UseCrystal(price, [this] {
    itemDatabase->quantity(itemDatabase->quantity() + 1);
    Setup();
  });
}
