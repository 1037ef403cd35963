/*
 * Checks the rings that TapUIEffect leaves where the player clicks or puts down a finger. Start
 * hooks create the pool manager and the effect with the first scene; after that, input injected
 * before a step makes a ring in that step. The tests follow the rings' place, age and animation,
 * with time running and stopped, and check that a single effect survives scene loads. Rings are
 * reused, so the tests count active ones.
 */
#include "menu/widgets/TapUIEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "foundation/PoolManager.h"

namespace {

class TapEffectTest : public ::testing::Test {
 protected:
  TapEffectTest() {
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    for (int i : {1, 2})
      world.scenes().registerScene(i, "Scene" + std::to_string(i), [](eng::World&, const eng::Scene&) {});
    world.addStartHook(&PoolManager::CreateInstance);
    world.addStartHook(&TapUIEffect::CreateInstance);
    world.scenes().loadScene(1);
    step();
  }
  void step() {
    world.step();
    eng::input().beginFrame();
  }
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) step();
  }
  // Valid once the constructor's step has run the start hooks.
  TapUIEffect& fx() { return *TapUIEffect::intance; }
  // The rings on screen now.
  std::vector<eng::RectTransform*> rings() {
    std::vector<eng::RectTransform*> out;
    // Skips inactive children, since a finished ring can stay on under the effect until it is used
    // again.
    for (eng::Transform* t : fx().transform().children())
      if (t->gameObject().activeSelf() && t->gameObject().getComponent<TapRing>())
        out.push_back(t->gameObject().getComponent<eng::RectTransform>());
    return out;
  }
  void click(eng::Vec2 p) {
    eng::input().injectMouseButton(eng::MouseButton::Left, true, p);
    step();
    eng::input().injectMouseButton(eng::MouseButton::Left, false, p);
    step();
  }
  eng::World world;
};

TEST_F(TapEffectTest, EveryClickAndEveryNewFingerLeavesARingAtItsPointForTwoSeconds) {
  ASSERT_TRUE(TapUIEffect::intance);
  EXPECT_EQ(fx().canvasRect->transform().root()->gameObject().sceneHandle(), -1) << "kept across scene loads";
  click({1060, 640});
  ASSERT_EQ(rings().size(), 1u);
  // Ring positions count from the screen's centre: (1060, 640) less (960, 540) is (100, 100).
  EXPECT_EQ(rings()[0]->anchoredPosition(), (eng::Vec2{100, 100}));
  // A ring that caught raycasts would take the next press away from the control under it.
  EXPECT_FALSE(rings()[0]->gameObject().getComponent<eng::Image>()->raycastTarget);

  run(0.5);
  eng::input().injectTouch(0, eng::TouchPhase::Began, {960, 540});
  eng::input().injectTouch(1, eng::TouchPhase::Began, {160, 40});
  step();
  ASSERT_EQ(rings().size(), 3u);
  run(0.5);  // held fingers add nothing
  EXPECT_EQ(rings().size(), 3u);
  EXPECT_EQ(rings()[2]->anchoredPosition(), (eng::Vec2{-800, -500}));
  eng::input().injectTouch(0, eng::TouchPhase::Ended, {960, 540});
  eng::input().injectTouch(1, eng::TouchPhase::Ended, {160, 40});
  step();

  // The click's ring has lived 1 + 30 + 1 + 30 + 1 frames, and these 54 make 117, or 1.95 s. Six
  // more take it past two seconds, while the fingers' rings are about 1.5 s old.
  run(0.9);  // the click's ring is 1.95 s old
  EXPECT_EQ(rings().size(), 3u);
  run(0.1);
  EXPECT_EQ(rings().size(), 2u);
  run(0.6);
  EXPECT_TRUE(rings().empty());
}

TEST_F(TapEffectTest, RingsPlayAndClearOnAPausedGameAndTheEffectOutlivesSceneLoads) {
  world.setTimeScale(0);
  click({960, 540});
  ASSERT_EQ(rings().size(), 1u);
  TapRing* ring = rings()[0]->gameObject().getComponent<TapRing>();
  // The ring is fully grown and transparent by now but still active; it is cleared only after its
  // two seconds.
  run(TapRing::kGrowSeconds + 0.1);
  EXPECT_FLOAT_EQ(ring->transform().localScale().x, TapRing::kEndScale);
  EXPECT_FLOAT_EQ(ring->gameObject().getComponent<eng::Image>()->color.a, 0);
  run(2);
  EXPECT_TRUE(rings().empty());

  world.setTimeScale(1);
  world.scenes().loadScene(2);
  step();
  TapUIEffect::CreateInstance();  // a second start asks again: still one
  // A handle, unlike a plain pointer, can be tested after the copy has been destroyed.
  eng::Handle<TapUIEffect> copy(&world.createObject("copy").addComponent<TapUIEffect>());
  step();
  EXPECT_FALSE(copy) << "a later copy removes itself";
  EXPECT_EQ(world.findObjectsOfType<TapUIEffect>().size(), 1u);
  // Not click(), which takes two steps: after a single step the ring is still close to its
  // starting scale.
  eng::input().injectMouseButton(eng::MouseButton::Left, true, {960, 540});
  step();
  ASSERT_EQ(rings().size(), 1u);
  EXPECT_NEAR(rings()[0]->transform().localScale().x, TapRing::kStartScale, 0.05f) << "a reused ring starts over";
  eng::input().injectMouseButton(eng::MouseButton::Left, false, {960, 540});
  step();
}

}  // namespace
