// The hero board: its tabs (heroes, pets, equipment), the hero panel with
// the hero list on the left, the selected hero in the middle and its bars,
// intrinsic skills and worn pieces on the right. Sizes are reference units of
// a 1920x1080 screen.
#include "menu/boards/PopupHeroSetup.h"

#include <string>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/PopupManager.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"
#include "menu/equipment/HeroEquipment.h"
#include "menu/equipment/HeroEquipmentUsedTable.h"
#include "menu/heroes/HeroBoardParts.h"
#include "menu/heroes/HeroDetails.h"
#include "menu/heroes/HeroInventory.h"
#include "menu/heroes/InfoPopup.h"
#include "menu/pets/HeroEquippedPet.h"
#include "menu/pets/HeroSkinTable.h"
#include "menu/widgets/ImageSmooth.h"
#include "menu/widgets/NoticeNode.h"

namespace pl = popup_layout;
using pl::node;
using pl::picture;

namespace {

constexpr const char* kCellTemplate = "HeroBoardCell";
constexpr eng::Vec2 kPanelSize{1780, 1000};
// At kPageY the page spans y -490 to 330 in the panel. The tab buttons, 80 high around y 372,
// begin at 332, so a taller page would run under them.
constexpr eng::Vec2 kPageSize{1720, 820};
constexpr float kPageY = -80;
// The plates nearly touch: the list covers x -860 to -280, the middle -280 to 280 and the right
// 295 to 855, on a page that ends at 860. Widening one column means moving the others.
constexpr float kListX = -570, kMiddleX = 0, kRightX = 575;  // column centres, in page space
constexpr eng::Vec2 kCell{136, 136};

const eng::Color kPlate = menu_colors::hex(0x1e233a),
                 kSoftText{0.72f, 0.76f, 0.86f, 1};

using pl::flat;
// A function pointer carries no default arguments, so calls through this name must pass each
// argument themselves. Taking the address with auto also needs pictureButton to have a single
// overload.
constexpr auto plateButton = &pl::pictureButton;

eng::Text& keyText(eng::Transform& parent, const char* name, const char* key, eng::Vec2 pos, eng::Vec2 size, float font,
                   eng::Color color = pl::kTextColor) {
  return pl::keyLabel(parent, name, key, pos, size, font, color);
}

// ---- the hero list's cell

void buildCell(eng::SceneObject& o) {
  // The cell is 126 units square, 10 less than the kCell that buildHeroPage gives the inventory as
  // its cell size.
  eng::rectTransformOf(o).setSizeDelta({kCell.x - 10, kCell.y - 10});
  HeroInventoryItem& cell = o.addComponent<HeroInventoryItem>();
  // The cast picks the Select overload that takes no arguments, which is the form a click can
  // call.
  plateButton(o, "hero_board_cell").onClick.add(&cell, static_cast<void (HeroInventoryItem::*)()>(&HeroInventoryItem::Select));
  cell.icon = picture(o.transform(), "Icon", "hero_board_cell", {0, 4}, {104, 104});
  // A dimmed twin of the icon at the same place and size. Both are handed to the cell, so a change
  // to the position or size of one has to be made to the other.
  eng::Image& gray = picture(o.transform(), "IconGray", "hero_board_cell", {0, 4}, {104, 104});
  gray.setEffectAmount(1);
  gray.setBrightnessAmount(0.6f);
  cell.iconGray = gray;
  cell.lockObj = picture(o.transform(), "Lock", "hero_board_lock", {36, -34}, {46, 46}).gameObject();
  eng::SceneObject& level = picture(o.transform(), "Level", "hero_board_level_badge", {0, -48}, {66, 32}).gameObject();
  cell.levelText = pl::label(level.transform(), "Text", {0, 1}, {66, 32}, 22);
  cell.levelObj = level;
  eng::SceneObject& selected = picture(o.transform(), "Selected", "hero_board_cell_selected", {0, 0}, {132, 132}).gameObject();
  selected.setActive(false);
  cell.selectedObj = selected;
  eng::SceneObject& dot = eng::createUiObject("RedDot", &o.transform());
  eng::RectTransform& rt = eng::rectTransformOf(dot);
  rt.setSizeDelta({34, 34});
  rt.setAnchoredPosition({44, 44});
  eng::Image& red = dot.addComponent<eng::Image>();
  red.setSprite("widgets_red_dot");
  // The dot overlaps the cell's corner; taking no pointer hits, it leaves a press there to the
  // button underneath.
  red.raycastTarget = false;
  NoticeNode& notice = dot.addComponent<NoticeNode>();
  notice.target = o;
  notice.eventsCatcher = {EventID::HeroUnlocked, EventID::HeroUpgraded, EventID::HeroSkillLevelUpgraded};
}

// ---- the hero panel's parts

HeroPropertyItem& buildBar(eng::Transform& parent, const char* name, const char* key, float y) {
  // The row's parts are placed edge to edge: the right-aligned label ends at x -110, the bar's
  // back runs from -102 to 138, and the left-aligned value begins at 148. A longer bar would run
  // into the texts.
  eng::SceneObject& row = node(parent, name, {0, y}, {540, 52});
  HeroPropertyItem& bar = row.addComponent<HeroPropertyItem>();
  keyText(row.transform(), "Label", key, {-190, 0}, {160, 44}, 26, kSoftText).setAlignment(eng::TextAnchor::MiddleRight);
  picture(row.transform(), "Back", "hero_board_bar_back", {18, 0}, {240, 30});
  eng::Image& fill = picture(row.transform(), "Fill", "hero_board_bar_fill", {18, 0}, {232, 22});
  // The bar's length is shown by the fill amount, not by resizing the picture, so the fill keeps
  // its 4 unit margin inside the back. It starts empty until a value is set.
  fill.type = eng::ImageType::Filled;
  fill.fillMethod = eng::FillMethod::Horizontal;
  fill.setFillAmount(0);
  bar.fillImg = fill;
  bar.Value = pl::label(row.transform(), "Value", {210, 0}, {124, 44}, 24, pl::kTextColor, eng::TextAnchor::MiddleLeft);
  return bar;
}

HeroInventoryIntrinsic& buildIntrinsic(eng::Transform& parent, int index, float x) {
  eng::SceneObject& o = node(parent, ("Intrinsic" + std::to_string(index)).c_str(), {x, 0}, {124, 200});
  HeroInventoryIntrinsic& cell = o.addComponent<HeroInventoryIntrinsic>();
  cell.typeText = pl::label(o.transform(), "Type", {0, 84}, {124, 30}, 22, kSoftText);
  eng::SceneObject& iconObj = node(o.transform(), "Icon", {0, 20}, {96, 96});
  eng::Button& b = plateButton(iconObj, "hero_board_cell");
  b.onClick.add(&cell, &HeroInventoryIntrinsic::ShowInfo);
  // Looked up after plateButton has run, because nothing else here puts an Image on this node.
  cell.icon = iconObj.getComponent<eng::Image>();
  cell.iconMaterial = iconObj.addComponent<ImageMaterial>();
  cell.levelText = pl::label(iconObj.transform(), "Level", {34, -36}, {40, 28}, 20);
  eng::Text& name = pl::label(o.transform(), "Name", {0, -54}, {130, 56}, 20);
  name.setLineSpacing(0.95f);
  cell.nameText = name;
  // The locked look covers the open one: its icon is centred on the skill's icon, and the unlock
  // text has the same place and size as the name. Showing the lock without clearing the name would
  // print one text over the other.
  eng::SceneObject& lock = node(o.transform(), "Lock", {0, 0}, {124, 200});
  picture(lock.transform(), "LockIcon", "hero_board_lock", {0, 20}, {50, 50});
  eng::Text& unlockAt = pl::label(lock.transform(), "UnlockAt", {0, -54}, {130, 56}, 19, kSoftText);
  unlockAt.setLineSpacing(0.95f);
  cell.describeToUnlockText = unlockAt;
  cell.lockObj = lock;
  return cell;
}

// A price button: its title above, the price below.
eng::Button& priceButton(eng::Transform& parent, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                         eng::Text*& price) {
  // The price label goes back through the reference parameter, because the return value is the
  // button itself.
  eng::Button& b = pl::button(parent, name, sprite, pos, {330, 108});
  keyText(b.transform(), "Title", key, {0, 18}, {310, 50}, 34);
  price = &pl::label(b.transform(), "Price", {0, -24}, {310, 44}, 30);
  return b;
}

void buildHeroPage(eng::Transform& page, PopupHeroSetup& popup) {
  // The inventory sits on the page object itself and is stored in the popup at once; build later
  // reaches it through popup.heroInventory to attach the equipment tab.
  HeroInventory& inv = page.gameObject().addComponent<HeroInventory>();
  popup.heroInventory = inv;

  // Left: the hero list.
  flat(page, "ListPlate", {kListX, 0}, {580, 800}, kPlate);
  eng::SceneObject& list = node(page, "HeroList", {kListX, 0}, {560, 700});
  inv.heroInventoryItemParent = list;
  // The lookup relies on Register having added the cell template before the board's own.
  inv.heroInventoryItemSource = eng::world().templates().find(kCellTemplate);
  // Four columns of 136 units take 544 of the list's 560; a fifth would not fit.
  inv.columns = 4;
  inv.cellSize = kCell;

  // Middle: the hero, its level and what can be bought.
  flat(page, "HeroPlate", {kMiddleX, 0}, {560, 800}, kPlate);
  eng::Text& name = pl::label(page, "HeroName", {kMiddleX, 360}, {520, 60}, 44, pl::kTitleColor);
  inv.heroNameText = name;
  eng::Image& preview = picture(page, "HeroPreview", "hero_large_Arden", {kMiddleX, 130}, {380, 380});
  inv.heroPreviewImage = preview.gameObject().addComponent<ImageSmooth>();
  eng::SceneObject& burst = picture(page, "UnlockEffect", "hero_board_unlock_burst", {kMiddleX, 130}, {460, 460}).gameObject();
  // Hidden from the start, so the burst is not seen when the board first opens.
  burst.setActive(false);
  inv.unlockObj = burst;

  eng::SceneObject& processObj = node(page, "HeroProcess", {kMiddleX, -95}, {500, 60});
  HeroProcess& process = processObj.addComponent<HeroProcess>();
  eng::Image& levelBadge = picture(processObj.transform(), "LevelBadge", "hero_board_level_badge", {-200, 0}, {92, 48});
  process.levelText = pl::label(levelBadge.transform(), "Text", {0, 1}, {92, 48}, 30);
  picture(processObj.transform(), "Back", "hero_board_bar_back", {50, 0}, {380, 36});
  eng::Image& exp = picture(processObj.transform(), "Fill", "hero_board_exp_fill", {50, 0}, {372, 28});
  exp.type = eng::ImageType::Filled;
  exp.fillMethod = eng::FillMethod::Horizontal;
  process.processBar = exp;
  process.processText = pl::label(processObj.transform(), "Text", {50, 0}, {372, 36}, 24);
  inv.heroProcess = process;

  // The upgrade button, the unlock button, the max level plate and the state text are all centred
  // on this one spot, and the builder leaves them all active. Which of them is seen has to be
  // settled through the handles stored in inv.
  constexpr eng::Vec2 kBuy{kMiddleX, -188};
  eng::Text* price = nullptr;
  eng::Button& upgrade = priceButton(page, "ButtonUpgrade", "popup_button_green", "hero_board_upgrade", kBuy, price);
  upgrade.onClick.add(&inv, &HeroInventory::Upgrade);
  inv.buttonUpgrade = upgrade.gameObject();
  // Stored before the next priceButton call, which points the same variable at the unlock button's
  // label.
  inv.priceUpgradeText = *price;
  eng::Button& unlock = priceButton(page, "ButtonUnlockByCrystal", "popup_button_blue", "hero_board_unlock", kBuy, price);
  unlock.onClick.add(&inv, &HeroInventory::UnlockByCrystal);
  inv.buttonUnlockByCrystal = unlock.gameObject();
  inv.priceUnlockText = *price;
  eng::SceneObject& max = picture(page, "MaxLevel", "hero_board_max", {kBuy.x, kBuy.y}, {300, 96}).gameObject();
  keyText(max.transform(), "Text", "hero_board_max_level", {0, 2}, {280, 80}, 36);
  inv.maxObj = max;
  eng::Text& state = pl::label(page, "StateUnlock", {kBuy.x, kBuy.y}, {520, 100}, 32, kSoftText);
  inv.stateUnlockText = state;

  // Skins under the hero; its pet beside the picture, with the marker asking
  // for one.
  keyText(page, "SkinsTitle", "hero_board_skins", {kMiddleX, -266}, {520, 34}, 26, kSoftText);
  inv.skinTable = hero_board::BuildSkinTable(page, {kMiddleX, -348}, {540, 110});
  // The slot covers x 138 to 262, while the hero's picture reaches 190, so the two overlap at the
  // corner. It is added after the picture to lie on top of it.
  eng::SceneObject& petSlot = picture(page, "PetSlot", "hero_board_pet_slot", {kMiddleX + 200, 270}, {124, 124}).gameObject();
  inv.heroEquippedPet = hero_board::BuildEquippedPet(petSlot.transform(), {0, 0}, {112, 112});
  // Added after the equipped pet, as a later child of the same slot, so the pet's picture does not
  // cover the marker.
  inv.noticeUsePetObj = picture(petSlot.transform(), "NoticeUsePet", "widgets_red_dot", {46, 46}, {36, 36}).gameObject();

  // Right: bars, intrinsic skills and worn pieces.
  flat(page, "StatsPlate", {kRightX, 0}, {560, 800}, kPlate);
  keyText(page, "PropertiesTitle", "hero_board_properties", {kRightX, 360}, {520, 44}, 30, pl::kTitleColor);
  eng::SceneObject& bars = node(page, "Properties", {kRightX, 190}, {540, 300});
  HeroInventoryPropertiesTable& table = bars.addComponent<HeroInventoryPropertiesTable>();
  // Rows are 52 high and 56 apart, which leaves 4 units between them. The five together take 276
  // of the 300 units the node has.
  table.damageItem = buildBar(bars.transform(), "Damage", "hero_board_damage", 112);
  table.healthyItem = buildBar(bars.transform(), "Health", "hero_board_health", 56);
  table.speedAttackItem = buildBar(bars.transform(), "SpeedAttack", "hero_board_speed_attack", 0);
  table.skillDmgItem = buildBar(bars.transform(), "SkillDamage", "hero_board_skill_damage", -56);
  table.movementItem = buildBar(bars.transform(), "Movement", "hero_board_movement", -112);
  inv.propertiesTable = table;

  keyText(page, "SkillsTitle", "hero_board_skills", {kRightX, 8}, {520, 44}, 30, pl::kTitleColor);
  eng::SceneObject& skills = node(page, "Intrinsics", {kRightX, -110}, {540, 200});
  HeroInventorySkillTable& skillTable = skills.addComponent<HeroInventorySkillTable>();
  // Centres the four cells on the node: x is -198, -66, 66 and 198. Cells 124 wide then stand 8
  // apart and end at 260 on either side, inside the node's half width of 270. A fifth cell needs a
  // new offset as well as a new step.
  for (int i = 0; i < 4; ++i) skillTable.intrinsics.push_back(&buildIntrinsic(skills.transform(), i, (i - 1.5f) * 132));
  inv.skillTable = skillTable;

  keyText(page, "EquipmentTitle", "hero_board_worn", {kRightX, -240}, {520, 40}, 28, pl::kTitleColor);
  inv.heroEquipmentUsed = hero_board::BuildUsedRow(page, {kRightX, -325}, {540, 120});
}

// A tab's button with its selected look.
void buildTabButton(eng::Transform& panel, PopupHeroSetup& popup, const char* name, const char* key, float x,
                    void (PopupHeroSetup::*onTap)()) {
  eng::SceneObject& o = node(panel, name, {x, 372}, {240, 80});
  eng::Button& b = plateButton(o, "hero_board_tab");
  b.onClick.add(&popup, onTap);
  eng::SceneObject& selected = picture(o.transform(), "Selected", "hero_board_tab_selected", {0, 0}, {240, 80}).gameObject();
  selected.setActive(false);
  // Comes after the selected picture, which fills the whole button and would otherwise hide the
  // text.
  keyText(o.transform(), "Text", key, {0, 0}, {224, 70}, 32);
  ButtonSelectUi& select = o.addComponent<ButtonSelectUi>();
  select.selectImage = selected;
  // The place in this list is what links a button to its page, so the buttons must be built in the
  // order of the pages.
  popup.buttons.push_back(select);
}

void build(eng::SceneObject& o) {
  PopupHeroSetup& popup = board_shell::frame<PopupHeroSetup>(o, {"menu_hero", "hero", menu_colors::hero}, kPanelSize);
  eng::Transform& panel = pl::panelOf(o);
  // The order of these three calls gives heroes, pets and equipment the places 0, 1 and 2,
  // matching the names in pages and the kTab constants less one. Their x positions play no part in
  // it.
  buildTabButton(panel, popup, "TabButtonHeroes", "hero_board_tab_heroes", -740, &PopupHeroSetup::SelectTabHeroes);
  buildTabButton(panel, popup, "TabButtonPets", "hero_board_tab_pets", -490, &PopupHeroSetup::SelectTabPets);
  buildTabButton(panel, popup, "TabButtonEquipment", "hero_board_tab_equipment", 490,
                 &PopupHeroSetup::SelectTabEquipment);

  const char* pages[] = {"TabHeroes", "TabPets", "TabEquipment"};
  for (const char* name : pages) popup.tabs.push_back(node(panel, name, {0, kPageY}, kPageSize));
  buildHeroPage(popup.tabs[0]->transform(), popup);
  hero_board::BuildPetTab(popup.tabs[1]->transform(), kPageSize);
  HeroEquipment& equipment = hero_board::BuildEquipmentTab(popup.tabs[2]->transform(), kPageSize);
  // Works only after buildHeroPage has set popup.heroInventory and the equipment tab exists, so
  // this link is made last.
  popup.heroInventory->heroEquipment = equipment;
  // No page shows until SelectTab is called, in step with tabShown_ starting at 0.
  for (auto& page : popup.tabs) page->setActive(false);
}

// Points count only while at least one of the two skills can still rise. A hero with 2 points,
// basic skill at its top and main skill below it gives true; with both at their top the answer is
// false however many points are left.
bool hasSkillPoints(const HeroCloudData& hero) {
  return hero.upgradePoint() > 0 && !(hero.isBasicMaxLevel() && hero.isMainSkillMaxLevel());
}

}  // namespace

// The tab comes first: the builder leaves the hero page hidden, and the inventory that picks the
// hero lives on that page.
void PopupHeroSetup::LoadData() {
  SelectTab(kTabHeroes);
  if (HeroInventory* inv = heroInventory.get()) inv->SelectRandomHero();
}

// Tab 2 matches i = 1. An index outside the range, such as 0 or 4, hides each page, unmarks the
// buttons and is still recorded as shown. The stage is not checked here, so equipment must be
// opened through SelectTabEquipment to respect it.
void PopupHeroSetup::SelectTab(int tabIndex) {
  for (size_t i = 0; i < tabs.size(); ++i) {
    const bool on = tabIndex == static_cast<int>(i) + 1;
    if (eng::SceneObject* page = tabs[i].get()) page->setActive(on);
    // The two lists are separate, so a page without a button at its place is still switched.
    if (i < buttons.size())
      if (ButtonSelectUi* b = buttons[i].get()) b->SetActive(on);
  }
  tabShown_ = tabIndex;
}

// At stage 18 the player gets the message and the shown tab stays as it is; at 19 the page opens.
void PopupHeroSetup::SelectTabEquipment() {
  if (GameDatas::StageCurrent() >= kStageEquipment) {
    SelectTab(kTabEquipment);
    return;
  }
  // The tooltip points at the equipment tab's own button.
  const size_t at = kTabEquipment - 1;
  // Stays null when the list is too short or the button is gone, which leads to the popup without
  // an anchor below.
  const eng::Component* button = at < buttons.size() ? buttons[at].get() : nullptr;
  const std::string text =
      FormatText(language::LanguageManager::GetText("notice_unlockAtStage"), kStageEquipment);
  if (button) {
    ShowSkillInfo(*button, "", text);
  } else if (PopupManager* popups = PopupManager::Instance()) {
    // The same text with an empty first field, since there is no button to point at.
    popups->ShowImmediately<InfoPopup>(InforShow{{}, "", text});
  }
}

// Empty entries and locked heroes are passed over, and the first hero with points to spend ends
// the search.
bool PopupHeroSetup::HasNotice() {
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    if (!hero || !hero->unlocked()) continue;
    if (hasSkillPoints(*hero)) return true;
  }
  return false;
}

void PopupHeroSetup::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Hero);
}

void PopupHeroSetup::Register(eng::World& world) {
  // The check keeps a second call on the same world from adding the cell template twice.
  if (!world.templates().find(kCellTemplate)) world.templates().add(eng::Template(kCellTemplate, &buildCell, false));
  // SelectTabEquipment may show this popup by type, so it is registered along with the board.
  InfoPopup::Register(world);
  board_shell::registerBoard<PopupHeroSetup>(world, kTemplateName, &build);
}
