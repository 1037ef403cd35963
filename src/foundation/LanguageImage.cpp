/*
 * Swaps a sprite to match the language in use, once at start and again on each change event until
 * the object is destroyed.
 */
#include "foundation/LanguageImage.h"

#include "foundation/LanguageManager.h"

void LanguageImage::start() {
  language::LanguageManager::onChangeLanguage().add(this, &LanguageImage::SetImageLanguage);
  SetImageLanguage();
}

void LanguageImage::onDestroy() {
  language::LanguageManager::onChangeLanguage().remove(this, &LanguageImage::SetImageLanguage);
}

void LanguageImage::SetImageLanguage() {
  // Without pictures there is nothing to show (rather than reading past an empty list).
  if (!langguageImg || !languageData || languageData->ImageLanguages.empty()) return;
  langguageImg->setSprite(languageData->ImageLanguages[static_cast<size_t>(GetIndexLanguage())].Sprite);
}

// The comparison is exact. With entries English and French, "French" gives 1 and "German" gives 0.
// An empty list also gives 0, so callers must test for that before indexing.
int LanguageImage::GetIndexLanguage() const {
  if (!languageData) return 0;
  std::string current = language::LanguageManager::language();
  const auto& list = languageData->ImageLanguages;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].language == current) return static_cast<int>(i);
  return 0;
}
