/*
 * Sets a deadline when enabled and, once it has passed, checks the input each late update for a
 * press outside the panel.
 */
#include "menu/widgets/AutoDisable.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

void AutoDisable::onEnable() { target = eng::time().time + kGraceSeconds; }

void AutoDisable::lateUpdate() {
  if (eng::time().time < target) return;
  const eng::Input& in = eng::input();
  bool outside = false;
  if (in.getMouseButtonDown(eng::MouseButton::Left) && !IsOverThis(in.mousePosition())) outside = true;
  // The touch's phase is not checked, so a finger already resting outside closes the panel too.
  for (const eng::Touch& t : in.touches())
    if (!IsOverThis(t.position)) outside = true;
  if (outside) gameObject().setActive(false);
}

bool AutoDisable::IsOverThis(eng::Vec2 screen) const {
  return eng::ui().hitTest(screen, gameObject());
}
