#include "foundation/Extensions.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/NumberConvert.h"

namespace {

// Round half to even in the current (default, to-nearest) rounding mode.
float roundHalfEven(float v) { return std::nearbyint(v); }

int colorByte(float component) {
  float v = eng::clamp01(component) * 255.0f;
  return static_cast<int>(roundHalfEven(v));
}

// `v` (positive) with one decimal: the value's seven significant digits (all
// a single-precision number carries), rounded half away from zero.
std::string oneDecimal(float v) {
  bool negative = v < 0;
  double magnitude = std::fabs(static_cast<double>(v));
  if (!std::isfinite(magnitude)) return fmt::format("{}", v);
  // d.dddddde±XX: seven digits M, the value M x 10^(E - 6).
  std::string sci = fmt::format("{:.6e}", magnitude);
  auto ePos = sci.find('e');
  std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);
  int exponent = std::stoi(sci.substr(ePos + 1));
  int64_t mantissa = std::stoll(digits);
  // Tenths: M x 10^(E - 5).
  int shift = exponent - 5;
  int64_t tenths;
  if (mantissa == 0) {
    tenths = 0;
  } else if (shift >= 0) {
    tenths = mantissa;
    for (int i = 0; i < shift && tenths < INT64_MAX / 10; ++i) tenths *= 10;
  } else if (shift < -7) {
    tenths = 0;
  } else {
    int64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    tenths = mantissa / divisor;
    if ((mantissa % divisor) * 2 >= divisor) ++tenths;
  }
  std::string out = fmt::format("{}.{}", tenths / 10, tenths % 10);
  if (negative && tenths != 0) out.insert(out.begin(), '-');
  return out;
}

}  // namespace

std::string Extensions::ColorToHex(eng::Color c) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a));
}

std::string Extensions::ColorTag(std::string_view color, const std::string& text) {
  std::string out = "<color=#";
  out += color;
  out += ">";
  out += text;
  out += "</color>";
  return out;
}

std::string Extensions::GetDisplayTicks(int64_t ticks) {
  constexpr int64_t perSecond = 10'000'000;
  int64_t totalSeconds = ticks / perSecond;  // toward zero, as each part below
  int64_t days = totalSeconds / 86'400;
  int64_t hours = totalSeconds / 3'600 % 24;
  int64_t minutes = totalSeconds / 60 % 60;
  int64_t seconds = totalSeconds % 60;
  std::string prefix;
  if (days > 0) {
    std::string day = language::LanguageManager::GetText("day");
    for (char& ch : day) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    prefix = fmt::format("{} {}, ", days, day);
  }
  auto two = [](int64_t v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); };
  return prefix + two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

std::string Extensions::GetHpDisplay(float hp) {
  if (hp < 1000.0f) return FormatArgument(hp);
  if (hp < 1'000'000.0f) return oneDecimal(hp / 1000.0f) + "k";
  return oneDecimal(hp / 1'000'000.0f) + "m";
}

std::string Extensions::GetDamageDisplay(float damage) {
  int32_t k = NumberConvert::TruncateToInt(damage / 1000.0f);
  int64_t low = static_cast<int64_t>(k) - 2;
  if (low < 2) low = 1;
  return fmt::format("{} - {}", low, static_cast<int64_t>(k) + 2);
}

float Extensions::Round(float x, int countDecimal) {
  float m = static_cast<float>(std::pow(10.0, countDecimal));
  float y = x * m;
  return roundHalfEven(y) / m;
}

std::string Extensions::SentenceCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool looking = true;
  for (char ch : text) {
    if (looking && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) {
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      looking = false;
    } else {
      out += ch;
    }
    if (ch == '.') looking = true;
  }
  return out;
}

bool Extensions::GetRandomPercent(float percent) { return static_cast<float>(foundationRandom().range(0, 100)) < percent; }

bool Extensions::CompareLayer(const eng::SceneObject& g, uint32_t mask) {
  return ExtensionMethods::Contains(mask, g.layer());
}

bool Extensions::EqualsLayer(const eng::Component& c, uint32_t mask) { return CompareLayer(c.gameObject(), mask); }

void Extensions::LookAt(eng::SceneObject& g, eng::Vec2 startDirection, eng::Vec3 pos) {
  eng::Vec3 from = g.transform().position();
  eng::Vec2 direction = eng::Vec2{pos.x - from.x, pos.y - from.y}.normalized();
  g.transform().setEulerAngles(ExtensionMethods::FromToRotation(startDirection, direction));
}

eng::Sprite Extensions::ToSprite(SDL_Texture* texture) { return ExtensionMethods::ToSprite(texture); }

void Extensions::SetOff(eng::SceneObject& g, float t, std::function<void()> callBack) {
  SceneObjectDisable* disable = g.getComponent<SceneObjectDisable>();
  if (!disable) disable = &g.addComponent<SceneObjectDisable>();
  disable->DisableThis(t, std::move(callBack));
}

void Extensions::SceneObjectDisable::DisableThis(float t, std::function<void()> callBack_) {
  callBack = std::move(callBack_);
  invoke([this] { Off(); }, t);
}

void Extensions::SceneObjectDisable::Off() {
  if (callBack) {
    // A copy: the callback may call SetOff again and replace the stored one.
    auto run = callBack;
    run();
  }
  gameObject().setActive(false);
}

float Extensions::GetLengthPath(const std::vector<eng::Vec3>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += eng::Vec3::distance(points[i - 1], points[i]);
  return length;
}

eng::Vec3 Extensions::GetPositionAtDistance(const std::vector<eng::Vec3>& points, float distance) {
  if (points.empty()) throw std::out_of_range("GetPositionAtDistance: the path has no point.");
  float walked = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    eng::Vec3 p = points[i - 1];
    eng::Vec3 q = points[i];
    float length = eng::Vec3::distance(p, q);
    if (walked + length >= distance) {
      float r = distance - walked;
      float squared = (q - p).sqrMagnitude();
      if (squared == 0 || (r >= 0 && r * r >= squared)) return q;
      return p + (q - p) / std::sqrt(squared) * r;
    }
    walked += length;
  }
  return points.back();
}
