// The stage popup's templates: the popup itself (stage side on the left,
// loadout on the right, play buttons below) and the rows and cells its
// views spawn. Sizes are reference units of a 1920x1080 screen.
#include <memory>
#include <string>
#include <string_view>
#include <functional>

#include "battle_ui/EndBoards.h"
#include "engine/core/World.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageText.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/boards/BoardShell.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupTower.h"
#include "menu/loadout/HeroEquip.h"
#include "menu/loadout/HeroesDeck.h"
#include "menu/widgets/ImageSmooth.h"
#include "menu/loadout/ItemEquip.h"
#include "menu/stage/MapInfomation.h"
#include "menu/stage/PopupSelectStage.h"

namespace pl = popup_layout;
using pl::node;
using pl::picture;

namespace {

// These names tie Register to the builders: a template is filed under one of them and buildPopup
// looks it up by the same constant, so a spelling has to change in both places at once.
constexpr const char* kRewardCell = "StageRewardCell";
constexpr const char* kHeroRow = "StageHeroRow";
constexpr const char* kItemRow = "StageItemRow";
constexpr const char* kHeroButton = "StageHeroButton";
constexpr const char* kHeroButtonLocked = "StageHeroButtonLocked";

// Positions on the panel count from its centre, so its edges lie at x ±880 and y ±500. The two
// side plates, 830 wide around x ±440, reach from 25 to 855 and leave a gap of 50 between them.
constexpr eng::Vec2 kPanelSize{1760, 1000};
constexpr float kFrame = 24;        // thickness of the frame pieces
constexpr float kLeftX = -440;      // centre of the stage side
constexpr float kRightX = 440;      // centre of the loadout side
const eng::Color kSoftText{0.72f, 0.76f, 0.86f, 1};

constexpr auto menu_rgb = &menu_colors::hex;



constexpr auto plateButton = &pl::pictureButton;

// Returns the text, not the plate. The plate is the text's direct parent, and buildItemSlot counts
// on that to reach it.
eng::Text& badge(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, float fontSize) {
  eng::Image& plate = picture(parent, name, "stage_badge", pos, size);
  return pl::label(plate.transform(), "Text", {0, 1}, size, fontSize);
}

// A button with the text of `key`, at `fontSize`.
eng::Button& keyButton(eng::Transform& parent, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                       eng::Vec2 size, float fontSize) {
  // The shared builder takes no font size, so the text is looked up among the button's children,
  // inactive ones included, and resized afterwards.
  eng::Button& b = board_shell::keyButton(parent, name, sprite, key, pos, size);
  if (auto* text = b.gameObject().getComponentInChildren<eng::Text>(true)) text->setFontSize(fontSize);
  return b;
}

// A scale punch played once on a state, back to rest after it.
std::shared_ptr<const eng::AnimatorController> punch(const char* state, float peak, float seconds) {
  // The scale starts at 1, reaches the peak at 40% of the time and is back at 1 at the end. For
  // "action" that is 1.12 after 0.12 s of 0.3 s. A peak below 1, as "poc" has with 0.86, makes a
  // press instead of a swell. The default state is idle, so nothing moves until the named state is
  // played.
  auto c = std::make_shared<eng::AnimatorController>();
  eng::AnimState idle;
  idle.name = "idle";
  eng::AnimState act;
  act.name = state;
  act.clip.length = seconds;
  eng::AnimCurve curve;
  curve.property = eng::AnimProperty::Scale;
  curve.keys = {{0, 1}, {seconds * 0.4f, peak}, {seconds, 1}};
  act.clip.curves.push_back(curve);
  c->states = {idle, act};
  c->transitions.push_back({state, "idle", ""});
  c->defaultState = "idle";
  return c;
}

// The item's bounce, the notice mark's pulse and the slot's press.
const std::shared_ptr<const eng::AnimatorController>& controllerFor(std::string_view state) {
  // Each controller is built once, on the first call, and then shared by every animator that uses
  // it, so it must stay read-only. Being static also keeps the returned reference valid. A name
  // other than "action" or "ping" falls through to the slot's press.
  static const auto action = punch("action", 1.12f, 0.3f);
  static const auto ping = punch("ping", 1.5f, 0.4f);
  static const auto poc = punch("poc", 0.86f, 0.16f);
  return state == "action" ? action : state == "ping" ? ping : poc;
}

eng::Animator& animator(eng::SceneObject& o, std::string_view state) {
  eng::Animator& a = o.addComponent<eng::Animator>();
  a.setController(controllerFor(state));
  a.setUnscaled();
  return a;
}

using pl::flat;

// The art's colours (tools/art/art_stage.py).
const eng::Color kInk = menu_rgb(0x1e1a24), kBrown = menu_rgb(0x6e4a2c), kGold = menu_rgb(0xe8c050),
                 kInside = menu_rgb(0x262d48), kBand = menu_rgb(0x323c62), kPlate = menu_rgb(0x1e233a);

// The frame of a panel of any size: bands of flat colour (ink, brown, gold
// from the outside in), the title band, and the art's studs on the corners.
void frame(eng::Image& panelImage, eng::Vec2 size) {
  // The layers go from largest to smallest, each covering the middle of the one before, so only
  // the rims stay visible: the insets of 4, 12 and 15 leave 4 of ink, 8 of brown and 3 of gold.
  // Another order would bury the inner layers.
  eng::Transform& panel = panelImage.transform();
  panelImage.color = kInk;
  const float hw = size.x / 2, hh = size.y / 2;
  flat(panel, "Brown", {0, 0}, {size.x - 8, size.y - 8}, kBrown);
  flat(panel, "Gold", {0, 0}, {size.x - 24, size.y - 24}, kGold);
  flat(panel, "Inside", {0, 0}, {size.x - 30, size.y - 30}, kInside);
  // The band touches the top of the inside area, and the line lies right under it. With a height
  // of 1000 the band runs from y 485 down to 389 and the line from 389 to 386.
  flat(panel, "Band", {0, hh - 15 - 48}, {size.x - 30, 96}, kBand);
  flat(panel, "BandLine", {0, hh - 15 - 97.5f}, {size.x - 30, 3}, kGold);
  // Half a corner piece: moving its centre in by 12 sets its outer edges flush with the panel's.
  const float in = kFrame / 2;
  picture(panel, "CornerTL", "stage_corner_tl", {-hw + in, hh - in}, {kFrame, kFrame});
  picture(panel, "CornerTR", "stage_corner_tr", {hw - in, hh - in}, {kFrame, kFrame});
  picture(panel, "CornerBL", "stage_corner_bl", {-hw + in, -hh + in}, {kFrame, kFrame});
  picture(panel, "CornerBR", "stage_corner_br", {hw - in, -hh + in}, {kFrame, kFrame});
}

// ---- cells and rows the views spawn

void buildRewardCell(eng::SceneObject& o) {
  // The cell's edges lie at ±62. The count ends exactly on the lower one, while the star reaches
  // to 70 and so sticks out by 8 at the upper right corner.
  eng::rectTransformOf(o).setSizeDelta({124, 124});
  o.addComponent<eng::Image>().setSprite("stage_reward_cell");
  GiftPreviewNormal& cell = o.addComponent<GiftPreviewNormal>();
  cell.icon = picture(o.transform(), "Icon", "icon_star", {0, 8}, {84, 84});
  cell.countText = pl::label(o.transform(), "Count", {0, -44}, {120, 36}, 28);
  cell.starObj = picture(o.transform(), "Star", "icon_star", {48, 48}, {44, 44}).gameObject();
}

void buildHeroRow(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({104, 104});
  HeroEquipInventoryItem& row = o.addComponent<HeroEquipInventoryItem>();
  plateButton(o, "stage_row").onClick.add(&row, &HeroEquipInventoryItem::Select);
  row.icon = picture(o.transform(), "Icon", "stage_row", {0, 4}, {84, 84});
  // The lock node comes after the icon and holds a darkened copy at the same place and size, so
  // showing the node covers the coloured icon completely. Move or resize the two pictures
  // together.
  eng::SceneObject& lock = node(o.transform(), "Lock", {0, 0}, {104, 104});
  eng::Image& gray = picture(lock.transform(), "Gray", "stage_row", {0, 4}, {84, 84});
  gray.setEffectAmount(1);
  gray.setBrightnessAmount(0.6f);
  row.iconGray = gray;
  picture(lock.transform(), "LockIcon", "stage_lock", {30, -28}, {44, 44});
  row.lockObj = lock;
  // The badge sits in a node of its own so that levelObj switches plate and number together;
  // hiding the text alone would leave an empty plate.
  eng::SceneObject& level = node(o.transform(), "Level", {0, -38}, {56, 28});
  row.levelText = badge(level.transform(), "Badge", {0, 0}, {56, 28}, 20);
  row.levelObj = level;
  row.selectObj = picture(o.transform(), "Select", "stage_check", {36, 36}, {40, 40}).gameObject();
}

void buildItemRow(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({104, 104});
  ItemEquipInventoryItem& row = o.addComponent<ItemEquipInventoryItem>();
  plateButton(o, "stage_row").onClick.add(&row, &ItemEquipInventoryItem::Select);
  row.icon = picture(o.transform(), "Icon", "stage_row", {0, 6}, {80, 80});
  row.countText = badge(o.transform(), "Count", {0, -38}, {56, 28}, 20);
  row.selectedObj = picture(o.transform(), "Select", "stage_check", {36, 36}, {40, 40}).gameObject();
}

// One builder serves both hero button templates. The click is wired before the locked case
// branches off, so a tap on a locked button reaches HeroUIInventory::Click too, and refusing it is
// up to that method.
void buildHeroButton(eng::SceneObject& o, bool locked) {
  eng::rectTransformOf(o).setSizeDelta({96, 96});
  HeroUIInventory& button = o.addComponent<HeroUIInventory>();
  plateButton(o, "stage_row").onClick.add(&button, &HeroUIInventory::Click);
  eng::Image& icon = picture(o.transform(), "Icon", "stage_row", {0, 0}, {80, 80});
  button.icon = icon;
  if (!locked) return;
  icon.setEffectAmount(1);
  icon.setBrightnessAmount(0.6f);
  picture(o.transform(), "LockIcon", "stage_lock", {28, -26}, {40, 40});
}

// ---- the popup's parts

void buildLevelItem(eng::Transform& parent, GameLevel level, eng::Vec2 pos) {
  // The level's string serves as the object's name, as part of the sprite names and as the text
  // key. A level whose string is X therefore needs the pictures stage_level_X and
  // stage_level_X_locked and a text under X.
  eng::SceneObject& o = node(parent, ExtensionMethods::ToStringCached(level).c_str(), pos, {230, 150});
  MapLevelItem& item = o.addComponent<MapLevelItem>();
  item.gameLevel = level;
  plateButton(o, "stage_level_plate").onClick.add(&item, &MapLevelItem::OnClick);
  animator(o, "action");
  const std::string emblem = std::string("stage_level_") + ExtensionMethods::ToStringCached(level).c_str();
  // Added before the emblems so that it lies behind them. It is 12 larger than the plate each way,
  // which leaves a rim of 6 around it.
  eng::SceneObject& select = picture(o.transform(), "Select", "stage_level_select", {0, 0}, {242, 162}).gameObject();
  select.setActive(false);
  item.selectObj = select;
  item.IconLock = picture(o.transform(), "IconLock", (emblem + "_locked").c_str(), {0, 0}, {96, 96}).rectTransform();
  item.Icon = picture(o.transform(), "Icon", emblem.c_str(), {0, 0}, {96, 96}).rectTransform();
  eng::Text& name = pl::keyLabel(o.transform(), "Text", ExtensionMethods::ToStringCached(level).c_str(), {0, -50}, {220, 40}, 30);
  name.gameObject().setActive(false);
  item.text = name.gameObject();
  item.lockObj = picture(o.transform(), "Lock", "stage_lock", {82, -44}, {52, 52}).gameObject();
  eng::SceneObject& notice = picture(o.transform(), "Notice", "stage_notice", {96, 56}, {40, 40}).gameObject();
  item.noticeObj = notice;
  // The mark has an animator apart from the plate's, so its pulse scales the mark alone and can
  // run while the plate rests or bounces.
  item.animNotice = animator(notice, "ping");
}

void buildDeckSlot(eng::Transform& parent, HeroesDeck& deck, int index) {
  // Index 1 sits in the middle and the others 150 to either side. Slots 124 wide leave gaps of 26,
  // and the row of 424 fits the deck's 460.
  eng::SceneObject& o = node(parent, ("Slot" + std::to_string(index)).c_str(), {(index - 1) * 150.0f, 0}, {124, 124});
  HeroUIDeck& slot = o.addComponent<HeroUIDeck>();
  plateButton(o, "stage_slot").onClick.add(&slot, &HeroUIDeck::Click);
  eng::SceneObject& hero = node(o.transform(), "Hero", {0, 0}, {124, 124});
  slot.icon = picture(hero.transform(), "Icon", "stage_row", {0, 0}, {100, 100});
  slot.heroUIs.push_back(hero);
  slot.AddIconUI = picture(o.transform(), "Add", "stage_add", {0, 0}, {56, 56}).gameObject();
  eng::SceneObject& selection = picture(o.transform(), "Selection", "stage_level_select", {0, 0}, {138, 138}).gameObject();
  selection.setActive(false);
  slot.SelectionUI = selection;
  slot.lockUI = picture(o.transform(), "Lock", "stage_lock", {0, 0}, {56, 56}).gameObject();
  slot.Index = index;
  // The list is filled in call order, so the slots must be built as 0, 1, 2 for a slot's place in
  // the list to equal its Index.
  deck.heroUIDecks.push_back(slot);
}

void buildHeroSlot(eng::Transform& parent, int index) {
  // The same centring as in the deck with a pitch of 130: three slots of 110 take 370 of the
  // table's 420.
  eng::SceneObject& o = node(parent, ("Slot" + std::to_string(index)).c_str(), {(index - 1) * 130.0f, 0}, {110, 110});
  HeroEquipTableItem& slot = o.addComponent<HeroEquipTableItem>();
  plateButton(o, "stage_slot").onClick.add(&slot, &HeroEquipTableItem::Select);
  slot.anim = animator(o, "poc");
  eng::SceneObject& normal = node(o.transform(), "Normal", {0, 0}, {110, 110});
  eng::Image& icon = picture(normal.transform(), "Icon", "stage_row", {0, 4}, {88, 88});
  slot.icon = icon;
  // The smooth image is added to the icon's own object, so icon and iconHighlight are two handles
  // on one picture.
  slot.iconHighlight = icon.gameObject().addComponent<ImageSmooth>();
  slot.levelText = badge(normal.transform(), "Level", {0, -42}, {56, 28}, 20);
  slot.normalObj = normal;
  slot.addObj = picture(o.transform(), "Add", "stage_add", {0, 0}, {52, 52}).gameObject();
  slot.lockObj = picture(o.transform(), "Lock", "stage_lock", {0, 0}, {52, 52}).gameObject();
}

void buildItemSlot(eng::Transform& parent, int index) {
  // Slot 2 is the middle one, so the row is centred for five slots, which take 580 of the table's
  // 640. Another value of kMaxItems needs another offset here.
  eng::SceneObject& o = node(parent, ("Slot" + std::to_string(index)).c_str(), {(index - 2) * 120.0f, 0}, {100, 100});
  ItemEquipTableItem& slot = o.addComponent<ItemEquipTableItem>();
  plateButton(o, "stage_slot").onClick.add(&slot, &ItemEquipTableItem::Select);
  eng::Image& icon = picture(o.transform(), "Icon", "stage_row", {0, 6}, {78, 78});
  slot.icon = icon;
  slot.iconObj = icon.gameObject();
  slot.countText = badge(o.transform(), "Count", {0, -38}, {52, 26}, 19);
  // The text's parent is the badge plate, so hiding countObj removes the plate along with the
  // number.
  slot.countObj = slot.countText->transform().parent()->gameObject();
}

void buildPopup(eng::SceneObject& o) {
  PopupSelectStage& popup = pl::root<PopupSelectStage>(o, "", kPanelSize);
  eng::Transform& panel = pl::panelOf(o);
  // The image is used without a check: the panel made by the popup root has to carry one, which
  // frame then recolours as its outermost layer.
  frame(*panel.gameObject().getComponent<eng::Image>(), kPanelSize);
  // The plates span y 370 to -330. That keeps them under the title line, whose lower edge is at
  // 386, and leaves the strip below free for the buttons.
  flat(panel, "StagePlate", {kLeftX, 20}, {830, 700}, kPlate);
  flat(panel, "LoadoutPlate", {kRightX, 20}, {830, 700}, kPlate);

  // This comes to (816, 428), inside the title band and level with the map name. The name's box
  // ends at x 650 and the button starts at 780, so a long name does not run under it.
  eng::Button& close = pl::button(panel, "ButtonClose", "icon_close", {kPanelSize.x / 2 - 64, kPanelSize.y / 2 - 72},
                                  {72, 72});
  close.onClick.add(&popup, &PopupSelectStage::OnClickClose);

  // ---- the stage side
  eng::SceneObject& side = node(panel, "MapInfomation", {0, 0}, kPanelSize);
  // The side node is centred on the panel and has its size, so positions below it read as panel
  // positions and kLeftX works in both.
  MapInfomation& info = side.addComponent<MapInfomation>();
  popup.mapInfomation = info;
  eng::Transform& s = side.transform();
  info.mapNameText = pl::label(s, "MapName", {0, kPanelSize.y / 2 - 72}, {1300, 80}, 52, pl::kTitleColor);
  const GameLevel levels[] = {GameLevel::normal, GameLevel::hard, GameLevel::veryHard};
  // The plates stand at x -700, -440 and -180 in rising difficulty. Being 230 wide, they have gaps
  // of 30.
  for (int i = 0; i < 3; ++i) buildLevelItem(s, levels[i], {kLeftX + (i - 1) * 260.0f, 270});
  eng::Text& rules = pl::label(s, "Rules", {kLeftX, 140}, {800, 70}, 34);
  rules.setWrap(true);
  info.mapDescribeText = rules;

  eng::SceneObject& scroll = node(s, "ScrollGift", {kLeftX, -5}, {800, 200});
  pl::keyLabel(scroll.transform(), "Title", "stage_rewards", {0, 82}, {800, 40}, 30, pl::kTitleColor);
  RewardTable& rewards = scroll.addComponent<RewardTable>();
  // Templates are looked up while the popup is being built, so the cells and rows must already be
  // registered when the first popup is made.
  rewards.rewardItemSource = eng::world().templates().find(kRewardCell);
  rewards.rewardItemParent = node(scroll.transform(), "Cells", {0, -14}, {800, 130});
  // The cover is added after the cells so that it lies over them, and it has the plate's colour so
  // that it looks like bare background. Give both a new colour together, or the cover shows as a
  // box.
  eng::Image& cover = flat(scroll.transform(), "Mask", {0, -14}, {800, 140}, kPlate);
  cover.type = eng::ImageType::Filled;
  cover.fillMethod = eng::FillMethod::Horizontal;
  cover.fillOrigin = 1;  // shrinks to the right: the cells show from the left
  FillMask& mask = cover.gameObject().addComponent<FillMask>();
  mask.Mask = cover;
  rewards.Mask = mask;
  info.rewardTable = rewards;

  // ---- the slot-picking deck; its hero list stands where the rewards were
  eng::SceneObject& listObj = node(panel, "HeroesInventory", {kLeftX, -5}, {800, 230});
  HeroesInventory& list = listObj.addComponent<HeroesInventory>();
  list.TemplatesUI = eng::world().templates().find(kHeroButton);
  list.TemplatesUILock = eng::world().templates().find(kHeroButtonLocked);
  list.parent = node(listObj.transform(), "Buttons", {0, 0}, {800, 230});
  // The list shares its centre with the rewards and would overlap them, so it starts hidden. The
  // deck gets handles to both, which lets it swap one for the other.
  listObj.setActive(false);
  pl::keyLabel(panel, "TeamTitle", "stage_team", {kLeftX, -132}, {800, 40}, 30, pl::kTitleColor);
  eng::SceneObject& deckObj = node(panel, "HeroesDeck", {kLeftX, -215}, {460, 130});
  HeroesDeck& deck = deckObj.addComponent<HeroesDeck>();
  for (int i = 0; i < 3; ++i) buildDeckSlot(deckObj.transform(), deck, i);
  deck.ScrollGift = scroll;
  deck.Inventory = list;
  // Deck and list point at each other, so both have to exist before this wiring.
  list.heroesDeck = deck;
  popup.heroesDeck = deck;
  popup.heroesInventory = list;

  popup.verText = pl::label(panel, "Version", {kLeftX, -305}, {800, 36}, 24, kSoftText);
  keyButton(panel, "ButtonTower", "popup_button_blue", "stage_towers", {kLeftX - 190, -418}, {300, 88}, 38)
      .onClick.add(&popup, &PopupSelectStage::OnClickTower);
  keyButton(panel, "ButtonFeedback", "popup_button_blue", "feedback", {kLeftX + 190, -418}, {300, 88}, 38)
      .onClick.add(&popup, &PopupSelectStage::OnClickFeedBack);

  // ---- the loadout side: hero slots and list, item slots and list
  pl::keyLabel(panel, "HeroesTitle", "stage_heroes", {kRightX, 345}, {800, 40}, 30, pl::kTitleColor);
  // The loadout column stacks downwards by hand-set centres: hero slots at 262, hero list at 92,
  // item slots at -138, item list at -258. The last one ends at -313, just above the plate's edge
  // at -330, so a taller part means moving those below it.
  eng::SceneObject& heroTable = node(panel, "HeroEquipTable", {kRightX, 262}, {420, 120});
  for (int i = 0; i < 3; ++i) buildHeroSlot(heroTable.transform(), i);
  heroTable.addComponent<HeroEquipTable>();
  eng::SceneObject& heroList = node(panel, "HeroEquipInventory", {kRightX, 92}, {800, 230});
  HeroEquipInventory& heroes = heroList.addComponent<HeroEquipInventory>();
  heroes.heroEquipInventoryItemSource = eng::world().templates().find(kHeroRow);
  heroes.heroEquipInventoryItemParent = node(heroList.transform(), "Rows", {0, 0}, {800, 230});

  pl::keyLabel(panel, "ItemsTitle", "stage_items", {kRightX, -60}, {800, 40}, 30, pl::kTitleColor);
  eng::SceneObject& itemTable = node(panel, "ItemEquipTable", {kRightX, -138}, {640, 110});
  for (int i = 0; i < ItemEquipInventoryItem::kMaxItems; ++i) buildItemSlot(itemTable.transform(), i);
  itemTable.addComponent<ItemEquipTable>();
  eng::SceneObject& itemList = node(panel, "ItemEquipInventory", {kRightX, -258}, {800, 110});
  ItemEquipInventory& items = itemList.addComponent<ItemEquipInventory>();
  items.itemSource = eng::world().templates().find(kItemRow);
  items.itemParent = node(itemList.transform(), "Rows", {0, 0}, {800, 110});

  // ---- the two ways to play
  eng::Text* adText = nullptr;
  eng::Button& playAd = pl::button(panel, "ButtonPlayAd", "stage_button_play_ad", {kRightX - 190, -412}, {320, 104},
                                   &adText, 30);
  // The button builder hands its text out through adText, which is used here unchecked. The key
  // goes into a LanguageText component instead of a fixed string.
  adText->gameObject().addComponent<LanguageText>().key = "stage_play_x3";
  eng::RectTransform& adRect = adText->rectTransform();
  // The text box runs from -70 to 150 on a button reaching from -160 to 160, which keeps the left
  // 90 units clear of words.
  adRect.setAnchoredPosition({40, 6});
  adRect.setSizeDelta({220, 90});
  playAd.onClick.add(&popup, &PopupSelectStage::OnCLickPlayEz);
  keyButton(panel, "ButtonPlay", "stage_button_play", "stage_play", {kRightX + 190, -412}, {320, 104}, 46)
      .onClick.add(&popup, &PopupSelectStage::OnClickPlay);
}

void addOnce(eng::Templates& templates, const char* name, std::function<void(eng::SceneObject&)> build) {
  // The first template under a name stays and later ones are dropped, so registering again neither
  // duplicates nor replaces it.
  if (!templates.find(name)) templates.add(eng::Template(name, std::move(build), false));
}

}  // namespace

// The builders look their cells up in eng::world(), not in the world passed here, so the two must
// be the same. The guard in addOnce covers only this popup's templates; the other registrations
// run on every call.
void PopupSelectStage::Register(eng::World& world) {
  eng::Templates& t = world.templates();
  addOnce(t, kRewardCell, &buildRewardCell);
  addOnce(t, kHeroRow, &buildHeroRow);
  addOnce(t, kItemRow, &buildItemRow);
  addOnce(t, kHeroButton, [](eng::SceneObject& o) { buildHeroButton(o, false); });
  addOnce(t, kHeroButtonLocked, [](eng::SceneObject& o) { buildHeroButton(o, true); });
  addOnce(t, kTemplateName, &buildPopup);
  PopupHolder::Register<PopupSelectStage>(kTemplateName);
  // The boards its buttons open.
  PopupTower::Register(world);
  PopupFeedback::Register(world);
}
