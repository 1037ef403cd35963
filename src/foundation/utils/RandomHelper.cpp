/*
 * Draws from one lazily created generator behind one mutex. Integer draws go through a standard
 * distribution and the others through unitDraw, while the weighted picks turn a float draw into a
 * walk over running totals. The mutex is not recursive, so a method that holds it must not call
 * another one that locks.
 */
#include "foundation/utils/RandomHelper.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace {
// Dropping the low 11 of 64 bits leaves an integer that a double holds exactly, so the largest
// result is 1 - 2^-53 and never 1.
double unitDraw(RandomHelper::Generator& g) {
  // 53 random bits: [0, 1) exactly.
  return static_cast<double>(g() >> 11) * 0x1.0p-53;
}
}  // namespace

// Callers must hold randomLocker() while they use the returned generator. The clock seeds it on
// first use, so runs differ unless Seed is called.
RandomHelper::Generator& RandomHelper::rnd() {
  static Generator g(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return g;
}

std::mutex& RandomHelper::randomLocker() {
  static std::mutex m;
  return m;
}

void RandomHelper::Seed(uint64_t seed) {
  std::lock_guard lock(randomLocker());
  rnd().seed(seed);
}

int RandomHelper::Next(int min, int max) {
  if (min > max) throw std::out_of_range("RandomHelper::Next: min is greater than max");
  std::lock_guard lock(randomLocker());
  // An empty range must return before the distribution is built, since its lower bound may not
  // exceed its upper one.
  if (min == max) return min;
  // The distribution includes both ends, hence max - 1: Next(3, 6) gives 3, 4 or 5.
  std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
  return static_cast<int>(d(rnd()));
}

int RandomHelper::Next(int max) {
  if (max < 0) throw std::out_of_range("RandomHelper::Next: max is negative");
  // No lock is taken here because the call takes it; locking twice on one thread would be
  // undefined behaviour.
  return Next(0, max);
}

double RandomHelper::NextDouble() {
  std::lock_guard lock(randomLocker());
  return unitDraw(rnd());
}

double RandomHelper::NextDouble(double min, double max) { return NextDouble(min, max, nullptr); }

double RandomHelper::NextDouble(double min, double max, Generator* random) {
  std::lock_guard lock(randomLocker());
  const double r = unitDraw(random ? *random : rnd());
  return (max - min) * r + min;
}

float RandomHelper::GetRandomFloat() { return static_cast<float>(NextDouble()); }

bool RandomHelper::ValidWeights(const std::vector<float>& weights) {
  for (size_t i = 0; i < weights.size(); ++i) {
    if (!std::isfinite(weights[i]) || weights[i] < 0) {
      eng::log::error("RandomHelper: weight {} at index {} is not a finite number of at least 0; nothing picked",
                      weights[i], i);
      return false;
    }
  }
  return true;
}

int RandomHelper::PickWeighted(const std::vector<float>& weights, float r) {
  if (!ValidWeights(weights)) return -1;
  float sum = 0;
  for (float w : weights) sum += w;
  float total = 0;
  int lastPositive = -1;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (weights[i] > 0) lastPositive = static_cast<int>(i);
    // For weights 1, 0, 3 and r = 0.25 the target is 1. The totals 1 and 1 do not pass it and 4
    // does, so index 2 is picked. The strict comparison keeps a leading weight of 0 from being
    // picked at r = 0.
    if (sum * r < total) return static_cast<int>(i);
  }
  return lastPositive;
}

int RandomHelper::GetRandomIndexInList(const std::vector<float>& chances) {
  return PickWeighted(chances, GetRandomFloat());
}

// `positions` maps the shrinking list back to the original indices, so both lists must be erased
// at the same place. If index 0 is drawn twice in a row, the result is 0, 1.
std::vector<int> RandomHelper::GetRandomIndexsInList(std::vector<float>& chances, int count) {
  std::vector<int> result;
  std::vector<int> positions(chances.size());
  for (size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
  for (int k = 0; k < count; ++k) {
    const int i = GetRandomIndexInList(chances);
    // A failed pick leaves `chances` as it was, so the remaining rounds fail too and the result is
    // shorter than `count`.
    if (i < 0) continue;
    result.push_back(positions[static_cast<size_t>(i)]);
    chances.erase(chances.begin() + i);
    positions.erase(positions.begin() + i);
  }
  return result;
}

bool RandomHelper::CheckRandomChancePercent(float percent) {
  if (percent <= 0) return false;
  // The draw stays below 1, so 100 percent or more succeeds every time.
  return NextDouble() * 100 < percent;
}

std::string RandomHelper::GetRandomKeyFromList(const std::vector<std::pair<std::string, float>>& ratesList) {
  std::vector<float> weights;
  weights.reserve(ratesList.size());
  for (const auto& [key, rate] : ratesList) weights.push_back(rate);
  const int i = GetRandomIndexInList(weights);
  return i < 0 ? std::string() : ratesList[static_cast<size_t>(i)].first;
}

std::string RandomHelper::GetRandomKeyFromList(const Dictionary<std::string, float>& ratesList) {
  std::vector<std::pair<std::string, float>> entries;
  entries.reserve(ratesList.size());
  // The copy fixes one order, so the index picked from the weights leads back to the right key.
  for (const auto& [key, rate] : ratesList) entries.emplace_back(key, rate);
  return GetRandomKeyFromList(entries);
}
