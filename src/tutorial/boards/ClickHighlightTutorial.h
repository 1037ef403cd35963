#pragma once
#include <functional>

#include "engine/core/SceneObject.h"

namespace eng {
class RectTransform;
}

// A highlight frame that sits on a target's rect every frame and passes a
// click on to whoever set it up.
class ClickHighlightTutorial : public eng::Component {
 public:
  eng::Handle<eng::RectTransform> thisRect;
  eng::Handle<eng::RectTransform> targetRect;
  std::function<void()> OnClicked;

  void Setup(std::function<void()> onClick) { OnClicked = std::move(onClick); }
  // Width `xSize`, height flattened like the map's ranges.
  void SetSize(float xSize);
  // Runs OnClicked when set.
  void Click();

  void update() override;
};
