/*
 * Runs the settings popup and its variant SettingsMenuStart, which share one layout built by the
 * build template. Loading copies the saved graphics level into the slider, and moving the slider
 * saves the level again. RefreshLanguage rewrites the texts that have no key. It runs on loading
 * and showing, and on each language change while Listen is in effect. The variant keeps listening
 * while hidden, and the plain popup stops when it closes.
 */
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
#include "foundation/ui/UiParts.h"
#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "menu/UiMenuManager.h"

using language::LanguageManager;

namespace {

int savedGraphicLevel() {
  const int level = GameDatas::Graphic();
  if (level >= 0 && level < PopupSettingsMenu::kGraphicLevels) return level;
  // The fallback is only returned, not saved, so the stored value stays as it is until the slider
  // is moved.
  eng::log::error("Saved graphics level {} is not one of 0..{}; showing the high level",
                  level, PopupSettingsMenu::kGraphicLevels - 1);
  return PopupSettingsMenu::kGraphicLevels - 1;
}

}  // namespace

void PopupSettingsMenu::LoadData() {
  BoardSettingGraphic::LoadData();
  // The level has to be set before RefreshLanguage, which builds its text key from it. The slider
  // is set without notifying, or loading would run GraphicValueChanged and save the level.
  graphic = savedGraphicLevel();
  if (eng::Slider* s = graphicSlider.get()) s->setValueWithoutNotify(static_cast<float>(graphic));
  RefreshLanguage();
}

void PopupSettingsMenu::OnShowComplete() {
  Popup::OnShowComplete();
  // The language may have changed while the popup was hidden and not listening.
  RefreshLanguage();
  Listen();
}

void PopupSettingsMenu::OnHideComplete() {
  if (!listenWhileHidden_) StopListening();
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Settings);
}

// Here listening stops even for the variant that listens while hidden, or the language event would
// keep calling a destroyed popup.
void PopupSettingsMenu::onDestroy() { StopListening(); }

void PopupSettingsMenu::Listen() {
  // The flag keeps the handler from being added twice, as both start and OnShowComplete may call
  // this. One remove is then enough.
  if (listening_) return;
  LanguageManager::onChangeLanguage().add(this, &PopupSettingsMenu::RefreshLanguage);
  listening_ = true;
}

void PopupSettingsMenu::StopListening() {
  if (listening_) LanguageManager::onChangeLanguage().remove(this, &PopupSettingsMenu::RefreshLanguage);
  listening_ = false;
}

void PopupSettingsMenu::Back() { HidePopup(); }

void PopupSettingsMenu::OpenLanguage() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<PopupLanguages>();
}

void PopupSettingsMenu::GraphicValueChanged(float value) {
  // The base call comes first because the lines after it read graphic. Level 1, for instance,
  // looks up "settings_graphic_1".
  SliderGraphicValueChanged(value);
  GameDatas::Graphic(graphic);
  ui_parts::setText(graphicText, LanguageManager::GetText("settings_graphic_" + std::to_string(graphic)));
}

void SettingsMenuStart::start() {
  ui_parts::setText(verText, VersionLine());
  RefreshLanguage();
  // From here on OnHideComplete leaves the handler in place.
  listenWhileHidden_ = true;
  Listen();
}

// The language name and the version line are built from texts of their own,
// so they are rebuilt here; the labels with a key follow by themselves.
void PopupSettingsMenu::RefreshLanguage() {
  ui_parts::setText(language, LanguageManager::GetText("languageName"));
  ui_parts::setText(verText, VersionLine());
  ui_parts::setText(graphicText, LanguageManager::GetText("settings_graphic_" + std::to_string(graphic)));
}

namespace {

namespace pl = popup_layout;

template <class P>
void build(eng::SceneObject& root) {
  constexpr eng::Vec2 size{900, 760};
  // P is either popup class. The casts to PopupSettingsMenu below make the object match the type
  // of the member pointers.
  P& popup = pl::root<P>(root, "popup_panel_settings", size);
  eng::Transform& panel = pl::panelOf(root);
  pl::keyLabel(panel, "Title", "settings", {0, size.y / 2 - 63}, {820, 84}, 50, pl::kTitleColor);

  // Three rows of a name and a slider; the sound and music sliders write the
  // volumes themselves, the graphics one goes through the popup.
  constexpr float kNameX = -300, kSliderX = 40;
  pl::keyLabel(panel, "SoundName", "sound", {kNameX, 210}, {220, 70}, 40);
  eng::Slider& sound = pl::slider(panel, "SliderSound", {kSliderX, 210}, {420, 28});
  sound.gameObject().addComponent<SoundVolumeCatcher>();
  popup.soundSlider = sound;
  pl::keyLabel(panel, "MusicName", "music", {kNameX, 110}, {220, 70}, 40);
  eng::Slider& music = pl::slider(panel, "SliderMusic", {kSliderX, 110}, {420, 28});
  music.gameObject().addComponent<MusicVolumeCatcher>();
  popup.musicSlider = music;
  pl::keyLabel(panel, "GraphicName", "settings_graphic", {kNameX, 10}, {220, 70}, 40);
  eng::Slider& graphic = pl::slider(panel, "SliderGraphic", {kSliderX, 10}, {420, 28});
  // The range and whole steps make each slider value a valid level. Both are set before the
  // handler is added, so setting up the slider cannot overwrite the saved level.
  graphic.setRange(0, PopupSettingsMenu::kGraphicLevels - 1);
  graphic.setWholeNumbers(true);
  graphic.onValueChanged.add(static_cast<PopupSettingsMenu*>(&popup), &PopupSettingsMenu::GraphicValueChanged);
  // The level's name takes the place of the percentage.
  if (eng::Transform* percent = graphic.transform().find("Value")) percent->gameObject().setActive(false);
  popup.graphicSlider = graphic;
  // The label's centre is 310 from the slider's middle. At 160 wide it starts at 230, which is 20
  // past the slider's end at 210.
  popup.graphicText = pl::label(graphic.transform(), "Level", {420 / 2 + 100, 0}, {160, 60}, 36);

  eng::Text* languageText = nullptr;
  pl::button(panel, "ButtonLanguage", "popup_button_blue", {0, -100}, {420, 88}, &languageText)
      .onClick.add(static_cast<PopupSettingsMenu*>(&popup), &PopupSettingsMenu::OpenLanguage);
  // This text gets no LanguageText because RefreshLanguage fills it with the language's name. The
  // back button's text has a fixed key and follows by itself.
  popup.language = languageText;

  popup.verText = pl::label(panel, "Version", {0, -190}, {820, 60}, 34);

  eng::Text* backText = nullptr;
  pl::button(panel, "ButtonBack", "popup_button_green", {0, -290}, {260, 88}, &backText)
      .onClick.add(static_cast<PopupSettingsMenu*>(&popup), &PopupSettingsMenu::Back);
  backText->gameObject().addComponent<LanguageText>().key = "back";
}

}  // namespace

void PopupSettingsMenu::Register(eng::World& world) {
  // The lookups keep a repeated call from adding a template twice, while the PopupHolder
  // registrations run each time.
  if (!world.templates().find(kTemplateName))
    world.templates().add(eng::Template(kTemplateName, &build<PopupSettingsMenu>, false));
  PopupHolder::Register<PopupSettingsMenu>(kTemplateName);
  if (!world.templates().find(SettingsMenuStart::kTemplateName))
    world.templates().add(eng::Template(SettingsMenuStart::kTemplateName, &build<SettingsMenuStart>, false));
  PopupHolder::Register<SettingsMenuStart>(SettingsMenuStart::kTemplateName);
  RegisterFoundationPopups(world);
}
