/*
 * A curve of keys in time order, evaluated as cubic Hermite pieces between neighbouring keys.
 * Evaluate searches by time, so whatever fills keys must keep them sorted. AddKey does so by where
 * it inserts, and FromJson by refusing keys that do not grow in time.
 */
#include "battle/authoring/AnimationCurve.h"

#include <algorithm>
#include <string>

namespace {

float slope(const CurveKey& a, const CurveKey& b) {
  float dt = b.time - a.time;
  // Keys at the same time have no slope, so 0 avoids a division by zero.
  return dt > 0 ? (b.value - a.value) / dt : 0.f;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  AnimationCurve c;
  // With both tangents equal to the slope, the cubic becomes a straight line. Linear(0, 0, 2, 4)
  // has slope 2, and Evaluate(1) gives 0.125*2*2 + 0.5*4 - 0.125*2*2 = 2.
  float s = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.f;
  c.keys = {{timeStart, valueStart, s, s}, {timeEnd, valueEnd, s, s}};
  return c;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  // Outside the keys the end values are held. These returns also make sure that the search below
  // finds a key after time with another one before it.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *it;
  const CurveKey& a = *(it - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float t = (time - a.time) / dt;
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are value per unit of time, while t runs from 0 to 1, so they are scaled by dt.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void AnimationCurve::AddKey(float time, float value) {
  // A key with an equal time goes after the existing ones. It starts with flat tangents, and its
  // neighbours keep theirs until SmoothTangents is called.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
  keys.insert(it, CurveKey{time, value, 0, 0});
}

void AnimationCurve::SmoothTangents(size_t index, float weight) {
  if (index >= keys.size() || keys.size() < 2) return;
  float tangent;
  if (index == 0) tangent = slope(keys[0], keys[1]);
  else if (index + 1 == keys.size()) tangent = slope(keys[index - 1], keys[index]);
  else tangent = weight * slope(keys[index - 1], keys[index]) + (1 - weight) * slope(keys[index], keys[index + 1]);
  keys[index].inTangent = keys[index].outTangent = tangent;
}

bool AnimationCurve::FromJson(const Json& j, AnimationCurve& out, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (!j.is_array()) return fail("a curve is a list of keys");
  // Built apart from out, which stays unchanged when any key fails.
  AnimationCurve c;
  std::vector<bool> hasTangents;
  for (const Json& k : j) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4) ||
        !std::all_of(k.begin(), k.end(), [](const Json& v) { return v.is_number(); }))
      return fail("a curve key is [time, value] or [time, value, in, out], not " + k.dump());
    CurveKey key{k[0].get<float>(), k[1].get<float>(), 0, 0};
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
    }
    if (!c.keys.empty() && key.time <= c.keys.back().time) return fail("curve keys must grow in time");
    c.keys.push_back(key);
    hasTangents.push_back(k.size() == 4);
  }
  // Runs after all keys are read, since a tangent needs the next key too. Keys without tangents
  // get the slope on each side, which gives straight pieces between them, and an end key copies
  // its one known side.
  for (size_t i = 0; i < c.keys.size(); ++i) {
    if (hasTangents[i]) continue;
    if (i > 0) c.keys[i].inTangent = slope(c.keys[i - 1], c.keys[i]);
    if (i + 1 < c.keys.size()) c.keys[i].outTangent = slope(c.keys[i], c.keys[i + 1]);
    if (i == 0) c.keys[i].inTangent = c.keys[i].outTangent;
    if (i + 1 == c.keys.size() && i > 0) c.keys[i].outTangent = c.keys[i].inTangent;
  }
  out = std::move(c);
  return true;
}

Json AnimationCurve::ToJson() const {
  Json j = Json::array();
  // Writes the four-number form, so tangents are read back as stored and not derived again.
  for (const CurveKey& k : keys) j.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
  return j;
}
