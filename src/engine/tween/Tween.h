#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

// How a tween with several loops runs its later loops: from the start again,
// back and forth, or onwards from where the previous loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Rotations take the shortest way to the end angles (Fast), or turn through
// the raw difference of the angles, beyond 360 degrees when asked.
enum class RotateMode { Fast, FastBeyond360 };

class Sequence;
class TweenManager;

// A running animation of a value over time. Tweens are owned by the world's
// TweenManager; keep a TweenHandle to reach one later. A tween starts on the
// first frame after it was made, reads its start value when its delay is over
// and dies when it completes, when it is killed or when its target is gone.
// The manager reuses the memory of dead tweens for new ones, so a reference
// to a tween is good only while it lives; a handle reads empty once it died.
class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Unset: the library's default ease.
  Tween& setEase(Ease ease);
  Tween& setDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; return *this; }
  // loops < 0 repeats forever; 0 counts as 1.
  Tween& setLoops(int loops, LoopType type = LoopType::Restart);
  // Real time: unaffected by the game's time scale (pauses, slow motion).
  Tween& setUnscaled(bool realTime = true) { unscaled_ = realTime; return *this; }
  Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  // The tween dies (without completing) once this object is gone.
  Tween& setTarget(const Object& target) { target_ = target.id(); return *this; }

  uint64_t id() const { return id_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  bool unscaled() const { return unscaled_; }
  ObjectId target() const { return target_; }
  // Seconds run so far, delay included.
  double elapsed() const { return elapsed_; }
  // Delay plus every loop; infinity for endless loops.
  double totalDuration() const;
  bool isActive() const { return !killed_; }
  bool isComplete() const { return completed_; }
  bool isInSequence() const { return parent_ != nullptr; }

  // Stops the tween for good. With `complete` the tween first jumps to its
  // end (an endless one to the end of its current loop) and its on-complete
  // callback runs.
  void kill(bool complete = false);

 protected:
  Tween() = default;
  // Shows the state at `t` seconds of this tween's own time (delay included),
  // 0 <= t <= totalDuration().
  virtual void goTo(double t) = 0;
  // Rewinds to the start values (only when started).
  virtual void rewind() = 0;
  virtual void onKilled() {}
  // Drops what the tween holds (callbacks and what they capture) when it is
  // put back for reuse.
  virtual void release() { onComplete_ = nullptr; }
  // Every setting and state back to a new tween's (id and manager kept).
  void resetBase();
  bool targetGone() const;
  // Loop index and fraction of a loop at `t`; false while the delay runs.
  bool locate(double t, int& loop, float& fraction) const;

  float duration_ = 0;
  float delay_ = 0;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool started_ = false;
  bool heldBySequence_ = false;  // kept in memory while its sequence lives
  ObjectId target_;
  double elapsed_ = 0;
  uint64_t id_ = 0;
  TweenManager* manager_ = nullptr;
  Sequence* parent_ = nullptr;
  std::function<void()> onComplete_;

 private:
  friend class TweenManager;
  uint32_t slot_ = 0;  // its place in the manager
  friend class Sequence;
  // Advances a free-standing tween by one frame.
  void advance(float realDelta, float scaledDelta);
  void finish();
};

// The chainable setters again, returning the derived type.
#define ENG_TWEEN_SETTERS(Self)                                                                       \
  Self& setEase(Ease e) { Tween::setEase(e); return *this; }                                          \
  Self& setDelay(float s) { Tween::setDelay(s); return *this; }                                       \
  Self& setLoops(int n, LoopType t = LoopType::Restart) { Tween::setLoops(n, t); return *this; }      \
  Self& setUnscaled(bool r = true) { Tween::setUnscaled(r); return *this; }                           \
  Self& onComplete(std::function<void()> fn) { Tween::onComplete(std::move(fn)); return *this; }      \
  Self& setTarget(const Object& o) { Tween::setTarget(o); return *this; }

namespace detail {
inline float tweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 tweenLerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 tweenLerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color tweenLerp(Color a, Color b, float t) { return Color::lerp(a, b, t); }
inline float tweenAdd(float a, float b) { return a + b; }
inline Vec2 tweenAdd(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 tweenAdd(Vec3 a, Vec3 b) { return a + b; }
inline Color tweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float tweenSub(float a, float b) { return a - b; }
inline Vec2 tweenSub(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 tweenSub(Vec3 a, Vec3 b) { return a - b; }
inline Color tweenSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color tweenScale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
template <class V> V tweenScale(V a, float s) { return a * s; }
float shortestAngleDelta(float from, float to);
}  // namespace detail

// A tween of one value read and written through a getter and a setter.
template <class V>
class Tweener final : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(V)>;
  Tweener(Getter getter, Setter setter, V end, float duration) {
    reset(std::move(getter), std::move(setter), end, duration);
  }
  ENG_TWEEN_SETTERS(Tweener)

  // Starts from `start` instead of the current value; applied at once.
  Tweener& from(V start) {
    start_ = start;
    fixedStart_ = true;
    if (setter_ && !targetGone()) setter_(start);
    return *this;
  }
  // The end value is an offset from the start value.
  Tweener& setRelative(bool relative = true) { relative_ = relative; return *this; }
  // For Euler angles: take the shortest way to the end angles.
  Tweener& setShortestAngles(bool on = true) { shortest_ = on; return *this; }

  V startValue() const { return start_; }
  V endValue() const { return started_ ? resolvedEnd_ : end_; }

 protected:
  void goTo(double t) override {
    if (targetGone()) return;
    int loop = 0;
    float f = 0;
    if (!locate(t, loop, f)) {
      if (started_) rewind();
      return;
    }
    if (!started_) startUp();
    V a = start_, b = resolvedEnd_;
    if (loopType_ == LoopType::Incremental && loop > 0) {
      V step = detail::tweenScale(detail::tweenSub(b, a), static_cast<float>(loop));
      a = detail::tweenAdd(a, step);
      b = detail::tweenAdd(b, step);
    } else if (loopType_ == LoopType::Yoyo && (loop & 1)) {
      f = 1 - f;
    }
    if (setter_) setter_(detail::tweenLerp(a, b, evaluateEase(ease_, f)));
  }
  void rewind() override {
    if (started_ && setter_ && !targetGone()) setter_(start_);
  }
  void release() override {
    Tween::release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  friend class TweenManager;
  // Makes this a new tween (the manager's reuse of a dead one).
  void reset(Getter getter, Setter setter, V end, float duration) {
    resetBase();
    getter_ = std::move(getter);
    setter_ = std::move(setter);
    start_ = V{};
    end_ = end;
    resolvedEnd_ = V{};
    fixedStart_ = false;
    relative_ = false;
    shortest_ = false;
    duration_ = duration > 0 ? duration : 0;
  }
  void startUp() {
    started_ = true;
    if (!fixedStart_ && getter_) start_ = getter_();
    resolvedEnd_ = relative_ ? detail::tweenAdd(start_, end_) : end_;
    if constexpr (std::is_same_v<V, Vec3>) {
      if (shortest_) {
        resolvedEnd_ = {start_.x + detail::shortestAngleDelta(start_.x, resolvedEnd_.x),
                        start_.y + detail::shortestAngleDelta(start_.y, resolvedEnd_.y),
                        start_.z + detail::shortestAngleDelta(start_.z, resolvedEnd_.z)};
      }
    } else if constexpr (std::is_same_v<V, float>) {
      if (shortest_) resolvedEnd_ = start_ + detail::shortestAngleDelta(start_, resolvedEnd_);
    }
  }

  Getter getter_;
  Setter setter_;
  V start_{};
  V end_{};
  V resolvedEnd_{};
  bool fixedStart_ = false;
  bool relative_ = false;
  bool shortest_ = false;
};

// Tweens and callbacks placed on one timeline and run as one tween. A tween
// added to a sequence is run by it (its own time mode no longer counts) and
// must not repeat forever; set it up (duration, delay, loops) before adding
// it. A sequence runs on a linear ease unless told otherwise; its
// incremental loops restart it.
class Sequence final : public Tween {
 public:
  Sequence() { ease_ = Ease::Linear; }
  ENG_TWEEN_SETTERS(Sequence)

  // At the end of the timeline.
  Sequence& append(Tween& tween);
  // At the same start as the tween appended or joined last.
  Sequence& join(Tween& tween);
  // At `time` seconds from the sequence's start.
  Sequence& insert(float time, Tween& tween);
  // An empty stretch at the end of the timeline.
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float time, std::function<void()> fn);

  size_t size() const { return items_.size(); }

 protected:
  void goTo(double t) override;
  void rewind() override;
  void onKilled() override;
  void release() override;

 private:
  friend class TweenManager;
  void reset();
  struct Item {
    Tween* tween = nullptr;  // or a callback
    std::function<void()> callback;
    double start = 0;
    double span = 0;
    bool done = false;  // reached its end in this loop
  };
  bool adopt(Tween& tween);
  void place(double start, Tween* tween, std::function<void()> callback);
  // Moves the timeline from the last shown time to `local`.
  void render(double local, bool fireCallbacks);

  std::vector<Item> items_;
  double lastStart_ = 0;
  double local_ = -1;  // -1: nothing shown yet in this loop
  int loop_ = -1;
};

#undef ENG_TWEEN_SETTERS

// A weak reference to a tween: reads empty once it has died.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(const Tween& tween) : id_(tween.id()) {}
  Tween* get() const;
  explicit operator bool() const { return get() != nullptr; }
  bool isActive() const { return get() != nullptr; }
  void kill(bool complete = false) {
    if (Tween* t = get()) t->kill(complete);
  }
  uint64_t id() const { return id_; }
  void reset() { id_ = 0; }

 private:
  uint64_t id_ = 0;
};

namespace detail {
uint32_t nextTweenKind();
// A small number for each kind of tween, naming the list its dead ones wait
// in for reuse.
template <class T>
uint32_t tweenKind() {
  static const uint32_t kind = nextTweenKind();
  return kind;
}
}  // namespace detail

// The world's tweens, advanced once a frame after the components' update.
// Made on first use through World::service<TweenManager>().
//
// Dead tweens are kept and handed out again for new tweens of their kind, so
// a game that keeps making short tweens (a walker's move to each waypoint)
// allocates nothing once it has had as many at once as it needs. An id is
// the tween's place and that place's use count: a handle kept from an
// earlier use of the place reads empty, never the tween living there now.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  template <class V>
  Tweener<V>& to(typename Tweener<V>::Getter getter, typename Tweener<V>::Setter setter, V end, float duration) {
    const uint32_t kind = detail::tweenKind<Tweener<V>>();
    Tweener<V>* t = static_cast<Tweener<V>*>(takeFree(kind));
    if (t) t->reset(std::move(getter), std::move(setter), end, duration);
    else t = static_cast<Tweener<V>*>(&keep(std::make_unique<Tweener<V>>(std::move(getter), std::move(setter), end, duration), kind));
    t->ease_ = defaultEase_;
    add(*t);
    return *t;
  }
  Sequence& sequence();

  // The ease of tweens made from now on that name none.
  void setDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? kDefaultEase : ease; }
  Ease defaultEase() const { return defaultEase_; }

  // Kills every tween (sequences included) whose target is `target`.
  // Returns how many were killed.
  int killTweensOf(const Object& target, bool complete = false);
  int killTweensOf(ObjectId target, bool complete = false);
  void killAll(bool complete = false);
  // Tweens alive and not yet swept away (those inside sequences included).
  size_t activeCount() const { return alive_; }
  // Tweens made so far, living or waiting for reuse.
  size_t capacity() const { return slots_.size(); }
  // The living tween with this id, or null.
  Tween* find(uint64_t id) const;

  // One frame: every free-standing tween advances by the frame's scaled or
  // real delta; dead tweens are put back for reuse. Called by the world's
  // Update phase.
  void update(float realDelta, float scaledDelta);

 private:
  friend class Tween;
  struct Slot {
    std::unique_ptr<Tween> tween;
    uint32_t uses = 0;  // the high half of the ids handed out from here
    uint32_t kind = 0;
  };
  // A dead tween of this kind to make anew, or null.
  Tween* takeFree(uint32_t kind);
  Tween& keep(std::unique_ptr<Tween> t, uint32_t kind);
  void add(Tween& t);
  void forget(Tween&) { --alive_; }
  void sweep();
  void putBack(Tween& t);

  std::vector<Slot> slots_;
  std::vector<std::vector<uint32_t>> free_;  // by kind: places of dead tweens
  std::vector<Tween*> tweens_;               // not yet swept, in the order made
  std::vector<Tween*> dead_;                 // scratch of the sweep
  size_t alive_ = 0;
  Ease defaultEase_ = kDefaultEase;
  bool anyKilled_ = false;
};

}  // namespace eng
