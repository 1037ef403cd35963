/*
 * Moves the camera rig and its size to a goal together, one step per frame, from a coroutine. The
 * static calls go through the single live instance; with none they do nothing and hand back an
 * empty routine id. A flag is set while the coroutine runs, and the condition that start() adds to
 * the scroll component reads it, so drags are held off until the flight ends.
 */
#include "battle_ui/camera/Camera_View.h"

#include "battle_ui/camera/Camera_Movement.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

void Camera_View::awake() {
  instance_ = this;
  cameraView = getComponentInChildren<eng::Camera>();
  if (const eng::Camera* cam = cameraView.get()) rootSize = cam->orthographicSize;
}

void Camera_View::start() {
  if (Camera_Movement* move = getComponent<Camera_Movement>()) {
    eng::Handle<Camera_View> self(this);
    move->conditions.push_back([self] {
      const Camera_View* v = self.get();
      return !v || !v->activate;
    });
  }
}

void Camera_View::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

eng::RoutineId Camera_View::ViewIn(eng::Vec3 position, float speed, float zoomSize) {
  Camera_View* v = Instance();
  return v ? v->Fly(position, v->rootSize * zoomSize, speed) : eng::RoutineId{};
}

eng::RoutineId Camera_View::ViewOut(eng::Vec3 position, float speed) {
  Camera_View* v = Instance();
  return v ? v->Fly(position, v->rootSize, speed) : eng::RoutineId{};
}

eng::RoutineId Camera_View::Fly(eng::Vec3 position, float sizeTarget, float speed) {
  // The stopped flight leaves `activate` set until the new one ends.
  stopRoutine(flight_);
  flight_ = startRoutine(IEViewTo(position, sizeTarget, speed));
  return flight_;
}

eng::Routine Camera_View::IEViewTo(eng::Vec3 position, float sizeTarget, float speed) {
  eng::Camera* cam = cameraView.get();
  // The end test in the loop counts z too, but the steps change only x and y. With any other z the
  // loop would never finish.
  position.z = transform().position().z;
  activate = true;
  const Camera_Movement* move = getComponent<Camera_Movement>();
  const eng::Vec3 target = move ? move->GetPosInMap(position, sizeTarget) : position;
  const float distance = eng::Vec2::distance(transform().position().xy(), target.xy());
  const float speedMove = distance;
  float factor = 1;
  // The size follows the distance still to go. From size 8 to 4 over a distance of 10 the offset
  // is 4, so with 5 left the size is 4 + 5 * 4 / 10 = 6.
  const float sizeOffset = cam ? cam->orthographicSize - sizeTarget : 0.0f;
  for (;;) {
    const eng::Vec3 rig = transform().position();
    if ((rig - target).sqrMagnitude() < 1e-10f) break;
    const float step = speedMove * eng::world().time().unscaledDeltaTime * factor * speed;
    const eng::Vec2 next = eng::Vec2::moveTowards(rig.xy(), target.xy(), step);
    transform().setPosition({next.x, next.y, rig.z});
    if (cam && distance > 0)
      cam->orthographicSize = sizeTarget + eng::Vec2::distance(next, target.xy()) * sizeOffset / distance;
    factor *= kSpeedUp;
    co_await eng::nextFrame();
  }
  activate = false;
}
