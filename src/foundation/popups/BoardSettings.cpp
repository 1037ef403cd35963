/*
 * Fills the settings boards each time their data is loaded and stores the graphics slider's value
 * as an integer.
 */
#include "foundation/popups/BoardSettings.h"

#include <cmath>
#include <limits>

#include "engine/core/AppServices.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"

using language::LanguageManager;

// The saved volume is scaled by the slider's own maximum: 0.5 on a slider up to 100 shows 50. An
// unset slider is skipped.
void BoardSettingsBase::LoadData() {
  // Through setValue, so the percentage labels follow; the volume catchers
  // write back the same values.
  if (eng::Slider* s = soundSlider.get()) s->setValue(AudioManager::VolumeSound() * s->maxValue());
  if (eng::Slider* s = musicSlider.get()) s->setValue(AudioManager::VolumeMusic() * s->maxValue());
}

std::string BoardSettingGraphic::VersionLine() {
  return LanguageManager::GetText("feedback") + "-" + LanguageManager::GetText("version") + ": " +
         eng::app::version();
}

void BoardSettingGraphic::LoadData() {
  BoardSettingsBase::LoadData();
  if (eng::Text* t = verText.get()) t->setText(VersionLine());
}

void BoardSettingGraphic::SliderGraphicValueChanged(float value) {
  // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. The comparison is done in double
  // because float cannot hold 2147483647 exactly.
  double whole = std::trunc(static_cast<double>(value));
  constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  graphic = std::isfinite(whole) && whole >= lo && whole <= hi ? static_cast<int32_t>(whole)
                                                               : std::numeric_limits<int32_t>::min();
}
