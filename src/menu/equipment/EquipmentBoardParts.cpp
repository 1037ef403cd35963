// The equipment parts of the hero board: the worn row on the hero panel, and
// the equipment tab with its information panel, the forge and the forge's
// result board. Sizes are reference units of a 1920x1080 screen; the tab
// fills the page the board gives it.
#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/LanguageText.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/boards/BoardShell.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/equipment/HeroEquipment.h"
#include "menu/equipment/HeroEquipmentInfomation.h"
#include "menu/equipment/HeroEquipmentSmithy.h"
#include "menu/equipment/HeroEquipmentUsedTable.h"
#include "menu/heroes/HeroBoardParts.h"

namespace pl = popup_layout;
using pl::node;
using pl::picture;

namespace {

// The templates are registered and looked up by these names, so both sides must use the same
// constant.
constexpr const char* kTabCell = "EquipmentTabCell";
constexpr const char* kForgeCell = "EquipmentForgeCell";
constexpr const char* kForgeEmpty = "EquipmentForgeEmpty";
constexpr float kCell = 112;  // a card in the lists
constexpr int kWornCards = HeroEquipmentInfomation::maxEquipment;

constexpr auto rgb = &menu_colors::hex;
// The art's colours (tools/art/art_equipment.py).
const eng::Color kPlate = rgb(0x1e233a), kInk = rgb(0x141820), kSoft{0.72f, 0.76f, 0.86f, 1};

using pl::flat;
constexpr auto tappable = &pl::pictureButton;

// A piece card of `side` under `parent`: rank background, icon, level,
// worn marker and the star row.
EquipmentPreview& card(eng::Transform& parent, const char* name, eng::Vec2 pos, float side) {
  eng::SceneObject& o = node(parent, name, pos, {side, side});
  // Offsets and sizes inside the card are drawn for a side of 112 and scaled by s. A side of 150
  // gives s of about 1.34, so the 62-unit icon becomes about 83.
  const float s = side / kCell;
  EquipmentPreview& preview = o.addComponent<EquipmentPreview>();
  eng::Image& bg = picture(o.transform(), "Background", "equipment_card_1", {0, 0}, {side, side});
  preview.bgImage = bg;
  // Filled in rank order: background r sits at index r - 1, as does star picture r below.
  for (int r = 1; r <= 5; ++r) preview.bgs.push_back("equipment_card_" + std::to_string(r));
  preview.image = picture(o.transform(), "Icon", "icon_equipment_armor", {0, 14 * s}, {62 * s, 62 * s});
  preview.levelText = pl::label(o.transform(), "Level", {0, -22 * s}, {side, 24 * s}, 20 * s);
  preview.equippedObj = picture(o.transform(), "Worn", "equipment_worn", {38 * s, 38 * s}, {34 * s, 34 * s}).gameObject();
  eng::SceneObject& row = node(o.transform(), "Stars", {0, -41 * s}, {side, 20 * s});
  EquipmentStar& stars = row.addComponent<EquipmentStar>();
  for (int r = 1; r <= 5; ++r) stars.starSprs.push_back("equipment_star_" + std::to_string(r));
  for (int i = 0; i < 5; ++i) {
    // Centres run -34, -17, 0, 17 and 34 times s. At 20 wide and 17 apart, neighbouring stars
    // overlap by 3, and the row stays centred under the card.
    eng::Image& star = picture(row.transform(), "Star", "equipment_star_1", {(i - 2) * 17 * s, 0}, {20 * s, 20 * s});
    // Both lists grow together, so one index means the same star in each.
    stars.starObjs.push_back(star.gameObject());
    stars.starImages.push_back(star);
  }
  preview.star = stars;
  return preview;
}

// The item and its button share the cell's root, so the handler's target lives on the object that
// calls it. The card is 8 smaller than the cell, which leaves a 4-unit rim of the empty slot
// around it.
void buildTabCell(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({kCell, kCell});
  HeroEquipmentInventoryItem& item = o.addComponent<HeroEquipmentInventoryItem>();
  tappable(o, "equipment_slot_empty").onClick.add(&item, &HeroEquipmentInventoryItem::Select);
  item.preview = card(o.transform(), "Card", {0, 0}, kCell - 8);
}

void buildForgeCell(eng::SceneObject& o) {
  const float side = 100;
  eng::rectTransformOf(o).setSizeDelta({side, side});
  HeroEquipmentSmithyItem& item = o.addComponent<HeroEquipmentSmithyItem>();
  tappable(o, "equipment_slot_empty").onClick.add(&item, &HeroEquipmentSmithyItem::Select);
  EquipmentPreview& preview = card(o.transform(), "Card", {0, 0}, side - 6);
  item.preview = preview;
  // The item and its preview share one star row; a change through either shows on the same stars.
  item.star = preview.star;
  // Both markers are the full size of the cell and are added after the card, the chosen mark last,
  // so they lie over it.
  item.lockedObj = picture(o.transform(), "Locked", "equipment_lock", {0, 0}, {side, side}).gameObject();
  item.usedObj = picture(o.transform(), "Chosen", "equipment_chosen", {0, 0}, {side, side}).gameObject();
}

void buildForgeEmpty(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({100, 100});
  o.addComponent<eng::Image>().setSprite("equipment_slot_empty");
}

void addOnce(eng::Templates& templates, const char* name, void (*build)(eng::SceneObject&)) {
  // Building the tab again in the same world finds the names taken and leaves the first templates
  // in place.
  if (!templates.find(name)) templates.add(eng::Template(name, build, false));
}

void registerTemplates() {
  eng::Templates& t = eng::world().templates();
  addOnce(t, kTabCell, &buildTabCell);
  addOnce(t, kForgeCell, &buildForgeCell);
  addOnce(t, kForgeEmpty, &buildForgeEmpty);
}

// A vertical scroll view of `size` at `pos`; returns its content.
eng::SceneObject& scrollView(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
  // The view carries the background and the clipping mask, while the returned content is what
  // moves. Cells must go under the content: a child of the view itself would be clipped but would
  // not scroll.
  eng::SceneObject& view = node(parent, name, pos, size);
  view.addComponent<eng::Image>().color = kInk;
  view.addComponent<eng::RectMask2D>();
  eng::SceneObject& content = eng::createUiObject("Content", &view.transform());
  eng::RectTransform& crt = eng::rectTransformOf(content);
  // The content starts at the size of the view, so there is nothing to scroll until it is made
  // taller.
  crt.setSizeDelta(size);
  eng::ScrollRect& scroll = view.addComponent<eng::ScrollRect>();
  scroll.content = crt;
  scroll.horizontal = false;
  scroll.movementType = eng::ScrollRect::MovementType::Clamped;
  return content;
}

eng::Text& wrapped(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                   eng::Color color = pl::kTextColor) {
  eng::Text& t = pl::label(parent, name, pos, size, fontSize, color);
  t.setWrap(true);
  t.setLineSpacing(1.1f);
  return t;
}

// Lays the panel out from both ends: the card and texts hang from the top edge, the two button
// rows stand on the bottom edge. A taller panel only widens the gap between them, and a short one
// can make them meet.
HeroEquipmentInfomation& buildInfomation(eng::Transform& page, HeroEquipment& tab, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = node(page, "EquipmentInfomation", pos, size);
  o.addComponent<eng::Image>().color = kPlate;
  HeroEquipmentInfomation& info = o.addComponent<HeroEquipmentInfomation>();
  info.tab = tab;
  eng::Transform& p = o.transform();
  const float top = size.y / 2, w = size.x;
  info.preview = card(p, "Preview", {-w / 2 + 80, top - 80}, 128);
  info.levelText = pl::label(p, "Level", {70, top - 50}, {w - 190, 40}, 30, pl::kTitleColor);
  info.describeText = wrapped(p, "Describe", {70, top - 110}, {w - 190, 80}, 24, kSoft);
  info.propertiesText = wrapped(p, "Properties", {0, top - 200}, {w - 40, 70}, 28);
  const float row1 = -size.y / 2 + 150, row2 = -size.y / 2 + 56;
  // A quarter of the width inside the margins. For a panel 800 wide it is 185: the two upgrade
  // buttons are 360 wide, centred at -195 and 195, with a gap of 30 between them.
  const float half = (w - 60) / 4;
  eng::Button& up = board_shell::keyButton(p, "ButtonUpgrade", "popup_button_blue", "equipment_upgrade",
                                           {-half - 10, row1}, {half * 2 - 10, 76});
  up.onClick.add(&info, &HeroEquipmentInfomation::Upgrade);
  info.buttonUpgrade = up.gameObject();
  info.priceUpgradeText = pl::label(p, "Price", {-half - 10, row1 + 56}, {half * 2, 32}, 24, pl::kTitleColor);
  eng::Button& max = board_shell::keyButton(p, "ButtonUpgradeMax", "popup_button_blue", "equipment_upgrade_max",
                                            {half + 10, row1}, {half * 2 - 10, 76});
  max.onClick.add(&info, &HeroEquipmentInfomation::UpgradeMax);
  for (eng::Button* b : {&up, &max})
    if (auto* t = b->gameObject().getComponentInChildren<eng::Text>(true)) t->setFontSize(30);
  info.buttonUpgradeMax = max.gameObject();
  eng::Button& equip = board_shell::keyButton(p, "ButtonEquip", "popup_button_green", "equipment_equip", {0, row2},
                                              {w - 60, 80});
  equip.onClick.add(&info, &HeroEquipmentInfomation::Equip);
  info.buttonEquip = equip.gameObject();
  // Lies exactly on the equip button, so the two must not be shown together; the panel holds both
  // objects to switch them.
  eng::Button& remove = board_shell::keyButton(p, "ButtonRemove", "popup_button_red", "equipment_remove", {0, row2},
                                               {w - 60, 80});
  remove.onClick.add(&info, &HeroEquipmentInfomation::Remove);
  info.buttonRemove = remove.gameObject();
  o.setActive(false);
  return info;
}

// Spans the whole forge although the visible board is only 520 by 440, because the dim plate has
// to catch taps all around it.
BoardEquipmentUnlocked& buildResultBoard(eng::Transform& parent, eng::Vec2 size) {
  eng::SceneObject& o = node(parent, "BoardEquipmentUnlocked", {0, 0}, size);
  o.addComponent<eng::Image>().color = pl::kDimColor;  // keeps taps from the forge below
  BoardEquipmentUnlocked& board = o.addComponent<BoardEquipmentUnlocked>();
  picture(o.transform(), "Board", "equipment_result_board", {0, 0}, {520, 440});
  pl::keyLabel(o.transform(), "Title", "equipment_forged", {0, 170}, {460, 50}, 36, pl::kTitleColor);
  board.preview = card(o.transform(), "Piece", {0, 50}, 150);
  board.describeText = wrapped(o.transform(), "Describe", {0, -70}, {440, 70}, 26);
  board_shell::keyButton(o.transform(), "ButtonOk", "popup_button_green", "equipment_ok", {0, -160}, {240, 76})
      .onClick.add(&board, &BoardEquipmentUnlocked::Close);
  o.setActive(false);
  return board;
}

// Puts the grid of pieces on the left and, on the right, the three chosen pieces above the result,
// the comparison texts and the buttons. The forge templates must be registered before this runs,
// since they are looked up here by name.
HeroEquipmentSmithy& buildSmithy(eng::Transform& page, eng::Vec2 size) {
  eng::SceneObject& o = node(page, "EquipmentSmithy", {0, 0}, size);
  o.addComponent<eng::Image>().color = kPlate;  // covers the tab while it is open
  o.getComponent<eng::Image>()->raycastTarget = true;
  HeroEquipmentSmithy& forge = o.addComponent<HeroEquipmentSmithy>();
  eng::Transform& p = o.transform();
  forge.equimentItemSource = eng::world().templates().find(kForgeCell);
  forge.equimentItemEmptySource = eng::world().templates().find(kForgeEmpty);
  forge.cellSize = 104;
  // The grid takes 58% of the page but no more than seven cells and 16 units of padding. A page
  // 1600 wide stops at 744 and gets 7 columns; one 1000 wide gets 580, and 564 / 104 rounds down
  // to 5.
  const float gridW = std::min(size.x * 0.58f, 7 * 104.0f + 16);
  forge.columns = std::max(1, static_cast<int>((gridW - 16) / forge.cellSize));
  const float gridX = -size.x / 2 + gridW / 2 + 12;
  forge.equipmentItemParent = scrollView(p, "Grid", {gridX, 0}, {gridW, size.y - 24});

  // The 36 is three margins of 12: left of the grid, between the two parts and at the right edge.
  // On a page 1600 wide the side part is 820 wide, centred at 378.
  const float sideW = size.x - gridW - 36, sideX = size.x / 2 - sideW / 2 - 12, top = size.y / 2;
  pl::keyLabel(p, "Title", "equipment_forge_title", {sideX, top - 34}, {sideW, 40}, 26, pl::kTitleColor);
  // Three slots and their two gaps of 14 must fit the side part. Taking 40 off first covers the 28
  // of gaps and leaves 12 to spare when the slots shrink below 110.
  const float slot = std::min(110.0f, (sideW - 40) / 3);
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject& in = node(p, ("In" + std::to_string(i)).c_str(), {sideX + (i - 1) * (slot + 14), top - 120},
                                {slot, slot});
    HeroEquipmentSmithyUsingItem& using_ = in.addComponent<HeroEquipmentSmithyUsingItem>();
    tappable(in, "equipment_forge_slot").onClick.add(&using_, &HeroEquipmentSmithyUsingItem::Select);
    using_.preview = card(in.transform(), "Card", {0, 0}, slot - 8);
    using_.smithy = forge;
    // Pushed from left to right, so the index in the list is the place on screen.
    forge.equipmentIns.push_back(using_);
  }
  picture(p, "Arrow", "equipment_forge_arrow", {sideX, top - 205}, {64, 48});
  picture(p, "OutSlot", "equipment_forge_slot", {sideX, top - 285}, {slot + 10, slot + 10});
  // Only a preview, with no button of its own, unlike the three slots above. The slot picture
  // behind it is 10 larger and frames it by 5 on each side.
  forge.equipmentOut = card(p, "Out", {sideX, top - 285}, slot);
  // Placed from the result slot's size, so it keeps 10 units below the slot's frame whether the
  // slots are full size or shrunk.
  eng::SceneObject& info = node(p, "Information", {sideX, top - 285 - slot / 2 - 80}, {sideW, 130});
  const float col = sideW / 4;
  pl::keyLabel(info.transform(), "Now", "equipment_current", {-col, 46}, {col * 2 - 10, 30}, 22, kSoft);
  pl::keyLabel(info.transform(), "Next", "equipment_next", {col, 46}, {col * 2 - 10, 30}, 22, kSoft);
  forge.describeAbilitiesCurrent = wrapped(info.transform(), "Current", {-col, -10}, {col * 2 - 10, 80}, 22);
  forge.describeAbilitiesNext = wrapped(info.transform(), "NextText", {col, -10}, {col * 2 - 10, 80}, 22,
                                        pl::kTitleColor);
  // Both columns hang under this one node, so the forge can show or hide them together.
  forge.information = info;
  const float buttons = -top + 60;
  eng::Button& go = board_shell::keyButton(p, "ButtonForge", "popup_button_green", "equipment_forge",
                                           {sideX + sideW / 4 + 4, buttons}, {sideW / 2 - 12, 84});
  go.onClick.add(&forge, &HeroEquipmentSmithy::Upgrade);
  // Dims the forge button until three are chosen; taps go through to it,
  // which then says what is missing.
  forge.maskButtonUpgrade =
      flat(go.transform(), "Mask", {0, 0}, {sideW / 2 - 12, 84}, {0, 0, 0, 0.45f}).gameObject();
  board_shell::keyButton(p, "ButtonBack", "popup_button_blue", "equipment_back", {sideX - sideW / 4 - 4, buttons},
                         {sideW / 2 - 12, 84})
      .onClick.add(&forge, &HeroEquipmentSmithy::Close);
  // Built last and under the forge, so it lies over the grid and buttons and is hidden whenever
  // the forge is.
  forge.boardUnlocked = buildResultBoard(p, size);
  o.setActive(false);
  return forge;
}

}  // namespace

namespace hero_board {

HeroEquipmentUsedTable& BuildUsedRow(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject("EquipmentUsed", &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  HeroEquipmentUsedTable& table = o.addComponent<HeroEquipmentUsedTable>();
  // Seven cards and the way to the tab, in one line filling the row.
  const float step = std::min(size.y, size.x / (kWornCards + 1));
  // The tighter of height and width sets the step. A row of 960 by 112 allows 120 across but only
  // 112 down, so the cards are 106 wide, start at -424 and put the open button at 360; the spare
  // width stays at the right end.
  const float side = step - 6, left = -size.x / 2 + step / 2;
  for (int i = 0; i < kWornCards; ++i) {
    eng::Vec2 at{left + i * step, 0};
    // A separate object from the card, so the empty slot still shows while the card is hidden.
    picture(o.transform(), "Slot", "equipment_slot_empty", at, {side, side});
    EquipmentPreview& preview = card(o.transform(), ("Worn" + std::to_string(i)).c_str(), at, side);
    // The item and the button sit on the card's own object, so hiding the card also takes its tap
    // away.
    HeroEquipmentUsedTableItem& item = preview.gameObject().addComponent<HeroEquipmentUsedTableItem>();
    item.preview = preview;
    eng::Button& b = preview.gameObject().addComponent<eng::Button>();
    preview.bgImage->raycastTarget = true;  // the card's picture takes the tap
    b.targetGraphic = preview.bgImage;
    b.onClick.add(&item, &HeroEquipmentUsedTableItem::Select);
    // Each card starts hidden, and its index in the table is its place in the row.
    preview.gameObject().setActive(false);
    table.previews.push_back(preview);
  }
  eng::SceneObject& open = node(o.transform(), "ButtonShow", {left + kWornCards * step, 0}, {side, side});
  tappable(open, "equipment_open").onClick.add(&table, &HeroEquipmentUsedTable::Show);
  return table;
}

HeroEquipment& BuildEquipmentTab(eng::Transform& page, eng::Vec2 size) {
  // Has to come first: the list and the forge look their cell templates up by name further down.
  registerTemplates();
  eng::SceneObject& o = eng::createUiObject("HeroEquipment", &page);
  eng::rectTransformOf(o).setSizeDelta(size);
  HeroEquipment& tab = o.addComponent<HeroEquipment>();
  eng::Transform& p = o.transform();
  // The list takes 55% of the width and leaves 120 units of height for the row below. For a page
  // of 1600 by 800 it is 880 by 680, which gives 7 columns and ends 16 units above the forge
  // button.
  const float listW = size.x * 0.55f, listH = size.y - 120;
  const float listX = -size.x / 2 + listW / 2 + 12, top = size.y / 2;
  tab.columns = std::max(1, static_cast<int>((listW - 16) / kCell));
  tab.cellSize = kCell;
  tab.equipmentItemSource = eng::world().templates().find(kTabCell);
  tab.equipmentItemParent = scrollView(p, "Pieces", {listX, top - 12 - listH / 2}, {listW, listH});
  // Centred on the list but not under its content, so it neither scrolls nor counts among the
  // cells.
  eng::Text& empty = wrapped(p, "NoEquipment", {listX, top - 12 - listH / 2}, {listW - 40, 160}, 30, kSoft);
  empty.gameObject().addComponent<LanguageText>().key = "equipment_empty";
  empty.gameObject().setActive(false);
  tab.noticeNoEquipment = empty.gameObject();
  // The worn label and the forge button share this line, each centred on its own half of the
  // list's width.
  const float bottom = -size.y / 2 + 52;
  tab.tMP_Text = pl::label(p, "Worn", {listX - listW / 4, bottom}, {listW / 2, 40}, 28, pl::kTitleColor);
  eng::Button& smithy = board_shell::keyButton(p, "ButtonSmithy", "popup_button_green", "equipment_forge_open",
                                               {listX + listW / 4, bottom}, {listW / 2 - 16, 80});
  smithy.onClick.add(&tab, &HeroEquipment::ShowSmithy);
  tab.buttonSmithy = smithy.gameObject();
  // A child of the button, near its top right corner: the centre is 12 in from the right edge and
  // 10 below the top, whatever the list's width.
  tab.noticeObj = picture(smithy.transform(), "Notice", "equipment_notice", {listW / 4 - 20, 30}, {34, 34}).gameObject();
  const float infoW = size.x - listW - 36;
  // Fills what the list leaves, with margins of 12. The tab goes in as well, because the panel
  // keeps a handle back to it.
  tab.equipmentInfomation = buildInfomation(p, tab, {size.x / 2 - infoW / 2 - 12, 0}, {infoW, size.y - 24});
  // Comes after everything else in the tab and has its full size, so the open forge covers the
  // list and the information panel.
  tab.equipmentSmithy = buildSmithy(p, size);
  return tab;
}

}  // namespace hero_board
