// The shop board: four tab buttons under the ribbon and the shown tab's page
// below them. Sizes are reference units of a 1920x1080 screen.
#include "menu/boards/PopupShop.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"
#include "menu/shop/GemShopItem.h"
#include "menu/shop/ItemShopItem.h"
#include "menu/shop/ShopOfferPages.h"
#include "menu/shop/ShopPages.h"
#include "menu/shop/TabItemShop.h"
#include "menu/widgets/NoticeNode.h"

namespace pl = popup_layout;

namespace {

constexpr eng::Vec2 kPanelSize{1500, 1000};
constexpr float kTabY = 348;
constexpr eng::Vec2 kTabSize{300, 86};
constexpr eng::Vec2 kPageSize{1400, 700};
constexpr float kPageY = -65;

// The tabs in their order; a tab without a page only answers its button.
struct TabKind {
  const char* page;  // the page's object name, empty for none
  const char* key;
  const char* emblem;
};
// The order is the tab numbering: tab n reads entry n - 1. The pages made in build() and the
// button indexes used there for the red dots follow the same order, so a new or moved tab must be
// changed in each place.
constexpr TabKind kTabKinds[] = {
    {"Gems", "shop_tab_gems", "shop_tab_icon_gems"},
    {"Crystals", "shop_tab_crystals", "shop_tab_icon_crystals"},
    {"", "shop_tab_offers", "shop_tab_icon_offers"},
    {"Items", "shop_tab_items", "shop_tab_icon_items"},
};

// These two events are also listed in onEnable() and onDisable(), next to the video event; keep
// the lists in step.
std::vector<EventID> itemNoticeEvents() { return {EventID::ItemFreeLoaded, EventID::ItemsQuantityChanged}; }

eng::SceneObject& buildTabButton(eng::Transform& panel, PopupShop& popup, int tab, float x) {
  const TabKind& kind = kTabKinds[tab - 1];
  eng::SceneObject& o = pl::node(panel, ("ButtonTab" + std::to_string(tab)).c_str(), {x, kTabY}, kTabSize);
  eng::Button& b = pl::pictureButton(o, "shop_tab_off");
  // The click handler keeps a handle, not a reference, so that a click finds null rather than a
  // dangling popup once the board is gone.
  eng::Handle<PopupShop> self(popup);
  if (*kind.page) {
    b.onClick.add(
        [self, tab] {
          if (PopupShop* p = self.get()) p->SelectTab(tab);
        },
        &popup);
  } else {
    b.onClick.add(&popup, &PopupShop::OnClickTabComingSoon);
  }
  ImageUI& look = o.addComponent<ImageUI>();
  look.updateImage = false;
  // Sprite 0 is the look of the shown tab and sprite 1 that of the others; SelectTab() passes
  // these indexes.
  look.sprs = {"shop_tab_on", "shop_tab_off"};
  look.image = o.getComponent<eng::Image>();
  popup.buttons.emplace_back(look);
  pl::picture(o.transform(), "Emblem", kind.emblem, {-104, 2}, {58, 58});
  pl::keyLabel(o.transform(), "Text", kind.key, {30, 2}, {200, 70}, 32);
  return o;
}

// Appends the page to popup.tabs, so the order of the calls decides which tab number a page gets.
// Pages start hidden until SelectTab() shows one.
eng::Transform& buildPage(eng::Transform& panel, PopupShop& popup, const char* name) {
  eng::SceneObject& page = pl::node(panel, name, {0, kPageY}, kPageSize);
  page.setActive(false);
  popup.tabs.emplace_back(page);
  return page.transform();
}

void build(eng::SceneObject& o) {
  PopupShop& popup = board_shell::frame<PopupShop>(o, {"menu_shop", "shop", menu_colors::shop}, kPanelSize);
  eng::Transform& panel = pl::panelOf(o);
  constexpr int kTabs = static_cast<int>(std::size(kTabKinds));
  // With four tabs the step is 320, and the buttons below are centred on x = 0: tab 1 lands at
  // -480, tab 2 at -160 and tab 4 at 480.
  const float step = kTabSize.x + 20;
  std::vector<eng::SceneObject*> tabButtons;
  for (int tab = 1; tab <= kTabs; ++tab)
    tabButtons.push_back(&buildTabButton(panel, popup, tab, (tab - 1 - (kTabs - 1) / 2.0f) * step));

  GemShopItemVideo& video = shop_offer_pages::BuildGemsPage(buildPage(panel, popup, "Gems"), kPageSize);
  shop_offer_pages::BuildCrystalsPage(buildPage(panel, popup, "Crystals"), kPageSize);
  // The empty handle keeps the indexes aligned: without it the items page would sit at index 2 and
  // answer to tab 3 instead of 4.
  popup.tabs.emplace_back();  // tab 3: no page
  TabItemShop& items = shop_pages::BuildItemsPage(buildPage(panel, popup, "Items"), kPageSize);

  eng::Handle<GemShopItemVideo> videoCell(video);
  popup.tabNotices.emplace_back(AddRedDot(
      tabButtons[0]->transform(),
      [videoCell] {
        GemShopItemVideo* cell = videoCell.get();
        return cell && cell->NoticeActivate();
      },
      {EventID::WatchVideoShopChanged}));
  // As with the video cell above, the dot's test holds a handle and reads a vanished tab as
  // nothing to claim.
  eng::Handle<TabItemShop> itemsTab(items);
  popup.tabNotices.emplace_back(AddRedDot(
      tabButtons[3]->transform(),
      [itemsTab] {
        TabItemShop* tab = itemsTab.get();
        return tab && tab->NoticeActivate();
      },
      itemNoticeEvents()));
}

}  // namespace

// Rebuilds the name lookup from the pages. Empty handles are skipped but still counted, so "Items"
// maps to 4 although only three names are stored.
void PopupShop::awake() {
  dicItem.clear();
  for (size_t i = 0; i < tabs.size(); ++i)
    if (eng::SceneObject* page = tabs[i].get()) dicItem[page->name()] = static_cast<int>(i) + 1;
}

void PopupShop::LoadData() {
  const int* tab = DataAs<int>();
  // Missing data falls back to tab 2. _tab keeps the tab this load opened, while later taps change
  // shown_ alone.
  _tab = tab ? *tab : 2;
  SelectTab(_tab);
  RefreshNotices();
}

// Both loops compare the 1-based tab with index + 1. Choosing a number whose handle is empty hides
// every page.
void PopupShop::SelectTab(int tab) {
  shown_ = tab;
  for (size_t i = 0; i < tabs.size(); ++i)
    if (eng::SceneObject* page = tabs[i].get()) page->setActive(tab == static_cast<int>(i) + 1);
  for (size_t i = 0; i < buttons.size(); ++i)
    if (ImageUI* button = buttons[i].get()) button->SetIndex(tab == static_cast<int>(i) + 1 ? 0 : 1);
}

void PopupShop::SelectTab(const std::string& name) {
  // find() is used rather than operator[], which would add an unknown name to the map with the
  // value 0.
  auto it = dicItem.find(name);
  if (it == dicItem.end()) {
    eng::log::error("PopupShop: no page named \"{}\"", name);
    return;
  }
  SelectTab(it->second);
}

void PopupShop::OnHideComplete() {
  Popup::OnHideComplete();
  // Goes by _tab, the tab the load opened, not by the tab shown last.
  UiMenuManager::ShowHint(_tab == 4 ? UiMenuReferenceButtton::Item : UiMenuReferenceButtton::Shop);
}

void PopupShop::OnClickTabComingSoon() { NotificationManager::PushNotice("Coming Soon!"); }

// Static, so the menu can ask without a board at hand.
bool PopupShop::HasNotice() { return GemShopItemVideo::canClaim() || ItemFreeShopItem::AnyClaimable(); }

// The shop outlives scene loads, which drop the dots' own listening: while
// it shows, it asks them again after each event that may change them.
void PopupShop::onEnable() {
  for (EventID id : {EventID::WatchVideoShopChanged, EventID::ItemFreeLoaded, EventID::ItemsQuantityChanged}) {
    // Removing first keeps a repeated enable from subscribing the same handler twice.
    EventDispatcher::RemoveEvent(id, this, &PopupShop::OnNoticeEvent);
    EventDispatcher::AddEvent(id, this, &PopupShop::OnNoticeEvent);
  }
}

void PopupShop::onDisable() {
  for (EventID id : {EventID::WatchVideoShopChanged, EventID::ItemFreeLoaded, EventID::ItemsQuantityChanged})
    EventDispatcher::RemoveEvent(id, this, &PopupShop::OnNoticeEvent);
}

void PopupShop::OnNoticeEvent(const EventParam&) { RefreshNotices(); }

// Asks each dot to decide again; dots that no longer exist are skipped.
void PopupShop::RefreshNotices() {
  for (auto& h : tabNotices)
    if (NoticeNode* dot = h.get()) dot->Setup();
}

void PopupShop::Register(eng::World& world) { board_shell::registerBoard<PopupShop>(world, kTemplateName, &build); }
