/*
 * Tests coroutines that a component starts and the world resumes frame by frame. Each routine
 * writes marks into a shared trace, so the tests can compare how far it has come after a given
 * number of steps. The fixture fixes the frame at 0.01 seconds, which turns waiting times into
 * exact frame counts. Covered are the kinds of wait, nesting, the ways a routine is stopped or
 * refused, and what happens to an exception thrown inside one.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct Host : eng::Component {};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    // A step() without an argument then advances 1/100 second, so a wait of 1.0 takes 100 frames.
    world.time().targetFrameRate = 100;
    host = &world.createObject("host").addComponent<Host>();
  }
  eng::World world;
  Host* host;
  std::vector<std::string> trace;
};

eng::Routine waitsGame(std::vector<std::string>* trace, double seconds) {
  trace->push_back("begin");
  co_await eng::waitSeconds(seconds);
  trace->push_back("end");
}

eng::Routine waitsReal(std::vector<std::string>* trace, double seconds) {
  co_await eng::waitRealSeconds(seconds);
  trace->push_back("real");
}

TEST_F(RoutineTest, FirstSegmentRunsSynchronously) {
  host->startRoutine(waitsGame(&trace, 1.0));
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(world.runningRoutines(), 1u);
}

// The mark "end" must be missing right after the start, so even a wait of zero gives control back
// until the next step.
TEST_F(RoutineTest, ZeroSecondWaitStillYieldsAFrame) {
  host->startRoutine(waitsGame(&trace, 0.0));
  EXPECT_EQ(trace.size(), 1u);
  world.step();
  EXPECT_EQ(trace.size(), 2u);
}

struct ScaleCase {
  float timeScale;
  // One game second takes 1 / (0.01 * timeScale) frames: 100 at scale 1 and 40 at 2.5. At scale 0
  // game time stands still, and -1 means the wait never ends.
  int framesForOneGameSecond;  // frames of 0.01 real seconds
};

class RoutineScaleTest : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  const ScaleCase c = GetParam();
  world.setTimeScale(c.timeScale);
  host->startRoutine(waitsGame(&trace, 1.0));
  host->startRoutine(waitsReal(&trace, 1.0));
  int gameFrame = -1, realFrame = -1;
  for (int f = 1; f <= 400; ++f) {
    world.step();
    for (auto& t : trace) {
      // Finished marks stay in the trace, so the check for a negative value keeps the first frame
      // in which each was seen.
      if (t == "end" && gameFrame < 0) gameFrame = f;
      if (t == "real" && realFrame < 0) realFrame = f;
    }
  }
  EXPECT_EQ(realFrame, 100) << "time scale " << c.timeScale;
  EXPECT_EQ(gameFrame, c.framesForOneGameSecond) << "time scale " << c.timeScale;
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 100}, ScaleCase{2.5f, 40}, ScaleCase{0.0f, -1}));

eng::Routine inner(std::vector<std::string>* trace) {
  trace->push_back("inner-1");
  co_await eng::nextFrame();
  trace->push_back("inner-2");
}

eng::Routine outer(std::vector<std::string>* trace) {
  trace->push_back("outer-1");
  // The inner routine runs at once up to its own first wait, and the outer one goes on in the same
  // step in which the inner one ends.
  co_await inner(trace);
  trace->push_back("outer-2");
  // The trace holds four marks at this point, so the condition stays false and the routine remains
  // suspended.
  co_await eng::waitUntil([trace] { return trace->size() > 100; });
  trace->push_back("never");
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsCaller) {
  host->startRoutine(outer(&trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"outer-1", "inner-1"}));
  world.step();
  EXPECT_EQ(trace, (std::vector<std::string>{"outer-1", "inner-1", "inner-2", "outer-2"}));
  world.stepFrames(5);
  EXPECT_EQ(trace.size(), 4u);
}

// Each wait lasts 5 frames and the world runs 10, so a routine that was not stopped would have
// written "end". The three are ended by their id, by deactivating the object and by destroying it.
TEST_F(RoutineTest, RoutinesStopWithDeactivationStopCallsAndDestruction) {
  auto id = host->startRoutine(waitsGame(&trace, 0.05));
  host->stopRoutine(id);
  host->startRoutine(waitsGame(&trace, 0.05));
  host->gameObject().setActive(false);
  world.stepFrames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin", "begin"}));
  EXPECT_EQ(world.runningRoutines(), 0u);

  host->gameObject().setActive(true);
  host->startRoutine(waitsGame(&trace, 0.05));
  world.destroy(&host->gameObject());
  world.stepFrames(10);
  EXPECT_EQ(world.runningRoutines(), 0u);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "end"), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  host->gameObject().setActive(false);
  eng::log::setConsoleEnabled(false);
  auto id = host->startRoutine(waitsGame(&trace, 0.1));
  eng::log::setConsoleEnabled(true);
  // The id converts to false when the start is refused. The empty trace shows that not even the
  // part before the first wait ran.
  EXPECT_FALSE(id);
  EXPECT_TRUE(trace.empty());
}

eng::Routine stopsItself(Host* h, std::vector<std::string>* trace) {
  trace->push_back("a");
  h->stopAllRoutines();
  trace->push_back("b");  // runs on until its next wait
  co_await eng::nextFrame();
  trace->push_back("c");
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
  host->startRoutine(stopsItself(host, &trace));
  world.stepFrames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(world.runningRoutines(), 0u);
}

eng::Routine throws() {
  // Waiting first makes the exception arise inside a world step and not inside startRoutine.
  co_await eng::nextFrame();
  throw std::runtime_error("broken step");
}

TEST_F(RoutineTest, RoutineThatThrowsIsReportedAsAnError) {
  std::vector<std::string> errors;
  int token = eng::log::subscribe([&](eng::LogLevel l, const std::string& m) {
    if (l == eng::LogLevel::Error) errors.push_back(m);
  });
  eng::log::setConsoleEnabled(false);
  host->startRoutine(throws());
  world.stepFrames(2);
  eng::log::setConsoleEnabled(true);
  // The callback refers to the local errors vector, so it has to be removed before the test
  // returns.
  eng::log::unsubscribe(token);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken step"), std::string::npos);
  // The report names the object the routine ran on as well as the exception's text.
  EXPECT_NE(errors[0].find("host"), std::string::npos);
}

eng::Routine endOfFrameAndFixed(std::vector<std::string>* trace) {
  co_await eng::fixedStep();
  trace->push_back("fixed");
  co_await eng::endOfFrame();
  trace->push_back("eof");
}

TEST_F(RoutineTest, FixedStepAndEndOfFrameWaits) {
  // A fixed step as long as the frame means one falls due in the first frame, so both waits can
  // end within a single step().
  world.time().fixedDeltaTime = 0.01f;
  host->startRoutine(endOfFrameAndFixed(&trace));
  world.step();
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed", "eof"}));
}

TEST_F(RoutineTest, WaitForAsyncOperation) {
  auto op = std::make_shared<eng::AsyncOperation>();
  // The lambda takes its data as parameters because those are copied into the coroutine's own
  // frame. Captures would stay in the lambda object and could be gone when the routine resumes.
  auto r = [](std::shared_ptr<eng::AsyncOperation> o, std::vector<std::string>* t) -> eng::Routine {
    co_await eng::waitFor(o);
    t->push_back("loaded");
  };
  host->startRoutine(r(op, &trace));
  world.stepFrames(3);
  EXPECT_TRUE(trace.empty());
  op->finish();
  world.step();
  EXPECT_EQ(trace, (std::vector<std::string>{"loaded"}));
}

}  // namespace
