#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// Building blocks of the popup templates: a dimmed full-screen root that
// keeps taps from the screen below, a panel on dark dialog art, labels,
// buttons and sliders. Sizes are reference units of a 1920x1080 screen.
namespace popup_layout {

inline const eng::Color kTitleColor{0.97f, 0.84f, 0.48f, 1};  // gold, on the panel's title band
inline const eng::Color kTextColor{0.96f, 0.96f, 0.98f, 1};   // white, on the panel's dark inside
inline const eng::Color kDimColor{0, 0, 0, 0.6f};

// Makes `o` a full-screen popup root with its canvas group, a dim backdrop
// and the popup component P; the panel (sprite `panelSprite`, `panelSize`)
// is the rectangle the animations move.
template <class P>
P& root(eng::SceneObject& o, const char* panelSprite, eng::Vec2 panelSize) {
  eng::rectTransformOf(o).stretchToParent();
  o.addComponent<eng::CanvasGroup>();
  o.addComponent<eng::Image>().color = kDimColor;
  P& popup = o.addComponent<P>();
  eng::SceneObject& panel = eng::createUiObject("Panel", &o.transform());
  eng::RectTransform& rt = eng::rectTransformOf(panel);
  rt.setSizeDelta(panelSize);
  panel.addComponent<eng::Image>().setSprite(panelSprite);
  popup._popupPanel = rt;
  return popup;
}

// The panel object of a root made by root().
eng::Transform& panelOf(eng::SceneObject& root);

// An empty UI object of `size` centred at `pos` (from the parent's centre).
eng::SceneObject& node(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size);
// A picture placed like node() that lets taps through to what lies under it.
eng::Image& picture(eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 pos, eng::Vec2 size);

// A plain coloured box placed like node(); it lets taps through unless
// `blocksTaps`.
eng::Image& flat(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, eng::Color color,
                 bool blocksTaps = false);
// Makes `o` tappable on `sprite`: its picture is the button's graphic.
eng::Button& pictureButton(eng::SceneObject& o, const char* sprite);

// A label centred at `pos` (from the parent's centre).
eng::Text& label(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                 eng::Color color = kTextColor, eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
// A label showing the text of `key`, kept in the player's language.
eng::Text& keyLabel(eng::Transform& parent, const char* name, const char* key, eng::Vec2 pos, eng::Vec2 size,
                    float fontSize, eng::Color color = kTextColor);

// A button on `sprite`; `text` receives its label (stretched over it).
eng::Button& button(eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 pos, eng::Vec2 size,
                    eng::Text** text = nullptr, float fontSize = 40);

// A horizontal 0..1 slider with its track, fill and knob, and a label on its
// right that shows the value as a percentage.
eng::Slider& slider(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size);

}  // namespace popup_layout
