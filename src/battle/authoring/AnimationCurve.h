#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "foundation/JsonParse.h"

// A curve of keys with a tangent on each side, evaluated as cubic Hermite
// pieces between neighbouring keys; before the first key and after the last
// the end key's value holds. Authoring tools use it for difficulty curves and
// for the power-per-wave display.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  std::vector<CurveKey> keys;  // sorted by time

  // The straight line through two points (tangents on the slope).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;
  // Adds a key in time order, with flat tangents.
  void AddKey(float time, float value);
  // Sets both tangents of key `index` to the blend of the slopes towards its
  // neighbours: `weight` of the incoming slope, the rest of the outgoing one
  // (an end key takes its one slope).
  void SmoothTangents(size_t index, float weight);

  // [[time, value], ...] or [[time, value, in, out], ...]; keys without
  // tangents get the slopes of the straight pieces around them, so a list of
  // points reads as the broken line through them. False (with `error`) for
  // anything else.
  static bool FromJson(const Json& j, AnimationCurve& out, std::string* error = nullptr);
  Json ToJson() const;
};
