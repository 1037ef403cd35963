/*
 * Refreshes a label from the language tables when its object is enabled and whenever the language
 * changes.
 */
#include "foundation/LanguageText.h"

#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"

void LanguageText::awake() { text = getComponent<eng::Text>(); }

void LanguageText::onEnable() {
  SetTextLanguage();
  // The text is set on every enabling, but the handler is added once: it stays while the object is
  // disabled, until onDestroy removes it.
  if (!subscribed) {
    language::LanguageManager::onChangeLanguage().add(this, &LanguageText::SetTextLanguage);
    subscribed = true;
  }
}

void LanguageText::onDestroy() {
  if (subscribed) language::LanguageManager::onChangeLanguage().remove(this, &LanguageText::SetTextLanguage);
  subscribed = false;
}

void LanguageText::SetTextLanguage() {
  if (!text) text = getComponent<eng::Text>();
  if (!text || key.empty()) return;
  std::string value = language::LanguageManager::GetText(key);
  text->setText(formats.empty() ? value : FormatText(value, formats));
}
