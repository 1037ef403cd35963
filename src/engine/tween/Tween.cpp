/*
 * Runs tweens and sequences, and recycles their memory. Each frame the manager's update advances
 * the tweens that have no parent: time is added to elapsed_, goTo turns it into a loop and a
 * fraction through locate, and the value is shown. A sequence does the same for its timeline and
 * drives its children from render. Death only sets a flag and fixes the count, so pointers in the
 * manager's list stay good while callbacks run. The sweep at the end of update then releases the
 * dead and frees their slots for reuse.
 */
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

// The result lies in (-180, 180]. From 350 to 10 the remainder is -340, which becomes 20; an exact
// half turn comes out as +180 whichever way it was asked.
float detail::shortestAngleDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  else if (d <= -180) d += 360;
  return d;
}

// ---------------------------------------------------------------- tween

Tween& Tween::setEase(Ease ease) {
  // Unset is resolved here, so a later change of the manager's default does not reach this tween.
  if (ease == Ease::Unset) ease = manager_ ? manager_->defaultEase() : kDefaultEase;
  ease_ = ease;
  return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}

void Tween::resetBase() {
  duration_ = 0;
  delay_ = 0;
  ease_ = kDefaultEase;
  loops_ = 1;
  loopType_ = LoopType::Restart;
  unscaled_ = false;
  killed_ = false;
  completed_ = false;
  started_ = false;
  heldBySequence_ = false;
  target_ = {};
  elapsed_ = 0;
  parent_ = nullptr;
  onComplete_ = nullptr;
}

double Tween::totalDuration() const {
  // An endless tween without a duration has nothing to repeat, so it ends with its delay instead
  // of never.
  if (loops_ < 0) return duration_ > 0 ? kInfinity : delay_;
  return delay_ + static_cast<double>(duration_) * loops_;
}

// A tween that has no target is never counted as gone.
bool Tween::targetGone() const { return target_ && !objectTable().get(target_); }

// With delay 0.5, duration 2 and 3 loops, t = 4.5 leaves e = 4, an exact boundary: n = 2 and rest
// = 0 turn into loop 1 at fraction 1, so the end value is shown before loop 2 begins.
bool Tween::locate(double t, int& loop, float& fraction) const {
  if (t + kTimeEpsilon < delay_) return false;
  double e = std::max(0.0, t - delay_);
  // Also guards the divisions below; the tween shows the end of its last loop at once.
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

// The early return makes a second kill harmless and keeps the manager's living count right, as
// forget runs once per life. Completing goes through finish, which comes back here with false.
void Tween::kill(bool complete) {
  if (killed_) return;
  if (complete && !targetGone()) {
    double end = totalDuration();
    if (!std::isfinite(end)) {
      // Endless: the end of the loop it is in.
      double inLoops = std::max(0.0, elapsed_ - delay_);
      double n = duration_ > 0 ? std::floor(inLoops / duration_) + 1 : 1;
      // With delay 0.5, duration 2 and elapsed 3, 2.5 seconds were spent in loops, so n = 2 and
      // the end is 4.5.
      end = delay_ + n * duration_;
    }
    elapsed_ = end;
    goTo(end);
    finish();
    return;
  }
  // Set before onKilled, so that a kill coming back to this tween returns at once.
  killed_ = true;
  onKilled();
  if (manager_) {
    manager_->forget(*this);
    manager_->anyKilled_ = true;
  }
}

void Tween::finish() {
  completed_ = true;
  // Moved out and run after the kill: the callback finds the tween already dead, and its handles
  // read empty.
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
  // Snapping to the exact total lets the plain comparison below detect the end. An endless tween's
  // total is infinite and is never reached.
  if (elapsed_ + kTimeEpsilon >= total) elapsed_ = total;
  goTo(elapsed_);
  // A setter or callback run by goTo may have killed the tween already.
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
  // The parent makes the manager's update skip this tween; the held flag keeps the sweep from
  // recycling it while items_ still points to it.
  tween.parent_ = this;
  tween.heldBySequence_ = true;
  return true;
}

void Sequence::place(double start, Tween* tween, std::function<void()> callback) {
  Item item;
  item.tween = tween;
  item.callback = std::move(callback);
  item.start = start < 0 ? 0 : start;
  // The span is read once, here, so changing the child's delay, duration or loops afterwards does
  // not move the timeline.
  item.span = tween ? tween->totalDuration() : 0;
  duration_ = std::max(duration_, static_cast<float>(item.start + item.span));
  items_.push_back(std::move(item));
}

Sequence& Sequence::append(Tween& tween) {
  if (!adopt(tween)) return *this;
  // Taken before place() lengthens the timeline. After appending 1 s and then 2 s, lastStart_ is
  // 1, and a joined tween starts there too.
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
      // Cleared even for children that died earlier, so one sweep can collect them along with the
      // sequence.
      i.tween->heldBySequence_ = false;
    }
}

void Sequence::release() {
  Tween::release();
  items_.clear();  // keeps its room for the next sequence made here
}

void Sequence::reset() {
  resetBase();
  // Must follow resetBase, which sets the default ease of ordinary tweens.
  ease_ = Ease::Linear;
  items_.clear();
  lastStart_ = 0;
  local_ = -1;
  loop_ = -1;
}

// Items are visited in the order added, or in reverse when time runs back, so that of several
// tweens on one value the earlier one writes last.
void Sequence::render(double local, bool fireCallbacks) {
  const bool backwards = local < local_;
  const size_t n = items_.size();
  for (size_t k = 0; k < n && !killed_; ++k) {
    Item& it = items_[backwards ? n - 1 - k : k];
    if (!it.tween) {
      // Fires when the timeline moves forward onto the start. A local_ of -1 lets a callback at 0
      // fire on the first render.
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
    // Children are shown but never finished, so they stay alive and can be replayed by later
    // loops.
    tw.goTo(ct);
    if (!it.done && ct + kTimeEpsilon >= it.span) {
      it.done = true;
      if (tw.onComplete_) {
        // Copied, not moved, because the next loop runs it again; `done` holds it back while the
        // child rests at its end.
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
  // On odd loops time runs back: with duration 4 and a linear ease, f = 0.25 becomes 0.75 and
  // local is 3.
  if (loopType_ == LoopType::Yoyo && (loop & 1)) f = 1 - f;
  double local = duration_ * static_cast<double>(evaluateEase(ease_, f));
  // Back and elastic eases leave 0..1, so the time is clamped to the timeline.
  render(std::clamp(local, 0.0, static_cast<double>(duration_)), true);
}

// Goes from last to first: if A moves a value 0 to 1 and B then 1 to 2, B writes 1 and A writes 0
// last.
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

uint32_t detail::nextTweenKind() {
  static uint32_t next = 0;
  return next++;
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
  for (Slot& s : slots_) s.tween->manager_ = nullptr;
}

// The low half of an id is the slot plus one, the high half its use count. The third use of slot 0
// is (3 << 32) | 1; an id from its second use fails the count test.
Tween* TweenManager::find(uint64_t id) const {
  const uint64_t place = id & 0xffffffffu;
  if (place == 0 || place > slots_.size()) return nullptr;
  const Slot& s = slots_[place - 1];
  if (s.uses != static_cast<uint32_t>(id >> 32)) return nullptr;
  Tween* t = s.tween.get();
  return t->killed_ ? nullptr : t;
}

// The tween returned is still marked dead; the caller must reset it and pass it to add().
Tween* TweenManager::takeFree(uint32_t kind) {
  if (kind >= free_.size() || free_[kind].empty()) return nullptr;
  const uint32_t place = free_[kind].back();
  free_[kind].pop_back();
  return slots_[place].tween.get();
}

Tween& TweenManager::keep(std::unique_ptr<Tween> t, uint32_t kind) {
  Tween& ref = *t;
  ref.slot_ = static_cast<uint32_t>(slots_.size());
  slots_.push_back({std::move(t), 0, kind});
  return ref;
}

void TweenManager::add(Tween& t) {
  Slot& s = slots_[t.slot_];
  // Counted before the id is built, so a slot's first id carries use 1.
  ++s.uses;
  t.id_ = (static_cast<uint64_t>(s.uses) << 32) | (static_cast<uint64_t>(t.slot_) + 1);
  t.manager_ = this;
  ++alive_;
  tweens_.push_back(&t);
}

void TweenManager::putBack(Tween& t) {
  // Comes before the slot is looked up and listed as free: destroying captures may make tweens,
  // which can reallocate slots_ and must not take this slot.
  t.release();
  Slot& s = slots_[t.slot_];
  // A place whose use count would wrap round is never handed out again, so
  // an old id can never name a later tween.
  if (s.uses == std::numeric_limits<uint32_t>::max()) return;
  if (s.kind >= free_.size()) free_.resize(s.kind + 1);
  free_[s.kind].push_back(t.slot_);
}

Sequence& TweenManager::sequence() {
  const uint32_t kind = detail::tweenKind<Sequence>();
  Sequence* s = static_cast<Sequence*>(takeFree(kind));
  if (s) s->reset();
  else s = static_cast<Sequence*>(&keep(std::make_unique<Sequence>(), kind));
  add(*s);
  return *s;
}

int TweenManager::killTweensOf(const Object& target, bool complete) { return killTweensOf(target.id(), complete); }

int TweenManager::killTweensOf(ObjectId target, bool complete) {
  // An empty id would otherwise match the tweens that have no target.
  if (!target) return 0;
  int killed = 0;
  // Index loop: completing runs callbacks, which may add tweens.
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i];
    if (t->killed_ || t->target_ != target) continue;
    // A tween inside a sequence cannot complete on its own.
    t->kill(complete && !t->parent_);
    ++killed;
  }
  return killed;
}

void TweenManager::killAll(bool complete) {
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i];
    if (!t->killed_ && !t->parent_) t->kill(complete);
  }
  // Catches tweens that callbacks made during the first pass. Nothing completes here, so no
  // on-complete callback adds more.
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) tweens_[i]->kill(false);
}

void TweenManager::update(float realDelta, float scaledDelta) {
  // Tweens made during this walk (by callbacks) start next frame.
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i];
    // Children get their time from their sequence; advancing them here as well would count it
    // twice.
    if (t->killed_ || t->parent_) continue;
    t->advance(realDelta, scaledDelta);
  }
  sweep();
}

void TweenManager::sweep() {
  if (!anyKilled_) return;
  // Cleared first, so that kills caused by the releases below are left for the next sweep.
  anyKilled_ = false;
  // A sequence's tweens stay until the sequence itself has died.
  size_t kept = 0;
  for (Tween* t : tweens_) {
    if (t->killed_ && !t->heldBySequence_) dead_.push_back(t);
    else tweens_[kept++] = t;
  }
  tweens_.resize(kept);
  // Released only now: what a callback captured may make tweens as it goes.
  for (Tween* t : dead_) putBack(*t);
  dead_.clear();
}

}  // namespace eng
