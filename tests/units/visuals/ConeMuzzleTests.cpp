/*
 * Checks that ConeMuzzle::Setup scales the lifetimes and speeds of two child particle systems by a
 * range, turns them with the muzzle and restarts them. The fixture builds the muzzle with both
 * children, hands them over and runs one frame before the test body. Each test then calls Setup
 * and reads the settings at once, but has to step the world before the burst's particles exist.
 */
#include "units/visuals/ConeMuzzle.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

class ConeMuzzleTest : public ::testing::Test {
 protected:
  ConeMuzzleTest() {
    auto& o = world.createObject("Muzzle");
    muzzle = &o.addComponent<ConeMuzzle>();
    snow = &world.createObject("Snow", &o.transform()).addComponent<eng::ParticleSystem>();
    cloud = &world.createObject("Cloud", &o.transform()).addComponent<eng::ParticleSystem>();
    // With no rate and no looping, the burst of 50 at time 0 is the only source of particles,
    // which makes the counts below exact.
    for (eng::ParticleSystem* s : {snow, cloud}) {
      s->playOnAwake = false;
      s->looping = false;
      s->emissionRate = 0;
      s->bursts = {{0, 50}};
      s->maxParticles = 50;
      s->direction = 10;  // authored relative to the muzzle
    }
    muzzle->Snow = snow;
    muzzle->Cloud = cloud;
    world.step(0.02);
  }
  // The buffer of 100 is larger than the cap of 50, so no live particle is cut off; the resize
  // then drops the unused tail.
  std::vector<eng::ParticleSystem::Particle> live(const eng::ParticleSystem& s) {
    std::vector<eng::ParticleSystem::Particle> out(100);
    out.resize(static_cast<size_t>(s.getParticles(out.data(), 100)));
    return out;
  }

  eng::World world;
  ConeMuzzle* muzzle = nullptr;
  eng::ParticleSystem* snow = nullptr;
  eng::ParticleSystem* cloud = nullptr;
};

TEST_F(ConeMuzzleTest, LifetimesAndSpeedsScaleWithTheRangeAndBothSystemsPlay) {
  struct Case {
    const char* name;
    eng::ParticleSystem** system;
    float lifeMin, lifeMax, speedMin, speedMax;
  };
  const float range = 2;
  muzzle->Setup(range);
  // The table holds values for a range of 1. At range 2 the snow must live 1.47 to 2.6 s and start
  // at speeds from 0.74 to 4.4.
  for (const Case& c : {Case{"snow", &snow, 0.735f, 1.3f, 0.37f, 2.2f}, Case{"cloud", &cloud, 0.37f, 1.1f, 1.48f, 2.2f}}) {
    eng::ParticleSystem& s = **c.system;
    EXPECT_TRUE(s.isPlaying()) << c.name;
    EXPECT_FLOAT_EQ(s.startLifetime, c.lifeMin * range) << c.name;
    EXPECT_FLOAT_EQ(s.startLifetimeMax, c.lifeMax * range) << c.name;
    EXPECT_FLOAT_EQ(s.startSpeed, c.speedMin * range) << c.name;
    EXPECT_FLOAT_EQ(s.startSpeedMax, c.speedMax * range) << c.name;
  }
  world.step(0.02);
  const auto particles = live(*snow);
  ASSERT_EQ(particles.size(), 50u);
  float shortest = 100, longest = 0, slowest = 100, fastest = 0;
  for (const auto& p : particles) {
    shortest = std::min(shortest, p.life);
    longest = std::max(longest, p.life);
    slowest = std::min(slowest, p.velocity.magnitude());
    fastest = std::max(fastest, p.velocity.magnitude());
  }
  EXPECT_GE(shortest, 0.735f * range - 1e-4f);
  EXPECT_LE(longest, 1.3f * range + 1e-4f);
  // The snow's lifetimes may span 1.13 s, so 50 separate draws spread well past 0.3 s, while one
  // shared value would give no spread.
  EXPECT_LT(shortest + 0.3f, longest) << "each particle draws its own";
  EXPECT_GE(slowest, 0.37f * range - 1e-3f);
  EXPECT_LE(fastest, 2.2f * range + 1e-3f);
}

TEST_F(ConeMuzzleTest, TheSprayFliesAlongTheMuzzleAndARepeatedSetupStartsAfresh) {
  muzzle->transform().setEulerAngles({0, 0, 90});
  muzzle->Setup(1);
  // The authored 10 degrees plus the muzzle's 90.
  EXPECT_FLOAT_EQ(snow->direction, 100);
  world.step(0.02);
  EXPECT_EQ(snow->particleCount(), 50);
  muzzle->transform().setEulerAngles({0, 0, -90});
  muzzle->Setup(1);
  // Worked from the authored angle again: 10 - 90 = -80. Adding to the 100 left by the first Setup
  // would give 10.
  EXPECT_FLOAT_EQ(snow->direction, -80) << "not turned twice";
  EXPECT_EQ(snow->particleCount(), 0) << "the last blast's particles are gone";
}

}  // namespace
