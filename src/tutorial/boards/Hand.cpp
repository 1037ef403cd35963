#include "tutorial/boards/Hand.h"

#include "battle_ui/CameraManager.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_Zoom.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/Extensions.h"

namespace {

// Puts a UI element's origin at a world point through its anchored position,
// which the layout keeps (a position written straight into the transform is
// laid over again at the next layout).
void placeAt(eng::Transform& t, eng::Vec3 world) {
  eng::RectTransform* rt = t.gameObject().getComponent<eng::RectTransform>();
  const eng::Transform* parent = t.parent();
  if (!rt || !parent) {
    t.setPosition(world);
    return;
  }
  const eng::Vec3 from = parent->inverseTransformPoint(t.position());
  const eng::Vec3 to = parent->inverseTransformPoint(world);
  rt->setAnchoredPosition(rt->anchoredPosition() + eng::Vec2{to.x - from.x, to.y - from.y});
}

}  // namespace

void Hand::awake() {
  if (!animate) animate = getComponentInChildren<AnimatorUIForSkeleton>(true);
}

void Hand::start() { Register(); }

void Hand::Register() {
  if (registered_) return;
  if (!cameraMovement) cameraMovement = Camera_Movement::Instance();
  if (!cameraZoom) cameraZoom = Camera_Zoom::Instance();
  Camera_Movement* movement = cameraMovement.get();
  Camera_Zoom* zoom = cameraZoom.get();
  if (!movement && !zoom) return;  // no battle camera to hold back
  registered_ = true;
  eng::Handle<Hand> self(this);
  // A hand that is gone no longer holds anything back.
  auto hidden = [self] {
    const Hand* h = self.get();
    return !h || h->Hidden();
  };
  if (movement) {
    movement->conditions.push_back(hidden);
    movement->canSlide = hidden;
  }
  if (zoom) zoom->conditions.push_back(hidden);
}

bool Hand::Hidden() const { return !gameObject().activeInHierarchy(); }

void Hand::Play(const std::string& anim) {
  if (AnimatorUIForSkeleton* a = animate.get()) a->CallAnime(anim);
}

float Hand::Length(const std::string& anim) const {
  const AnimatorUIForSkeleton* a = animate.get();
  return a ? a->GetAnimationDuration(anim) : -1;
}

void Hand::Hint(std::string_view cameraID, eng::Vec3 position) {
  gameObject().setActive(true);
  Register();
  // From the camera that sees the point to the UI's world (screen pixels
  // when the UI has no camera of its own).
  eng::Vec3 at = position;
  if (const eng::Camera* from = CameraManager::GetCamera(cameraID)) {
    const eng::Vec3 screen = from->worldToScreenPoint(position);
    const eng::Camera* ui = CameraManager::GetCamera("ui");
    at = ui ? ui->screenToWorldPoint(screen) : eng::Vec3{screen.x, screen.y, 0};
  }
  stopRoutine(loop_);
  loop_ = startRoutine(TapLoop(at));
}

void Hand::Hint(std::string_view, eng::Vec3, eng::Vec3) {
  gameObject().setActive(true);
  Register();
}

eng::Routine Hand::TapLoop(eng::Vec3 at) {
  SetHandPosition(at, at);
  for (;;) {
    Play(stateDown);
    co_await eng::waitSeconds(Length(stateDown));
    Play(stateUp);
    co_await eng::waitSeconds(Length(stateUp));
  }
}

void Hand::SetHandPosition(eng::Vec3 position, eng::Vec3 target) {
  position.z = 0;
  placeAt(transform(), position);
  eng::RectTransform* l = line.get();
  if (!l) return;
  placeAt(l->transform(), position);
  // The line's own units: the world distance undone by the canvas scale.
  const float scale = l->transform().lossyScale().x;
  const float distance = eng::Vec2::distance({position.x, position.y}, {target.x, target.y});
  l->setSizeDelta({scale != 0 ? distance / scale : distance, kLineHeight});
  if (distance > 0) Extensions::LookAt(l->gameObject(), {-1, 0}, target);
}

void Hand::TurnOff() {
  stopRoutine(loop_);
  gameObject().setActive(false);
  if (eng::RectTransform* l = line.get()) l->setSizeDelta({0, 0});
}
