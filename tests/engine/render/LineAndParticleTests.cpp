#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using rtest::RenderScene;

using Lines = RenderScene;

TEST_F(Lines, PlainLineCoversItsPathWithItsWidthAndColour) {
  auto& l = world.createObject("line").addComponent<eng::LineRenderer>();
  l.setPositions({{-1.5f, 0}, {0, 0}, {0, 0.8f}});
  l.setWidth(0.2f);
  l.setColor({0, 1, 0, 1});
  world.step();
  EXPECT_EQ(name(at({-1, 0})), "green");
  EXPECT_EQ(name(at({-1, 0.08f})), "green");
  EXPECT_EQ(name(at({-1, 0.2f})), "black");
  EXPECT_EQ(name(at({0, 0.5f})), "green");  // the bend
  EXPECT_FLOAT_EQ(l.length(), 2.3f);
}

TEST_F(Lines, ABendLeavesNoGapOnItsOuterSide) {
  auto& l = world.createObject("line").addComponent<eng::LineRenderer>();
  l.setPositions({{-1.5f, 0}, {0, 0}, {0, 0.8f}});
  l.setWidth(0.4f);
  l.setColor({0, 1, 0, 1});
  world.step();
  // The outer corner of the bend, between the end of the first piece and the
  // start of the second.
  EXPECT_EQ(name(at({0.12f, -0.05f})), "green");
  EXPECT_EQ(name(at({0.35f, -0.35f})), "black");
}

TEST_F(Lines, TextureRepeatsAndScrollsWithTheOffset) {
  // Texture: left half red, right half blue; one repeat per world unit.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 10, 4}, right{10, 0, 10, 4};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  r->sprites()->addSprite("halves", s);
  SDL_FreeSurface(s);
  auto& l = world.createObject("line").addComponent<eng::LineRenderer>();
  l.setPositions({{-2, 0}, {2, 0}});
  l.setWidth(0.5f);
  l.spriteName = "halves";
  l.tileLength = 1;
  world.step();
  EXPECT_EQ(name(at({-1.75f, 0})), "red");
  EXPECT_EQ(name(at({-1.25f, 0})), "blue");
  EXPECT_EQ(name(at({0.25f, 0})), "red");
  l.textureOffset.x = 0.5f;  // half a repeat along: the colours swap
  world.step();
  EXPECT_EQ(name(at({-1.75f, 0})), "blue");
  EXPECT_EQ(name(at({0.25f, 0})), "blue");
  EXPECT_EQ(name(at({0.75f, 0})), "red");
}

TEST_F(Lines, LocalPositionsFollowTheObject) {
  auto& o = world.createObject("line");
  auto& l = o.addComponent<eng::LineRenderer>();
  l.useWorldSpace = false;
  l.setPositions({{0, 0}, {0.5f, 0}});
  l.setColor({1, 0, 0, 1});
  o.transform().setPosition({1, 0.5f, 0});
  world.step();
  EXPECT_EQ(name(at({1.25f, 0.5f})), "red");
  EXPECT_EQ(name(at({0.25f, 0})), "black");
}

using Particles = RenderScene;

TEST_F(Particles, BurstsRateLifetimeAndTheStoppedCallback) {
  auto& o = world.createObject("fx");
  auto& ps = o.addComponent<eng::ParticleSystem>();
  ps.looping = false;
  ps.duration = 0.5f;
  ps.emissionRate = 0;
  ps.bursts = {{0.0f, 5}, {0.25f, 3}};
  ps.startLifetime = 0.3f;
  int stopped = 0;
  ps.onStopped.add([&] { ++stopped; });
  ps.play();
  world.time().targetFrameRate = 16;  // 0.0625 s frames: exact sums
  world.step();
  EXPECT_EQ(ps.particleCount(), 5);
  world.stepFrames(5);  // frame 6: the first five have lived 0.3125 s and died; the second burst (frame 4) lives
  EXPECT_EQ(ps.particleCount(), 3);
  EXPECT_TRUE(ps.isPlaying());
  world.stepFrames(2);  // frame 8: the half second is over, the last three still live
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 3);
  EXPECT_EQ(stopped, 0);
  world.step();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_EQ(stopped, 1);
  world.stepFrames(3);
  EXPECT_EQ(stopped, 1);  // once
}

TEST_F(Particles, RateEmitsPerSecondUpToTheCapAndStopClears) {
  auto& ps = world.createObject("fx").addComponent<eng::ParticleSystem>();
  ps.emissionRate = 30;
  ps.startLifetime = 10;
  ps.duration = 5;
  world.stepFrames(60);  // one second at 60 fps
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  ps.maxParticles = 40;
  world.stepFrames(120);
  EXPECT_EQ(ps.particleCount(), 40);
  // Reading into or writing from no buffer is nothing, whatever size is given.
  EXPECT_EQ(ps.getParticles(nullptr, 40), 0);
  ps.setParticles(nullptr, 40);
  EXPECT_EQ(ps.particleCount(), 40);
  ps.stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, ParticlesAreDrawnWhereTheyAre) {
  auto& o = world.createObject("fx");
  o.transform().setPosition({1, 0, 0});
  auto& ps = o.addComponent<eng::ParticleSystem>();
  ps.playOnAwake = false;
  ps.spriteName = "red";
  ps.startSpeed = 0;
  ps.startSize = ps.endSize = 0.5f;
  ps.startColor = ps.endColor = eng::Color::white();
  ps.emit(1);
  world.step();
  EXPECT_EQ(name(at({1.1f, 0.1f})), "red");
  EXPECT_EQ(name(at({0, 0})), "black");
}

}  // namespace
