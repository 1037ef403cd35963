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
#include "foundation/SoundComponents.h"
#include "foundation/popups/FoundationPopups.h"
#include "foundation/popups/PopupLanguages.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/UiMenuManager.h"

using language::LanguageManager;

void PopupSettingsMenu::LoadData() {
  BoardSettingGraphic::LoadData();
  RefreshLanguage();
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
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Settings);
}

void PopupSettingsMenu::onDestroy() {
  if (listening_) LanguageManager::onChangeLanguage().remove(this, &PopupSettingsMenu::RefreshLanguage);
  listening_ = false;
}

void PopupSettingsMenu::Back() { HidePopup(); }

void PopupSettingsMenu::OpenLanguage() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<PopupLanguages>();
}

// The language name and the version line are built from texts of their own,
// so they are rebuilt here; the labels with a key follow by themselves.
void PopupSettingsMenu::RefreshLanguage() {
  if (eng::Text* t = language.get()) t->setText(LanguageManager::GetText("languageName"));
  if (eng::Text* t = verText.get()) t->setText(VersionLine());
}

namespace {

namespace pl = popup_layout;

void build(eng::SceneObject& root) {
  constexpr eng::Vec2 size{900, 640};
  PopupSettingsMenu& popup = pl::root<PopupSettingsMenu>(root, "popup_panel_settings", size);
  eng::Transform& panel = pl::panelOf(root);
  pl::keyLabel(panel, "Title", "settings", {0, size.y / 2 - 63}, {820, 84}, 50, pl::kTitleColor);

  // Two rows of a name and a slider; the sliders write the volumes.
  constexpr float kNameX = -300, kSliderX = 40;
  pl::keyLabel(panel, "SoundName", "sound", {kNameX, 150}, {220, 70}, 40);
  eng::Slider& sound = pl::slider(panel, "SliderSound", {kSliderX, 150}, {420, 28});
  sound.gameObject().addComponent<SoundVolumeCatcher>();
  popup.soundSlider = sound;
  pl::keyLabel(panel, "MusicName", "music", {kNameX, 50}, {220, 70}, 40);
  eng::Slider& music = pl::slider(panel, "SliderMusic", {kSliderX, 50}, {420, 28});
  music.gameObject().addComponent<MusicVolumeCatcher>();
  popup.musicSlider = music;

  eng::Text* languageText = nullptr;
  pl::button(panel, "ButtonLanguage", "popup_button_blue", {0, -60}, {420, 88}, &languageText)
      .onClick.add(&popup, &PopupSettingsMenu::OpenLanguage);
  popup.language = languageText;

  popup.verText = pl::label(panel, "Version", {0, -150}, {820, 60}, 34);

  eng::Text* backText = nullptr;
  pl::button(panel, "ButtonBack", "popup_button_green", {0, -240}, {260, 88}, &backText)
      .onClick.add(&popup, &PopupSettingsMenu::Back);
  backText->gameObject().addComponent<LanguageText>().key = "back";
}

}  // namespace

void PopupSettingsMenu::Register(eng::World& world) {
  if (!world.templates().find(kTemplateName)) world.templates().add(eng::Template(kTemplateName, &build, false));
  PopupHolder::Register<PopupSettingsMenu>(kTemplateName);
  RegisterFoundationPopups(world);
}
