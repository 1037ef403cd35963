#pragma once
#include "engine/core/SceneObject.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// A speech bubble that fades with its age: the first child of its parent is
// opaque, each later one half as visible, from the eighth on invisible.
class FadeDialog : public eng::Component {
 public:
  static constexpr int kLastVisibleIndex = 6;

  eng::Handle<eng::Image> Bg;
  eng::Handle<eng::Text> text;

  // The alpha of a bubble at `siblingIndex`.
  static float AlphaAt(int siblingIndex);

  void lateUpdate() override;
};
