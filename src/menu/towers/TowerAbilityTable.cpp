#include "menu/towers/TowerAbilityTable.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle_ui/input/PhaseInput.h"
#include "data/TowerDatabase.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/LanguageManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/UiParts.h"
#include "menu/towers/TowerBoardParts.h"
#include "menu/widgets/ImageSmooth.h"

namespace {

using ui_parts::show;

using ui_parts::setText;

}  // namespace

// ---- TowerAbilityTable

void TowerAbilityTable::CollectItems() {
  towerAbilityItems.clear();
  std::vector<TowerAbilityItem*> cells;
  gameObject().getComponentsInChildren(cells, true);
  for (TowerAbilityItem* cell : cells) {
    cell->towerAbilityTable = this;
    towerAbilityItems.emplace_back(*cell);
  }
}

void TowerAbilityTable::awake() { CollectItems(); }

void TowerAbilityTable::start() { SelectAbilityItem(nullptr); }

void TowerAbilityTable::update() {
  if (!towerAbilityItem_) return;
  // A touch that begins anywhere but on the row lets the selection go.
  if (PhaseInput::IsTouchDown() && !PhaseInput::IsPointerOverSceneObject(gameObject())) SelectAbilityItem(nullptr);
}

TowerAbilityItem* TowerAbilityTable::Item(int index) {
  if (towerAbilityItems.empty()) CollectItems();
  for (const auto& h : towerAbilityItems)
    if (TowerAbilityItem* cell = h.get(); cell && cell->index == index) return cell;
  return nullptr;
}

void TowerAbilityTable::Setup(std::shared_ptr<TowerDatabase> tower) {
  if (towerAbilityItems.empty()) CollectItems();
  database = std::move(tower);
  for (const auto& h : towerAbilityItems)
    if (TowerAbilityItem* cell = h.get()) cell->Setup(database);
  // A selection kept across a change of tower shows the new tower's offer.
  if (TowerAbilityItem* kept = towerAbilityItem_.get()) SelectAbilityItem(kept);
}

void TowerAbilityTable::SelectAbilityItem(TowerAbilityItem* item) {
  show(towerInfomationObj, item == nullptr);
  if (TowerAbilityItem* old = towerAbilityItem_.get(); old && old != item) old->SetStateSelect(false);
  towerAbilityItem_ = item ? eng::Handle<TowerAbilityItem>(*item) : eng::Handle<TowerAbilityItem>();
  if (!item) {
    show(buttonUpgrade, false);
    if (eng::Text* t = stateText.get()) t->gameObject().setActive(false);
    return;
  }
  item->SetStateSelect(true);
  // Only the ability for sale has the buy button; an owned one says so.
  const bool forSale = item->available() && !item->unlocked();
  show(buttonUpgrade, forSale);
  setText(priceText, std::to_string(item->price()));
  if (eng::Text* t = stateText.get()) {
    t->gameObject().setActive(!forSale);
    const char* key = item->unlocked()                                      ? "towerabilities_owned"
                      : item->towerDatabase && !item->towerDatabase->unlocked() ? "towerabilities_need_tower"
                                                                               : "towerabilities_need_previous";
    t->setText(language::LanguageManager::GetText(key));
  }
}

void TowerAbilityTable::Upgrade() {
  TowerAbilityItem* item = towerAbilityItem_.get();
  if (!item) return;
  item->Upgrade();
  SelectAbilityItem(nullptr);
}

// ---- the row as the board's template has it

namespace {

namespace pl = popup_layout;

const eng::Color kGold = pl::kTitleColor;
const eng::Color kSoftText{0.78f, 0.82f, 0.92f, 1};

struct Box {
  eng::Vec2 centre, size;
  float top() const { return centre.y + size.y / 2; }
  float bottom() const { return centre.y - size.y / 2; }
};

// Where the cells and the detail area go: a tall row stacks the detail under
// the cells, a wide one puts it on their right.
struct RowLayout {
  Box cells, detail;
  float pitch = 0, side = 0;
};

RowLayout layout(eng::Vec2 size) {
  RowLayout l;
  const float w = size.x, h = size.y;
  const bool tall = w < h * 1.4f;
  const float cellsWidth = tall ? w - 24 : w * 0.55f - 24;
  l.pitch = std::clamp(cellsWidth / 4, 60.0f, 150.0f);
  l.side = l.pitch - 12;
  if (tall) {
    l.cells = {{0, h / 2 - 18 - l.side / 2}, {l.pitch * 4, l.side}};
    const float detailTop = l.cells.bottom() - 44;  // room for the level under the cells
    const float detailBottom = -h / 2 + 14;
    l.detail = {{0, (detailTop + detailBottom) / 2}, {w - 28, std::max(120.0f, detailTop - detailBottom)}};
  } else {
    l.cells = {{-w / 2 + 12 + l.pitch * 2, 16}, {l.pitch * 4, l.side}};
    const float detailLeft = -w / 2 + 24 + l.pitch * 4, detailRight = w / 2 - 14;
    l.detail = {{(detailLeft + detailRight) / 2, 0}, {detailRight - detailLeft, h - 28}};
  }
  return l;
}

// One ability cell: its frame (the tap target), the icon, the buyable
// marker, the lock, the level under it and the selection, which frames the
// cell and shows the ability's name and text in the row's detail area.
void buildCell(eng::Transform& row, int index, eng::Vec2 pos, float side, const Box& detail) {
  eng::SceneObject& o = eng::createUiObject("Ability" + std::to_string(index), &row);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta({side, side});
  rt.setAnchoredPosition(pos);
  TowerAbilityItem& cell = o.addComponent<TowerAbilityItem>();
  cell.index = index;
  pl::pictureButton(o, "tower_abilities_cell").onClick.add(&cell, &TowerAbilityItem::Select);

  eng::Image& icon = pl::picture(o.transform(), "Icon", "tower_abilities_cell", {0, 0}, {side * 0.8f, side * 0.8f});
  cell.icon = icon.gameObject().addComponent<ImageSmooth>();

  eng::SceneObject& lock = pl::node(o.transform(), "Lock", {0, 0}, {side, side});
  pl::picture(lock.transform(), "Shade", "tower_abilities_shade", {0, 0}, {side, side});
  pl::picture(lock.transform(), "LockIcon", "tower_abilities_lock", {0, 0}, {side * 0.42f, side * 0.42f});
  cell.lockObj = lock;

  cell.avaiableObj =
      pl::picture(o.transform(), "Available", "tower_abilities_available", {-side / 2 + 8, side / 2 - 8},
                  {side * 0.36f, side * 0.36f})
          .gameObject();

  cell.LevelText = pl::label(o.transform(), "Level", {0, -side / 2 - 18}, {side + 10, 30}, 22, kGold);

  eng::SceneObject& selected = pl::node(o.transform(), "Selected", {0, 0}, {side, side});
  pl::picture(selected.transform(), "Ring", "tower_abilities_ring", {0, 0}, {side + 14, side + 14});
  // The ability's own page of the detail area, placed from the cell.
  const eng::Vec2 at{detail.centre.x - pos.x, detail.centre.y - pos.y};
  eng::SceneObject& page = pl::node(selected.transform(), "Detail", at, detail.size);
  const float w = detail.size.x - 36, h = detail.size.y;
  const float pic = std::clamp(h * 0.3f, 60.0f, 120.0f);
  cell.detailIcon = pl::picture(page.transform(), "Picture", "tower_abilities_cell", {0, h / 2 - 16 - pic / 2},
                                {pic, pic});
  const float nameY = h / 2 - 16 - pic - 30;
  cell.nameText = pl::label(page.transform(), "Name", {0, nameY}, {w, 48}, 36, kGold);
  // The text fills the space between the name and the button.
  const float textTop = nameY - 32, textBottom = -h / 2 + 118;
  cell.describeText = pl::label(page.transform(), "Describe", {0, (textTop + textBottom) / 2},
                                {w, std::max(40.0f, textTop - textBottom)}, 29, pl::kTextColor,
                                eng::TextAnchor::UpperCenter);
  selected.setActive(false);
  cell.selectObj = selected;
}

// The buy button: its caption, the badge and the price.
eng::Button& buyButton(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size, eng::Handle<eng::Text>& price) {
  eng::Button& b = pl::button(parent, "ButtonUpgrade", "tower_abilities_buy", pos, size);
  const float w = size.x, h = size.y;
  const float badge = h * 0.56f, badgeX = w * 0.1f;
  pl::keyLabel(b.transform(), "Caption", "towerabilities_buy", {-w * 0.22f, 2}, {w * 0.44f, h - 16}, 32);
  pl::picture(b.transform(), "Badge", "tower_abilities_badge", {badgeX, 2}, {badge, badge});
  // The price reads on the badge's right.
  const float priceW = w / 2 - badgeX - badge / 2 - 18;
  price = pl::label(b.transform(), "Price", {badgeX + badge / 2 + 8 + priceW / 2, 2}, {priceW, h - 16}, 34,
                    pl::kTextColor, eng::TextAnchor::MiddleLeft);
  return b;
}

}  // namespace

TowerAbilityTable& tower_board::BuildAbilityTable(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject("AbilityTable", &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  // The row's plate takes touches, so a touch anywhere on the row keeps the
  // selection.
  o.addComponent<eng::Image>().setSprite("tower_abilities_back");
  TowerAbilityTable& table = o.addComponent<TowerAbilityTable>();
  const RowLayout l = layout(size);

  pl::picture(o.transform(), "DetailPlate", "tower_abilities_detail", l.detail.centre, l.detail.size);

  // What shows while no ability is picked.
  eng::SceneObject& info = pl::node(o.transform(), "TowerInfomation", l.detail.centre, l.detail.size);
  const float iw = l.detail.size.x - 40, ih = l.detail.size.y;
  pl::picture(info.transform(), "Badge", "tower_abilities_badge", {0, ih * 0.12f}, {84, 84});
  pl::keyLabel(info.transform(), "Hint", "towerabilities_hint", {0, ih * 0.12f - 42 - ih * 0.16f}, {iw, ih * 0.3f},
               27, kSoftText);
  table.towerInfomationObj = info;

  for (int k = 1; k <= 4; ++k) {
    const eng::Vec2 at{l.cells.centre.x + (k - 2.5f) * l.pitch, l.cells.centre.y};
    buildCell(o.transform(), k, at, l.side, l.detail);
  }

  const eng::Vec2 buttonSize{std::min(300.0f, l.detail.size.x - 40), 88};
  const eng::Vec2 buttonAt{l.detail.centre.x, l.detail.bottom() + 16 + buttonSize.y / 2};
  eng::Button& buy = buyButton(o.transform(), buttonAt, buttonSize, table.priceText);
  buy.onClick.add(&table, &TowerAbilityTable::Upgrade);
  table.buttonUpgrade = buy.gameObject();
  buy.gameObject().setActive(false);
  eng::Text& state = pl::label(o.transform(), "State", buttonAt, {l.detail.size.x - 40, buttonSize.y}, 26, kSoftText);
  state.gameObject().setActive(false);
  table.stateText = state;
  return table;
}
