/*
 * Builds the board's object tree in code and connects it to the game. Install registers the
 * template and sets the hooks; the template's builder, build, makes the panel, calls buildCard for
 * the three cards and stores handles in the PopupSelectTalent and TalentItemElement fields that
 * their methods use later. Clicks are tied to those methods here, and the animator states carry
 * the names the methods play, so a renamed state has to change on both sides.
 */
#include "battle_ui/talent/TalentLayout.h"

#include <memory>
#include <string>

#include "battle_ui/HeroManager.h"
#include "battle_ui/hud/EnemyInfor.h"
#include "battle_ui/hud/HudHooks.h"
#include "battle_ui/talent/PopupSelectTalent.h"
#include "battle_ui/talent/TalentItemElement.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/tween/Animator.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LanguageText.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ImageComponents.h"
#include "units/BaseObject.h"
#include "units/UnitHooks.h"

namespace pl = popup_layout;
using pl::picture;

namespace talent_layout {
namespace {

constexpr eng::Vec2 kBoardSize{1560, 960};
// Taken as centres, cards 610 high at -6 reach from 299 down to -311, and buttons 92 high at -410
// begin at -364. The refresh caption fits into the gap between them.
constexpr float kCardsY = -6;
constexpr float kButtonRow = -410;
// Indexed by TalentItemElement::TypeIndex, so the order is generic, hero, tower.
const eng::Color kSparkColors[] = {{1.0f, 0.86f, 0.36f, 1}, {0.45f, 0.86f, 1.0f, 1}, {1.0f, 0.5f, 0.36f, 1}};

// The three sprites of a picture, one per perk type.
ImageUI& typed(eng::Image& image, const std::string& stem, bool nativeSize = false) {
  ImageUI& ui = image.gameObject().addComponent<ImageUI>();
  ui.image = image;
  ui.updateImage = nativeSize;
  // The stem talent_card_ gives talent_card_0, talent_card_1 and talent_card_2, which the card
  // selects by passing the perk type to SetIndex. A fourth type would need a further sprite here
  // and a wider clamp in TypeIndex.
  for (int i = 0; i < 3; ++i) ui.sprs.push_back(stem + std::to_string(i));
  return ui;
}

eng::Keyframe key(float t, float v) { return eng::Keyframe{t, v}; }

// The path starts at the object that carries the animator: empty for that object itself, "Sparks"
// and "Cards" for the child nodes given those names in buildCard and build. Renaming a node there
// cuts it off from its curve.
eng::AnimCurve scaleCurve(std::string path, std::vector<eng::Keyframe> keys) {
  eng::AnimCurve c;
  c.path = std::move(path);
  c.property = eng::AnimProperty::Scale;
  c.keys = std::move(keys);
  return c;
}

// A card comes in with a small pop, bounces when taken, and sways gently
// while it waits for a paid pick.
std::shared_ptr<const eng::AnimatorController> cardController() {
  // Created on the first call and then shared by the cards; it is handed out as const, so one card
  // cannot alter it for the others.
  static std::shared_ptr<const eng::AnimatorController> c = [] {
    auto ctrl = std::make_shared<eng::AnimatorController>();
    eng::AnimState rest{"Rest", {0.1f, false, {scaleCurve("", {key(0, 1)})}, {}}, 1};
    // Grows from 0.82 past full size to 1.04 at 0.18 s and settles at 1 by 0.28 s, so the card is
    // left at its laid-out size.
    eng::AnimState start{"TalentElementStart",
                         {0.28f, false, {scaleCurve("", {key(0, 0.82f), key(0.18f, 1.04f), key(0.28f, 1)})}, {}}, 1};
    eng::AnimState select{"SetStateSelect",
                          {0.36f,
                           false,
                           {scaleCurve("", {key(0, 1), key(0.14f, 1.08f), key(0.36f, 1)}),
                            scaleCurve("Sparks", {key(0, 0.4f), key(0.2f, 1.3f), key(0.36f, 1)})},
                           {}},
                          1};
    // The looping state of the card. It starts and ends at 1 with the peak of 1.025 halfway, so
    // the repeat shows no jump.
    eng::AnimState idle{"Idle", {1.6f, true, {scaleCurve("", {key(0, 1), key(0.8f, 1.025f), key(1.6f, 1)})}, {}}, 1};
    ctrl->states = {rest, start, select, idle};
    ctrl->defaultState = "Rest";
    return ctrl;
  }();
  return c;
}

// The board's panel pops a little when the cards are dealt again.
std::shared_ptr<const eng::AnimatorController> boardController() {
  static std::shared_ptr<const eng::AnimatorController> c = [] {
    auto ctrl = std::make_shared<eng::AnimatorController>();
    eng::AnimState rest{"Rest", {0.1f, false, {scaleCurve("Cards", {key(0, 1)})}, {}}, 1};
    // Played by Reload. It scales the Cards node and not the panel, so the title and the buttons
    // hold still during a re-deal.
    eng::AnimState open{"open", {0.3f, false, {scaleCurve("Cards", {key(0, 0.94f), key(0.18f, 1.02f), key(0.3f, 1)})}, {}}, 1};
    ctrl->states = {rest, open};
    ctrl->defaultState = "Rest";
    return ctrl;
  }();
  return c;
}

eng::Animator& animatorOn(eng::SceneObject& o, std::shared_ptr<const eng::AnimatorController> controller) {
  eng::Animator& a = o.addComponent<eng::Animator>();
  a.setUnscaled(true);  // the board runs while the battle is frozen
  a.setController(std::move(controller));
  return a;
}

eng::SceneObject& keyButton(eng::Transform& parent, const char* name, const char* sprite, const char* textKey,
                            eng::Vec2 pos, eng::Vec2 size, eng::Text** text = nullptr) {
  eng::Text* t = nullptr;
  eng::Button& b = pl::button(parent, name, sprite, pos, size, &t, 34);
  // A null textKey leaves the label without a LanguageText. The two price buttons rely on this,
  // since their text is written by the Setup methods.
  if (t && textKey) t->gameObject().addComponent<LanguageText>().key = textKey;
  if (text) *text = t;
  return b.gameObject();
}

void buildCard(eng::Transform& parent, PopupSelectTalent& board, int index) {
  // Index 0, 1 and 2 give x of -460, 0 and 460; with cards 400 wide, 60 units stay free between
  // neighbours.
  const float x = kCardSpacing * static_cast<float>(index - 1);
  eng::SceneObject& o = pl::node(parent, "Card", {x, 0}, {kCardWidth, kCardHeight});
  TalentItemElement& card = o.addComponent<TalentItemElement>();
  card._popup = &board;
  eng::Transform& t = o.transform();

  eng::Image& back = picture(t, "Background", "talent_card_0", {0, 0}, {kCardWidth, kCardHeight});
  card.bg = typed(back, "talent_card_");
  card.bgMaterial = back.gameObject().addComponent<ImageMaterial>();

  // The sparks that burst from the icon when the card is taken.
  eng::SceneObject& sparks = pl::node(t, "Sparks", {0, 150}, {300, 220});
  const eng::Vec2 sparkAt[] = {{-120, 70}, {125, 55}, {-100, -80}, {110, -85}};
  for (eng::Vec2 p : sparkAt) card.paticals.push_back(picture(sparks.transform(), "Spark", "talent_sparkle", p, {56, 56}));
  card.paticalColors.assign(std::begin(kSparkColors), std::end(kSparkColors));

  eng::Image& band = picture(t, "TitleBand", "talent_band_0", {0, 252}, {360, 76});
  card.iconTitle = typed(band, "talent_band_");
  card.nameText = pl::label(band.transform(), "Name", {0, 2}, {320, 60}, 30, pl::kTextColor);
  eng::Image& type = picture(t, "TypeMark", "talent_type_0", {-168, 262}, {72, 72});
  card.iconTypePerk = typed(type, "talent_type_", true);
  type.gameObject().addComponent<HintTalent>();

  card.icon = picture(t, "Icon", "icon_perk_BuffDmg", {0, 128}, {170, 170});
  // A hero's perk shows in a round frame drawn over its icon.
  eng::Image& face = picture(t, "IconHero", "icon_perk_ArdenArmy", {0, 128}, {160, 160});
  // The frame is a child of the portrait, so switching iconHero off for another kind of perk takes
  // the frame away with it.
  picture(face.transform(), "Frame", "talent_hero_frame", {0, 0}, {196, 196});
  card.iconHero = face;

  eng::SceneObject& pips = pl::node(t, "Levels", {0, 12}, {200, 48});
  card.levelObject = pips;
  for (int i = 0; i < kPips; ++i) {
    // Centres the row: three pips stand at -60, 0 and 60. The 2.0f matters for an even count,
    // where four pips need their middle at 1.5 and integer division would give 1.
    const float px = 60.0f * (static_cast<float>(i) - (kPips - 1) / 2.0f);
    eng::Image& frame = picture(pips.transform(), "Pip", "talent_pip_off", {px, 0}, {46, 46});
    ToggleTailentLevel& pip = frame.gameObject().addComponent<ToggleTailentLevel>();
    // The off look is the pip's own picture. The on and preview pictures are its children and are
    // switched separately by SetToggle and SetPreview.
    pip.Toggle = picture(frame.transform(), "On", "talent_pip_on", {0, 0}, {46, 46}).gameObject();
    pip.review = picture(frame.transform(), "Preview", "talent_pip_preview", {0, 0}, {58, 58}).gameObject();
    card.toggleLevels.push_back(&pip);
  }

  eng::Image& desc = picture(t, "DescribeBox", "talent_desc_0", {0, -112}, {360, 186});
  card.desBg = typed(desc, "talent_desc_");
  eng::Text& describe = pl::label(desc.transform(), "Describe", {0, 0}, {324, 160}, 25, pl::kTextColor);
  describe.setWrap(true);
  card.describeText = describe;

  // The free button, the gem button and the taken mark share one place and size. SetState shows
  // one of them at a time, and none on a locked card.
  eng::SceneObject& free = keyButton(t, "ButtonSelect", "talent_button_0", "talent_take", {0, -258}, {300, 84});
  card.SelectButton = typed(*free.getComponent<eng::Image>(), "talent_button_");
  free.getComponent<eng::Button>()->onClick.add(&card, &TalentItemElement::Select);
  card.buttonSelect = free;

  eng::Text* price = nullptr;
  eng::SceneObject& paid = keyButton(t, "ButtonSelectGem", "talent_button_gem_0", nullptr, {0, -258}, {300, 84}, &price);
  card.SelectByVideoButton = typed(*paid.getComponent<eng::Image>(), "talent_button_gem_");
  paid.getComponent<eng::Button>()->onClick.add(&card, &TalentItemElement::SelectByAds);
  card.priceRefreshText = price;
  card.buttonSelectByAds = paid;

  eng::Image& taken = picture(t, "Taken", "talent_selected", {0, -258}, {300, 84});
  pl::keyLabel(taken.transform(), "Text", "talent_taken", {22, 2}, {220, 60}, 32, pl::kTitleColor);
  card.selectedObj = taken.gameObject();

  card.anim = animatorOn(o, cardController());
  // The order of pushing is the slot order: the board's Setup puts cards[i] into items[i], so the
  // first card dealt stands on the left.
  board.items.push_back(&card);
}

void build(eng::SceneObject& root) {
  PopupSelectTalent& board = pl::root<PopupSelectTalent>(root, "talent_board", kBoardSize);
  eng::Transform& panel = pl::panelOf(root);

  eng::SceneObject& title = pl::node(panel, "Title", {0, kBoardSize.y / 2 - 20}, {820, 176});
  eng::SkeletonGraphic& ribbon = title.addComponent<eng::SkeletonGraphic>("talent_title");
  // The time scale is 0 while the board is up. On scaled time the title would stand still, and
  // Continue would wait for an ending that does not come.
  ribbon.useUnscaledTime = true;
  title.addComponent<SkeletonGraphicImage>().raycastTarget = false;
  board.TitleAnim = ribbon;
  pl::keyLabel(title.transform(), "Text", "talent_title", {0, 10}, {620, 80}, 52, pl::kTitleColor);
  board.waveText = pl::label(panel, "Wave", {0, kBoardSize.y / 2 - 134}, {700, 54}, 36, pl::kTextColor);

  eng::SceneObject& cards = pl::node(panel, "Cards", {0, kCardsY}, {kBoardSize.x - 80, kCardHeight});
  // The count goes with kCardsPerDeal in PopupSelectTalent.cpp. Setup walks the slots, so a larger
  // deal would leave its extra cards unshown.
  for (int i = 0; i < 3; ++i) buildCard(cards.transform(), board, i);

  eng::Text* price = nullptr;
  eng::SceneObject& refresh = keyButton(panel, "ButtonRefresh", "popup_button_blue", nullptr, {-380, kButtonRow},
                                        {340, 92}, &price);
  pl::keyLabel(refresh.transform(), "Caption", "talent_refresh", {0, 74}, {340, 44}, 28, pl::kTextColor);
  refresh.getComponent<eng::Button>()->onClick.add(&board, &PopupSelectTalent::Refresh);
  board.buttonRefresh = refresh;
  board.priceRefreshText = price;

  // Before the first pick: one free re-deal for a rewarded ad.
  eng::SceneObject& group = pl::node(panel, "Buttons", {0, 0}, kBoardSize);
  eng::SceneObject& ad =
      keyButton(group.transform(), "ButtonRefreshAds", "popup_button_green", "talent_refresh_ad", {380, kButtonRow}, {340, 92});
  ad.getComponent<eng::Button>()->onClick.add(&board, &PopupSelectTalent::RefreshByAds);
  // The board switches this group, and the ad button with it. The button stands where Continue
  // does, and the first pick hides the one and shows the other.
  board.buttons = group;

  eng::SceneObject& go = keyButton(panel, "ButtonContinue", "popup_button_green", "continue", {380, kButtonRow}, {340, 92});
  go.getComponent<eng::Button>()->onClick.add(&board, &PopupSelectTalent::Continue);
  board.buttonContinue = go;

  // Sits on the panel because the curves of boardController look for Cards below the object that
  // carries the animator.
  board.anim = animatorOn(panel.gameObject(), boardController());
}

}  // namespace

void Install(eng::World& world) {
  // The lookup keeps a repeated Install from adding the template to the same world twice; the
  // hooks below are simply assigned again.
  if (!world.templates().find(PopupSelectTalent::kTemplateName))
    world.templates().add(eng::Template(PopupSelectTalent::kTemplateName, &build, false));
  PopupHolder::Register<PopupSelectTalent>(PopupSelectTalent::kTemplateName);
  // The manager is looked up when the hook is called, not at Install, so the hook keeps no pointer
  // that could go stale. Without a manager the call does nothing.
  HudHooks::showTalentBoard = [] {
    if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<PopupSelectTalent>();
  };
  UnitHooks::heroUnit = [](HeroID id) -> BaseObject* {
    HeroManager* heroes = HeroManager::Instance();
    if (!heroes) return nullptr;
    // Uses find because operator[] would insert an empty entry for a hero who is not there; the
    // caller gets null instead.
    auto it = heroes->rawHeroLives.find(id);
    return it == heroes->rawHeroLives.end() ? nullptr : it->second.get();
  };
}

}  // namespace talent_layout

// Besides the catalogue entry, this call sets the HUD hook that opens the board and the hook that
// finds a hero's unit.
void PopupSelectTalent::Register(eng::World& world) { talent_layout::Install(world); }
