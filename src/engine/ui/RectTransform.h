#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace eng {

// The rectangle of a UI element, kept beside its Transform. Anchors are
// fractions of the parent's rectangle; the pivot is a fraction of the
// element's own rectangle and is where the object's origin sits. The
// rectangle is worked out from the parent's and written into the
// Transform's local position, so world placement (screen pixels on a
// screen-space canvas) follows.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v) { anchorMin_ = v; apply(); }
  void setAnchorMax(Vec2 v) { anchorMax_ = v; apply(); }
  void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; apply(); }
  void setPivot(Vec2 v) { pivot_ = v; apply(); }
  void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; apply(); }
  void setSizeDelta(Vec2 v) { sizeDelta_ = v; apply(); }
  // Makes the rectangle this size under the current anchors.
  void setSize(Vec2 size);
  // Stretches over the whole parent rectangle (anchors 0..1, no offsets).
  void stretchToParent();

  // The rectangle in local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }
  // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
  void worldCorners(Vec2 out[4]) const;
  // Axis-aligned bounds of the corners in world space.
  Rect worldRect() const;

  // A screen point (bottom-left origin) in this rectangle's local space. False
  // when the element is collapsed (zero scale) and no point maps onto it.
  bool screenPointToLocalPoint(Vec2 screen, Vec2& local) const;
  bool containsScreenPoint(Vec2 screen) const;

  // The parent's rectangle component, or nullptr at the top of a UI tree.
  RectTransform* parentRect() const;
  // Writes the local position of this element and of every UI element below it.
  void apply();

  void awake() override { apply(); }

 private:
  void applyOne();
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100.0f, 100.0f};
};

// A new object with a RectTransform, under `parent` when given.
SceneObject& createUiObject(std::string name, Transform* parent = nullptr);
// The RectTransform of an object, added when it has none.
RectTransform& rectTransformOf(SceneObject& o);

}  // namespace eng
