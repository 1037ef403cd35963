#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class Map;

// The whole-map view of the battle camera: the map's roads, exits and build
// slots fit at any window size and aspect, and the background picture is
// scaled up to cover that view. The fit is the battle's opening view and its
// largest zoom; the picture is the rectangle the view keeps inside when the
// player scrolls and zooms. Made when the map is there and again whenever
// the window changes size; it lives on the camera rig (the camera is the rig
// or its child) and hands the limits to the rig's scroll, zoom and flights.
class Camera_FitMap : public eng::Component {
 public:
  // Room left around the map on every side, as a share of the view height.
  float margin = 0.03f;

  struct View {
    eng::Vec2 centre;
    float size = 0;  // orthographic size: half the view height
  };

  // The world box of what the player must see of the map: the roads as
  // drawn, the lanes, the build slots with a tower standing on them, the
  // exits with their flags, the hero points.
  static eng::Rect ContentBounds(const Map& map);
  // The camera placement that shows `content` whole on a screen of `aspect`
  // (width over height) with `margin` of the view height free on each side.
  static View Fit(eng::Rect content, float aspect, float margin);
  // The smallest uniform scale, at least 1, at which a picture of world
  // `size` drawn at `position` around `pivot` (0..1 from its bottom left)
  // covers `view`.
  static float CoverScale(eng::Vec2 position, eng::Vec2 pivot, eng::Vec2 size, eng::Rect view);

  // Whether a map has been fitted.
  bool Fitted() const { return fullSize_ > 0; }
  // The camera size of the whole-map view.
  float FullSize() const { return fullSize_; }
  // The centre of the whole-map view.
  eng::Vec2 FullCentre() const { return centre_; }
  // The map rectangle: the background picture (less its bleed), or the
  // whole-map view where the map has no picture.
  eng::Rect Bounds() const { return bounds_; }

  void lateUpdate() override;

 private:
  void FitTo(Map& map);
  void ApplyToRig(View v);
  eng::Handle<Map> fitted_;
  int width_ = 0, height_ = 0;
  float fullSize_ = 0;
  eng::Vec2 centre_;
  eng::Rect bounds_;
};
