/*
 * Spawns a short ring effect wherever a mouse press or a new touch lands. The persistent
 * TapUIEffect polls input in update(), turns the screen point into a canvas position and takes a
 * ring from the pool; a coroutine gives it back later. TapRing animates itself and restarts in
 * OnSpawn, since the same object is used again and again.
 */
#include "menu/widgets/TapUIEffect.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "foundation/SceneObjectExtension.h"

namespace {

constexpr float kRingSize = 120;  // reference units

void buildRing(eng::SceneObject& o) {
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.setSizeDelta({kRingSize, kRingSize});
  eng::Image& image = o.addComponent<eng::Image>();
  image.setSprite("widgets_tap_ring");
  image.raycastTarget = false;  // a ring never takes a tap meant for what lies below
  o.addComponent<TapRing>();
}

}  // namespace

void TapUIEffect::CreateInstance() {
  if (intance) return;
  eng::World& w = eng::world();
  const eng::Template* ring = w.templates().find(kTemplateName);
  // Registered once by name; a later call finds the existing template.
  if (!ring) ring = w.templates().add(eng::Template(kTemplateName, &buildRing));
  eng::Canvas& canvas = eng::createCanvas(kObjectName, kSortingOrder);
  TapUIEffect& fx = canvas.gameObject().addComponent<TapUIEffect>();
  fx.FxPrefabs = ring;
  fx.canvasRect = canvas.rectTransform();
  fx.scaler = canvas;
}

void TapUIEffect::awake() {
  // The first instance stays and a newcomer removes itself, unless the first is already being
  // destroyed.
  if (TapUIEffect* kept = intance.get(); kept && kept != this && !kept->isDestroying()) {
    eng::world().destroy(&gameObject());
    return;
  }
  intance = this;
  eng::world().dontDestroyOnLoad(gameObject());
}

void TapUIEffect::onDestroy() {
  // A duplicate on its way out must leave the kept instance's handle alone.
  if (intance.get() == this) intance.reset();
}

void TapUIEffect::update() {
  if (intance.get() != this) return;
  eng::Input& in = eng::input();
  if (in.getMouseButtonDown(eng::MouseButton::Left)) ShowAt(in.mousePosition());
  for (const eng::Touch& t : in.touches())
    if (t.phase == eng::TouchPhase::Began) ShowAt(t.position);
}

eng::SceneObject* TapUIEffect::ShowAt(eng::Vec2 screen) {
  eng::RectTransform* rect = canvasRect.get();
  if (!rect || !FxPrefabs) return nullptr;
  if (eng::Canvas* c = scaler.get()) c->layout();  // the screen may have changed size since the last draw
  eng::Vec2 local;
  if (!rect->screenPointToLocalPoint(screen, local)) return nullptr;
  eng::RectTransform* fx = SceneObjectExtension::UISpawn(FxPrefabs, local, &rect->transform());
  if (!fx) return nullptr;
  fx->transform().setAsLastSibling();  // the newest ring on top
  // Needs to outlast the ring's 0.4 s animation; with 2 s the ring is already fully faded when it
  // goes back.
  startRoutine(ReturnLater(fx->gameObject()));
  return &fx->gameObject();
}

// Takes a handle rather than a reference because the ring may be gone by the end of the wait.
eng::Routine TapUIEffect::ReturnLater(eng::Handle<eng::SceneObject> fx) {
  co_await eng::waitRealSeconds(kLifeSeconds);
  SceneObjectExtension::Despawn(fx);
}

void TapRing::OnSpawn() {
  // A reused ring still has the age of its last run; applying at once also resets its scale and
  // alpha before it is seen.
  age_ = 0;
  apply();
}

void TapRing::update() {
  // The step that passes kGrowSeconds is still applied, clamped to 1, so the ring rests at full
  // size and alpha 0.
  if (age_ >= kGrowSeconds) return;
  age_ += eng::time().unscaledDeltaTime;
  apply();
}

void TapRing::apply() {
  // At 0.2 s k is 0.5, giving scale 0.4 + 0.8 x 0.5 = 0.8 and alpha 0.5.
  const float k = eng::clamp01(age_ / kGrowSeconds);
  const float s = kStartScale + (kEndScale - kStartScale) * k;
  transform().setLocalScale({s, s, 1});
  if (eng::Image* image = getComponent<eng::Image>()) image->color.a = 1 - k;
}
