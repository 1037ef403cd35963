/*
 * Builds each tween from a getter, a setter, an end value and a duration, and hands it to the
 * TweenManager service of the current world. Most shortcuts go through detail::property, which
 * wraps the target in a handle, so the callbacks look the object up again at every read and write.
 * Single-axis moves and colour fades read the whole value, change one part and write it back. Each
 * shortcut returns the manager's own Tweener or Sequence by reference, for chaining further
 * settings. The last functions take plain callbacks or act on tweens that already exist.
 */
#pragma once
// Shortcuts that make tweens on the current world's TweenManager. Each tween
// holds its target through a handle and dies with it.
//
//   eng::tween::rotate(spinner.transform(), {0, 0, -360}, 1, eng::RotateMode::FastBeyond360)
//       .setEase(eng::Ease::Linear).setLoops(-1);
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace eng {

// A component whose colour can be tweened (images, texts, sprites).
template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  // The getter only has to be convertible to Color, so the tweens below wrap its result in
  // Color(...) before using a member of it.
  t.setColor(c);
};
// A component with an alpha of its own (canvas groups).
template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.setAlpha(a);
};
// A UI element placed by an anchored position.
template <class T>
concept AnchoredTarget = std::derived_from<T, Object> && requires(T& t, Vec2 p) {
  { t.anchoredPosition() } -> std::convertible_to<Vec2>;
  t.setAnchoredPosition(p);
};

// Looks the service up on each call and caches nothing, so after a change of world new tweens go
// to the new world's manager.
inline TweenManager& tweens() { return world().service<TweenManager>(); }

namespace tween {

namespace detail {
// A tween of one property of `target`, read and written through its handle.
template <class V, class T, class Get, class Set>
Tweener<V>& property(T& target, V end, float duration, Get get, Set set) {
  // The callbacks capture this handle and never the reference, because they run long after this
  // call returns and the object may be destroyed meanwhile.
  Handle<T> h(target);
  auto& tw = tweens().to<V>(
      [h, get]() -> V {
        // For a dead target the getter yields a zero-initialised or default V, and the setter
        // below does nothing, so a late call cannot touch freed memory.
        T* t = h.get();
        return t ? get(*t) : V{};
      },
      [h, set](V v) {
        if (T* t = h.get()) set(*t, v);
      },
      end, duration);
  // The callbacks hide the handle from the manager, so the target is also registered on the tween
  // itself; killOf has nothing else to find it by.
  tw.setTarget(target);
  return tw;
}
// Changes its own copy of v: withAxis({1, 2, 3}, 1, 9) gives {1, 9, 3}. Any axis other than 0 or 1
// means z, the same rule as in axisOf.
inline Vec3 withAxis(Vec3 v, int axis, float x) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x;
  return v;
}
inline float axisOf(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
}  // namespace detail

// ---- moves (world position, local position, one axis)
inline Tweener<Vec3>& move(Transform& t, Vec3 to, float duration) {
  // This writes all three components, so it overrides any axis tween running on the same
  // transform.
  return detail::property<Vec3>(t, to, duration, [](Transform& x) { return x.position(); },
                                [](Transform& x, Vec3 v) { x.setPosition(v); });
}
inline Tweener<Vec3>& localMove(Transform& t, Vec3 to, float duration) {
  return detail::property<Vec3>(t, to, duration, [](Transform& x) { return x.localPosition(); },
                                [](Transform& x, Vec3 v) { x.setLocalPosition(v); });
}
// axis: 0 x, 1 y, 2 z.
inline Tweener<float>& moveAxis(Transform& t, int axis, float to, float duration) {
  // The setter reads the position afresh at every write and replaces one component. Tweens of x
  // and y can therefore run together on one transform, and movement from elsewhere on the other
  // axes is kept.
  return detail::property<float>(
      t, to, duration, [axis](Transform& x) { return detail::axisOf(x.position(), axis); },
      [axis](Transform& x, float v) { x.setPosition(detail::withAxis(x.position(), axis, v)); });
}
inline Tweener<float>& localMoveAxis(Transform& t, int axis, float to, float duration) {
  // Works as moveAxis does, but in the parent's space, so the target value stays relative to a
  // parent that moves.
  return detail::property<float>(
      t, to, duration, [axis](Transform& x) { return detail::axisOf(x.localPosition(), axis); },
      [axis](Transform& x, float v) { x.setLocalPosition(detail::withAxis(x.localPosition(), axis, v)); });
}
inline Tweener<float>& moveX(Transform& t, float to, float d) { return moveAxis(t, 0, to, d); }
inline Tweener<float>& moveY(Transform& t, float to, float d) { return moveAxis(t, 1, to, d); }
inline Tweener<float>& localMoveX(Transform& t, float to, float d) { return localMoveAxis(t, 0, to, d); }
inline Tweener<float>& localMoveY(Transform& t, float to, float d) { return localMoveAxis(t, 1, to, d); }

// ---- anchored moves of UI elements
template <AnchoredTarget T>
Tweener<Vec2>& anchorMove(T& t, Vec2 to, float duration) {
  return detail::property<Vec2>(t, to, duration, [](T& x) { return Vec2(x.anchoredPosition()); },
                                [](T& x, Vec2 v) { x.setAnchoredPosition(v); });
}
template <AnchoredTarget T>
Tweener<float>& anchorMoveX(T& t, float to, float duration) {
  // The concept promises no more than something convertible to Vec2, so the conversion has to come
  // before `.x`.
  return detail::property<float>(t, to, duration, [](T& x) { return Vec2(x.anchoredPosition()).x; },
                                 [](T& x, float v) {
                                   // Takes y from the element as it is now, not as it was when the
                                   // tween began, so anchorMoveY can run alongside.
                                   Vec2 p = x.anchoredPosition();
                                   x.setAnchoredPosition({v, p.y});
                                 });
}
template <AnchoredTarget T>
Tweener<float>& anchorMoveY(T& t, float to, float duration) {
  return detail::property<float>(t, to, duration, [](T& x) { return Vec2(x.anchoredPosition()).y; },
                                 [](T& x, float v) {
                                   Vec2 p = x.anchoredPosition();
                                   x.setAnchoredPosition({p.x, v});
                                 });
}

// ---- scale and rotation (local)
inline Tweener<Vec3>& scale(Transform& t, Vec3 to, float duration) {
  return detail::property<Vec3>(t, to, duration, [](Transform& x) { return x.localScale(); },
                                [](Transform& x, Vec3 v) { x.setLocalScale(v); });
}
inline Tweener<Vec3>& scale(Transform& t, float uniform, float duration) {
  // The z scale is set too, so a uniform 2 gives {2, 2, 2}.
  return scale(t, Vec3{uniform, uniform, uniform}, duration);
}
// World Euler angles in degrees.
inline Tweener<Vec3>& rotate(Transform& t, Vec3 to, float duration, RotateMode mode = RotateMode::Fast) {
  auto& tw = detail::property<Vec3>(t, to, duration, [](Transform& x) { return x.eulerAngles(); },
                                    [](Transform& x, Vec3 v) { x.setEulerAngles(v); });
  // Fast turns by the shortest way. FastBeyond360 keeps the numbers as given, which a full spin
  // needs: by the shortest way, going from 0 to -360 is no turn at all.
  return tw.setShortestAngles(mode == RotateMode::Fast);
}
inline Tweener<Vec3>& localRotate(Transform& t, Vec3 to, float duration, RotateMode mode = RotateMode::Fast) {
  // The same choice of mode as in rotate, on angles relative to the parent.
  auto& tw = detail::property<Vec3>(t, to, duration, [](Transform& x) { return x.localEulerAngles(); },
                                    [](Transform& x, Vec3 v) { x.setLocalEulerAngles(v); });
  return tw.setShortestAngles(mode == RotateMode::Fast);
}

// ---- fades and colours
// The alpha of a canvas group (alpha()/setAlpha()) or of a coloured element.
template <class T>
  requires AlphaTarget<T> || ColorTarget<T>
Tweener<float>& fade(T& t, float to, float duration) {
  // A type that meets both concepts is faded through its own alpha, and its colour is left alone.
  if constexpr (AlphaTarget<T>) {
    return detail::property<float>(t, to, duration, [](T& x) { return static_cast<float>(x.alpha()); },
                                   [](T& x, float a) { x.setAlpha(a); });
  } else {
    return detail::property<float>(t, to, duration, [](T& x) { return Color(x.color()).a; },
                                   [](T& x, float a) {
                                     // Rereads the colour on every write so that red, green and
                                     // blue changes made during the fade survive.
                                     Color c = x.color();
                                     c.a = a;
                                     x.setColor(c);
                                   });
  }
}
template <ColorTarget T>
Tweener<Color>& color(T& t, Color to, float duration) {
  // Writes the alpha along with the rest, so a colour tween and a fade on the same element both
  // set it, and the later write wins.
  return detail::property<Color>(t, to, duration, [](T& x) { return Color(x.color()); },
                                 [](T& x, Color c) { x.setColor(c); });
}

// ---- values
// Any value through a getter and a setter (float, Vec2, Vec3, Color).
template <class V>
Tweener<V>& to(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
  // No target is set here and no handle guards the callbacks, so whatever they capture must stay
  // valid for as long as the tween runs.
  return tweens().to<V>(std::move(getter), std::move(setter), end, duration);
}
// A float from `from` to `to`, handed to `onUpdate` every frame.
inline Tweener<float>& value(float from, float to, float duration, std::function<void(float)> onUpdate) {
  // There is no getter to read a start value from, so from() has to supply it.
  return tweens().to<float>(nullptr, std::move(onUpdate), to, duration).from(from);
}

inline Sequence& sequence() { return tweens().sequence(); }
inline int killOf(const Object& target, bool complete = false) { return tweens().killTweensOf(target, complete); }
inline void killAll(bool complete = false) { tweens().killAll(complete); }

}  // namespace tween
}  // namespace eng
