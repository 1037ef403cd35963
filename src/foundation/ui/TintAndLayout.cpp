/*
 * Pushes one colour onto the graphics of a UI subtree by walking the transform tree downwards, and
 * switches the shared busy overlay. A frame that finds the colour unchanged touches no graphic.
 */
#include "foundation/ui/TintAndLayout.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"

void CanvasGroupExtension::SetColor(eng::Color c) { SetColor(gameObject(), c); }

void CanvasGroupExtension::SetColor(eng::SceneObject& target, eng::Color c) {
  std::vector<eng::Graphic*> graphics;
  target.getComponents(graphics);
  for (eng::Graphic* g : graphics) g->color = c;
  for (eng::Transform* child : target.transform().children()) SetColor(child->gameObject(), c);
}

void CanvasGroupExtension::Refresh() {
  float dr = color.r - colorOld.r, dg = color.g - colorOld.g, db = color.b - colorOld.b, da = color.a - colorOld.a;
  // Squared distance over the four channels. A single channel that moves by less than 0.00001
  // counts as unchanged, and colorOld then stays put, so tiny steps add up until they pass.
  if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
  colorOld = color;
  SetColor(gameObject(), color);
}

void GameLayout::ShowProcess(bool value) {
  GameLayout* layout = Instance();
  if (!layout) {
    eng::log::warning("GameLayout: no layout to show the busy overlay on");
    return;
  }
  if (eng::SceneObject* o = layout->process.get()) o->setActive(value);
}
