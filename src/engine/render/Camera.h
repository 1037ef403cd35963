#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace eng {

// An orthographic camera looking down the z axis at its object's position.
// `orthographicSize` is half the view height in world units; the view width
// follows the screen's aspect. Screen points are pixels with the origin at the
// bottom left, y up (like Input). Cameras draw in `depth` order (lowest first)
// the renderers whose object layer is in `cullingMask`.
class Camera : public Component {
 public:
  float orthographicSize = 5.4f;  // 1080 reference pixels at 100 pixels per unit
  float depth = 0;
  uint32_t cullingMask = 0xffffffffu;
  Color backgroundColor{0.08f, 0.1f, 0.14f, 1.0f};

  // The name it is found by; the object's name when none was set.
  const std::string& cameraName() const { return cameraName_.empty() ? name() : cameraName_; }
  void setCameraName(std::string n) { cameraName_ = std::move(n); }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // The world rectangle the camera shows.
  Rect viewRect() const;

  // Screen pixel of a world point (z is the point's depth, unchanged).
  Vec3 worldToScreenPoint(Vec3 world) const;
  // World point under a screen pixel; z is taken from the screen point.
  Vec3 screenToWorldPoint(Vec3 screen) const;

  void onEnable() override;
  void onDisable() override;

  // The current world's camera of that name (enabled ones only), or nullptr.
  static Camera* find(std::string_view name);
  // "main", else the lowest-depth camera, else nullptr.
  static Camera* main();

 private:
  std::string cameraName_;
};

// The local point (relative to the rectangle's pivot, its object's origin)
// of `rect` under a screen point. With no camera the rectangle lives in screen
// space (a canvas drawn over the screen: one unit per pixel, origin at the
// bottom left); with one, it is placed in that camera's world. Empty when the
// point cannot be mapped (a zero scale or a degenerate camera).
std::optional<Vec2> screenPointToLocalPointInRectangle(const Transform& rect, Vec2 screen, const Camera* camera);

}  // namespace eng
