/*
 * Generates waves of enemies whose power follows a curve, and loads the settings for it.
 * CreatorCustom() ranks the pool by power, turns each wave's place in the sequence into a power
 * target, and has GenerateEnemyGroup() draw groups for it, which it flattens into wave entries.
 * GenerateCurve() then sums the same groups into the display curve. The draws share `random_`, so
 * adding, dropping or moving one changes what a seed produces; `enemyCache` carries unit totals
 * from group to group and limits later picks.
 */
#include "battle/authoring/DataSpawnEnemyAI.h"

#include <algorithm>
#include <cmath>

#include "battle/authoring/AuthoringJson.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"

namespace {

// Enough picks for any sane pool; a pool that keeps missing the target gives
// up after this many, rejected picks included.
constexpr int kMaxPicks = 10001;

using Pool = Dictionary<EnemyID, DataSpawnEnemyAI::EnemyCustom>;

}  // namespace

// An enemy without a cloud record counts as 0, so its units would not bring a group nearer its
// target; CreatorCustom() drops such enemies before drawing.
float DataSpawnEnemyAI::PowerOf(EnemyID id) {
  auto record = VardelCloudSetting::Instance().GetEnemiesData(id);
  return record ? record->TotalPower : 0.f;
}

// Maps a 0..1 share onto the power range, holding the ends outside it: with StartEndPower (100,
// 300), 0.25 gives 150 and 2 gives 300.
float DataSpawnEnemyAI::Remap(float value) const {
  return StartEndPower.first + std::clamp(value, 0.f, 1.f) * (StartEndPower.second - StartEndPower.first);
}

bool DataSpawnEnemyAI::CreatorCustom() {
  random_.setSeed(seed);
  waves.clear();
  bool ok = true;

  // The pool by power, weakest first; equal powers keep the authored order.
  std::vector<std::pair<EnemyID, EnemyCustom>> ordered;
  for (const auto& [id, custom] : enemyIDCustom) {
    if (!VardelCloudSetting::Instance().GetEnemiesData(id)) {
      eng::log::error("{}: enemy {} has no cloud record; left out of the pool", name,
                      ExtensionMethods::ToStringCached(id));
      ok = false;
      continue;
    }
    ordered.emplace_back(id, custom);
  }
  // The half-pool windows below are index ranges, so this order is what makes an index stand for a
  // power rank.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [this](const auto& a, const auto& b) { return PowerOf(a.first) < PowerOf(b.first); });
  Pool pool;
  for (const auto& [id, custom] : ordered) pool.add(id, custom);

  std::vector<std::vector<EnemyGroup>> groupsInWave;
  const float span = StartEndPower.second - StartEndPower.first;
  for (int c = 0; c < maxWave; ++c) {
    Wave& wave = waves.emplace_back();
    // The wave's place from 0 to 1: five waves give 0, 0.25, 0.5, 0.75 and 1. A single wave takes
    // 0, which avoids dividing by zero.
    float d = maxWave >= 2 ? static_cast<float>(c) / static_cast<float>(maxWave - 1) : 0.f;
    float f = std::clamp(FeelingProgress.Evaluate(std::clamp(d, 0.f, 1.f)), 0.f, 1.f);

    Pool window = pool;
    if (isHalfEnemies) {
      int n = static_cast<int>(pool.size());
      int from, to;
      // Early waves take the weak end of the pool, late ones the strong end and the rest the
      // middle, with overlapping bands. For 10 enemies the indexes are 0 to 4, 6 to 9 and 2 to 7.
      if (d <= 0.4f) {
        from = 0;
        to = static_cast<int>(std::floor(0.4f * static_cast<float>(n)));
      } else if (d >= 0.6f) {
        from = static_cast<int>(std::floor(0.6f * static_cast<float>(n)));
        to = n - 1;
      } else {
        from = static_cast<int>(std::floor(0.25f * static_cast<float>(n)));
        to = static_cast<int>(std::floor(0.75f * static_cast<float>(n)));
      }
      window = ExtensionMethods::GetEnemiesByIndexRange(pool, from, to);
    }

    // `k` serves twice: as the number of groups in the wave and, in the call below, as the number
    // of candidates tried for each group.
    int k = random_.range(minMaxGroupInWave.first, minMaxGroupInWave.second);
    float target = StartEndPower.first + f * span;
    std::vector<EnemyGroup>& kept = groupsInWave.emplace_back();
    for (int i = 0; i < k; ++i) {
      EnemyGroup g = GenerateEnemyGroup(k, target, f * span, window);
      for (const auto& [id, count] : g) {
        auto record = VardelCloudSetting::Instance().GetEnemiesData(id);
        Wave::Group group;
        group.enemyID = id;
        group.count = count;
        group.timeSpawn = distanceRow + (record ? record->timeSpawn : 0.f);
        // Drawn per enemy entry between two groups' draws, so the number of entries in one group
        // shifts the random numbers the next one gets.
        group.timeSpawnGroup = random_.range(timeGroup.first, timeGroup.second);
        group.pathIndexNormal = -1;
        group.pathIndexHard = -1;
        wave.groups.push_back(group);
      }
      kept.push_back(std::move(g));
    }
    // The empty wave stays in `waves`, so wave numbers still match their place on the curve.
    if (wave.groups.empty()) {
      eng::log::error("{}: wave {} got no enemies (target power {}, {} enemies to pick from)", name, c + 1, target,
                      window.size());
      ok = false;
    }
  }
  GenerateCurve(groupsInWave);
  return ok;
}

// Each attempt starts from an empty group and adds random picks until its power reaches the target
// less the tolerance; the attempt nearest the target wins. With target 100 and tolerance 15, a
// group at 80 refuses two units of power 20 (120 is over 115), accepts one of power 10 and stops
// at 90.
DataSpawnEnemyAI::EnemyGroup DataSpawnEnemyAI::GenerateEnemyGroup(int maxAttempts, float powerTarget,
                                                                  float /*RangePickEnemies*/, const Pool& poolEnemies) {
  EnemyGroup best;
  float bestMiss = 0;
  bool haveBest = false;
  std::vector<std::pair<EnemyID, const EnemyCustom*>> eligible;
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    EnemyGroup group;
    float power = 0;
    // A target no higher than the tolerance is met at power 0, so the group stays empty without a
    // draw.
    for (int pick = 0; pick < kMaxPicks && power < powerTarget - powerTolerance; ++pick) {
      eligible.clear();
      for (const auto& [id, custom] : poolEnemies) {
        // Rebuilt for every pick because accepted picks raise the totals. An enemy with no total
        // yet is eligible whatever its cap, so the default cap of 0 admits it until its first
        // accepted pick. The total is compared before the pick is added: at 38 of 40, a pick of 5
        // is still taken and ends at 43.
        const int32_t* total = enemyCache.tryGet(id);
        if (!total || *total < custom.minMaxLevel.second) eligible.emplace_back(id, &custom);
      }
      if (eligible.empty()) break;  // nothing left to pick: the group stays as it is
      const auto& [id, custom] = eligible[static_cast<size_t>(random_.range(0, static_cast<int>(eligible.size())))];
      int m = random_.range(custom->minMaxGroup.first, custom->minMaxGroup.second);
      float next = power + PowerOf(id) * static_cast<float>(m);
      if (next <= powerTarget + powerTolerance) {
        group[id] += m;
        enemyCache[id] += m;
        power = next;
      }
    }
    float miss = std::fabs(power - powerTarget);
    // The strict comparison keeps the earlier attempt on a tie.
    if (!haveBest || miss < bestMiss) {
      best = group;
      bestMiss = miss;
      haveBest = true;
    }
  }
  return best;
}

void DataSpawnEnemyAI::GenerateCurve(const std::vector<std::vector<EnemyGroup>>& groupsInWave) {
  if (groupsInWave.empty()) {
    DemoProgress = AnimationCurve::Linear(0, 0, 1, 0);
    return;
  }
  AnimationCurve curve;
  const size_t n = groupsInWave.size();
  for (size_t i = 0; i < n; ++i) {
    float power = 0;
    for (const EnemyGroup& g : groupsInWave[i])
      for (const auto& [id, count] : g) power += PowerOf(id) * static_cast<float>(count);
    // A single wave sits at time 0.
    float time = n >= 2 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
    curve.AddKey(time, power);
  }
  // A second pass, because a key's tangents depend on both neighbours and the later one does not
  // exist while keys are still being added. The weight 0.5 averages the two slopes.
  for (size_t i = 0; i < curve.keys.size(); ++i) curve.SmoothTangents(i, 0.5f);
  DemoProgress = std::move(curve);
}

void DataSpawnEnemyAI::Read(ContentReader& r) {
  DataSpawnEnemy::Read(r);
  r.field("seed", seed)
      .field("powerTolerance", powerTolerance)
      .field("UseAllEnemies", UseAllEnemies)
      .field("enemyIDRemove", enemyIDRemove)
      .field("isHalfEnemies", isHalfEnemies);
  readPair(r, "StartEndPower", StartEndPower);
  readPair(r, "minMaxGroupInWave", minMaxGroupInWave);
  if (const Json* curve = r.member("FeelingProgress")) {
    std::string why;
    if (!AnimationCurve::FromJson(*curve, FeelingProgress, &why))
      eng::log::error("{}: \"FeelingProgress\": {}; using the straight line", r.source(), why);
  }
  // Cleared before the key is looked up, so settings without a pool, or with a malformed one,
  // leave it empty instead of keeping an earlier one.
  enemyIDCustom.clear();
  if (const Json* pool = r.member("enemyIDCustom")) {
    if (!pool->is_object()) {
      eng::log::error("{}: \"enemyIDCustom\" is not an object of enemies; the pool is empty", r.source());
      return;
    }
    for (const auto& [key, value] : pool->items()) {
      // The key is wrapped as a JSON value so that the enum parser for values can read it too.
      auto id = JsonParse::TryFromJsonValue<EnemyID>(Json(key));
      if (!id || *id == EnemyID::none) {
        eng::log::error("{}: \"{}\" is no enemy; left out of the pool", r.source(), key);
        continue;
      }
      EnemyCustom custom;
      ContentReader entry(value, r.source() + ".enemyIDCustom." + key);
      readPair(entry, "minMaxGroup", custom.minMaxGroup);
      readPair(entry, "minMaxLevel", custom.minMaxLevel);
      if (!enemyIDCustom.tryAdd(*id, custom))
        eng::log::error("{}: enemy \"{}\" is listed twice; the first entry is kept", r.source(), key);
    }
  }
}
