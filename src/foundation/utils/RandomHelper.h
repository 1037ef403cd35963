#pragma once
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Dictionary.h"

// One shared random generator for code on any thread: every draw holds the
// lock. Ranged draws, a percent chance and weighted picks of an index or a key.
//
// Weights must be finite and not negative: a list holding any other weight is
// refused (logged, nothing picked). A weight of 0 is never picked.
class RandomHelper {
 public:
  using Generator = std::mt19937_64;

  // [min, max); min when they are equal. Throws std::out_of_range when min > max.
  static int Next(int min, int max);
  // [0, max). Throws std::out_of_range when max < 0.
  static int Next(int max);
  // [0, 1).
  static double NextDouble();
  // (max - min) * r + min, r drawn from [0, 1).
  static double NextDouble(double min, double max);
  // The same from `random` (the shared generator when null), under the same lock.
  static double NextDouble(double min, double max, Generator* random);
  // NextDouble() narrowed to a float: 1.0f is possible, since a draw just
  // below 1 rounds up.
  static float GetRandomFloat();

  // A weighted index, or -1 for an empty list, all weights 0 or a refused list.
  static int GetRandomIndexInList(const std::vector<float>& chances);
  // Up to `count` distinct indices drawn without replacement, in drawing
  // order. Drawn entries are taken out of `chances`.
  static std::vector<int> GetRandomIndexsInList(std::vector<float>& chances, int count);
  // false for percent <= 0; NextDouble() * 100 < percent otherwise.
  static bool CheckRandomChancePercent(float percent);
  // A weighted key in the list's order, or empty text when nothing is picked.
  static std::string GetRandomKeyFromList(const std::vector<std::pair<std::string, float>>& ratesList);
  static std::string GetRandomKeyFromList(const Dictionary<std::string, float>& ratesList);

  // The walk behind the weighted picks for a draw r in [0, 1]: the first index
  // whose running total passes sum * r. When rounding leaves the top end
  // unmatched (r of 1, or totals that add up short of the sum), the last
  // index with a weight above 0 is the pick. -1 for no weight above 0 or a
  // refused list.
  static int PickWeighted(const std::vector<float>& weights, float r);
  // Whether every weight is finite and >= 0 (logs the offending one if not).
  static bool ValidWeights(const std::vector<float>& weights);

  // Puts the shared generator on a fixed seed (reproducible runs and tests).
  static void Seed(uint64_t seed);

 private:
  static Generator& rnd();
  static std::mutex& randomLocker();
};
