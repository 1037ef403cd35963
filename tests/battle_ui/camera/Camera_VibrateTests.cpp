#include "battle_ui/camera/Camera_Vibrate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CameraRigFixture.h"
#include "units/UnitHooks.h"

namespace {

using camera_test::Rig;
using eng::Vec3;

class Shake : public Rig {
 protected:
  Shake() {
    shake = &world.createObject("Camera_Vibrate").addComponent<Camera_Vibrate>();
    shake->cameraObj = cameraObj;
  }
  Vec3 local() const { return cameraObj->transform().localPosition(); }
  Camera_Vibrate* shake = nullptr;
};

// A 0.07 s shake at 0.1 jitters the camera within 0.1 on x and y on real
// time, also with the game paused, and ends with the camera back at its
// place under the rig; the rig itself never moves.
TEST_F(Shake, JittersWithinItsAmplitudeAndReturnsToZero) {
  world.setTimeScale(0);
  Camera_Vibrate::Vibrate(0.07f, 0.1f);
  int moved = 0;
  for (int i = 0; i < 3; ++i) {
    frame({}, 0.02);
    const Vec3 p = local();
    EXPECT_LE(std::fabs(p.x), 0.1f);
    EXPECT_LE(std::fabs(p.y), 0.1f);
    EXPECT_EQ(p.z, 0);
    if (p.x != 0 || p.y != 0) ++moved;
  }
  EXPECT_GT(moved, 0);
  frame({}, 0.02);
  frame({}, 0.02);
  EXPECT_EQ(local(), Vec3(0, 0, 0));
  EXPECT_EQ(rigAt(), Vec3(0, 0, 0));
}

// Attacks shake through the units' hook at the default amplitude; shakes
// draw on their own random numbers, so the battle's rolls are the same with
// or without them; without a Camera_Vibrate nothing happens.
TEST_F(Shake, AttacksShakeWithoutMovingTheBattlesRolls) {
  ASSERT_TRUE(UnitHooks::cameraVibrate);
  shake->intensityDefault = 0.2f;
  UnitHooks::cameraVibrate(0.5f);
  float largest = 0;
  for (int i = 0; i < 10; ++i) {
    frame({}, 0.02);
    largest = std::max(largest, std::fabs(local().x));
  }
  EXPECT_GT(largest, 0.1f);
  EXPECT_LE(largest, 0.2f);
  const int roll = world.random().range(0, 1 << 30);
  eng::World other;
  EXPECT_EQ(other.random().range(0, 1 << 30), roll);

  world.destroyImmediate(&shake->gameObject());
  EXPECT_FALSE(UnitHooks::cameraVibrate);
  Camera_Vibrate::Vibrate(1, 1);  // nothing to shake: nothing happens
}

// A Vibrator shakes when its object is switched on, after its delay in game
// seconds (0.3 s: the fifth frame of 1/16 s), with its own time and amplitude.
TEST_F(Shake, AVibratorShakesAfterItsDelay) {
  auto& fx = world.createObject("Effect");
  fx.setActive(false);
  auto& v = fx.addComponent<Vibrator>();
  v.timeDelay = 0.3f;
  v.timeVibrate = 0.2f;
  v.sentensity = 0.05f;
  fx.setActive(true);
  for (int i = 0; i < 4; ++i) {
    frame();
    EXPECT_EQ(local(), Vec3(0, 0, 0)) << "frame " << i;
  }
  frame();
  EXPECT_NE(local(), Vec3(0, 0, 0));
  EXPECT_LE(std::fabs(local().x), 0.05f);
  frames(5);
  EXPECT_EQ(local(), Vec3(0, 0, 0));
}

#ifdef VARDEL_DEV
// The development shake: the space key.
TEST_F(Shake, SpaceShakesInDevelopmentBuilds) {
  shake->testTime = 0.3f;
  frame([] { eng::input().injectKey(SDLK_SPACE, true); });
  frame([] { eng::input().injectKey(SDLK_SPACE, false); });
  EXPECT_NE(local(), Vec3(0, 0, 0));
  frames(6);
  EXPECT_EQ(local(), Vec3(0, 0, 0));
}
#endif

}  // namespace
