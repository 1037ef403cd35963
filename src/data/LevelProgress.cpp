/*
 * Evaluates a stage's wave-difficulty curve and fills it from authored content or from a
 * spreadsheet row. Note and Val are parallel lists joined by index, and a short Val is tolerated
 * because lookups go through a bounds-checked helper.
 */
#include "data/LevelProgress.h"

namespace {

float valueAt(const std::vector<float>& values, size_t i) { return i < values.size() ? values[i] : 0.f; }

}  // namespace

float LevelProgress::GetInterpolatedValue(float p) const {
  if (p <= 0.f || p > 1.f) return 0.f;
  for (size_t i = 0; i + 1 < Note.size(); ++i) {
    float from = Note[i];
    float to = Note[i + 1];
    // With points 0.25 and 0.5 holding 0.2 and 0.4, p = 0.3 gives 0.2 + 0.05 / 0.25 * 0.2 = 0.24.
    if (from <= p && p <= to) {
      float a = valueAt(Val, i);
      float b = valueAt(Val, i + 1);
      if (to == from) return b;
      return a + (p - from) / (to - from) * (b - a);
    }
  }
  // A curve of one point has no pair for the loop, so a p exactly on that point is answered here.
  if (!Note.empty() && p == Note.back()) return valueAt(Val, Note.size() - 1);
  return 0.f;
}

void LevelProgress::UpdateData(const RawLevelProgress& rawLevel) {
  Level = rawLevel.Level;
  Note = {rawLevel.Note0, rawLevel.Note1, rawLevel.Note2, rawLevel.Note3, rawLevel.Note4};
  Val = {rawLevel.Val0, rawLevel.Val1, rawLevel.Val2, rawLevel.Val3, rawLevel.Val4};
}

void LevelProgress::Read(ContentReader& r) {
  r.field("name", name)
      .field("Level", Level, bounds::kStage)  // 0: a default curve
      .field("Note", Note, Bounds{0, 1})
      .field("Val", Val, bounds::kFactor);
  if (Note.size() != Val.size())
    eng::log::error("{}: {} points but {} values; missing values read as 0", r.source(), Note.size(), Val.size());
}
