/*
 * Builds the confirm, notice and language popups in code and registers them under their template
 * names. Each build function creates the popup component on the root, lays out labels and buttons
 * on its panel, and stores in the popup the texts it rewrites later. RegisterFoundationPopups adds
 * these functions to the world as templates and ties each popup class to the same name.
 */
#include "foundation/popups/FoundationPopups.h"

#include <string>

#include "engine/core/World.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupLanguages.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/popups/PopupNotice.h"

namespace pl = popup_layout;

namespace {

// The title sits on the panel's band: 15 pixels of frame, then 96 of band.
float bandY(float panelHeight) { return panelHeight / 2 - 15 - 48; }

void buildConfirm(eng::SceneObject& o) {
  constexpr eng::Vec2 size{900, 520};
  PopupConfirm& popup = pl::root<PopupConfirm>(o, "popup_panel_confirm", size);
  eng::Transform& panel = pl::panelOf(o);
  // With a panel height of 520, bandY gives 260 - 63 = 197, measured upward from the panel's
  // centre.
  popup.TitleText = pl::label(panel, "Title", {0, bandY(size.y)}, {820, 84}, 50, pl::kTitleColor);
  eng::Text& des = pl::label(panel, "Description", {0, 30}, {800, 230}, 42);
  des.setLineSpacing(1.15f);
  popup.describeText = des;
  // pl::button hands back its caption through the last argument, so the popup's handles can only
  // be set after both buttons exist. The captions get their words in PopupConfirm::Show.
  eng::Text* okText = nullptr;
  eng::Text* cancelText = nullptr;
  pl::button(panel, "ButtonConfirm", "popup_button_green", {-180, -175}, {260, 88}, &okText)
      .onClick.add(&popup, &PopupConfirm::OnOk);
  pl::button(panel, "ButtonCancel", "popup_button_red", {180, -175}, {260, 88}, &cancelText)
      .onClick.add(&popup, &PopupConfirm::OnCancel);
  popup.callbackText = okText;
  popup.cancelText = cancelText;
}

void buildNotice(eng::SceneObject& o) {
  PopupNotice& popup = pl::root<PopupNotice>(o, "popup_panel_notice", {820, 200});
  eng::Transform& panel = pl::panelOf(o);
  popup.describeText = pl::label(panel, "Description", {0, 0}, {740, 160}, 42);
  // A tap anywhere closes it.
  o.addComponent<eng::Button>().onClick.add(&popup, &PopupNotice::Close);
}

void buildLanguages(eng::SceneObject& o) {
  // Copies the list, because the LanguageAttribute it comes from is a temporary that is gone after
  // this statement.
  const std::vector<std::string> languages = language::LanguageAttribute().languages;
  const float rows = static_cast<float>(languages.size());
  // The panel grows by 120 per language, the same step as y below. Three languages give a height
  // of 660, buttons at 140, 20 and -100, and the back button at -250. Change the two 120s
  // together, or the rows drift from the panel.
  const eng::Vec2 size{700, 300 + 120 * rows};
  PopupLanguages& popup = pl::root<PopupLanguages>(o, "popup_panel_languages", size);
  eng::Transform& panel = pl::panelOf(o);
  pl::keyLabel(panel, "Title", "language", {0, bandY(size.y)}, {620, 84}, 50, pl::kTitleColor);
  float y = size.y / 2 - 190;  // below the band
  for (const std::string& name : languages) {
    eng::Text* title = nullptr;
    eng::Button& b = pl::button(panel, ("Button" + name).c_str(), "popup_language", {0, y}, {520, 96}, &title, 44);
    ImageUI& image = b.gameObject().addComponent<ImageUI>();
    image.updateImage = false;
    image.sprs = {"popup_language", "popup_language_selected"};
    // Each button carries its own ButtonLanguage, so a click selects the name stored on that
    // button and the loop needs no index.
    ButtonLanguage& lang = b.gameObject().addComponent<ButtonLanguage>();
    lang.language = name;
    lang.title = title;
    lang.image = image;
    b.onClick.add(&lang, &ButtonLanguage::Select);
    y -= 120;
  }
  eng::Text* backText = nullptr;
  pl::button(panel, "ButtonBack", "popup_button_blue", {0, -size.y / 2 + 80}, {260, 88}, &backText)
      .onClick.add(&popup, &PopupLanguages::Back);
  // Relies on pl::button having filled backText just above.
  backText->gameObject().addComponent<LanguageText>().key = "back";
}

// Skips a name the world already has, so registering again in the same world keeps the existing
// template.
void add(eng::World& world, const char* name, void (*build)(eng::SceneObject&)) {
  if (!world.templates().find(name)) world.templates().add(eng::Template(name, build, false));
}

}  // namespace

void RegisterFoundationPopups(eng::World& world) {
  add(world, PopupConfirm::kTemplateName, &buildConfirm);
  add(world, PopupNotice::kTemplateName, &buildNotice);
  add(world, PopupLanguages::kTemplateName, &buildLanguages);
  // Takes no world, unlike the templates above. The name must be the one the template was added
  // under.
  PopupHolder::Register<PopupConfirm>(PopupConfirm::kTemplateName);
  PopupHolder::Register<PopupNotice>(PopupNotice::kTemplateName);
  PopupHolder::Register<PopupLanguages>(PopupLanguages::kTemplateName);
}
