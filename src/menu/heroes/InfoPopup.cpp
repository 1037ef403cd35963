/*
 * Builds the tooltip popup in code and fits its box and arrow to each request. Register stores
 * build as the template and ties InfoPopup to it; when the popup is shown, LoadData reads the
 * InforShow request, turns its point and the canvas centre into tooltip units and asks Place for
 * the arrow and the box position. LoadData then turns that position back into canvas units and
 * keeps the box on the screen.
 */
#include "menu/heroes/InfoPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupLayout.h"

namespace pl = popup_layout;

namespace {

// Used by build for the plate and by LoadData to keep the box on the screen, so the two stay in
// step.
constexpr eng::Vec2 kBoxSize{560, 240};
constexpr float kMargin = 40;
constexpr float kTextY = -22;  // room for the arrow beside the screen's edge

void build(eng::SceneObject& o) {
  eng::rectTransformOf(o).stretchToParent();
  o.addComponent<eng::CanvasGroup>();
  // A tap anywhere around the box closes the tooltip.
  eng::Image& catcher = o.addComponent<eng::Image>();
  // Almost invisible, but it covers the whole canvas and gives the button a graphic to be tapped
  // on.
  catcher.color = {0, 0, 0, 0.01f};
  eng::Button& close = o.addComponent<eng::Button>();
  close.targetGraphic = catcher;
  InfoPopup& popup = o.addComponent<InfoPopup>();
  popup.ShowMode = PopupShowMode::ScaleUp;
  popup.ANIM_TIME = 0.12f;
  close.onClick.add(static_cast<Popup*>(&popup), &Popup::HidePopup);

  eng::SceneObject& box = pl::node(o.transform(), "Root", {0, 0}, kBoxSize);
  eng::Image& plate = box.addComponent<eng::Image>();
  plate.setSprite("hero_board_tip_box");
  // Lets taps through to the catcher, so a tap on the plate closes the tooltip too.
  plate.raycastTarget = false;
  eng::RectTransform& rt = eng::rectTransformOf(box);
  popup.root = rt;
  popup._popupPanel = rt;
  popup.titleText = pl::label(box.transform(), "Title", {0, 76}, {520, 52}, 34, pl::kTitleColor);
  eng::Text& text = pl::label(box.transform(), "Describe", {0, kTextY}, {520, 150}, 28, pl::kTextColor);
  text.setLineSpacing(1.1f);
  popup.describeText = text;

  // Half sizes, because the arrows are placed from the box's centre: with 280 and 120 the bottom
  // left one goes to (-220, -140), 20 below the lower edge.
  const float hw = kBoxSize.x / 2, hh = kBoxSize.y / 2;
  auto arrow = [&](const char* name, const char* sprite, eng::Vec2 pos) -> eng::SceneObject& {
    return pl::picture(box.transform(), name, sprite, pos, {48, 48}).gameObject();
  };
  popup.directBotLeft = arrow("DirectBotLeft", "hero_board_tip_arrow_down", {-hw + 60, -hh - 20});
  popup.directBotRight = arrow("DirectBotRight", "hero_board_tip_arrow_down", {hw - 60, -hh - 20});
  popup.directTopLeft = arrow("DirectTopLeft", "hero_board_tip_arrow_up", {-hw + 60, hh + 20});
  popup.directTopRight = arrow("DirectTopRight", "hero_board_tip_arrow_up", {hw - 60, hh + 20});
  // The side arrows sit 60 above the lower edge, not at mid-height, since Place lifts the box
  // above a point in the middle band.
  popup.directLeft = arrow("DirectLeft", "hero_board_tip_arrow_left", {-hw - 20, -hh + 60});
  popup.directRight = arrow("DirectRight", "hero_board_tip_arrow_right", {hw + 20, -hh + 60});
}

// Used for the development log only. The question mark covers a value outside the enum.
const char* arrowName(InfoPopup::Arrow a) {
  switch (a) {
    case InfoPopup::Arrow::BotLeft: return "bottom left";
    case InfoPopup::Arrow::BotRight: return "bottom right";
    case InfoPopup::Arrow::TopLeft: return "top left";
    case InfoPopup::Arrow::TopRight: return "top right";
    case InfoPopup::Arrow::Left: return "left";
    case InfoPopup::Arrow::Right: return "right";
  }
  return "?";
}

}  // namespace

// Height picks one of three bands and the side picks left or right, with y growing upwards. With
// centre (9.6, 5.4) and the default offset, point (12, 2) lies below 2.4 and left of 14.6, so it
// gets BotLeft and a box at (15, 4.5).
InfoPopup::Placement InfoPopup::Place(eng::Vec2 p, eng::Vec2 c, eng::Vec2 off) {
  // The sides part 5 units right of the centre, so a point slightly right of the middle still has
  // its box on the right.
  const bool right = p.x >= c.x + 5;
  if (p.y < c.y - 3) return {right ? Arrow::BotRight : Arrow::BotLeft, p + eng::Vec2{right ? -off.x : off.x, off.y}};
  // The middle band uses fixed steps of 4 and 1 and ignores the offset.
  if (p.y < c.y + 3) return {right ? Arrow::Right : Arrow::Left, p + eng::Vec2{right ? -4.f : 4.f, 1}};
  return {right ? Arrow::TopRight : Arrow::TopLeft, p + eng::Vec2{right ? -off.x : off.x, -off.y}};
}

void InfoPopup::LoadData() {
  eng::RectTransform& canvas = eng::rectTransformOf(gameObject());
  const eng::Rect world = canvas.worldRect();
  const float localWidth = canvas.rect().width;
  // World units (screen pixels) per tooltip unit.
  const float unit = (localWidth > 0 ? world.width / localWidth : 1.f) * kUnit;
  // For a canvas 1920 units wide that covers 960 pixels, unit is 960 / 1920 * 100 = 50, and a
  // point at pixel 600 becomes 12.
  center = {(world.x + world.width / 2) / unit, (world.y + world.height / 2) / unit};
  if (const InforShow* info = DataAs<InforShow>()) {
    inforShow = *info;
  } else {
    eng::log::error("InfoPopup: shown without a tooltip request");
    // Clears the previous request, so its texts are not shown again.
    inforShow = {};
  }
  gameObject().setActive(true);
  if (eng::Text* t = titleText.get()) {
    t->setText(inforShow.SkillName);
    t->gameObject().setActive(!inforShow.SkillName.empty());
  }
  if (eng::Text* t = describeText.get()) {
    t->setText(inforShow.Describe);
    // Without a title the text takes the middle of the box.
    eng::rectTransformOf(t->gameObject()).setAnchoredPosition({0, inforShow.SkillName.empty() ? 0.f : kTextY});
  }

  const eng::Vec2 p{inforShow.Pos.x / unit, inforShow.Pos.y / unit};
  const Placement place = Place(p, center, offset);
  arrow_ = place.arrow;
  const struct {
    Arrow arrow;
    eng::Handle<eng::SceneObject>* obj;
  } arrows[] = {{Arrow::BotLeft, &directBotLeft}, {Arrow::BotRight, &directBotRight}, {Arrow::TopLeft, &directTopLeft},
                {Arrow::TopRight, &directTopRight}, {Arrow::Left, &directLeft},         {Arrow::Right, &directRight}};
  // Sets all six, because an arrow from an earlier showing could still be active.
  for (const auto& a : arrows)
    if (eng::SceneObject* o = a.obj->get()) o->setActive(a.arrow == place.arrow);
  if (eng::RectTransform* box = root.get()) {
    // The band keeps the box off the near edge; a point close to a corner
    // could still push it past the far one, so it is held on the screen.
    eng::Vec2 at = (place.box - center) * kUnit;
    // How far the box's centre may move from the middle: on a canvas 1920 wide, (1920 - 560) / 2 -
    // 40 = 640 either way.
    const eng::Vec2 room{(canvas.rect().width - kBoxSize.x) / 2 - kMargin,
                         (canvas.rect().height - kBoxSize.y) / 2 - kMargin};
    // On a canvas too small for the box the bounds would cross, which std::clamp does not allow,
    // so that axis is left as it is.
    if (room.x > 0) at.x = std::clamp(at.x, -room.x, room.x);
    if (room.y > 0) at.y = std::clamp(at.y, -room.y, room.y);
    box->setAnchoredPosition(at);
    eng::Vec3 lp = box->transform().localPosition();
    box->transform().setLocalPosition({lp.x, lp.y, 0});
  }
#ifdef VARDEL_DEV
  eng::log::info("InfoPopup: \"{}\" at ({}, {}), arrow {}", inforShow.SkillName, inforShow.Pos.x, inforShow.Pos.y,
                 arrowName(place.arrow));
#else
  (void)arrowName;
#endif
}

void InfoPopup::Register(eng::World& world) {
  // The lookup keeps a repeated call from adding the template a second time.
  if (!world.templates().find(kTemplateName)) world.templates().add(eng::Template(kTemplateName, &build, false));
  PopupHolder::Register<InfoPopup>(kTemplateName);
}
