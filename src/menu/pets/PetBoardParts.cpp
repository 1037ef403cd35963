// The hero board's skin table, pet picture and pet list, built into the
// board's template; their cells are templates of their own.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/heroes/HeroBoardParts.h"
#include "menu/pets/HeroEquippedPet.h"
#include "menu/pets/HeroSkinTable.h"
#include "menu/pets/PetInventory.h"
#include "menu/pets/UnlockBurst.h"
#include "menu/widgets/ScrollRectFixed.h"

namespace pl = popup_layout;

namespace hero_board {

namespace {

// These names are the keys cellTemplate looks templates up by, so they must differ from each other
// and from other template names.
constexpr const char* kSkinCell = "HeroSkinItem";
constexpr const char* kPetCell = "PetInventoryItem";
// Shared by the cell builder and BuildSkinTable, which derives the shrink factor and the grid step
// from it.
constexpr eng::Vec2 kSkinCellSize{236, 104};
// The step from one pet row to the next; the cell itself is built 8 lower, which leaves a gap
// between rows.
constexpr float kPetCellHeight = 196;
const eng::Color kGold = pl::kTitleColor;
const eng::Color kCaption{0.75f, 0.8f, 0.9f, 1};

template <class C>
C& panel(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
  // The new object holds the component returned, so the reference is good only while that object
  // lives.
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return o.addComponent<C>();
}

// A button with the text of `key` at `fontSize`, kept in the player's language.
eng::Button& textButton(eng::Transform& parent, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                        eng::Vec2 size, float fontSize) {
  eng::Button& b = pl::button(parent, name, sprite, pos, size);
  // The label is kept 12 narrower and 6 lower than the button: on a 220 by 64 button it gets 208
  // by 58.
  pl::keyLabel(b.transform(), "Text", key, {0, 0}, {size.x - 12, size.y - 6}, fontSize);
  return b;
}

// A button whose face reads a text key on top and a price below it.
eng::Button& priceButton(eng::Transform& parent, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                         eng::Vec2 size, eng::Handle<eng::Text>& price) {
  eng::Button& b = pl::button(parent, name, sprite, pos, size);
  // On a 220 by 76 button the caption is centred at 17 and the price at -17, each 38 high, so
  // together they span -36 to 36 and stay inside the face.
  pl::keyLabel(b.transform(), "Caption", key, {0, size.y / 4 - 2}, {size.x - 12, size.y / 2}, 22);
  // The price text is handed back through the reference, because the cell's Setup fills it in
  // later.
  price = pl::label(b.transform(), "Price", {0, -size.y / 4 + 2}, {size.x - 12, size.y / 2}, 26);
  return b;
}

// ---- a skin cell

void buildSkinCell(eng::SceneObject& o) {
  const eng::Vec2 s = kSkinCellSize;
  eng::rectTransformOf(o).setSizeDelta(s);
  o.addComponent<eng::Image>().setSprite("pets_skin_cell");
  HeroSkinItemElement& cell = o.addComponent<HeroSkinItemElement>();
  // The picture sits in a square at the left end, the texts fill the rest. For 236 by 104 this
  // gives left = -66, right = 52 and textW = 126, so the texts run from -11 to 115, just inside
  // the edge at 118.
  const float left = -s.x / 2 + s.y / 2, right = s.y / 2;  // the picture's centre, the texts' centre
  const float textW = s.x - s.y - 6;
  // The cell's own sprite only fills the place until HeroSkinItemElement::Setup puts in the skin's
  // picture.
  cell.preview = pl::picture(o.transform(), "Preview", "pets_skin_cell", {left, 0}, {s.y - 20, s.y - 20});
  cell.titleText = pl::label(o.transform(), "Title", {right, s.y / 2 - 20}, {textW, 28}, 22, kGold);
  cell.priceUnlockText = pl::label(o.transform(), "Price", {right, 0}, {textW, 28}, 22);
  // The unlock button, the select button and the worn text share one spot under the price. That
  // works because Setup shows at most one of them; a new state must keep to this or they overlap.
  eng::Button& unlock = textButton(o.transform(), "ButtonUnlock", "popup_button_green", "pets_skin_buy",
                                   {right, -s.y / 2 + 24}, {textW, 38}, 22);
  unlock.onClick.add(&cell, &HeroSkinItemElement::UnlockByCrystal);
  cell.buttonUnlockByCrystal = unlock.gameObject();
  eng::Button& select = textButton(o.transform(), "ButtonSelect", "popup_button_blue", "pets_skin_wear",
                                   {right, -s.y / 2 + 24}, {textW, 38}, 22);
  select.onClick.add(&cell, &HeroSkinItemElement::Select);
  cell.buttonSelect = select.gameObject();
  // Frame, check mark and text hang under one node, so Setup shows or hides the worn look with a
  // single switch.
  eng::SceneObject& worn = pl::node(o.transform(), "Selected", {0, 0}, s);
  pl::picture(worn.transform(), "Frame", "pets_skin_worn", {0, 0}, s);
  // The check lands at (-34, 32), over the picture's upper right corner.
  pl::picture(worn.transform(), "Check", "stage_check", {left + s.y / 2 - 20, s.y / 2 - 20}, {30, 30});
  pl::keyLabel(worn.transform(), "Text", "pets_skin_worn", {right, -s.y / 2 + 24}, {textW, 34}, 22,
               eng::Color{0.55f, 0.95f, 0.5f, 1});
  cell.selectedObj = worn;
}

// ---- a pet cell

eng::Text& stat(eng::Transform& parent, const char* name, const char* key, eng::Vec2 pos) {
  // Caption above, value below, in a box 110 wide. The value text alone is returned, as the
  // caption follows its language key.
  eng::SceneObject& box = pl::node(parent, name, pos, {110, 60});
  pl::keyLabel(box.transform(), "Caption", key, {0, 14}, {110, 28}, 20, kCaption);
  return pl::label(box.transform(), "Value", {0, -14}, {110, 30}, 26);
}

void buildPetCell(eng::SceneObject& o, float width) {
  const float w = width, h = kPetCellHeight - 8;
  eng::RectTransform& rt = eng::rectTransformOf(o);
  // Anchored to the top centre of the list, so the negative offsets GenerateListPet sets count
  // downwards from the top.
  rt.setAnchors({0.5f, 1}, {0.5f, 1});
  rt.setSizeDelta({w, h});
  eng::Image& back = o.addComponent<eng::Image>();
  back.setSprite("pets_cell");
  back.raycastTarget = false;  // drags on the cell scroll the list
  PetInventoryItem& item = o.addComponent<PetInventoryItem>();
  // The picture and the texts are placed from the left edge, the carrier and the buttons from the
  // right, so a wider cell grows in the middle. The stats end 636 from the left and the carrier
  // box starts 355 from the right, so a cell narrower than 991 makes them overlap.
  const float left = -w / 2;

  // The picture, greyed behind a lock while the pet is not owned.
  eng::SceneObject& pic = pl::node(o.transform(), "Picture", {left + 96, 0}, {164, 164});
  pl::picture(pic.transform(), "Frame", "pets_icon_frame", {0, 0}, {164, 164});
  item.icon = pl::picture(pic.transform(), "Icon", "pets_icon_frame", {0, 4}, {140, 140});
  eng::SceneObject& lock = pl::node(pic.transform(), "Lock", {0, 0}, {164, 164});
  // Lies exactly over the icon with the same place and size, and Setup gives both the same sprite;
  // hiding the lock node uncovers the coloured picture.
  eng::Image& gray = pl::picture(lock.transform(), "Gray", "pets_icon_frame", {0, 4}, {140, 140});
  gray.setEffectAmount(1);
  gray.setBrightnessAmount(0.5f);
  item.iconLock = gray;
  pl::picture(lock.transform(), "LockIcon", "icon_lock", {52, -52}, {48, 48});
  item.lockObj = lock;
  eng::SceneObject& level = pl::node(pic.transform(), "Level", {0, -70}, {110, 34});
  pl::picture(level.transform(), "Plate", "pets_level_plate", {0, 0}, {110, 34});
  pl::keyLabel(level.transform(), "Caption", "pets_level", {-22, 0}, {60, 30}, 20, kGold);
  item.levelText = pl::label(level.transform(), "Text", {28, 0}, {50, 30}, 24);
  item.levelObj = level;
  eng::SceneObject& burst = pl::node(pic.transform(), "UnlockEffect", {0, 0}, {200, 200});
  pl::picture(burst.transform(), "Burst", "pets_unlock_burst", {0, 0}, {200, 200});
  burst.addComponent<UnlockBurst>();
  // Starts switched off, so nothing bursts until showEffect turns it on.
  burst.setActive(false);
  item.unlockEffect = burst;

  // Name, stats and what it does.
  const float mid = left + 196;
  // Labels are placed by their centre: 400 wide at mid + 200 starts at mid, and so does the
  // description, 430 wide at mid + 215.
  item.nameText = pl::label(o.transform(), "Name", {mid + 200, h / 2 - 26}, {400, 40}, 32, kGold,
                            eng::TextAnchor::MiddleLeft);
  // The four boxes are 110 wide and 110 apart, so they stand edge to edge from mid to mid + 440.
  item.damageText = stat(o.transform(), "Damage", "pets_damage", {mid + 55, 20});
  item.speedAttackText = stat(o.transform(), "SpeedAttack", "pets_speed_attack", {mid + 165, 20});
  item.rangeText = stat(o.transform(), "Range", "pets_range", {mid + 275, 20});
  item.healthyText = stat(o.transform(), "Healthy", "pets_healthy", {mid + 385, 20});
  item.describeText = pl::label(o.transform(), "Describe", {mid + 215, -52}, {430, 64}, 20, pl::kTextColor,
                                eng::TextAnchor::MiddleLeft);

  // The hero carrying it.
  const float right = w / 2;
  eng::SceneObject& carrier = pl::node(o.transform(), "Carrier", {right - 300, 0}, {110, 140});
  pl::keyLabel(carrier.transform(), "Caption", "pets_carried_by", {0, 56}, {130, 26}, 18, kCaption);
  item.iconHero = pl::picture(carrier.transform(), "IconHero", "pets_icon_frame", {0, -10}, {100, 100});
  item.carrierObj = carrier;

  // The buttons: unlock or level up on top, give or take back below.
  const eng::Vec2 b{220, 76};
  // The buttons are 220 wide, so they span from 245 to 25 short of the right edge and begin where
  // the carrier box ends.
  const float buttons = right - 135;
  // Unlock, upgrade and the stage plate share the upper spot; PetInventoryItem::Setup shows at
  // most one, and none for a pet at its top level.
  eng::Button& unlock = priceButton(o.transform(), "ButtonUnlock", "popup_button_green", "pets_unlock",
                                    {buttons, 40}, b, item.crystalUnlockText);
  unlock.onClick.add(&item, &PetInventoryItem::UnlockByCrystal);
  item.buttonUnlockByCrystal = unlock.gameObject();
  eng::Button& upgrade = priceButton(o.transform(), "ButtonUpgrade", "popup_button_green", "pets_upgrade",
                                     {buttons, 40}, b, item.gemUpgradeText);
  upgrade.onClick.add(&item, &PetInventoryItem::Upgrade);
  item.buttonUpgrade = upgrade.gameObject();
  // A plain node without a button, so a pet whose stage is not reached offers nothing to press
  // here.
  eng::SceneObject& require = pl::node(o.transform(), "RequireStage", {buttons, 40}, b);
  pl::picture(require.transform(), "Plate", "pets_require_plate", {0, 0}, b);
  item.stageRequireText = pl::label(require.transform(), "Text", {0, 0}, {b.x - 12, b.y - 8}, 24);
  item.requireStageObj = require;
  eng::Button& equip =
      textButton(o.transform(), "ButtonEquip", "popup_button_blue", "pets_equip", {buttons, -46}, {b.x, 64}, 28);
  equip.onClick.add(&item, &PetInventoryItem::Equip);
  item.buttonEquip = equip.gameObject();
  // Takes the same spot as the equip button; Setup shows one or the other by whether a hero
  // carries the pet, and neither while the pet is locked.
  eng::Button& remove =
      textButton(o.transform(), "ButtonRemove", "popup_button_red", "pets_remove", {buttons, -46}, {b.x, 64}, 28);
  remove.onClick.add(&item, &PetInventoryItem::Remove);
  item.buttonRemove = remove.gameObject();
}

const eng::Template* cellTemplate(const char* name, std::function<void(eng::SceneObject&)> build) {
  eng::Templates& t = eng::world().templates();
  // A template is built once per name and then reused, so `build` is ignored when the name is
  // known. For the pet cell this means the width of the first tab built stays in force.
  if (const eng::Template* found = t.find(name)) return found;
  return t.add(eng::Template(name, std::move(build), false));
}

}  // namespace

HeroSkinTable& BuildSkinTable(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  HeroSkinTable& table = panel<HeroSkinTable>(parent, "SkinTable", pos, size);
  table.skinItemSource = cellTemplate(kSkinCell, &buildSkinCell);
  eng::SceneObject& cells = pl::node(table.transform(), "Cells", {0, 0}, size);
  // A table lower than a cell shows its cells smaller.
  const float fit = std::min(1.0f, size.y / kSkinCellSize.y);
  // Scaling the parent shrinks the cells and their spacing together. A table 78 high gives 78 /
  // 104 = 0.75; a taller one than the cell stays at 1.
  cells.transform().setLocalScale(eng::Vec3::one() * fit);
  table.skinItemHodle = cells;
  // The step is the cell plus a gap of 12 across and 8 down: 248 by 112.
  table.cellSize = {kSkinCellSize.x + 12, kSkinCellSize.y + 8};
  // The cells are laid out in the unscaled units of the shrunken node, so the width is divided by
  // fit first. With size.x = 480 and fit = 0.75 there is room for 640, and 640 / 248 gives 2
  // columns. size.y must be above zero, as fit is a divisor; a narrow table still gets one column.
  table.columns = std::max(1, static_cast<int>(size.x / fit / table.cellSize.x));
  return table;
}

HeroEquippedPet& BuildEquippedPet(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  HeroEquippedPet& pet = panel<HeroEquippedPet>(parent, "EquippedPet", pos, size);
  pl::picture(pet.transform(), "Frame", "pets_equipped_frame", {0, 0}, size);
  eng::Image& image = pl::picture(pet.transform(), "Image", "pets_equipped_frame", {0, 0}, size * 0.86f);
  // Off until HeroEquippedPet::Setup finds a pet, so the frame sprite used as a filler is not
  // seen.
  image.setEnabled(false);
  pet.image = image;
  return pet;
}

PetInventory& BuildPetTab(eng::Transform& page, eng::Vec2 size) {
  PetInventory& list = panel<PetInventory>(page, "PetInventory", {0, 0}, size);
  // Leaves 12 free on each side of the cells, which are centred.
  const float width = size.x - 24;
  list.petInventoryItemSource =
      cellTemplate(kPetCell, [width](eng::SceneObject& o) { buildPetCell(o, width); });
  // Must match the height the cells are built for, or the rows overlap or drift apart.
  list.cellHeight = kPetCellHeight;

  // The scroll view over the whole page; drags anywhere on it move the list.
  ScrollRectFixed& scroll = BuildVerticalList(list.transform(), size.y);
  eng::SceneObject& content = scroll.content->gameObject();
  list.scrollRect = scroll;
  // The cells go under the scrolled content, whose height GenerateListPet sets from the number of
  // rows.
  list.petInventoryParent = content;
  return list;
}

}  // namespace hero_board
