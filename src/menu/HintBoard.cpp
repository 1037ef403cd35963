/*
 * Builds the hint pointer's template and flies spawned copies of it to a target. Hint resets the
 * sparks, position and scale, then starts Fly as a routine that moves the pointer a step each
 * frame and passes its progress to OnMoving. The flight ends in OnArrived or Lost, which both
 * clear flight_ and hand the object to DespawnDelay.
 */
#include "menu/HintBoard.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SceneObjectExtension.h"
#include "menu/activation/HintSparks.h"

namespace {

void build(eng::SceneObject& o) {
  eng::RectTransform& rt = o.addComponent<eng::RectTransform>();
  rt.setSizeDelta({0, 0});
  HintBoard& board = o.addComponent<HintBoard>();
  // The arrow hangs over its spot, its tip on the button's upper half.
  eng::SceneObject& arrow = eng::createUiObject("Arrow", &o.transform());
  eng::RectTransform& art = eng::rectTransformOf(arrow);
  art.setSizeDelta({84, 112});
  art.setAnchoredPosition({0, 70});
  eng::Image& image = arrow.addComponent<eng::Image>();
  image.setSprite("menu_hint_pointer");
  image.raycastTarget = false;
  // The sparks burst around the arrow's tip.
  eng::SceneObject& sparks = eng::createUiObject("ParticleEnd", &o.transform());
  eng::RectTransform& srt = eng::rectTransformOf(sparks);
  srt.setSizeDelta({0, 0});
  srt.setAnchoredPosition({0, 14});
  HintSparks::Build(sparks);
  sparks.setActive(false);
  board.ParticleEnd = eng::Handle<eng::SceneObject>(sparks);
}

// The anchored position that puts `rt` at world point `world`.
eng::Vec2 anchoredFor(eng::RectTransform& rt, eng::Vec3 world) {
  eng::Transform* parent = rt.transform().parent();
  const eng::Vec2 local = parent ? parent->inverseTransformPoint(world).xy() : world.xy();
  // Where the layout puts the pivot with no offset.
  const eng::Vec2 laid = rt.transform().localPosition().xy() - rt.anchoredPosition();
  // For example, local position (130, 350) with offset (30, 50) gives laid (100, 300), so a target
  // at local (400, 300) returns (300, 0).
  return local - laid;
}

}  // namespace

void HintBoard::Hint(eng::Transform& posHint) {
  if (eng::SceneObject* sparks = ParticleEnd.get()) sparks->setActive(false);
  eng::RectTransform& rt = eng::rectTransformOf(gameObject());
  // Start where the pool put it: keep that point through the layout.
  const eng::Vec3 from = transform().position();
  rt.apply();
  rt.setAnchoredPosition(anchoredFor(rt, from));
  transform().setLocalScale({kStartScale, kStartScale, kStartScale});
  // A second call during a flight drops the old routine, or two flights would both write the
  // position.
  if (flight_) stopRoutine(flight_);
  flight_ = startRoutine(Fly(posHint));
}

eng::Routine HintBoard::Fly(eng::Handle<eng::Transform> target) {
  eng::RectTransform& rt = eng::rectTransformOf(gameObject());
  eng::Transform* t = target.get();
  if (!t) {
    Lost();
    co_return;
  }
  const float total = eng::Vec2::distance(rt.anchoredPosition(), anchoredFor(rt, t->position()));
  for (;;) {
    // The target is looked up again after each wait, since it may have been destroyed meanwhile.
    t = target.get();
    if (!t) {
      Lost();
      co_return;
    }
    const eng::Vec2 to = anchoredFor(rt, t->position());
    const eng::Vec2 at = rt.anchoredPosition();
    const float left = eng::Vec2::distance(at, to);
    const float step = kSpeed * eng::world().time().unscaledDeltaTime;
    // Landing within one step avoids overshooting, and total <= 0 covers a start on the target,
    // which would divide by zero below. Past this test left exceeds step, so step / left stays
    // under 1.
    if (left <= step || total <= 0) {
      rt.setAnchoredPosition(to);
      OnMoving(1);
      OnArrived();
      co_return;
    }
    rt.setAnchoredPosition(at + (to - at) * (step / left));
    // With total 1000, left 500 and step 52, progress is 1 - 448 / 1000 = 0.552, and OnMoving sets
    // the scale to 0.448 * 5 + 1 = 3.24.
    OnMoving(1 - (left - step) / total);
    co_await eng::nextFrame();
  }
}

void HintBoard::OnMoving(float progress) {
  // A target moving away can leave more distance than total, which gives a negative progress.
  if (progress < 0) progress = 0;
  if (progress > 1) progress = 1;
  const float s = (1 - progress) * (kStartScale - 1) + 1;
  transform().setLocalScale({s, s, s});
}

void HintBoard::OnArrived() {
  flight_ = {};
  SceneObjectExtension::DespawnDelay(gameObject(), kStayAfterArrival);
  if (eng::SceneObject* sparks = ParticleEnd.get()) sparks->setActive(true);
}

void HintBoard::Lost() {
  // Its button has gone: nowhere to land, back to the pool.
  flight_ = {};
  SceneObjectExtension::DespawnDelay(gameObject(), 0);
}

void HintBoard::Register(eng::World& world) {
  if (!world.templates().find(kTemplateName)) world.templates().add(eng::Template(kTemplateName, &build));
}
