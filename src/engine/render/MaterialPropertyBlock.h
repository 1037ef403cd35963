#pragma once
#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

// Properties of the sprite material, by the names the art's materials use.
// Sprite and skeleton renderers turn them into colour effects (no shaders):
//   hit:      rgb = lerp(rgb, kHitEffectColor, kHitEffectBlend), a flat flash
//   overlay:  rgb = lerp(rgb, rgb x kOverlayColor x (1 + kOverlayGlow), kOverlayBlend)
//   negative: rgb = lerp(rgb, 1 - rgb, kNegativeAmount)
// applied negative first, then overlay, then hit. Blends are clamped to 0..1,
// the glow to 0 and above; unset properties have no effect.
namespace material {
constexpr std::string_view kHitEffectColor = "_HitEffectColor";
constexpr std::string_view kHitEffectBlend = "_HitEffectBlend";
constexpr std::string_view kOverlayColor = "_OverlayColor";
constexpr std::string_view kOverlayBlend = "_OverlayBlend";
constexpr std::string_view kOverlayGlow = "_OverlayGlow";
constexpr std::string_view kNegativeAmount = "_NegativeAmount";
}  // namespace material

// The id of a material property name: the same name always gives the same id.
// A name seen for the first time is remembered (that call allocates once).
int propertyToID(std::string_view name);

// Overrides of material properties for one renderer, leaving the shared
// material alone. A small fixed set: filling one never allocates after a
// property name's first use; past kCapacity entries further names are
// dropped with a warning.
class MaterialPropertyBlock {
 public:
  static constexpr int kCapacity = 8;

  void setFloat(std::string_view name, float value) { setFloat(propertyToID(name), value); }
  void setFloat(int id, float value);
  void setColor(std::string_view name, Color value) { setColor(propertyToID(name), value); }
  void setColor(int id, Color value);

  // The value set under the name, else `fallback`. A colour reads as a float
  // through its red channel and a float as a grey colour, as a material would.
  float getFloat(std::string_view name, float fallback = 0) const { return getFloat(propertyToID(name), fallback); }
  float getFloat(int id, float fallback = 0) const;
  Color getColor(std::string_view name, Color fallback = Color::white()) const {
    return getColor(propertyToID(name), fallback);
  }
  Color getColor(int id, Color fallback = Color::white()) const;
  bool has(std::string_view name) const { return find(propertyToID(name)) != nullptr; }

  bool isEmpty() const { return count_ == 0; }
  int size() const { return count_; }
  void clear() { count_ = 0; }

 private:
  struct Entry {
    int id = -1;
    bool isColor = false;
    Color value;
  };
  Entry* slot(int id);
  const Entry* find(int id) const;
  std::array<Entry, kCapacity> entries_{};
  int count_ = 0;
};

}  // namespace eng
