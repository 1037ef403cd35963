#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace eng {

// Something a routine can wait for that finishes later (a scene load).
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  // Done without having done its work (an unknown scene, a failed load).
  bool failed() const { return failed_; }
  float progress() const { return progress_; }
  void setProgress(float p) { progress_ = p; }
  void finish() { progress_ = 1; done_ = true; }
  void fail() { done_ = true; failed_ = true; }

 private:
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0;
};

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, FixedStep, Async };

struct WaitState {
  WaitKind kind = WaitKind::None;
  uint64_t frame = 0;  // the frame in which the wait began
  double until = 0;
  std::function<bool()> condition;
  std::shared_ptr<AsyncOperation> op;
};

struct RoutineRecord;

// A routine: a coroutine started on a component. Written as
//   eng::Routine show() { co_await eng::waitSeconds(0.2f); ...; co_await other(); }
// Parameters are taken by value: a reference parameter dangles after the first
// suspension.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineRecord* record = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it nested: the caller goes on when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept;
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  Handle h_;
};

// Where a routine is and what it waits for; owned by the scheduler.
struct RoutineRecord {
  uint64_t id = 0;
  ObjectId owner;  // the component
  Routine::Handle top;
  std::coroutine_handle<> current;
  WaitState wait;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

namespace detail {
// Sets the wait of the routine that is currently running.
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) noexcept {
    h.promise().record->wait = std::move(state);
  }
  void await_resume() const noexcept {}
};
uint64_t currentFrame();
uint64_t currentFixedStep();
double gameTimeNow();
double realTimeNow();
}  // namespace detail

template <class P>
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<P> caller) noexcept {
  auto& child = h_.promise();
  child.parent = caller;
  child.record = caller.promise().record;
  child.record->current = h_;
  return h_;
}

namespace detail {
inline WaitAwaiter makeWait(WaitKind kind, uint64_t frame, double until = 0, std::function<bool()> c = {},
                            std::shared_ptr<AsyncOperation> op = {}) {
  WaitAwaiter a;
  a.state.kind = kind;
  a.state.frame = frame;
  a.state.until = until;
  a.state.condition = std::move(c);
  a.state.op = std::move(op);
  return a;
}
}  // namespace detail

// The next frame.
inline detail::WaitAwaiter nextFrame() { return detail::makeWait(WaitKind::NextFrame, detail::currentFrame()); }
// Seconds of game time (follows the time scale); a wait of 0 (or less) still
// lasts until the next frame.
inline detail::WaitAwaiter waitSeconds(double seconds) {
  return detail::makeWait(WaitKind::GameSeconds, detail::currentFrame(), detail::gameTimeNow() + seconds);
}
// Seconds of real time (ignores the time scale).
inline detail::WaitAwaiter waitRealSeconds(double seconds) {
  return detail::makeWait(WaitKind::RealSeconds, detail::currentFrame(), detail::realTimeNow() + seconds);
}
inline detail::WaitAwaiter waitUntil(std::function<bool()> c) {
  return detail::makeWait(WaitKind::Until, detail::currentFrame(), 0, std::move(c));
}
inline detail::WaitAwaiter waitWhile(std::function<bool()> c) {
  return detail::makeWait(WaitKind::While, detail::currentFrame(), 0, std::move(c));
}
// After this frame has been drawn.
inline detail::WaitAwaiter endOfFrame() { return detail::makeWait(WaitKind::EndOfFrame, detail::currentFrame()); }
// After the next fixed step.
inline detail::WaitAwaiter fixedStep() { return detail::makeWait(WaitKind::FixedStep, detail::currentFixedStep()); }
// Until the operation is done.
inline detail::WaitAwaiter waitFor(std::shared_ptr<AsyncOperation> op) {
  return detail::makeWait(WaitKind::Async, detail::currentFrame(), 0, {}, std::move(op));
}

}  // namespace eng
