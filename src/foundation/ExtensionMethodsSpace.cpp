// The transform, layer and sorting half of ExtensionMethods.
#include <SDL2/SDL.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/NumberConvert.h"
#include "foundation/SceneObjectExtension.h"

// A height of 2.5 with a bonus of 0.5 gives -3000, and a height of -1 without bonus gives 1000, so
// the lower sprite gets the larger order.
int32_t ExtensionMethods::OrderInSprite(const eng::Transform& transform, float bonus) {
  float s = (transform.position().y + bonus) * -1000.0f;
  return NumberConvert::TruncateToInt(s);
}

// (2, 0, 0) becomes (3, 0, 0), (3, 1, 0) becomes (4, 2, 0) and (4, 0, 2) becomes (4, 0, 3). With
// both branch levels at 0, a tier 3 tower becomes (4, 0, 0), as no branch is picked here. There is
// no upper limit on a branch level.
LevelTuple ExtensionMethods::UpLevel(LevelTuple value) {
  auto [tier, a, b] = value;
  if (tier <= 2) return {tier + 1, a, b};
  if (a > 0) return {4, a + 1, b};
  if (b > 0) return {4, a, b + 1};
  return {4, a, b};
}

eng::Color ExtensionMethods::SetA(eng::Color color, float alpha) {
  color.a = alpha;
  return color;
}

bool ExtensionMethods::Contains(uint32_t mask, int layer) {
  // Masking with 31 keeps the shift below the width of the type, where a larger one would be
  // undefined; layer 33 tests bit 1.
  return (mask & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
}

// With radii 4 and 2, an offset of (2, 1) gives 0.25 + 0.25 = 0.5 and is inside, while (4, 1)
// gives 1.25 and is outside. The rim itself, at exactly 1, counts as inside.
bool ExtensionMethods::IsTargetInRangeElipse(eng::Vec2 pivot, eng::Vec2 targetPosition, float rangeX, float rangeY) {
  float dx = (targetPosition.x - pivot.x) / rangeX;
  float dy = (targetPosition.y - pivot.y) / rangeY;
  float q = dx * dx + dy * dy;
  // A zero radius gives a ratio that is not finite (or NaN for a point on the
  // pivot): nothing lies inside.
  return std::isfinite(q) && q <= 1.0f;
}

// From (1, 0) to (0, 1) the cosine is 0 and the cross product 1, giving +90 degrees; the reverse
// order gives -90. Opposite directions have a zero cross product and give +180.
eng::Vec3 ExtensionMethods::FromToRotation(eng::Vec2 fromDirection, eng::Vec2 toDirection) {
  float d = static_cast<float>(std::sqrt(static_cast<double>(fromDirection.sqrMagnitude() * toDirection.sqrMagnitude())));
  float angle = 0;
  // Keeps the division below away from zero or vanishingly small lengths.
  if (d >= 1e-15f) {
    float cosine = eng::Vec2::dot(fromDirection, toDirection) / d;
    // Rounding can push the ratio slightly past 1 or -1, where acos would return NaN.
    cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
    angle = static_cast<float>(std::acos(cosine)) * 57.29578f;
    float cross = fromDirection.x * toDirection.y - fromDirection.y * toDirection.x;
    if (cross < 0) angle = -angle;
  }
  return {0, 0, angle};
}

std::vector<eng::Transform*> ExtensionMethods::GetChilden(const eng::Transform& transform) {
  return transform.children();
}

eng::Transform* ExtensionMethods::GetChild(const eng::Transform& target, std::string_view codename) {
  for (eng::Transform* child : target.children())
    if (child->gameObject().name() == codename) return child;
  return nullptr;
}

eng::Transform* ExtensionMethods::HighParent(eng::Transform* target) {
  if (!target) return nullptr;
  return target->root();
}

// The cursor stops just below the tagged ancestor. A root result alone does not tell whether a tag
// was found, since the climb also ends there.
eng::Transform* ExtensionMethods::FindParentTag(eng::Transform* target, std::string_view tag) {
  eng::Transform* cursor = target;
  while (cursor && cursor->parent() && !cursor->parent()->gameObject().compareTag(tag)) cursor = cursor->parent();
  return cursor;
}

eng::Transform* ExtensionMethods::HighParentTag(eng::Transform* target, std::string_view tag, bool checkNull) {
  eng::Transform* found = FindParentTag(target, tag);
  // The climb ends on `target` both when its direct parent has the tag and when it has no parent,
  // so both cases give nullptr.
  if (checkNull && found == target) return nullptr;
  return found;
}

// The loop ends at the root without testing its layer, so a caller that needs a match must check
// the result's layer.
eng::Transform* ExtensionMethods::FindParentLayer(eng::Transform* target, int layer) {
  eng::Transform* cursor = target;
  while (cursor && cursor->parent() && cursor->gameObject().layer() != layer) cursor = cursor->parent();
  return cursor;
}

eng::Transform* ExtensionMethods::HighParentLayer(eng::Transform* target, uint32_t layer, bool checkNull) {
  eng::Transform* cursor = target;
  while (cursor && cursor->parent()) {
    // A match returns before the checkNull test, so a `target` below the root that is itself on a
    // held layer is returned even with checkNull.
    if (Contains(layer, cursor->gameObject().layer())) return cursor;
    cursor = cursor->parent();
  }
  if (checkNull && cursor == target) return nullptr;
  return cursor;
}

void ExtensionMethods::DestroyAllChildWithPool(eng::Transform& transform) {
  while (transform.childCount() > 0) {
    eng::Transform* child = transform.child(0);
    // Detaching is what lowers childCount and ends the loop, so it must come before the object is
    // handed over.
    child->setParent(nullptr);
    SceneObjectExtension::Despawn(eng::Handle<eng::SceneObject>(&child->gameObject()));
  }
}

void ExtensionMethods::DestroyAllChildEditor(eng::Transform& transform) {
  while (transform.childCount() > 0) {
    eng::Transform* child = transform.child(0);
    // The child leaves the list before it is destroyed, so the next child(0) is a different
    // object.
    child->setParent(nullptr);
    eng::world().destroyImmediate(&child->gameObject());
  }
}

std::string ExtensionMethods::MainID(const eng::SceneObject& game) { return std::to_string(game.instanceId()); }

eng::Sprite ExtensionMethods::ToSprite(SDL_Texture* texture) {
  eng::Sprite sprite;
  if (!texture) return sprite;
  int w = 0, h = 0;
  // SDL returns 0 on success; on failure the sprite goes back still empty, as no field has been
  // set yet.
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
    eng::log::error("ToSprite: the texture cannot be read: {}", SDL_GetError());
    return sprite;
  }
  sprite.texture = texture;
  sprite.rect = SDL_Rect{0, 0, w, h};
  sprite.pivot = {0.5f, 0.5f};
  sprite.pixelsPerUnit = 100.0f;
  return sprite;
}

bool ExtensionMethods::IsPointerOverSceneObject() {
  // This first test accepts UI on whatever layer, while the fallback counts only hits on kUILayer.
  if (eng::ui().isPointerOverUI(eng::kMousePointerId)) return true;
  return IsPointerOverUIObject();
}

bool ExtensionMethods::IsPointerOverUIObject() {
  std::vector<eng::RaycastResult> hits;
  eng::ui().raycastAll(eng::input().mousePosition(), hits);
  // A hit whose handle gives no object is skipped, and the first one on the UI layer settles the
  // answer.
  for (const eng::RaycastResult& hit : hits)
    if (eng::SceneObject* o = hit.object.get(); o && o->layer() == kUILayer) return true;
  return false;
}
