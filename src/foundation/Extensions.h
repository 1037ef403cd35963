#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "foundation/TextFormat.h"

struct SDL_Texture;
namespace eng {
struct Sprite;
}

// Texts of the boards and descriptions: rich-text colour and size tags, the
// stat colours, time, hit-point and damage displays; and a few scene helpers.
class Extensions {
 public:
  // ---- Rich-text tags

  // "<color=#RRGGBBAA>value</color>".
  template <class T>
  static std::string ForceColorText(const T& obj, eng::Color c) {
    return ColorTag(ColorToHex(c), ValueText(obj));
  }
  // The same with the colour text as given (the "#" is added).
  template <class T>
  static std::string ForceColorText(const T& obj, std::string_view colorHTML) {
    return ColorTag(colorHTML, ValueText(obj));
  }
  template <class T>
  static std::string ForceColorText(const T& obj, const char* colorHTML) {
    return ColorTag(colorHTML ? std::string_view(colorHTML) : std::string_view(), ValueText(obj));
  }
  template <class T>
  static std::string ForceColorDamageProperty(const T& obj) { return ForceColorText(obj, kDamageColor); }
  template <class T>
  static std::string ForceColorHpProperty(const T& obj) { return ForceColorText(obj, kHpColor); }
  template <class T>
  static std::string ForceColorSpeedProperty(const T& obj) { return ForceColorText(obj, kSpeedColor); }
  template <class T>
  static std::string ForceColorRangeProperty(const T& obj) { return ForceColorText(obj, kRangeColor); }
  template <class T>
  static std::string ForceColorTimeProperty(const T& obj) { return ForceColorText(obj, kTimeColor); }
  // "<size=size>value</size>".
  template <class T>
  static std::string ForceSizeText(const T& obj, float size) {
    return "<size=" + FormatArgument(size) + ">" + ValueText(obj) + "</size>";
  }

  static constexpr eng::Color kDamageColor{1.0f, 100.0f / 255.0f, 0.0f, 1.0f};
  static constexpr eng::Color kHpColor{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr eng::Color kSpeedColor{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr eng::Color kRangeColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  static constexpr eng::Color kTimeColor{0.15f, 0.5f, 0.7f, 1.0f};

  // Eight upper-case hexadecimal digits RRGGBBAA; each component clamped to
  // 0..1, times 255, rounded half to even.
  static std::string ColorToHex(eng::Color c);

  // ---- Displays

  // "[d day, ]hh:mm:ss", the day word from the language tables in lower case.
  template <class Rep, class Period>
  static std::string GetDisplay(std::chrono::duration<Rep, Period> span) {
    return GetDisplayTicks(std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(span)
                               .count());
  }
  // The same for a span in 100-nanosecond ticks (a difference of DateTime ticks).
  static std::string GetDisplayTicks(int64_t ticks);
  // "999", "1.3k", "2.5m".
  static std::string GetHpDisplay(float hp);
  // "8 - 12" for 10000: the whole thousands less 2 (1 when that is below 2)
  // to the thousands plus 2.
  static std::string GetDamageDisplay(float damage);
  // `x` to `countDecimal` decimals, halves to the even neighbour.
  static float Round(float x, int countDecimal);
  // Upper-cases the first letter of the text and the first after every ".".
  static std::string SentenceCase(std::string_view text);
  // True with a chance of `percent` in 100 (the foundation's random source).
  static bool GetRandomPercent(float percent);

  // ---- Layers

  static bool CompareLayer(const eng::SceneObject& g, uint32_t mask);
  static bool EqualsLayer(const eng::Component& c, uint32_t mask);

  // ---- Scene helpers

  // Turns `g` about z so that `startDirection` (in its own frame) points at `pos`.
  static void LookAt(eng::SceneObject& g, eng::Vec2 startDirection, eng::Vec3 pos);
  // The depth of a map point follows its height.
  static eng::Vec3 ToPos2D(eng::Vec3 p) { return {p.x, p.y, p.y}; }
  static eng::Sprite ToSprite(SDL_Texture* texture);
  // Switches `g` off after `t` seconds of game time, running `callBack` first.
  static void SetOff(eng::SceneObject& g, float t, std::function<void()> callBack);
  // For each direct child of `parent` in order, its first component of type T.
  template <class T>
  static std::vector<T*> GetDeepComponentsInChildren(const eng::Transform& parent) {
    std::vector<T*> out;
    for (eng::Transform* child : parent.children())
      if (T* c = child->gameObject().getComponent<T>()) out.push_back(c);
    return out;
  }
  static float GetLengthPath(const std::vector<eng::Vec3>& points);
  // The point `distance` along the polyline; the last point past its end. An
  // empty list raises std::out_of_range.
  static eng::Vec3 GetPositionAtDistance(const std::vector<eng::Vec3>& points, float distance);

  // Switches its object off after a delay (see SetOff).
  class SceneObjectDisable : public eng::Component {
   public:
    std::function<void()> callBack;
    void DisableThis(float t, std::function<void()> callBack);
    void Off();
  };

 private:
  template <class T>
  static std::string ValueText(const T& obj) {
    if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>) {
      return obj ? ValueText(*obj) : std::string();
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      return obj ? std::string(obj) : std::string();
    } else if constexpr (requires { obj.has_value(); *obj; }) {
      return obj.has_value() ? ValueText(*obj) : std::string();
    } else {
      return FormatArgument(obj);
    }
  }
  static std::string ColorTag(std::string_view color, const std::string& text);
};
