/*
 * Fits a canvas to the screen and answers what the canvas groups above an element allow. An
 * enabled canvas is registered with the UiSystem; layout() then derives the scale from the screen
 * size, writes the size, position and scale to the canvas's transform, and applies the rectangle
 * last. The group queries walk from an element up through its parents.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace eng {

float Canvas::scaleFor(Vec2 screen, Vec2 reference, float match) {
  // Sizes of zero or less fall back to 1, which keeps the divisions and logarithms defined, as
  // well as layout()'s division by the scale.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float m = clamp01(match);
  float lw = std::log2(screen.x / reference.x), lh = std::log2(screen.y / reference.y);
  // Blending logarithms gives a geometric mean: at twice the reference width, the same height and
  // match 0.5, the factor is 2^0.5, about 1.41.
  return std::exp2(lw + (lh - lw) * m);
}

RectTransform& Canvas::rectTransform() const { return rectTransformOf(gameObject()); }

void Canvas::awake() { rectTransform(); }

void Canvas::onEnable() { ui().addCanvas(*this); }
void Canvas::onDisable() {
  // Looks the system up without requiring it, since it may already be gone when the canvas is
  // disabled.
  if (UiSystem* u = World::current().findService<UiSystem>()) u->removeCanvas(*this);
}

void Canvas::layout() {
  Vec2 screen = ui().screenSize();
  scale_ = scaleFor(screen, referenceResolution, matchWidthOrHeight);
  RectTransform& rt = rectTransform();
  Transform& t = transform();
  // A screen canvas ignores its own anchors: it is the screen.
  Vec2 size = screen / scale_;
  Vec2 pivot = rt.pivot();
  if (!(rt.sizeDelta() == size)) rt.setSizeDelta(size);
  // The transform sits at the pivot: 1920 x 1080 with pivot (0.5, 0.5) gives (960, 540).
  Vec3 pos{screen.x * pivot.x, screen.y * pivot.y, t.localPosition().z};
  if (t.parent()) {
    t.setPosition(pos);
  } else if (!(t.localPosition() == pos)) {
    t.setLocalPosition(pos);
  }
  Vec3 s{scale_, scale_, 1.0f};
  if (!(t.localScale() == s)) t.setLocalScale(s);
  if (!(t.localEulerAngles() == Vec3{})) t.setLocalEulerAngles({});
  rt.apply();
}

float CanvasGroup::alphaOf(const Transform& t) {
  float a = 1.0f;
  for (const Transform* p = &t; p; p = p->parent()) {
    if (const CanvasGroup* g = p->gameObject().getComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
      a *= g->alpha;
      // Breaks after this group's own alpha has been counted.
      if (g->ignoreParentGroups) break;
    }
  }
  return a;
}

bool CanvasGroup::allowsInteraction(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent()) {
    if (const CanvasGroup* g = p->gameObject().getComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

bool CanvasGroup::allowsRaycasts(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent()) {
    if (const CanvasGroup* g = p->gameObject().getComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
      if (!g->blocksRaycasts) return false;
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

Canvas* canvasOf(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent())
    if (Canvas* c = p->gameObject().getComponent<Canvas>()) return c;
  return nullptr;
}

Canvas& createCanvas(std::string name, int sortingOrder) {
  SceneObject& o = createUiObject(std::move(name));
  Canvas& c = o.addComponent<Canvas>();
  c.sortingOrder = sortingOrder;
  c.layout();
  return c;
}

}  // namespace eng
