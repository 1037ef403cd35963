#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace eng {

// The engine's one seedable random source (xoshiro256**).
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed5eedULL) { setSeed(seed); }
  void setSeed(uint64_t seed);
  uint64_t nextU64();
  // Uniform integer in [minInclusive, maxExclusive); equal bounds (or a
  // reversed range) give minInclusive.
  int range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1].
  float value();
  // A random version-4 GUID in its 36-character text form.
  std::string guid();

 private:
  std::array<uint64_t, 4> s_{};
};

}  // namespace eng
