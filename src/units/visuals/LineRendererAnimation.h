#pragma once
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"

// A flipbook for a line: the line's picture steps through `textures` (sprite
// names), each shown for `fps` game seconds (the name is the art's own: it is
// a time per picture, not a rate).
class LineRendererAnimation : public eng::Component {
 public:
  eng::Handle<eng::LineRenderer> lineRenderer;
  std::vector<std::string> textures;
  int animationStep = 0;
  float fps = 30;
  float fpsCounter = 0;

  void awake() override;
  void update() override;
};
