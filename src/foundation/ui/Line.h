#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// A stretched piece (a rope, a beam) between two moving points: after every
// frame's updates it turns its up axis from one end to the other, sits at the
// middle and stretches its height to the distance, less `distanceNode` at
// each end. The end objects sit on the two points, their stretch cancelled.
// When `condition` turns false the line calls `onDisconnected` once and
// switches its object off.
class Line : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> startPointObj;
  eng::Handle<eng::SceneObject> endPointObj;
  float distanceNode = 0;
  std::function<eng::Vec3()> from;
  std::function<eng::Vec3()> to;
  std::function<bool()> condition;
  std::function<void()> onDisconnected;
  float z = 0;
  bool active = false;

  void Connect(std::function<eng::Vec3()> from, std::function<eng::Vec3()> to, std::function<bool()> condition = {},
               std::function<void()> onDisconnected = {});
  void ConnectAction();
  void lateUpdate() override { ConnectAction(); }
};
