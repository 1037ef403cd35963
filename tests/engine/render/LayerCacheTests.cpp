// The static layer: the clear and the static renderers at the back, drawn
// once into a cache and copied while they stay the same.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTestScene.h"

namespace {

using StaticLayer = rtest::RenderScene;

TEST_F(StaticLayer, IsBakedOnceWhileItHoldsAndRedrawnWhenAPartOfItChanges) {
  auto& ground = sprite("red", {-1, 0}, -10);
  ground.setStatic(true);
  auto& road = world.createObject("road").addComponent<eng::LineRenderer>();
  road.positions = {{0.5f, -0.8f, 0}, {0.5f, 0.8f, 0}};
  road.setWidth(0.4f);
  road.setColor(eng::Color(0, 1, 0));
  road.setSortingOrder(-9);
  road.setStatic(true);
  auto& unit = sprite("blue", {1.5f, 0.5f}, 0);  // moves every frame: never baked

  for (int i = 0; i < 4; ++i) {
    unit.transform().setPosition({1.5f, 0.5f - 0.1f * static_cast<float>(i), 0});
    world.step();
  }
  EXPECT_EQ(r->staticLayerBakes(), 1);
  EXPECT_EQ(name(at({-1, 0})), "red");
  EXPECT_EQ(name(at({0.5f, 0.5f})), "green");
  EXPECT_EQ(name(at({1.5f, 0.2f})), "blue");
  EXPECT_EQ(name(at({1.5f, 0.9f})), "black");  // where it stood a frame ago: the copy holds no trace of it

  // A changed static part shows at once and is baked again once it holds.
  ground.setSprite("green");
  world.step();
  EXPECT_EQ(name(at({-1, 0})), "green");
  world.step();
  world.step();
  EXPECT_EQ(r->staticLayerBakes(), 2);
  EXPECT_EQ(name(at({-1, 0})), "green");
  road.positions[0].x = road.positions[1].x = -0.2f;
  world.step();
  EXPECT_EQ(name(at({0.5f, 0})), "black");
  EXPECT_EQ(name(at({-0.2f, 0})), "green");

  // The camera moving redraws it too.
  cam->transform().setPosition({1, 0, 0});
  world.step();
  world.step();
  EXPECT_EQ(name(at({-1, 0})), "green");
  EXPECT_EQ(name(at({-0.2f, 0.5f})), "green");
  ground.gameObject().setActive(false);
  world.step();
  EXPECT_EQ(name(at({-1, 0})), "black");
}

TEST_F(StaticLayer, AStaticRendererInFrontOfAMovingOneStillDrawsInFront) {
  sprite("red", {0, 0}, -10).setStatic(true);
  auto& unit = sprite("blue", {0, 0}, 0);
  auto& roof = sprite("green", {0.3f, 0}, 5);
  roof.setStatic(true);
  for (int i = 0; i < 3; ++i) world.step();
  EXPECT_EQ(name(at({0.4f, 0})), "green");
  EXPECT_EQ(name(at({-0.4f, 0})), "blue");
  unit.setEnabled(false);
  world.step();
  world.step();
  EXPECT_EQ(name(at({-0.4f, 0})), "red");
  EXPECT_EQ(name(at({0.4f, 0})), "green");
}

}  // namespace
