#pragma once
#include <vector>

#include "data/DataAsset.h"

// A spreadsheet row of a curve (authoring time).
struct RawLevelProgress {
  int Level = 0;
  float Note0 = 0, Note1 = 0, Note2 = 0, Note3 = 0, Note4 = 0;
  float Val0 = 0, Val1 = 0, Val2 = 0, Val3 = 0, Val4 = 0;
};

// A stage's wave-difficulty curve: five progress points (the share of the
// battle's waves started, ascending within 0..1) and the bonus factor at each
// (0.2 is +20 %).
class LevelProgress : public DataAsset {
 public:
  int Level = 0;  // the stage of a stage's own curve
  std::vector<float> Note;
  std::vector<float> Val;

  // The bonus at progress p, interpolated between the first pair of points
  // that encloses it; 0 at or below 0, above 1, and outside the points. A
  // pair of equal points yields the later point's value, never a division
  // by zero; points without a value read as 0.
  float GetInterpolatedValue(float percentage) const;
  void UpdateData(const RawLevelProgress& rawLevel);
  void Read(ContentReader& r);
};
