#include "foundation/popups/PopupLanguages.h"

#include "foundation/LanguageManager.h"

using language::LanguageManager;

void ButtonLanguage::start() {
  if (eng::Text* t = title.get()) t->setText(LanguageManager::GetText("languageName", language));
  if (!subscribed_) LanguageManager::onChangeLanguage().add(this, &ButtonLanguage::Setup);
  subscribed_ = true;
  Setup();
}

void ButtonLanguage::onDestroy() {
  if (subscribed_) LanguageManager::onChangeLanguage().remove(this, &ButtonLanguage::Setup);
  subscribed_ = false;
}

void ButtonLanguage::Setup() {
  if (ImageUI* img = image.get()) img->SetIndex(language == LanguageManager::language() ? kSelected : kNormal);
}

void ButtonLanguage::Select() { LanguageManager::language(language); }
