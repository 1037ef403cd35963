#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class EditorDraw;

// Samples one Bezier curve of any degree through its control points.
class Bezier {
 public:
  // An anchor and its two handles, for authoring; nothing samples it.
  struct Node {
    eng::Vec3 point;
    eng::Vec3 left;
    eng::Vec3 right;
  };

  // Points of the curve for t = 0, jump, 2 jump, ... while t < 1 (t = 1 itself
  // is never sampled, so the end point is only approached). x and y follow the
  // curve; z is the last control point's. Empty for fewer than two points. A
  // step of zero or less (or one too small to move t on) gives an empty list
  // and an error in the log. Past 35 control points the coefficients overflow.
  static std::vector<eng::Vec3> GetBezier(const std::vector<eng::Vec3>& listPoint, float jump);
  // The finest step a moving sampler may ask for: the authoring curve's.
  static constexpr float kMinStep = 0.01f;
  // A step made from a speed and a frame's time is 0 on a frame with no time
  // passed (and NaN from bad data): raised to kMinStep so the curve is still
  // sampled and whatever walks it still reaches its end.
  static float SafeStep(float jump) { return jump >= kMinStep ? jump : kMinStep; }
  // a! / (b! (a - b)!) in single precision.
  static float Combination(int a, int b);
  // a! in single precision; 1 for a <= 0.
  static float Factorial(int a);
};

// A control-point list edited in the scene.
class BezierBehavior : public eng::Component {
 public:
  std::vector<eng::Vec3> listPoint;
  float sizePoint = 0.2f;  // radius of the control points drawn by BezierGizmos

  std::vector<eng::Vec3> GetBezier() const { return Bezier::GetBezier(listPoint, 0.01f); }
};

// Draws the BezierBehavior of its object for authoring: handle lines from each
// anchor (every third point) to its neighbours, the points, and the curve.
class BezierGizmos : public eng::Component {
 public:
  eng::Color c_pointHold = eng::Color::white();  // handle points
  eng::Color c_point = eng::Color::white();      // anchor points and the curve
  eng::Color c_line = eng::Color::white();       // handle lines
  eng::Color c_Cuver = eng::Color::white();      // not used by the drawing

  // The drawn curve, found on the same object on first use and kept.
  BezierBehavior* bezier();
  // Draws into `draw` (the editor view calls it while the object is selected).
  void DrawGizmosSelected(EditorDraw& draw);

 private:
  eng::Handle<BezierBehavior> be_;
};
