#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// Frame deltas add up in floats; an end this close counts as reached.
constexpr double kTimeEpsilon = 1e-5;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

float detail::shortestAngleDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  else if (d <= -180) d += 360;
  return d;
}

// ---------------------------------------------------------------- tween

Tween& Tween::setEase(Ease ease) {
  if (ease == Ease::Unset) ease = manager_ ? manager_->defaultEase() : kDefaultEase;
  ease_ = ease;
  return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}

double Tween::totalDuration() const {
  if (loops_ < 0) return duration_ > 0 ? kInfinity : delay_;
  return delay_ + static_cast<double>(duration_) * loops_;
}

bool Tween::targetGone() const { return target_ && !objectTable().get(target_); }

bool Tween::locate(double t, int& loop, float& fraction) const {
  if (t + kTimeEpsilon < delay_) return false;
  double e = std::max(0.0, t - delay_);
  if (duration_ <= 0) {
    loop = loops_ > 0 ? loops_ - 1 : 0;
    fraction = 1;
    return true;
  }
  if (loops_ > 0 && e + kTimeEpsilon >= static_cast<double>(duration_) * loops_) {
    loop = loops_ - 1;
    fraction = 1;
    return true;
  }
  double n = std::floor(e / duration_);
  double rest = e - n * duration_;
  // A loop boundary reached within rounding shows the end of the loop before.
  if (n >= 1 && rest < kTimeEpsilon) {
    n -= 1;
    rest = duration_;
  }
  loop = static_cast<int>(n);
  fraction = static_cast<float>(std::clamp(rest / duration_, 0.0, 1.0));
  return true;
}

void Tween::kill(bool complete) {
  if (killed_) return;
  if (complete && !targetGone()) {
    double end = totalDuration();
    if (!std::isfinite(end)) {
      // Endless: the end of the loop it is in.
      double inLoops = std::max(0.0, elapsed_ - delay_);
      double n = duration_ > 0 ? std::floor(inLoops / duration_) + 1 : 1;
      end = delay_ + n * duration_;
    }
    elapsed_ = end;
    goTo(end);
    finish();
    return;
  }
  killed_ = true;
  onKilled();
  if (manager_) {
    manager_->forget(*this);
    manager_->anyKilled_ = true;
  }
}

void Tween::finish() {
  completed_ = true;
  auto fn = std::move(onComplete_);
  onComplete_ = nullptr;
  kill(false);
  if (fn) fn();
}

void Tween::advance(float realDelta, float scaledDelta) {
  if (targetGone()) {
    kill(false);
    return;
  }
  elapsed_ += unscaled_ ? realDelta : scaledDelta;
  double total = totalDuration();
  if (elapsed_ + kTimeEpsilon >= total) elapsed_ = total;
  goTo(elapsed_);
  if (!killed_ && elapsed_ >= total) finish();
}

// ---------------------------------------------------------------- sequence

bool Sequence::adopt(Tween& tween) {
  if (&tween == this || tween.killed_ || tween.parent_) {
    log::error("A tween can join one sequence once, and only while it is alive");
    return false;
  }
  if (tween.elapsed_ > 0 || tween.started_) {
    log::error("A tween that has already run cannot join a sequence");
    return false;
  }
  if (tween.loops_ < 0) {
    log::warning("An endless tween in a sequence runs one loop");
    tween.loops_ = 1;
  }
  tween.parent_ = this;
  tween.heldBySequence_ = true;
  return true;
}

void Sequence::place(double start, Tween* tween, std::function<void()> callback) {
  Item item;
  item.tween = tween;
  item.callback = std::move(callback);
  item.start = start < 0 ? 0 : start;
  item.span = tween ? tween->totalDuration() : 0;
  duration_ = std::max(duration_, static_cast<float>(item.start + item.span));
  items_.push_back(std::move(item));
}

Sequence& Sequence::append(Tween& tween) {
  if (!adopt(tween)) return *this;
  lastStart_ = duration_;
  place(duration_, &tween, nullptr);
  return *this;
}

Sequence& Sequence::join(Tween& tween) {
  if (!adopt(tween)) return *this;
  place(lastStart_, &tween, nullptr);
  return *this;
}

Sequence& Sequence::insert(float time, Tween& tween) {
  if (!adopt(tween)) return *this;
  lastStart_ = time;
  place(time, &tween, nullptr);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (seconds > 0) duration_ += seconds;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  place(duration_, nullptr, std::move(fn));
  return *this;
}

Sequence& Sequence::insertCallback(float time, std::function<void()> fn) {
  place(time, nullptr, std::move(fn));
  return *this;
}

void Sequence::onKilled() {
  for (Item& i : items_)
    if (i.tween) {
      i.tween->kill(false);
      i.tween->heldBySequence_ = false;
    }
}

void Sequence::render(double local, bool fireCallbacks) {
  const bool backwards = local < local_;
  const size_t n = items_.size();
  for (size_t k = 0; k < n && !killed_; ++k) {
    Item& it = items_[backwards ? n - 1 - k : k];
    if (!it.tween) {
      if (fireCallbacks && !backwards && it.callback && local_ < it.start && local + kTimeEpsilon >= it.start) {
        auto fn = it.callback;  // the callback may kill this sequence
        fn();
      }
      continue;
    }
    Tween& tw = *it.tween;
    if (tw.killed_) continue;
    double ct = local - it.start;
    if (ct < 0) {
      if (tw.started_) tw.rewind();
      it.done = false;
      continue;
    }
    ct = std::min(ct, it.span);
    tw.elapsed_ = ct;
    tw.goTo(ct);
    if (!it.done && ct + kTimeEpsilon >= it.span) {
      it.done = true;
      if (tw.onComplete_) {
        auto fn = tw.onComplete_;
        fn();
      }
    } else if (ct + kTimeEpsilon < it.span) {
      it.done = false;
    }
  }
  local_ = local;
}

void Sequence::goTo(double t) {
  int loop = 0;
  float f = 0;
  if (!locate(t, loop, f)) {
    if (started_) rewind();
    return;
  }
  started_ = true;
  if (loop != loop_) {
    if (loop_ >= 0 && loopType_ != LoopType::Yoyo) {
      // Finish the loop that ended, then start over from the beginning.
      render(duration_, true);
      if (killed_) return;
      rewind();
    }
    loop_ = loop;
  }
  if (loopType_ == LoopType::Yoyo && (loop & 1)) f = 1 - f;
  double local = duration_ * static_cast<double>(evaluateEase(ease_, f));
  render(std::clamp(local, 0.0, static_cast<double>(duration_)), true);
}

void Sequence::rewind() {
  for (size_t k = items_.size(); k-- > 0;) {
    Item& it = items_[k];
    it.done = false;
    if (it.tween && !it.tween->killed_ && it.tween->started_) it.tween->rewind();
  }
  local_ = -1;
}

// ---------------------------------------------------------------- handle and manager

Tween* TweenHandle::get() const {
  if (!id_) return nullptr;
  World* w = World::currentOrNull();
  TweenManager* m = w ? w->findService<TweenManager>() : nullptr;
  return m ? m->find(id_) : nullptr;
}

TweenManager::TweenManager() {
  tweens_.reserve(64);
  World& w = World::current();
  w.addPhaseHook(Phase::Update, [this, &w] {
    const TimeState& t = w.time();
    update(t.unscaledDeltaTime, t.deltaTime);
  });
}

TweenManager::~TweenManager() {
  // No callbacks run while the world goes away.
  for (auto& t : tweens_) t->manager_ = nullptr;
}

void TweenManager::add(std::unique_ptr<Tween> t) {
  t->id_ = nextId_++;
  t->manager_ = this;
  if (!dynamic_cast<Sequence*>(t.get())) t->ease_ = defaultEase_;
  byId_[t->id_] = t.get();
  tweens_.push_back(std::move(t));
}

Sequence& TweenManager::sequence() {
  auto s = std::make_unique<Sequence>();
  Sequence& ref = *s;
  add(std::move(s));
  return ref;
}

int TweenManager::killTweensOf(const Object& target, bool complete) { return killTweensOf(target.id(), complete); }

int TweenManager::killTweensOf(ObjectId target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // Index loop: completing runs callbacks, which may add tweens.
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (t->killed_ || t->target_ != target) continue;
    // A tween inside a sequence cannot complete on its own.
    t->kill(complete && !t->parent_);
    ++killed;
  }
  return killed;
}

void TweenManager::killAll(bool complete) {
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (!t->killed_ && !t->parent_) t->kill(complete);
  }
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) tweens_[i]->kill(false);
}

void TweenManager::update(float realDelta, float scaledDelta) {
  // Tweens made during this walk (by callbacks) start next frame.
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (t->killed_ || t->parent_) continue;
    t->advance(realDelta, scaledDelta);
  }
  sweep();
}

void TweenManager::sweep() {
  if (!anyKilled_) return;
  anyKilled_ = false;
  // A sequence's tweens stay until the sequence itself has died.
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed_ && !t->heldBySequence_; });
}

}  // namespace eng
