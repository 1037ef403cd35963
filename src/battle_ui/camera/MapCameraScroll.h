#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace eng {
class Camera;
}

// One finger scrolls a camera rig over a map. The press anchors the map
// point under the finger; once the finger has moved past the drag threshold
// the map follows it, and when it lifts the view glides on, slowing by a
// tenth each frame. While a HUD item is dragged against a screen edge the
// map slides under it. The view never leaves the map rectangle. Every entry
// of `conditions` must hold for a drag to start or go on.
//
// The rig moves; the camera among its children (often the rig itself) is
// the view. Motion runs on real time, so a paused or sped-up battle scrolls
// the same; the glide is counted in frames and the smooth move runs on the
// game's frame time. The frame's scroll runs after every per-frame update
// and before the lateUpdates (MapCameraFrames).
class MapCameraScroll : public eng::Component {
 public:
  static constexpr float kDragThreshold = 0.15f;   // world units a press moves before the map follows
  static constexpr float kGlideEnd = 0.1f;         // the glide stops below this factor
  static constexpr float kEdgeMargin = 1.0f;       // world units inside the view's edge
  static constexpr float kEdgeSlideSpeed = 10.0f;  // world units per real second
  static constexpr float kSmoothAcceleration = 10.0f;  // world units per second per second
  static constexpr float kInnerView = 0.9f;        // share of the view the pointer may reach unfollowed

  eng::Handle<eng::Camera> cameraView;
  // When set and false, edge sliding is off.
  std::function<bool()> canSlide;
  // Dragging the map runs only while every entry returns true.
  std::vector<std::function<bool()>> conditions;

  eng::Vec3 position;          // the pointer's world point this frame (z of the rig)
  eng::Vec3 pushPosition;      // the pointer point the drag is anchored to
  eng::Vec3 screenPosInBound;  // the rig position of this drag frame, clamped
  eng::Vec3 screenPos;         // the same before clamping
  eng::Vec3 screenPosOld;      // screenPosInBound of the previous drag frame
  eng::Vec3 direction;         // the last drag step: what the glide carries on
  int touchCount = 0;          // touches at the last press
  bool holdMap = false;        // a drag is in progress
  bool putMap = false;         // a press waits to cross the drag threshold
  float speedMoveScreenToMouse = 5;
  float friction = 0.1f;
  float speedMoveAdd = 0;  // the running glide's factor

  // The map rectangle the view keeps inside.
  virtual eng::Rect MapArea() const = 0;

  // `position` clamped so that a view of the camera's size (or `cameraSize`)
  // at the screen's aspect lies inside the map rectangle; z unchanged.
  eng::Vec3 GetPosInMap(eng::Vec3 position) const;
  eng::Vec3 GetPosInMap(eng::Vec3 position, float cameraSize) const;
  // The clamp itself. The lower edges are tested last, so a view wider or
  // taller than the map sits on the map's left or bottom edge.
  static eng::Vec3 ClampIntoArea(eng::Vec3 position, float cameraSize, float aspect, eng::Rect area);

  // One frame of moving the rig towards the pointer while the pointer lies
  // outside the inner 90 % of the view (game frame time).
  void MoveScreenToMouse();
  // Whether `pos` lies inside the inner 90 % of the view.
  bool PosInCamera(eng::Vec3 pos) const;
  // Glides to the nearest position that brings the edges of `box` that
  // stick out of the view to the view's edges.
  void SetPositionAnchorBounds(eng::Rect box);
  eng::Vec3 GetPosCameraAnchorBounds(eng::Rect box) const;
  // Stops the running glides and glides to `target` (the rig keeps its z).
  void SetSmoothPosition(eng::Vec3 target);
  // Stops the running glides (inertia and smooth moves).
  void StopMove();
  // The pointer's world point through the view.
  eng::Vec3 mousePosition() const;
  bool IsGliding() const { return gliding_ || smoothing_; }
  // Whether every entry of `conditions` holds.
  bool ConditionsHold() const;
  // Whether a collider of `mask`'s layers lies under the pointer in any
  // camera's world, or a UI element of those layers under a pointer.
  static bool PointerOverBlock(eng::LayerMask mask);

  void awake() override;

 protected:
  // Whether scrolling runs this frame.
  virtual bool Running() const { return true; }
  // Whether the map's touch controller leaves this press to the camera.
  virtual bool PointerFree() const { return true; }
  // Layers whose colliders under the pointer, or UI elements, block a drag.
  virtual eng::LayerMask BlockMask() const = 0;

  void ScrollMap();
  bool IsBlocked() const;

 private:
  eng::Vec3 pointerWorld() const;
  void EdgeSlide();
  void StartGlide(eng::Vec3 step);
  eng::Routine MoveAdd(eng::Vec3 step);
  eng::Routine SmoothMove(eng::Vec3 target);
  bool gliding_ = false;
  bool smoothing_ = false;
};
