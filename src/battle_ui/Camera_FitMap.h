#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class Map;

// Until the player can scroll and zoom, the battle camera shows the whole
// map: its roads, exits and build slots fit at any window size and aspect,
// and the background picture is scaled up to cover the view. The fit is made
// when the map is there and again whenever the window changes size.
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

  void lateUpdate() override;

 private:
  void FitTo(Map& map);
  eng::Handle<Map> fitted_;
  int width_ = 0, height_ = 0;
};
