/*
 * Supplies the pieces the menu boards share: text lines, buttons labelled by a text key, and the
 * ribbon with its emblem and close button. Labels are tied to keys rather than fixed strings, so
 * the wording comes from the language data.
 */
#include "menu/boards/BoardShell.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LanguageText.h"

namespace pl = popup_layout;

namespace board_shell {

eng::Text& bodyText(eng::Transform& panel, const char* name, const char* key, eng::Vec2 pos, eng::Vec2 size,
                    float fontSize) {
  eng::Text& t = pl::keyLabel(panel, name, key, pos, size, fontSize);
  t.setLineSpacing(1.15f);
  return t;
}

eng::Button& keyButton(eng::Transform& panel, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                       eng::Vec2 size) {
  // Filled in by pl::button with the label it makes; the check below covers a button without one.
  eng::Text* text = nullptr;
  eng::Button& b = pl::button(panel, name, sprite, pos, size, &text);
  if (text) text->gameObject().addComponent<LanguageText>().key = key;
  return b;
}

namespace detail {

eng::Button& decorate(eng::SceneObject& o, const Look& look, eng::Vec2 size) {
  // The panel must already exist under `o`; `frame` builds the popup root before it calls this.
  eng::Transform& panel = pl::panelOf(o);
  const float top = size.y / 2;

  eng::SceneObject& ribbon = eng::createUiObject("Ribbon", &panel);
  eng::RectTransform& rrt = eng::rectTransformOf(ribbon);
  rrt.setSizeDelta({720, 138});
  // On a panel 680 high the centre lies at 320, so the 138-unit ribbon spans 251 to 389 and
  // straddles the top edge at 340.
  rrt.setAnchoredPosition({0, top - 20});
  eng::Image& ribbonImage = ribbon.addComponent<eng::Image>();
  ribbonImage.setSprite("menu_board_ribbon");
  ribbonImage.color = look.ribbon;
  ribbonImage.raycastTarget = false;
  pl::keyLabel(ribbon.transform(), "Title", look.titleKey, {30, 12}, {520, 84}, 50, pl::kTextColor);

  eng::SceneObject& emblem = eng::createUiObject("Emblem", &ribbon.transform());
  eng::RectTransform& ert = eng::rectTransformOf(emblem);
  ert.setSizeDelta({150, 150});
  ert.setAnchoredPosition({-300, 14});
  eng::Image& emblemImage = emblem.addComponent<eng::Image>();
  // The emblem reuses the menu button's art: "ads" gives "menu_button_ads".
  emblemImage.setSprite(std::string("menu_button_") + look.emblem);
  emblemImage.raycastTarget = false;

  eng::SceneObject& closeObj = eng::createUiObject("ButtonClose", &panel);
  eng::RectTransform& crt = eng::rectTransformOf(closeObj);
  crt.setSizeDelta({110, 110});
  crt.setAnchoredPosition({size.x / 2 - 24, top - 24});
  eng::Image& closeImage = closeObj.addComponent<eng::Image>();
  closeImage.setSprite("menu_button_close");
  eng::Button& close = closeObj.addComponent<eng::Button>();
  close.targetGraphic = closeImage;
  // Returned without a listener, since the popup's type is known only to the `frame` template,
  // which binds the hiding.
  return close;
}

}  // namespace detail

}  // namespace board_shell
