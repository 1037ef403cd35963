#pragma once
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <functional>
#include <string>

// A tower's level: (tier, branch-1 level, branch-2 level). Tiers 1 to 3 are
// the normal levels with both branch levels 0; tier 4 has taken a branch,
// exactly one branch level being 1 to 3: (4, 1, 0) is the first level of
// branch 1, (4, 0, 1) the first of branch 2.
// Converts to and from the foundation's level tuple (ExtensionMethods::UpLevel).
struct TowerLevel {
  int x = 0;  // tier
  int y = 0;  // branch-1 level
  int z = 0;  // branch-2 level

  constexpr TowerLevel() = default;
  constexpr TowerLevel(int tier, int branch1, int branch2) : x(tier), y(branch1), z(branch2) {}
  constexpr TowerLevel(const std::tuple<int32_t, int32_t, int32_t>& t)  // NOLINT: same value, other spelling
      : x(std::get<0>(t)), y(std::get<1>(t)), z(std::get<2>(t)) {}
  constexpr operator std::tuple<int32_t, int32_t, int32_t>() const { return {x, y, z}; }

  friend bool operator==(const TowerLevel&, const TowerLevel&) = default;
  // As text keys write it: "(1,0,0)".
  std::string ToKey() const {
    // Appended piece by piece: "(" + ... makes g++ 12 warn (-Wrestrict) about
    // its own string insert.
    std::string key = "(";
    key += std::to_string(x);
    key += ',';
    key += std::to_string(y);
    key += ',';
    key += std::to_string(z);
    key += ')';
    return key;
  }
};

struct TowerLevelHash {
  std::size_t operator()(const TowerLevel& l) const noexcept {
    return std::hash<long long>()((static_cast<long long>(l.x) << 42) ^ (static_cast<long long>(l.y) << 21) ^ l.z);
  }
};
