#pragma once
#include "engine/core/Random.h"

// A random range set on an effect: a draw is uniform between the two ends,
// both included, whichever of them is the larger.
struct DualValue {
  float value1 = 0;
  float value2 = 0;

  float Draw(eng::Random& random) const {
    return value1 <= value2 ? random.range(value1, value2) : random.range(value2, value1);
  }
};
