#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

// The tint of a tab button's emblem: colors[1] while its tab is shown,
// colors[0] otherwise.
class ButtonTab : public eng::Component {
 public:
  std::array<eng::Color, 2> colors{eng::Color{0.55f, 0.5f, 0.45f, 1}, eng::Color{1, 1, 1, 1}};
  eng::Handle<eng::Image> image;  // the image on its object, fetched when it wakes

  void awake() override;
  void Activate(bool active);
};
