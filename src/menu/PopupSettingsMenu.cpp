#include "menu/PopupSettingsMenu.h"

#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/PopupManager.h"

using language::LanguageManager;

std::string PopupSettingsMenu::VersionLine() {
  return LanguageManager::GetText("feedback") + "-" + LanguageManager::GetText("version") + ": " +
         eng::app::version();
}

void PopupSettingsMenu::LoadData() {
  if (eng::Text* t = verText.get()) t->setText(VersionLine());
}

void PopupSettingsMenu::OnShowComplete() {
  Popup::OnShowComplete();
  RefreshLanguage();
  if (!listening_) {
    LanguageManager::onChangeLanguage().add(this, &PopupSettingsMenu::RefreshLanguage);
    listening_ = true;
  }
}

void PopupSettingsMenu::OnHideComplete() {
  if (listening_) LanguageManager::onChangeLanguage().remove(this, &PopupSettingsMenu::RefreshLanguage);
  listening_ = false;
  Popup::OnHideComplete();
}

void PopupSettingsMenu::onDestroy() {
  if (listening_) LanguageManager::onChangeLanguage().remove(this, &PopupSettingsMenu::RefreshLanguage);
  listening_ = false;
}

void PopupSettingsMenu::Back() { HidePopup(); }

void PopupSettingsMenu::RefreshLanguage() {
  if (eng::Text* t = language.get()) t->setText(LanguageManager::GetText("languageName"));
}

namespace {

eng::Text& label(eng::Transform& parent, const char* name, eng::Vec2 pos, float size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta({640, 70});
  rt.setAnchoredPosition(pos);
  eng::Text& t = o.addComponent<eng::Text>();
  t.setFontSize(size);
  t.setAlignment(eng::TextAnchor::MiddleCenter);
  t.raycastTarget = false;
  return t;
}

void build(eng::SceneObject& root) {
  eng::rectTransformOf(root).stretchToParent();
  root.addComponent<eng::CanvasGroup>();
  // A dim backdrop that also keeps taps from the screen below.
  eng::Image& dim = root.addComponent<eng::Image>();
  dim.color = eng::Color(0, 0, 0, 0.6f);
  PopupSettingsMenu& popup = root.addComponent<PopupSettingsMenu>();

  eng::SceneObject& panel = eng::createUiObject("Panel", &root.transform());
  eng::RectTransform& prt = eng::rectTransformOf(panel);
  prt.setSizeDelta({760, 480});
  eng::Image& bg = panel.addComponent<eng::Image>();
  bg.setSprite("ui_panel");
  popup._popupPanel = prt;

  popup.language = label(panel.transform(), "Language", {0, 120}, 40);
  popup.verText = label(panel.transform(), "Version", {0, 30}, 34);

  eng::SceneObject& back = eng::createUiObject("ButtonBack", &panel.transform());
  eng::RectTransform& brt = eng::rectTransformOf(back);
  brt.setSizeDelta({260, 90});
  brt.setAnchoredPosition({0, -140});
  back.addComponent<eng::Image>().setSprite("ui_button");
  eng::Button& button = back.addComponent<eng::Button>();
  eng::Handle<PopupSettingsMenu> h(popup);
  button.onClick.add([h] {
    if (PopupSettingsMenu* p = h.get()) p->Back();
  }, &popup);
  eng::Text& backText = label(back.transform(), "Text", {0, 0}, 36);
  eng::rectTransformOf(backText.gameObject()).stretchToParent();
  backText.gameObject().addComponent<LanguageText>().key = "back";
}

}  // namespace

void PopupSettingsMenu::Register(eng::World& world) {
  if (!world.templates().find(kTemplateName)) world.templates().add(eng::Template(kTemplateName, &build, false));
  PopupHolder::Register<PopupSettingsMenu>(kTemplateName);
}
