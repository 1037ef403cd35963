#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupLayout.h"

// The menu boards' common frame: the dimmed popup root on the dialog panel,
// the board's ribbon in its button's colour with its emblem and title, and a
// close button in the top corner. Boards fill the panel's inside below the
// ribbon.
// The menu buttons' colours (as drawn on their art); a board's ribbon takes
// its button's.
namespace menu_colors {
constexpr eng::Color hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}
inline constexpr eng::Color hero = hex(0xc8503c), shop = hex(0x2f9a5a), tower = hex(0x5a6ab8),
                            settings = hex(0x6a6a7a), daily = hex(0xd8902a), feedback = hex(0x3a8ab8),
                            rate = hex(0xc8a028), ads = hex(0x9a4ac0), stickman = hex(0x3aa8a0),
                            quest = hex(0x8a6a3a), thankyou = hex(0xd85a8a), online = hex(0x2a7ad0);
}  // namespace menu_colors

namespace board_shell {

inline constexpr eng::Vec2 kPanelSize{1000, 680};

// The board's look: its title text key and its menu button's emblem and colour.
struct Look {
  const char* titleKey;
  const char* emblem;  // "hero" -> "menu_emblem_hero"
  eng::Color ribbon;
};

// Builds the frame on `o` with popup component P and returns it; the close
// button hides the popup.
template <class P>
P& frame(eng::SceneObject& o, const Look& look, eng::Vec2 size = kPanelSize);
// A line of text of `key` in the panel, centred at `pos`.
eng::Text& bodyText(eng::Transform& panel, const char* name, const char* key, eng::Vec2 pos, eng::Vec2 size,
                    float fontSize = 40);
// A button on popup art with the text of `key`.
eng::Button& keyButton(eng::Transform& panel, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                       eng::Vec2 size = {300, 96});

// Adds template `name` made by `build` to `world` (once) and lists popup
// type P with the popup manager.
template <class P>
void registerBoard(eng::World& world, const char* name, void (*build)(eng::SceneObject&)) {
  if (!world.templates().find(name)) world.templates().add(eng::Template(name, build, false));
  PopupHolder::Register<P>(name);
}

namespace detail {
// The ribbon, emblem, title and close button; returns the close button.
eng::Button& decorate(eng::SceneObject& o, const Look& look, eng::Vec2 size);
}  // namespace detail

template <class P>
P& frame(eng::SceneObject& o, const Look& look, eng::Vec2 size) {
  P& popup = popup_layout::root<P>(o, "popup_panel_settings", size);
  eng::Button& close = detail::decorate(o, look, size);
  close.onClick.add(static_cast<Popup*>(&popup), &Popup::HidePopup);
  return popup;
}

}  // namespace board_shell
