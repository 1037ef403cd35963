#pragma once

namespace eng {
class RectTransform;
class SceneObject;
class World;
}  // namespace eng

// The battle camera rig: an object that carries the whole-map fit, the
// scroll and zoom, the intro, the flights and the map's touch controller,
// with the battle camera as its child (the shake jitters the child). The
// HUD's layers block scrolling and zooming, and so does a HUD item being
// dragged.
struct BattleCameraRig {
  static constexpr float kMinZoomShare = 0.5f;  // the closest view: half the whole-map size
  static constexpr float kShakeIntensity = 0.06f;
  static constexpr float kTestShakeSeconds = 0.4f;

  // The rig around `camera` (the camera object moves under it); `panelCanvas`
  // is where the touch controller places the tower panel.
  static eng::SceneObject& Build(eng::World& world, eng::SceneObject& camera, eng::RectTransform* panelCanvas);
};
