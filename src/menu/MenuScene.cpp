/*
 * Assembles the main menu's object tree in code. Build registers the templates, creates the canvas
 * and fills its root with the world map, the buttons, the boards and the hint layer, then adds a
 * separate controller object. The buttons all come from menuButton, with playButton and modeButton
 * as variants of it. Their taps lead to methods of the one UiMenuManager or to a component on the
 * button itself, and hint() records the buttons that a pointer can be sent to in the manager's
 * MenuHint list.
 */
#include "menu/MenuScene.h"

#include <string>
#include <type_traits>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/Board_UIs.h"
#include "menu/GameMenuComponents.h"
#include "menu/GameMenuPopup.h"
#include "menu/HintBoard.h"
#include "menu/PointerAnimation.h"
#include "menu/PopupSettingsMenu.h"
#include "menu/UiMenuManager.h"
#include "menu/activation/StageColourButtons.h"
#include "menu/activation/UIActivate.h"
#include "menu/boards/BoardRateStore.h"
#include "menu/boards/PopupAdsReward.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/boards/PopupQuest.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupShop.h"
#include "menu/boards/PopupStickman.h"
#include "menu/boards/PopupThankYou.h"
#include "menu/boards/PopupTower.h"
#include "menu/lobby/ButtonLobby.h"
#include "menu/rewards/RewardFlights.h"
#include "menu/stage/PopupSelectStage.h"
#include "menu/widgets/NoticeNode.h"
#include "menu/worldmap/WorldMapLayout.h"

namespace {

constexpr const char* kCanvasName = "UiMenu";
constexpr float kRoundButton = 140;  // reference units
constexpr float kSmallButton = 112;
constexpr float kLabelWidth = 250;
const eng::Color kLabelBack{0.06f, 0.07f, 0.12f, 0.72f};

eng::SceneObject& node(const char* name, eng::Transform& parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  // With both anchors on one point the size delta is the actual size, and the position is an
  // offset from that point of the parent. Anchor {1, 1} with {-76, -56} therefore means 76 left of
  // and 56 below the parent's top right corner.
  rt.setAnchors(anchor, anchor);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return o;
}

eng::SceneObject& stretched(const char* name, eng::Transform& parent) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::rectTransformOf(o).stretchToParent();
  return o;
}

// A menu button: its art, the press animation and, below it, its name on a
// dark strip so it reads over the map. With no handler (nullptr) the caller
// wires the tap itself.
template <class Fn>
eng::Button& menuButton(const char* name, eng::Transform& parent, const char* sprite, const char* key,
                        eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size, Fn onClick, eng::Object* owner) {
  eng::SceneObject& o = node(name, parent, anchor, pos, size);
  eng::Image& look = o.addComponent<eng::Image>();
  look.setSprite(sprite);
  eng::Button& b = o.addComponent<eng::Button>();
  b.targetGraphic = look;
  // A nullptr handler makes Fn std::nullptr_t, and if constexpr then drops this call at compile
  // time, so nothing tries to add a null handler.
  if constexpr (!std::is_same_v<Fn, std::nullptr_t>) b.onClick.add(onClick, owner);
  o.addComponent<PointerAnimation>();
  // Without a key no strip is made, which suits art that explains itself or carries its own text.
  if (key) {
    eng::SceneObject& strip = node("Label", o.transform(), {0.5f, 0}, {0, -18}, {kLabelWidth, 36});
    eng::Image& back = strip.addComponent<eng::Image>();
    back.color = kLabelBack;
    // The strip is 250 wide and a round button 140, so as a raycast target it would widen the tap
    // area by 55 units on each side. The text on it is switched off for the same reason.
    back.raycastTarget = false;
    eng::Text& t = popup_layout::keyLabel(strip.transform(), "Text", key, {0, 0}, {kLabelWidth - 6, 34}, 24);
    t.raycastTarget = false;
  }
  return b;
}

// A wide play button with its text on the art.
template <class Fn>
eng::Button& playButton(const char* name, eng::Transform& parent, const char* sprite, const char* key, eng::Vec2 pos,
                        eng::Vec2 size, float textX, float textWidth, float fontSize, Fn onClick, eng::Object* owner) {
  // The null key suppresses the strip below the button, as the text goes on the art instead. It is
  // 40 units lower than the button, so the 136 high play button gets a text box of 96.
  eng::Button& b = menuButton(name, parent, sprite, nullptr, {1, 0}, pos, size, onClick, owner);
  popup_layout::keyLabel(b.transform(), "Text", key, {textX, 6}, {textWidth, size.y - 40}, fontSize);
  return b;
}

void hint(UiMenuManager& menu, eng::Button& button, UiMenuReferenceButtton value) {
  // Entries are simply appended, so one button may stand under several values, as the shop does
  // for Shop and Item.
  menu.MenuHint.push_back({button.transform(), value});
}

// A mode button that shows whether its mode is open yet: grey and dim until
// the player passes its stage. A tap only plays the press.
template <class Mode>
eng::Button& modeButton(const char* name, eng::Transform& parent, const char* sprite, const char* key, eng::Vec2 pos,
                        eng::Object* owner) {
  // No handler is passed because the tap belongs to the Mode component, which can only be added
  // once the button exists.
  eng::Button& b = menuButton(name, parent, sprite, key, {1, 0}, pos, {kRoundButton, kRoundButton}, nullptr, owner);
  Mode& mode = b.gameObject().addComponent<Mode>();
  // The mode needs an ImageMaterial on the button's own object in its images list. A further image
  // that should change with the mode's state would have to be added to that list as well.
  mode.images.push_back(b.gameObject().addComponent<ImageMaterial>());
  // Mode must derive from StageColourButton. Going through the base reference gives onClick an
  // object whose type matches the member pointer, whatever Mode is.
  StageColourButton& button = mode;
  b.onClick.add(&button, &StageColourButton::Select);
  return b;
}

void buildButtons(UiMenuManager& menu, eng::Transform& root) {
  eng::Transform& layer = stretched("MenuButtons", root).transform();
  // The click lambdas copy this pointer, and it is also passed as their owner, so the manager has
  // to exist before any button is built.
  UiMenuManager* m = &menu;

  // Top bar: rate, feedback and settings at its right end.
  eng::SceneObject& bar = eng::createUiObject("TopBar", &layer);
  eng::RectTransform& brt = eng::rectTransformOf(bar);
  // The anchors span the parent's whole top edge, so a width delta of 0 means full width. The
  // pivot at the top makes the bar's 96 units hang down from the screen's edge.
  brt.setAnchors({0, 1}, {1, 1});
  brt.setPivot({0.5f, 1});
  brt.setSizeDelta({0, 96});
  brt.setAnchoredPosition({0, 0});
  eng::Image& barImage = bar.addComponent<eng::Image>();
  barImage.setSprite("menu_top_bar");
  barImage.raycastTarget = false;
  // The wallet at the bar's left end; rewards fly into it.
  RewardFlights::Build(eng::world(), root, bar.transform());

  // The three small buttons sit 128 units apart (-76, -204, -332), which leaves 16 between
  // neighbours 112 wide.
  const eng::Vec2 small{kSmallButton, kSmallButton};
  eng::Button& settings = menuButton("ButtonSettings", layer, "menu_button_settings", nullptr, {1, 1}, {-76, -56},
                                     small, [m] { m->OnClickShowPopupSetting(); }, m);
  hint(menu, settings, UiMenuReferenceButtton::Settings);
  eng::Button& feedback = menuButton("ButtonFeedback", layer, "menu_button_feedback", nullptr, {1, 1}, {-204, -56},
                                     small, [m] { m->OnClickShowPopupFeedBack(); }, m);
  hint(menu, feedback, UiMenuReferenceButtton::Feedback);
  // This button gets no hint() call, and neither do the lobby and the two play buttons, so
  // MenuHint holds no entry for them.
  menuButton("ButtonRate", layer, "menu_button_rate", nullptr, {1, 1}, {-332, -56}, small,
             [m] { m->OnClickShowPopupRate(); }, m);

  // Two columns at the screen's sides, clear of the world map's page arrows
  // half way up: two rows above them, one below.
  const eng::Vec2 round{kRoundButton, kRoundButton};
  // The upper rows are 190 apart. A 140 unit button leaves 50 of that, and the 36 unit name strip
  // fits in it with 14 to spare.
  const float rows[] = {350, 160, -180};
  constexpr float kColumnX = 130;
  eng::Button& hero = menuButton("ButtonHero", layer, "menu_button_hero", "menu_hero", {0, 0.5f}, {kColumnX, rows[0]},
                                 round, [m] { m->OnClickShowHeroTab(); }, m);
  hint(menu, hero, UiMenuReferenceButtton::Hero);
  // AddRedDot is given the test itself, not its current result, along with a list of events.
  // Whoever makes HasNotice depend on something new should check that list too.
  AddRedDot(hero.transform(), &PopupHeroSetup::HasNotice,
            {EventID::HeroUnlocked, EventID::HeroUpgraded, EventID::HeroSkillLevelUpgraded});
  eng::Button& tower = menuButton("ButtonTower", layer, "menu_button_tower", "menu_tower", {0, 0.5f},
                                  {kColumnX, rows[1]}, round, [m] { m->OnClickShowTowerTab(); }, m);
  hint(menu, tower, UiMenuReferenceButtton::Tower);
  AddRedDot(tower.transform(), &PopupTower::HasNotice,
            {EventID::TowerUnlocked, EventID::AbilityTowerUnlocked, EventID::BadgesChanged});
  eng::Button& shop = menuButton("ButtonShop", layer, "menu_button_shop", "menu_shop", {0, 0.5f}, {kColumnX, rows[2]},
                                 round, [m] { m->OnClickShowShopTab(1); }, m);
  hint(menu, shop, UiMenuReferenceButtton::Shop);
  AddRedDot(shop.transform(), &PopupShop::HasNotice,
            {EventID::WatchVideoShopChanged, EventID::ItemFreeLoaded, EventID::ItemsQuantityChanged});
  // The items are a tab of the shop.
  hint(menu, shop, UiMenuReferenceButtton::Item);
  // The quests under the left column.
  eng::Button& quest = menuButton("ButtonQuest", layer, "menu_button_quest", "menu_quest", {0, 0.5f},
                                  {kColumnX, -370}, round, nullptr, m);
  // Like the modes, the quest button is built without a handler and wired once its component
  // exists. The tap goes to that component and not to the manager.
  ButtonQuestActivate& questActivate = quest.gameObject().addComponent<ButtonQuestActivate>();
  quest.onClick.add(&questActivate, &ButtonQuestActivate::Select);
  hint(menu, quest, UiMenuReferenceButtton::DailyQuest);
  AddRedDot(quest.transform(), [] { return PopupQuest::HasNotice(); },
            {EventID::QuestItemChanged, EventID::GemChanged, EventID::QuestPointChanged, EventID::HeroUnlocked,
             EventID::PetUnlocked});

  eng::Button& daily = menuButton("ButtonDailyGift", layer, "menu_button_daily", "menu_daily_gift", {1, 0.5f},
                                  {-kColumnX, rows[0]}, round, [m] { m->OnClickShowPopupDaily(); }, m);
  hint(menu, daily, UiMenuReferenceButtton::DailyGift);
  AddRedDot(daily.transform(), &PopupDailyGift::HasNotice, {EventID::DayClaimDailyGiftChanged});
  eng::Button& ads = menuButton("ButtonAdsReward", layer, "menu_button_ads", "menu_ads_reward", {1, 0.5f},
                                {-kColumnX, rows[1]}, round, [m] { m->OnClickShowPopupAdsReward(); }, m);
  hint(menu, ads, UiMenuReferenceButtton::RewardAds);
  eng::Button& stickman = menuButton("ButtonStickman", layer, "menu_button_stickman", "menu_stickman", {1, 0.5f},
                                     {-kColumnX, rows[2]}, round, [m] { m->OnClickShowPopupStickMan(); }, m);
  hint(menu, stickman, UiMenuReferenceButtton::Stickman);
  // The stick-man's button comes with the stage from which its popup greets
  // the player on arrival.
  stickman.gameObject().addComponent<ButtonStageActivate>().stage = 4;

  // The modes that open with progress, along the bottom left of the play
  // buttons, under the map's stages.
  eng::Button& tournament = modeButton<ButtonTournament>("ButtonTournament", layer, "activation_button_tournament",
                                                         "menu_tournament", {-560, 110}, m);
  hint(menu, tournament, UiMenuReferenceButtton::Tournament);
  eng::Button& arena =
      modeButton<ButtonArena>("ButtonArena", layer, "activation_button_arena", "menu_arena", {-820, 110}, m);
  hint(menu, arena, UiMenuReferenceButtton::Arena);
  // The two-team battle against a bot team, left of the arena: its lobby.
  eng::Button& lobby = menuButton("ButtonLobby", layer, "lobby_menu_button", "menu_lobby", {1, 0}, {-1100, 110},
                                  {kRoundButton, kRoundButton}, [m] { m->OnClickShowLobby(); }, m);
  // The lobby gets the same ImageMaterial wiring as modeButton, but it is built with menuButton
  // because its tap opens something through the manager.
  ButtonLobby& lobbyState = lobby.gameObject().addComponent<ButtonLobby>();
  lobbyState.images.push_back(lobby.gameObject().addComponent<ImageMaterial>());

  // Bottom right, under the right column: play, and online play above it.
  playButton("ButtonPlayOnline", layer, "menu_button_play_online", "menu_play_online", {-230, 200}, {320, 100}, 0,
             300, 34, [m] { m->OnClickPlayOnline(); }, m);
  playButton("ButtonPlay", layer, "menu_button_play", "menu_play", {-230, 80}, {380, 136}, 46, 250, 54,
             [m] { m->OnClickPlayGame(); }, m);
}

// The named boards; the hero board is reached through them too.
void buildBoards(eng::Transform& root) {
  // Board_UIs is added last, so the boards are already children of this object when the component
  // is created.
  eng::SceneObject& boards = stretched("Board_UIs", root);
  PopupLinkBoard::Make<PopupHeroSetup>(boards.transform(), PopupHeroSetup::kTemplateName);
  BoardRateStore::Make(boards.transform());
  boards.addComponent<Board_UIs>();
}

}  // namespace

namespace MenuScene {

void RegisterPopups(eng::World& world) {
  PopupSettingsMenu::Register(world);
  PopupSelectStage::Register(world);
  PopupHeroSetup::Register(world);
  PopupTower::Register(world);
  PopupShop::Register(world);
  PopupRate::Register(world);
  PopupDailyGift::Register(world);
  PopupAdsReward::Register(world);
  PopupQuest::Register(world);
  PopupFeedback::Register(world);
  PopupStickman::Register(world);
  PopupThankYou::Register(world);
  HintBoard::Register(world);
}

void Build(eng::World& world) {
  // This comes first because later steps refer to templates by name, such as the hero board in
  // buildBoards and the hint pointer below.
  RegisterPopups(world);
  eng::Canvas& canvas = eng::createCanvas(kCanvasName);
  eng::SceneObject& root = stretched("MenuRoot", canvas.transform());

  // The world map fills the screen behind the buttons.
  eng::SceneObject& map = stretched("WorldMap", root.transform());
  WorldMapLayout::Build(world, map.transform());

  // The manager is added before the buttons because their handlers keep its address and hint()
  // fills its list.
  UiMenuManager& menu = root.addComponent<UiMenuManager>();
  // Siblings on a canvas draw in the order they were added, so the boards cover the buttons, and
  // both lie over the map. Swapping these calls would change what is on top.
  buildButtons(menu, root.transform());
  buildBoards(root.transform());

  // Hint pointers fly above everything of the menu.
  eng::SceneObject& hints = stretched("Hints", root.transform());
  // The manager gets the template's name and the parent for the pointers, not a finished pointer.
  // HintBoard works out its positions in the space of that parent.
  menu.hintBoardSource = HintBoard::kTemplateName;
  menu.hintBoardParent = hints.transform();

  // The controller is created in the world and not under the canvas, as it has no visual part. It
  // comes last, when the whole menu is in place.
  eng::SceneObject& controller = world.createObject("GameMenu_Controller");
  controller.addComponent<GameMenu_Controller>();
  controller.addComponent<GameMenu_SoundTracks>();
  controller.addComponent<GameMenuPopup>();
}

}  // namespace MenuScene
