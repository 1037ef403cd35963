/*
 * Builds a ring of spark images and animates them outward from a routine started at each enable.
 * Both halves meet only in the child list: the routine moves whatever children the object has.
 */
#include "menu/activation/HintSparks.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

HintSparks& HintSparks::Build(eng::SceneObject& o) {
  for (int i = 0; i < kCount; ++i) {
    eng::SceneObject& spark = eng::createUiObject(("Spark" + std::to_string(i)).c_str(), &o.transform());
    eng::rectTransformOf(spark).setSizeDelta({26, 26});
    eng::Image& image = spark.addComponent<eng::Image>();
    image.setSprite("particle_spark");
    image.color = eng::Color{1, 0.92f, 0.45f, 1};
    image.raycastTarget = false;
  }
  return o.addComponent<HintSparks>();
}

void HintSparks::onEnable() { startRoutine(play()); }

eng::Routine HintSparks::play() {
  float t = 0;
  for (;;) {
    // Capped at 1 so the last pass draws the sparks at full reach and fully transparent, however
    // long the frame was.
    const float k = t >= kSeconds ? 1 : t / kSeconds;
    const int n = static_cast<int>(transform().childCount());
    for (int i = 0; i < n; ++i) {
      eng::Transform* spark = transform().child(i);
      // Even spacing round the circle: with 8 sparks the step is 45 degrees, so spark 2 ends at
      // (0, 80).
      const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
      eng::rectTransformOf(spark->gameObject()).setAnchoredPosition({std::cos(a) * kReach * k, std::sin(a) * kReach * k});
      spark->setLocalScale(eng::Vec3::one() * (1.2f - 0.6f * k));
      if (eng::Image* image = spark->gameObject().getComponent<eng::Image>()) image->color.a = 1 - k;
    }
    // Tested after drawing, so the end state is shown before the object goes off.
    if (k >= 1) break;
    co_await eng::nextFrame();
    t += eng::time().unscaledDeltaTime;
  }
  gameObject().setActive(false);
}
