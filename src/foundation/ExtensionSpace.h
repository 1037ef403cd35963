#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

// Plane geometry of the 2D map: x right, y up, rotations about z.
class ExtensionSpace {
 public:
  static eng::Vec2 ToVector2XY(eng::Vec3 v) { return {v.x, v.y}; }
  static eng::Vec2 ToVector2XZ(eng::Vec3 v) { return {v.x, v.z}; }
  static eng::Vec2 ToVector2YZ(eng::Vec3 v) { return {v.y, v.z}; }
  static eng::Vec2 ReverseValue(eng::Vec2 v) { return {v.y, v.x}; }

  // Direction angle in degrees, in (-180, 180], of vectorA - vectorB in the
  // plane; 0 for points closer than 1e-5.
  static float Angle2D(eng::Vec3 vectorA, eng::Vec3 vectorB);
  // Turns `rotateTransform` about z to the angle from vectorB to vectorA
  // (plus 180 with flip).
  static void RotateTowards(eng::Transform& rotateTransform, const eng::Transform& vectorA,
                            const eng::Transform& vectorB, bool flip);
  // Turns `obj` about z so that its x axis follows `Direction`.
  static void RotateDirection2D(eng::Transform& obj, eng::Vec2 Direction);
  // Gives `obj` the world scale `newScale` by setting it while detached from
  // its parent; a root transform is left unchanged.
  static void Rescale(eng::Transform& obj, eng::Vec3 newScale);
  // Each component drawn from -1 and 0.
  static eng::Vec3 RandomDirectionInPivot(eng::Vec3 pivot);
  // The point `distance` from `target` toward `B`, never beyond `B` nor behind
  // `target`; z is 0.
  static eng::Vec3 GetPivotDirectionIfMaxRange(eng::Vec2 target, eng::Vec2 B, float distance);
  // Where the segment from A toward B leaves the ellipse of semi-axes a (x)
  // and b (y) centred on A; B itself when it lies inside.
  static eng::Vec2 FindEllipsePoint(eng::Vec2 A, eng::Vec2 B, float a, float b);
  // The nearest walkable point within 100 units on the areas of `Arena`;
  // `pivot` when there is none. The point keeps pivot's z.
  static eng::Vec3 PointInNav(eng::Vec3 pivot, uint32_t Arena);
  // The local point of the canvas rectangle over which the "main" camera shows
  // `worldPoint`; (0, 0) with a warning when the camera or the canvas is missing.
  static eng::Vec2 WorldToRectPoint2D(eng::Vec3 worldPoint, const eng::Transform* Canvas);
  // The nearest element of `vectorList` (the earliest among equals); an empty
  // list raises std::invalid_argument.
  static eng::Vec2 FindClosestVector(eng::Vec2 vectorA, const std::vector<eng::Vec2>& vectorList);

  // Where cameras are looked up by name: the battle's camera registry sets
  // itself here when it wakes. Unset, no camera is found.
  using CameraLookup = std::function<eng::Camera*(std::string_view)>;
  static void SetCameraLookup(CameraLookup lookup);
  static eng::Camera* GetCamera(std::string_view id);
};
