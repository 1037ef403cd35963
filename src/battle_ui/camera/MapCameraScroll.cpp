/*
 * Turns the pointer into rig movement, with every move passed through a clamp that keeps the view
 * in the map. ScrollMap() runs once per frame as a small state machine: a press sets an anchor and
 * `putMap`, crossing the threshold swaps that for `holdMap`, and release or a veto ends the drag
 * and may start a glide. Glides and smooth moves are coroutines that write the same rig position,
 * so a new press or a new smooth move first stops those still running.
 */
#include "battle_ui/camera/MapCameraScroll.h"

#include <cmath>

#include "battle_ui/camera/MapCameraFrames.h"

#include "battle_ui/input/ObjectItem.h"
#include "battle_ui/input/PhaseInput.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// Width over height; a height of zero gives 1, so there is no division by zero.
float aspectOf(const eng::Camera& cam) {
  const int h = cam.pixelHeight();
  return h > 0 ? static_cast<float>(cam.pixelWidth()) / static_cast<float>(h) : 1.0f;
}

}  // namespace

void MapCameraScroll::awake() {
  if (!cameraView) cameraView = getComponentInChildren<eng::Camera>();
  // The hook is a plain function pointer, so the lambda captures nothing and gets its object as
  // the argument. The cast holds because `*this` is what was joined.
  MapCameraFrames::Join(*this, [](eng::Component& c) {
    auto& scroll = static_cast<MapCameraScroll&>(c);
    if (scroll.Running()) scroll.ScrollMap();
  });
}

// ---------------------------------------------------------------- clamping

eng::Vec3 MapCameraScroll::ClampIntoArea(eng::Vec3 p, float cameraSize, float aspect, eng::Rect area) {
  // The orthographic size is half the view's height. Size 5 at aspect 1.6 reaches 8 to each side,
  // so on a map from x = 0 to 20 the rig keeps between 8 and 12.
  const float halfWidth = cameraSize * aspect;
  const float left = area.x, right = area.x + area.width;
  const float bottom = area.y, top = area.y + area.height;
  if (p.x + halfWidth > right) p.x = right - halfWidth;
  if (p.y + cameraSize > top) p.y = top - cameraSize;
  if (p.x - halfWidth < left) p.x = left + halfWidth;
  if (p.y - cameraSize < bottom) p.y = bottom + cameraSize;
  return p;
}

eng::Vec3 MapCameraScroll::GetPosInMap(eng::Vec3 p) const {
  const eng::Camera* cam = cameraView.get();
  return cam ? GetPosInMap(p, cam->orthographicSize) : p;
}

eng::Vec3 MapCameraScroll::GetPosInMap(eng::Vec3 p, float cameraSize) const {
  const eng::Camera* cam = cameraView.get();
  return ClampIntoArea(p, cameraSize, cam ? aspectOf(*cam) : 1.0f, MapArea());
}

// ---------------------------------------------------------------- pointer

eng::Vec3 MapCameraScroll::mousePosition() const {
  const eng::Vec2 s = PhaseInput::Primary().position;
  const eng::Camera* cam = cameraView.get();
  return cam ? cam->screenToWorldPoint({s.x, s.y, 0}) : eng::Vec3{s.x, s.y, 0};
}

eng::Vec3 MapCameraScroll::pointerWorld() const {
  eng::Vec3 p = mousePosition();
  p.z = transform().position().z;
  return p;
}

bool MapCameraScroll::ConditionsHold() const {
  for (const auto& c : conditions)
    if (c && !c()) return false;
  return true;
}

bool MapCameraScroll::PointerOverBlock(eng::LayerMask mask) {
  if (mask == 0) return false;
  const eng::Vec2 s = PhaseInput::Primary().position;
  if (eng::Renderer* r = eng::world().findService<eng::Renderer>())
    for (eng::Camera* cam : r->cameras()) {
      if (!cam->isActiveAndEnabled()) continue;
      const eng::Vec3 w = cam->screenToWorldPoint({s.x, s.y, 0});
      if (eng::physics().overlapPoint({w.x, w.y}, mask)) return true;
    }
  return PhaseInput::IsPointerOverSceneObject(mask);
}

bool MapCameraScroll::IsBlocked() const {
  if (PointerOverBlock(BlockMask())) return true;
  const GetObject* hud = GetObject::Instance();
  // While a HUD item is being dragged the finger must not pull the map as well; EdgeSlide() moves
  // it instead.
  return hud && hud->isAction();
}

// ---------------------------------------------------------------- the drag

void MapCameraScroll::ScrollMap() {
  if (!cameraView) return;
  const PhaseInput::Pointer pointer = PhaseInput::Primary();
  const int touches = eng::input().touchCount();
  position = pointerWorld();
  // A changed number of fingers counts as a new press, so the drag is anchored afresh when one of
  // two fingers lifts and the map does not jump to the other.
  const bool press = pointer.down || (touches > 0 && touches != touchCount);
  // Without a pointer down and no drag pending there is nothing to allow:
  // the block tests (a UI raycast, a collider query per camera) are skipped.
  const bool pending = press || pointer.held || pointer.up || holdMap || putMap;
  const bool allowed = pending && ConditionsHold() && PointerFree() && !IsBlocked();
  if (press) {
    touchCount = touches;
    putMap = allowed;
    pushPosition = position;
    holdMap = holdMap && allowed;
    // Runs even when the press may not drag, so a touch always halts a moving view.
    StopMove();
  }
  if (putMap && eng::Vec2::distance(pushPosition.xy(), position.xy()) > kDragThreshold) {
    holdMap = true;
    putMap = false;
    pushPosition = position;
    // The step of this drag starts from here, not from where an earlier drag
    // ended: a flick let go as it crosses the threshold glides on nothing old.
    screenPosOld = transform().position();
    direction = {};
  }
  if (pointer.held && holdMap) {
    position = pointerWorld();
    const eng::Vec3 rig = transform().position();
    // Places the rig so that the anchor comes back under the finger. With the rig at 10, the
    // finger at 7 and the anchor at 8, the rig goes to 11 and the finger is then over 8.
    screenPos = rig - position + pushPosition;
    screenPosInBound = GetPosInMap(screenPos);
    // Must be taken before `screenPosOld` is overwritten. It uses clamped positions, so a drag
    // held against the edge leaves no step for the glide.
    direction = screenPosInBound - screenPosOld;
    screenPosOld = screenPosInBound;
    // Pushing against the map's edge builds up no hidden offset: the anchor
    // becomes the map point the finger is over once the rig has moved, so a
    // finger held there keeps the map still and moving back moves it at once.
    if (screenPos.x != screenPosInBound.x) pushPosition.x = position.x + screenPosInBound.x - rig.x;
    // With the rig at its limit of 12, the finger at 5 and the anchor at 7, the wanted position is
    // 14 and the anchor becomes 5. A finger at 6 in the next frame then gives 11, where the old
    // anchor would ask for 13 and leave the rig at 12.
    if (screenPos.y != screenPosInBound.y) pushPosition.y = position.y + screenPosInBound.y - rig.y;
    transform().setPosition(screenPosInBound);
  }
  // A veto in mid-drag ends it just as a release does, glide included.
  if (!allowed || pointer.up) {
    if (holdMap) StartGlide(direction);
    holdMap = false;
    putMap = false;
  }
  EdgeSlide();
}

void MapCameraScroll::EdgeSlide() {
  GetObject* hud = GetObject::Instance();
  const eng::Camera* cam = cameraView.get();
  if (!hud || !hud->isAction() || !cam) return;
  if (canSlide && !canSlide()) return;
  const eng::Vec3 rig = transform().position();
  const float halfHeight = cam->orthographicSize;
  const float halfWidth = halfHeight * aspectOf(*cam);
  const eng::Vec3 p = position;
  const bool nearEdge = p.y > rig.y + halfHeight - kEdgeMargin || p.y < rig.y - halfHeight + kEdgeMargin ||
                        p.x > rig.x + halfWidth - kEdgeMargin || p.x < rig.x - halfWidth + kEdgeMargin;
  if (!nearEdge) return;
  // The slide goes from the view's centre towards the pointer, so a corner moves the map
  // diagonally. Dividing by the length keeps the speed the same in every direction.
  const eng::Vec2 towards = p.xy() - rig.xy();
  const float length = towards.magnitude();
  if (length > 1e-5f) {
    const eng::Vec2 step = towards / length * (kEdgeSlideSpeed * eng::world().time().unscaledDeltaTime);
    transform().setPosition(GetPosInMap({rig.x + step.x, rig.y + step.y, rig.z}));
  }
  // The dragged item stays under the finger on the moved map.
  hud->UpdateDrag();
}

// ---------------------------------------------------------------- glides

void MapCameraScroll::StartGlide(eng::Vec3 step) {
  if (step.x == 0 && step.y == 0) return;  // a finger that stood still lets go without a glide
  startRoutine(MoveAdd(step));
}

// Repeats the last drag step with a shrinking factor. At a friction of 0.1 the factors run 1,
// 0.909, 0.826 and so on for 25 frames, which adds up to about ten times the step. Friction must
// be above zero or the factor never falls to the end value.
eng::Routine MapCameraScroll::MoveAdd(eng::Vec3 step) {
  gliding_ = true;
  speedMoveAdd = 1;
  while (speedMoveAdd > kGlideEnd) {
    transform().setPosition(GetPosInMap(transform().position() + step * speedMoveAdd));
    speedMoveAdd = speedMoveAdd / (1 + friction);
    co_await eng::nextFrame();
  }
  gliding_ = false;
}

void MapCameraScroll::StopMove() {
  stopAllRoutines();
  // A stopped routine never reaches its own closing line, so both flags are cleared here.
  gliding_ = false;
  smoothing_ = false;
}

void MapCameraScroll::SetSmoothPosition(eng::Vec3 target) {
  StopMove();
  target.z = transform().position().z;
  startRoutine(SmoothMove(target));
}

eng::Routine MapCameraScroll::SmoothMove(eng::Vec3 target) {
  smoothing_ = true;
  float speed = 0;
  for (;;) {
    const eng::Vec3 rig = transform().position();
    if ((rig - target).sqrMagnitude() < 1e-10f) break;
    // The goal is clamped anew each frame because the view's size may change during the move.
    target = GetPosInMap(target);
    const float dt = eng::world().time().deltaTime;
    const eng::Vec2 next = eng::Vec2::moveTowards(rig.xy(), target.xy(), speed * dt);
    transform().setPosition({next.x, next.y, rig.z});
    target = GetPosInMap(target);
    // Speed is raised after the step, so the first frame stands still. From rest the rig covers
    // about 5 units in the first second.
    speed += kSmoothAcceleration * dt;
    co_await eng::nextFrame();
  }
  smoothing_ = false;
}

eng::Vec3 MapCameraScroll::GetPosCameraAnchorBounds(eng::Rect box) const {
  const eng::Camera* cam = cameraView.get();
  const eng::Vec3 rig = transform().position();
  if (!cam) return rig;
  const float halfHeight = cam->orthographicSize;
  const float halfWidth = halfHeight * aspectOf(*cam);
  const float left = box.x, right = box.x + box.width, bottom = box.y, top = box.y + box.height;
  // Each axis moves only as far as needed: with the rig at 0, a half width of 5 and a box from 3
  // to 7, x becomes 2. The right and top edges are tested last, so they are the ones shown when
  // the box is larger than the view.
  float x = left < rig.x - halfWidth ? left + halfWidth : rig.x;
  if (right > x + halfWidth) x = right - halfWidth;
  float y = bottom < rig.y - halfHeight ? bottom + halfHeight : rig.y;
  if (top > y + halfHeight) y = top - halfHeight;
  return {x, y, rig.z};
}

void MapCameraScroll::SetPositionAnchorBounds(eng::Rect box) { SetSmoothPosition(GetPosCameraAnchorBounds(box)); }

// ---------------------------------------------------------------- following the pointer

bool MapCameraScroll::PosInCamera(eng::Vec3 pos) const {
  const eng::Camera* cam = cameraView.get();
  // Without a camera the point counts as inside, so MoveScreenToMouse() leaves the rig alone.
  if (!cam) return true;
  const eng::Vec3 rig = transform().position();
  const float size = cam->orthographicSize;
  return std::fabs(pos.y - rig.y) < kInnerView * size && std::fabs(pos.x - rig.x) < kInnerView * size * aspectOf(*cam);
}

void MapCameraScroll::MoveScreenToMouse() {
  if (!ConditionsHold()) return;
  const eng::Vec3 p = pointerWorld();
  if (PosInCamera(p)) return;
  const eng::Vec3 rig = transform().position();
  const eng::Vec3 next = rig + (p - rig).normalized() * (speedMoveScreenToMouse * eng::world().time().deltaTime);
  transform().setPosition(GetPosInMap(next));
}
