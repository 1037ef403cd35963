#pragma once
#include <vector>

#include "data/DataAsset.h"

// A stage's wave-difficulty curve: five progress points and the bonus factor
// at each.
class LevelProgress : public DataAsset {
 public:
  int Level = 0;
  std::vector<float> Note;
  std::vector<float> Val;
};
