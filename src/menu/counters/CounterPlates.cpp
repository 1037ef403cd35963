/*
 * Builds one currency plate from code: a framed root pinned to the parent's top-left corner, with
 * an icon and a number label as its children. The kind picks the icon, the place in the row and
 * the counter component put on the label. Nothing here writes the number; that is left to the
 * counter.
 */
#include "menu/counters/CounterPlates.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/counters/Badges.h"
#include "menu/counters/Crystal.h"
#include "menu/counters/Gem.h"

namespace CounterPlates {

namespace {
const eng::Color kNumberColor{1.0f, 0.97f, 0.86f, 1};
}

const char* IconOf(Kind kind) {
  switch (kind) {
    case Kind::Gem: return "rewards_icon_gem";
    case Kind::Crystal: return "rewards_icon_crystal";
    case Kind::Badges: return "rewards_icon_badges";
  }
  // Reached only by a value outside the enum, which gets the gem icon.
  return "rewards_icon_gem";
}

// The enum's order is the order on screen: Gem lands at x 140, Crystal at 376 and Badges at 612,
// so reordering Kind moves the plates.
eng::Vec2 PlaceOf(Kind kind) { return {kFirstX + kSpacing * static_cast<float>(kind), kCentreY}; }

eng::SceneObject& Build(const char* name, eng::Transform& parent, Kind kind) {
  eng::SceneObject& plate = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(plate);
  rt.setAnchors({0, 1}, {0, 1});
  rt.setSizeDelta(kPlateSize);
  rt.setAnchoredPosition(PlaceOf(kind));
  eng::Image& frame = plate.addComponent<eng::Image>();
  frame.setSprite("rewards_counter_frame");
  // The frame, the icon and the number all refuse raycasts, so the plate takes no taps.
  frame.raycastTarget = false;

  eng::SceneObject& icon = eng::createUiObject("Icon", &plate.transform());
  eng::RectTransform& irt = eng::rectTransformOf(icon);
  irt.setAnchors({0, 0.5f}, {0, 0.5f});
  irt.setSizeDelta({64, 64});
  irt.setAnchoredPosition({30, 0});
  eng::Image& picture = icon.addComponent<eng::Image>();
  picture.setSprite(IconOf(kind));
  picture.raycastTarget = false;

  eng::SceneObject& label = eng::createUiObject("Text", &plate.transform());
  eng::RectTransform& lrt = eng::rectTransformOf(label);
  lrt.setAnchors({0, 0.5f}, {0, 0.5f});
  lrt.setSizeDelta({140, 52});
  lrt.setAnchoredPosition({136, 0});
  eng::Text& text = label.addComponent<eng::Text>();
  text.setFontSize(34);
  text.setAlignment(eng::TextAnchor::MiddleCenter);
  text.color = kNumberColor;
  text.raycastTarget = false;
  // The counter after its label: it takes the label and its colour as it wakes.
  switch (kind) {
    case Kind::Gem: label.addComponent<Gem>(); break;
    case Kind::Crystal: label.addComponent<Crystal>(); break;
    case Kind::Badges: label.addComponent<Badges>(); break;
  }
  return plate;
}

}  // namespace CounterPlates
