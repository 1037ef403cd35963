/*
 * Stateless helpers whose pointer arguments may be null: the call then does nothing or yields 0.
 */
#include "tutorial/TutorialScreen.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/ExtensionSpace.h"

namespace tutorial_screen {

void play(AnimatorForSkeleton* animator, const std::string& name) {
  if (animator) animator->CallAnime(name);
}

float length(const AnimatorForSkeleton* animator, const std::string& name) {
  // The clamp turns a negative duration into 0, so -1 comes back as 0.
  return animator ? std::max(0.0f, animator->GetAnimationDuration(name)) : 0.0f;
}

void show(eng::Component* component, bool on) {
  if (component) component->gameObject().setActive(on);
}

void show(eng::SceneObject* object, bool on) {
  if (object) object->setActive(on);
}

eng::Vec2 screenOfWorld(eng::Vec3 world) {
  eng::Camera* camera = ExtensionSpace::GetCamera("main");
  if (!camera) return {0, 0};
  const eng::Vec3 s = camera->worldToScreenPoint(world);
  // The depth in s.z is dropped.
  return {s.x, s.y};
}

eng::Vec2 screenCentreOf(const eng::Transform& ui) {
  const eng::Rect box = eng::rectTransformOf(ui.gameObject()).worldRect();
  // Corner plus half the size, whatever the pivot: x 100 and width 40 give 120. No camera
  // conversion is applied here.
  return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace tutorial_screen
