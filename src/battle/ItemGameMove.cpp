/*
 * Runs a pickup icon's whole flight as one routine started by Move: a spinning jump, a small
 * bounce, a pause, then a straight run to the target, after which arrive runs the callback and
 * pools the icon. The moving phases advance by frame time.
 */
#include "battle/ItemGameMove.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/curves/MathParabola.h"

void ItemGameMove::Move(eng::Vec2 positionMediate, eng::Transform* end, float /*speed*/) {
  // An icon may be sent off again mid-flight; without this, two routines would set the same
  // position and the old spin would go on.
  stopAllRoutines();
  eng::tween::killOf(transform());
  end_ = end;
  startRoutine(flight(positionMediate));
}

eng::Routine ItemGameMove::flight(eng::Vec2 mid) {
  eng::Random& rng = FlightRandom();
  const float jump = rng.range(0.35f, 0.6f);
  const float height = rng.range(0.8f, 1.6f);
  eng::tween::rotate(transform(), {0, 0, 360}, jump, eng::RotateMode::FastBeyond360).setEase(eng::Ease::Linear);

  // Jump: a parabola from where the icon appeared to the scatter point.
  const eng::Vec3 from = transform().position();
  const eng::Vec3 to{mid.x, mid.y, from.z};
  for (float t = 0; t < jump;) {
    co_await eng::nextFrame();
    t += eng::world().time().deltaTime;
    // Held at 1 so a long frame still ends on the scatter point: with jump 0.4, t going from 0.39
    // to 0.42 gives k = 1.
    const float k = t < jump ? t / jump : 1.0f;
    transform().setPosition(MathParabola::Parabola(from, to, height, k));
  }
  // One small bounce where it landed.
  const float bounce = jump * 0.4f;
  for (float t = 0; t < bounce;) {
    co_await eng::nextFrame();
    t += eng::world().time().deltaTime;
    const float k = t < bounce ? t / bounce : 1.0f;
    transform().setPosition(MathParabola::Parabola(to, to, height / 4, k));
  }
  co_await eng::waitSeconds(kRestSeconds);

  // Fly to the target, following it should it move.
  const eng::Vec3 rest = transform().position();
  // A target already gone leaves the icon at its resting place, one lost mid-flight leaves its
  // last seen position as the goal; arrive runs either way.
  eng::Vec3 goal = rest;
  for (float t = 0; t < kFlySeconds;) {
    co_await eng::nextFrame();
    t += eng::world().time().deltaTime;
    if (eng::Transform* e = end_.get()) goal = e->position();
    const float k = t < kFlySeconds ? t / kFlySeconds : 1.0f;
    transform().setPosition({rest.x + (goal.x - rest.x) * k, rest.y + (goal.y - rest.y) * k, rest.z});
  }
  arrive();
}

void ItemGameMove::arrive() {
  // Taken out first: the callback may spawn icons that reuse this one.
  std::function<void()> reward = std::exchange(onEnd, nullptr);
  if (reward) reward();
  if (FlightRandom().range(0, 2) == 0) AudioManager::PlaySoundStatic("sound_get_item");
  SceneObjectExtension::Despawn(&gameObject());
}
