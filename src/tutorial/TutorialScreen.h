#pragma once
#include <string>

#include "engine/core/Math.h"

class AnimatorForSkeleton;
namespace eng {
class Component;
class SceneObject;
class Transform;
}  // namespace eng

// Small steps both tutorials take: play and time an animation, show or hide
// a piece, and find where a map point or a UI element is on the screen.
namespace tutorial_screen {

void play(AnimatorForSkeleton* animator, const std::string& name);
// Seconds of an animation; 0 for a missing animator or animation.
float length(const AnimatorForSkeleton* animator, const std::string& name);
void show(eng::Component* component, bool on);
void show(eng::SceneObject* object, bool on);
// The screen point of a map point through the camera "main" ((0, 0) without one).
eng::Vec2 screenOfWorld(eng::Vec3 world);
// The screen point at the middle of a UI element.
eng::Vec2 screenCentreOf(const eng::Transform& ui);

}  // namespace tutorial_screen
