/*
 * Steps a LineRendererAnimation in 0.02 s frames and reads which picture its line shows, with fps
 * acting as the seconds a picture stays.
 */
#include "units/visuals/LineRendererAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

TEST(LineRendererAnimation, EachPictureStaysFpsSecondsThenTheNextOneAndBackToTheFirst) {
  eng::World world;
  auto& o = world.createObject("Bolt");
  auto& line = o.addComponent<eng::LineRenderer>();
  auto& flipbook = o.addComponent<LineRendererAnimation>();
  EXPECT_EQ(flipbook.lineRenderer.get(), &line) << "takes the line on its object";
  EXPECT_FLOAT_EQ(flipbook.fps, 30);
  flipbook.textures = {"a", "b", "c"};
  flipbook.fps = 0.1f;
  // The first switch shows the second picture, and four names are enough to cover the wrap from
  // "c" back to "a".
  const char* expected[] = {"b", "c", "a", "b"};
  for (const char* name : expected) {
    for (int i = 0; i < 4; ++i) world.step(0.02);  // 0.08 s
    const std::string before = line.spriteName;
    world.step(0.02);
    world.step(0.02);  // past 0.1 s
    EXPECT_NE(line.spriteName, before);
    EXPECT_EQ(line.spriteName, name);
    flipbook.fpsCounter = 0;  // line up the next picture with the loop
  }
}

TEST(LineRendererAnimation, WithoutPicturesOrALineItStepsNothing) {
  eng::World world;
  auto& o = world.createObject("Bolt");
  auto& flipbook = o.addComponent<LineRendererAnimation>();
  // With a zero delay no waiting time can hide a switch: the first step runs without a line, the
  // second with a line but no pictures.
  flipbook.fps = 0;
  world.step(0.02);
  auto& line = o.addComponent<eng::LineRenderer>();
  flipbook.lineRenderer = &line;
  line.spriteName = "kept";
  world.step(0.02);
  EXPECT_EQ(line.spriteName, "kept");
  EXPECT_EQ(flipbook.animationStep, 0);
}

}  // namespace
