// The tower board: the tower list and the deck row on the left, the selected
// tower in the middle, its abilities on the right. Sizes are reference units
// of a 1920x1080 screen.
#include "menu/boards/PopupTower.h"

#include <string>

#include "data/ContentIDs.h"
#include "data/ResourcesData.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EnumReflection.h"
#include "foundation/LanguageText.h"
#include "foundation/ui/PoolingObject.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"
#include "menu/towers/TowerAbilityTable.h"
#include "menu/towers/TowerBoardParts.h"
#include "menu/towers/TowerEquipTable.h"
#include "menu/towers/TowerInventory.h"
#include "menu/widgets/NoticeNode.h"

namespace pl = popup_layout;
using pl::node;
using pl::flat;
using pl::picture;

namespace {

constexpr eng::Vec2 kPanelSize{1780, 1000};
constexpr float kPageY = -60;
// Each column's plate is 560 wide, so they span -850 to -290, -280 to 280 and 295 to 855, inside
// the panel's half width of 890.
constexpr float kListX = -570, kMiddleX = 0, kRightX = 575;  // column centres, in panel space
constexpr eng::Vec2 kCell{132, 132};
constexpr eng::Vec2 kPreview{330, 330};

const eng::Color kPlate = menu_colors::hex(0x1e233a), kSoftText{0.72f, 0.76f, 0.86f, 1};

eng::Text& keyText(eng::Transform& parent, const char* name, const char* key, eng::Vec2 pos, eng::Vec2 size, float font,
                   eng::Color color = pl::kTextColor) {
  return pl::keyLabel(parent, name, key, pos, size, font, color);
}

// ---- templates

void buildCell(eng::SceneObject& o) {
  // Eight units smaller than the grid step, which leaves a gap between neighbouring cells: 132 - 8
  // = 124.
  eng::rectTransformOf(o).setSizeDelta({kCell.x - 8, kCell.y - 8});
  TowerInventoryItem& cell = o.addComponent<TowerInventoryItem>();
  // The cast picks the overload of Select that takes no arguments, as the name alone would be
  // ambiguous.
  pl::pictureButton(o, "tower_board_cell")
      .onClick.add(&cell, static_cast<void (TowerInventoryItem::*)()>(&TowerInventoryItem::Select));
  cell.icon = picture(o.transform(), "Icon", "tower_board_cell", {0, 2}, {108, 108});
  // The grey icon has the same place and size as the coloured one, so swapping the two does not
  // shift the picture.
  eng::Image& gray = picture(o.transform(), "IconGray", "tower_board_cell", {0, 2}, {108, 108});
  gray.setEffectAmount(1);
  gray.setBrightnessAmount(0.6f);
  cell.iconGray = gray;
  // The lock, the deck mark and the red dot each take a corner of their own, so they can show
  // together without covering each other.
  cell.lockObj = picture(o.transform(), "Lock", "tower_board_lock", {36, -36}, {44, 44}).gameObject();
  cell.usedObj = picture(o.transform(), "InDeck", "tower_board_in_deck", {-38, -38}, {42, 42}).gameObject();
  eng::SceneObject& selected = picture(o.transform(), "Selected", "tower_board_cell_selected", {0, 0}, {128, 128}).gameObject();
  selected.setActive(false);
  cell.selectObj = selected;
  eng::SceneObject& dot = eng::createUiObject("RedDot", &o.transform());
  eng::RectTransform& rt = eng::rectTransformOf(dot);
  rt.setSizeDelta({32, 32});
  rt.setAnchoredPosition({42, 42});
  eng::Image& red = dot.addComponent<eng::Image>();
  red.setSprite("widgets_red_dot");
  red.raycastTarget = false;
  NoticeNode& notice = dot.addComponent<NoticeNode>();
  // The dot reports for the cell it sits on, and the events name the changes after which its
  // answer may differ.
  notice.target = o;
  notice.eventsCatcher = {EventID::BadgesChanged, EventID::TowerUnlocked, EventID::AbilityTowerUnlocked};
}

// A tower's picture on the board: its own art, or the same greyed.
void buildPreview(eng::SceneObject& o, const std::string& tower, bool gray) {
  eng::rectTransformOf(o).setSizeDelta(kPreview);
  eng::Image& img = o.addComponent<eng::Image>();
  // The sprite name is built from the tower's enum name, so a tower needs a picture under exactly
  // that name.
  img.setSprite("tower_board_preview_" + tower);
  img.preserveAspect = true;
  img.raycastTarget = false;
  if (gray) {
    img.setEffectAmount(1);
    img.setBrightnessAmount(0.55f);
  }
}

// Adds a coloured and a grey preview template per tower. The loop stops at the first value without
// a name, so the TowerID values must run on from 0 without a gap: with 0, 1 and 3 named, tower 3
// would get no preview.
void registerPreviews(eng::World& world) {
  // Every tower kind the game has (0, 1, ... while the names last).
  for (int32_t v = 0; const std::string* named = enum_detail::EnumNames<TowerID>::get().nameOf(v); ++v) {
    // Copied, because the template's builder captures it and may run after this loop has moved on.
    const std::string key = *named;
    for (bool gray : {false, true}) {
      const std::string name = (gray ? "PreviewGray_" : "Preview_") + key;
      // Names already registered are left alone, so calling this again for the same world adds
      // nothing twice.
      if (!world.templates().find(name))
        world.templates().add(eng::Template(name, [key, gray](eng::SceneObject& o) { buildPreview(o, key, gray); }));
    }
  }
}

// ---- the board

// A button with its title above and a line (a price) below.
eng::Button& twoLineButton(eng::Transform& parent, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                           eng::Text*& line) {
  // The title gets a fixed language key, while the price label is left without text and handed
  // back through line for the caller to keep.
  eng::Button& b = pl::button(parent, name, sprite, pos, {330, 108});
  keyText(b.transform(), "Title", key, {0, 18}, {310, 50}, 34);
  line = &pl::label(b.transform(), "Price", {0, -24}, {310, 44}, 30);
  return b;
}

// Lays out the middle column and gives TowerInventory the parts it works with. The equip button,
// the in-deck group, the unlock button and the stage notice are all placed at kAct, so they
// overlap and only one of them should be active at a time.
void buildDetail(eng::Transform& panel, TowerInventory& inv) {
  constexpr float y0 = kPageY;
  flat(panel, "TowerPlate", {kMiddleX, y0}, {560, 800}, kPlate);
  // Heights are offsets from the plate's centre at -60: the plate's top edge is at 340 and the
  // name sits at 300.
  inv.towerNameText = pl::label(panel, "TowerName", {kMiddleX, y0 + 360}, {520, 60}, 44, pl::kTitleColor);
  eng::SceneObject& stage = picture(panel, "PreviewStage", "tower_board_preview_stage", {kMiddleX, y0 + 150},
                                    {360, 360}).gameObject();
  // The coloured and the grey renderer lie on the same spot of the stage, one for each kind of
  // preview.
  inv.towerRen = node(stage.transform(), "TowerRen", {0, 0}, kPreview).addComponent<SceneObjectRenderer>();
  inv.towerRenGray = node(stage.transform(), "TowerRenGray", {0, 0}, kPreview).addComponent<SceneObjectRenderer>();
  eng::Text& describe = pl::label(panel, "TowerDescribe", {kMiddleX, y0 - 95}, {500, 150}, 27, kSoftText);
  describe.setLineSpacing(1.05f);
  inv.towerDescribeText = describe;

  constexpr eng::Vec2 kAct{kMiddleX, y0 - 300};
  // Reused for the label of each button made below. Each call overwrites it, so the label must be
  // set up or stored before the next button is built.
  eng::Text* line = nullptr;
  eng::Button& equip = pl::button(panel, "ButtonEquip", "popup_button_green", kAct, {330, 100}, &line, 38);
  line->gameObject().addComponent<LanguageText>().key = "tower_board_equip";
  equip.onClick.add(&inv, &TowerInventory::Equip);
  inv.buttonEquip = equip.gameObject();

  // A tower in the deck: the note saying so over the button that takes it out.
  eng::SceneObject& equipped = node(panel, "ButtonEquipped", kAct, {500, 180});
  keyText(equipped.transform(), "InDeck", "tower_board_in_deck", {0, 62}, {480, 40}, 28, kSoftText);
  eng::Button& remove = pl::button(equipped.transform(), "ButtonRemove", "popup_button_red", {0, -20}, {300, 100},
                                   &line, 36);
  line->gameObject().addComponent<LanguageText>().key = "tower_board_remove";
  remove.onClick.add(&inv, &TowerInventory::Remove);
  // The inventory keeps the group, not the button, so the note and the remove button appear and
  // vanish together.
  inv.buttonEquipped = equipped;

  eng::Button& unlock = twoLineButton(panel, "ButtonUnlock", "popup_button_blue", "tower_board_unlock", kAct, line);
  unlock.onClick.add(&inv, &TowerInventory::UnlockTowerByGem);
  inv.buttonUnlock = unlock.gameObject();
  // Here line points at the price label made by twoLineButton(), not at the button's title.
  inv.priceUnlockText = *line;

  eng::SceneObject& notice = node(panel, "NoticeUnlockStage", kAct, {500, 110});
  picture(notice.transform(), "Lock", "tower_board_lock", {-200, 0}, {64, 64});
  inv.noticeUnlockStageText =
      pl::label(notice.transform(), "Text", {40, 0}, {400, 100}, 32, kSoftText, eng::TextAnchor::MiddleLeft);
  inv.noticeUnlockStage = notice;
}

void buildList(eng::Transform& panel, TowerInventory& inv) {
  constexpr float y0 = kPageY;
  flat(panel, "ListPlate", {kListX, y0}, {560, 800}, kPlate);
  keyText(panel, "ListTitle", "tower_board_towers", {kListX, y0 + 360}, {520, 50}, 32, pl::kTitleColor);
  // Four columns of 132 take 528 of the 540 units of width, and the height of 264 holds two rows.
  // A change to columns or kCell has to be matched here.
  inv.towerInventoryItemParent = node(panel, "TowerList", {kListX, y0 + 200}, {540, 2 * kCell.y});
  // The cell template must already be registered when the board is built; Register() adds it
  // first.
  inv.towerInventoryItemSource = eng::world().templates().find(PopupTower::kCellTemplate);
  inv.columns = 4;
  inv.cellSize = kCell;
}

// The deck row; built last, so that it is drawn above the shade laid over the
// rest of the board while a tower waits for its slot.
void buildDeck(eng::Transform& panel, TowerInventory& inv) {
  // Created before the row because later siblings are drawn on top: the shade covers the rest of
  // the panel while the slots stay in view above it.
  eng::Image& shade = flat(panel, "EquipShade", {0, 0}, kPanelSize, {0, 0, 0, 0.6f}, true);
  eng::SceneObject& row = node(panel, "TowerEquipTable", {kListX, kPageY - 190}, {560, 400});
  TowerEquipTable& table = row.addComponent<TowerEquipTable>();
  eng::Button& giveUp = shade.gameObject().addComponent<eng::Button>();
  giveUp.targetGraphic = shade;
  // A tap on the shade, outside the slots, gives up the pending equip.
  giveUp.onClick.add(&table, &TowerEquipTable::CloseEquip);
  shade.gameObject().setActive(false);
  table.equipCanvas = shade.gameObject();
  keyText(row.transform(), "Title", "tower_board_deck", {0, 150}, {520, 50}, 32, pl::kTitleColor);
  eng::Text& describe = pl::label(row.transform(), "Describe", {0, -140}, {520, 90}, 26, kSoftText);
  table.describeText = describe;
  for (int i = 0; i < 4; ++i) {
    // Slots are centred in the row at x = -192, -64, 64 and 192; at 120 wide they leave gaps of 8.
    eng::SceneObject& o = node(row.transform(), ("Slot" + std::to_string(i)).c_str(), {(i - 1.5f) * 128, 0}, {120, 150});
    TowerEquipTableItem& slot = o.addComponent<TowerEquipTableItem>();
    // The index counts from 0, while the number shown under the slot counts from 1.
    slot.index = i;
    eng::SceneObject& frame = node(o.transform(), "Frame", {0, 10}, {118, 118});
    pl::pictureButton(frame, "tower_board_slot").onClick.add(&slot, &TowerEquipTableItem::Select);
    eng::SceneObject& active = node(frame.transform(), "Tower", {0, 0}, {96, 96});
    eng::Image& icon = active.addComponent<eng::Image>();
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    slot.icon = icon;
    // activeObj is the object that carries the icon, so switching it off empties the slot's
    // picture but leaves the frame and its button.
    slot.activeObj = active;
    eng::SceneObject& mark = picture(frame.transform(), "Selected", "tower_board_slot_marker", {0, 0}, {124, 124}).gameObject();
    mark.setActive(false);
    slot.activateObj = mark;
    eng::SceneObject& glow = picture(frame.transform(), "Highlight", "tower_board_slot_highlight", {0, 0}, {134, 134}).gameObject();
    glow.setActive(false);
    slot.highlightObj = glow;
    slot.describeText = pl::label(o.transform(), "Number", {0, -68}, {110, 30}, 24, kSoftText);
    slot.describeText->setText(std::to_string(i + 1));
    // Each slot knows both the inventory and the deck table, and the inventory gets the table
    // below, so a tap can be passed on in either direction.
    slot.towerInventory = inv;
    slot.equipTable = table;
  }
  inv.equipTable = table;
}

void build(eng::SceneObject& o) {
  board_shell::frame<PopupTower>(o, {"menu_tower", "tower", menu_colors::tower}, kPanelSize);
  eng::Transform& panel = pl::panelOf(o);
  // Sits on the board's own object, where LoadData() looks it up. It must exist before the columns
  // are built, as each of them fills in some of its fields.
  TowerInventory& inv = o.addComponent<TowerInventory>();
  buildList(panel, inv);
  buildDetail(panel, inv);

  flat(panel, "AbilityPlate", {kRightX, kPageY}, {560, 800}, kPlate);
  eng::Text& abilities = keyText(panel, "AbilitiesTitle", "tower_board_abilities", {kRightX, kPageY + 360}, {520, 50},
                                 32, pl::kTitleColor);
  // Despite its name, buttonUpdate receives the title's object, so whatever is done to it affects
  // the heading of the abilities column.
  inv.buttonUpdate = abilities.gameObject();
  inv.abilityTable = tower_board::BuildAbilityTable(panel, {kRightX, kPageY - 30}, {540, 720});

  buildDeck(panel, inv);
}

}  // namespace

void PopupTower::LoadData() {
  // build() does not set this handle; the first load finds the component on the same object and
  // later loads reuse it.
  if (!towerInventory) towerInventory = gameObject().getComponent<TowerInventory>();
  TowerInventory* inv = towerInventory.get();
  if (!inv) return;
  // Drops an equip left pending from an earlier showing before the list is set up, so the board
  // does not open under the shade.
  if (TowerEquipTable* deck = inv->equipTable.get()) deck->CloseEquip();
  inv->TowerListSetup();
}

// Stops at the first tower with a skill that can be upgraded; null entries are skipped, and an
// empty list gives false.
bool PopupTower::HasNotice() {
  for (const auto& tower : ResourcesData::GetTowerDatabases())
    if (tower && tower->canUpgradeSkill()) return true;
  return false;
}

// The base class completes the hiding before the hint moves to the tower button.
void PopupTower::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Tower);
}

// The cell and preview templates go in before the board's own, which relies on the cell template
// when it is built. The check on the cell's name allows a repeated call for the same world.
void PopupTower::Register(eng::World& world) {
  if (!world.templates().find(kCellTemplate)) world.templates().add(eng::Template(kCellTemplate, &buildCell, false));
  registerPreviews(world);
  board_shell::registerBoard<PopupTower>(world, kTemplateName, &build);
}
