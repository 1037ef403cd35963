/*
 * Checks two components that work on the live particles of the system on their own object, one
 * moving them along a sine wave and one leaving them alone. The fixture's system emits nothing by
 * itself, so each test adds its component, steps once, and then emits a known number by hand.
 * Results are read back through live().
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "units/visuals/SineWaveParticle.h"
#include "units/visuals/YAxisParticle.h"

namespace {

class ParticleComponentsTest : public ::testing::Test {
 protected:
  ParticleComponentsTest() {
    auto& o = world.createObject("Sparks");
    o.transform().setPosition({0, 3, 0});
    system = &o.addComponent<eng::ParticleSystem>();
    system->emissionRate = 0;
    // Without a start speed, any movement comes from the component under test. The lifetime of 10
    // s outlasts every test, so no particle dies midway.
    system->startSpeed = 0;
    system->startLifetime = 10;
    system->maxParticles = 20;
    system->looping = false;
    system->duration = 100;
  }
  std::vector<eng::ParticleSystem::Particle> live() {
    std::vector<eng::ParticleSystem::Particle> out(40);
    out.resize(static_cast<size_t>(system->getParticles(out.data(), 40)));
    return out;
  }

  eng::World world;
  eng::ParticleSystem* system = nullptr;
};

TEST_F(ParticleComponentsTest, ASineWaveDriftsAlongXAndSetsTheHeightFromTheAgeAroundTheSystem) {
  auto& wave = system->gameObject().addComponent<SineWaveParticle>();
  wave.amplitude = 0.5f;
  wave.frequency = 2;
  wave.speed = 1.5f;
  world.step(0.02);
  EXPECT_EQ(wave.particleSystem.get(), system) << "takes the system on its object";
  system->emit(5);
  for (int i = 0; i < 25; ++i) world.step(0.02);
  for (const auto& p : live()) {
    // The tolerance allows one frame of difference between age and drift: 1.5 * 0.02 = 0.03.
    EXPECT_NEAR(p.position.x, 1.5f * p.age, 0.031f) << "speed x frame time, every frame";
    // The height is set from the age, not added up, so the tolerance can be tight. At age 0.5 it
    // is 3 + 0.5 * sin(1), about 3.42.
    EXPECT_NEAR(p.position.y, 3 + 0.5f * std::sin(p.age * 2), 1e-4f);
  }
}

TEST_F(ParticleComponentsTest, TheBuffersAreSizedOnceToTheSystemsMostAndNotRemadeEachFrame) {
  auto& wave = system->gameObject().addComponent<SineWaveParticle>();
  auto& pass = system->gameObject().addComponent<YAxisParticle>();
  world.step(0.02);
  system->emit(20);
  world.step(0.02);
  // A buffer made anew would normally sit at another address, so the data pointers are kept and
  // compared after ten more frames.
  const auto* waveBuffer = wave.particles.data();
  const auto* passBuffer = pass.particles.data();
  EXPECT_EQ(wave.particles.size(), 20u);
  for (int i = 0; i < 10; ++i) world.step(0.02);
  EXPECT_EQ(wave.particles.data(), waveBuffer);
  EXPECT_EQ(pass.particles.data(), passBuffer);
  system->maxParticles = 30;
  world.step(0.02);
  EXPECT_EQ(wave.particles.size(), 30u) << "grown with the system";
}

TEST_F(ParticleComponentsTest, ThePassThroughLeavesTheParticlesAsTheyAre) {
  system->startSpeed = 1;
  system->gameObject().addComponent<YAxisParticle>();
  world.step(0.02);
  system->emit(3);
  world.step(0.02);
  const auto before = live();
  world.step(0.02);
  const auto after = live();
  ASSERT_EQ(before.size(), after.size());
  // Comparing by index relies on no particle being born or dying between the two readings. Each
  // may move only by its own velocity times one 0.02 s frame.
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(after[i].position.x - before[i].position.x, before[i].velocity.x * 0.02f, 1e-5f);
    EXPECT_NEAR(after[i].position.y - before[i].position.y, before[i].velocity.y * 0.02f, 1e-5f);
  }
}

}  // namespace
