#include "foundation/debug/GameDebug.h"

#ifdef VARDEL_DEV
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "support/LogCapture.h"

namespace {

class GameDebugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().registerScene(2, "Battle", [](eng::World& w, const eng::Scene&) {
      w.createObject("late console").addComponent<GameDebug>();
    });
    world.addStartHook(&GameDebug::CreateInstance);
    world.scenes().loadScene(1);
    world.step();  // start hooks, then the console's start
    world.step();
    console = GameDebug::Instance();
    ASSERT_NE(console, nullptr);
  }
  testing_support::LogCapture quiet;
  eng::World world;
  GameDebug* console = nullptr;
};

TEST_F(GameDebugTest, KeepsMainThreadMessagesOnceEach) {
  eng::log::warning("tower slot missing");
  eng::log::warning("tower slot missing");
  eng::log::error("tower slot missing");  // another kind: a second entry
  console->Application_logMessageReceived("boom", "at A", eng::LogLevel::Error);
  console->Application_logMessageReceived("boom", "at B", eng::LogLevel::Error);  // another trace
  console->Application_logMessageReceived("boom", "at A", eng::LogLevel::Error);
  std::thread([] { eng::log::info("from a worker"); }).join();
  ASSERT_EQ(console->listMessage.size(), 4u);
  EXPECT_EQ(console->listMessage[0].message, "tower slot missing");
  EXPECT_EQ(console->listMessage[0].logType, eng::LogLevel::Warning);
  EXPECT_EQ(console->listMessage[1].logType, eng::LogLevel::Error);
  EXPECT_EQ(console->listMessage[3].stackTrace, "at B");
  console->ShowLog(3);
  EXPECT_EQ(console->describeLog, "at B");
  console->ShowLog(0);
  EXPECT_EQ(console->describeLog, "tower slot missing");  // no trace: the message itself
  console->Clear();
  EXPECT_TRUE(console->listMessage.empty());
  EXPECT_EQ(console->describeLog, "");
}

TEST_F(GameDebugTest, TheLogIsBoundedOldestFirstOut) {
  for (size_t i = 0; i < GameDebug::kMaxMessages + 25; ++i) eng::log::info("line {}", i);
  ASSERT_EQ(console->listMessage.size(), GameDebug::kMaxMessages);
  EXPECT_EQ(console->listMessage.front().message, "line 25");
  EXPECT_EQ(console->listMessage.back().message, "line " + std::to_string(GameDebug::kMaxMessages + 24));
}

TEST_F(GameDebugTest, ALaterConsoleRemovesItselfAndTheFirstKeepsItsEntries) {
  eng::log::warning("before the load");
  world.scenes().loadScene(2);
  world.stepFrames(3);
  EXPECT_EQ(GameDebug::Instance(), console);
  EXPECT_EQ(world.findObjectsOfType<GameDebug>().size(), 1u);
  EXPECT_EQ(console->listMessage.front().message, "before the load");
  eng::log::warning("after the load");
  EXPECT_EQ(console->listMessage.back().message, "after the load");
}

TEST_F(GameDebugTest, FontSizeAndIntegerFields) {
  struct Case {
    float value;
    int size;
  };
  for (Case c : {Case{5, 20}, Case{20.9f, 20}, Case{333.7f, 333}, Case{5000, 1000}}) {
    console->SetFontSize(c.value);
    EXPECT_EQ(console->size, c.size) << c.value;
  }
  EXPECT_EQ(GameDebug::IntField("42"), 42);
  EXPECT_EQ(GameDebug::IntField("-7"), -7);
  for (const char* bad : {"", "4x", "x4", "1.5", " 3", "99999999999"}) EXPECT_EQ(GameDebug::IntField(bad), 0) << bad;
}

TEST_F(GameDebugTest, TheConsoleKeyBringsUpTheOverlayAndShowOpensIt) {
  EXPECT_FALSE(console->overlayVisible());
  // A press seen in one frame (headless, the test moves the input's frames on).
  auto press = [this] {
    eng::input().injectKey(GameDebug::kConsoleKey, true);
    world.step();
    eng::input().beginFrame();
    eng::input().injectKey(GameDebug::kConsoleKey, false);
    world.step();
    eng::input().beginFrame();
  };
  press();
  EXPECT_TRUE(console->overlayVisible());
  eng::log::error("shown in the list");
  eng::log::error("and a second line");
  console->Show();
  world.stepFrames(2);
  EXPECT_TRUE(console->show);
  // Show / Close, Clear, and one button per entry.
  EXPECT_EQ(world.findObjectsOfType<eng::Button>().size(), 2u + console->listMessage.size());
  // A tap on Clear, just under the Show / Close button at the top left.
  eng::ui().layout();
  eng::ui().submitPointer(0, {120, 1080 - 90 - 25}, true);
  eng::ui().submitPointer(0, {120, 1080 - 90 - 25}, false);
  EXPECT_TRUE(console->listMessage.empty());
  world.step();
  EXPECT_EQ(world.findObjectsOfType<eng::Button>().size(), 2u);
  console->Close();
  world.step();
  EXPECT_FALSE(console->show);
  press();
  EXPECT_FALSE(console->overlayVisible());
}

}  // namespace
#endif
