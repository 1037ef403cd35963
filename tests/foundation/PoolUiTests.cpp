/*
 * Spawns pooled templates under a canvas object and checks the anchored position, parent and depth
 * of what comes back, after a start hook, a scene load and one step have brought up the pool
 * manager.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PoolManager.h"
#include "foundation/SceneObjectExtension.h"

namespace {

TEST(PoolUi, UISpawnSetsTheAnchoredPositionOfARectangle) {
  eng::World world;
  world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
  // Hooked in before the load and the step below, so that PoolManager::Instance() is there when
  // the first spawn needs a pool.
  world.addStartHook(&PoolManager::CreateInstance);
  world.scenes().loadScene(1);
  world.step();
  const eng::Template* label = world.templates().add(
      eng::Template("Label", [](eng::SceneObject& o) { o.addComponent<eng::RectTransform>(); }));
  const eng::Template* plain = world.templates().add(eng::Template("Plain", {}));
  eng::SceneObject& canvas = eng::createUiObject("Canvas");

  eng::RectTransform* r2 = SceneObjectExtension::UISpawn(label, eng::Vec2{12, -7}, &canvas.transform());
  ASSERT_NE(r2, nullptr);
  EXPECT_EQ(r2->anchoredPosition(), (eng::Vec2{12, -7}));
  EXPECT_EQ(r2->transform().parent(), &canvas.transform());
  // A Vec3 is split: x and y become the anchored position and z the local depth, so {1, 2, 5}
  // gives (1, 2) and 5.
  eng::RectTransform* r3 = SceneObjectExtension::UISpawn(label, eng::Vec3{1, 2, 5}, &canvas.transform());
  ASSERT_NE(r3, nullptr);
  EXPECT_EQ(r3->anchoredPosition(), (eng::Vec2{1, 2}));
  EXPECT_FLOAT_EQ(r3->transform().localPosition().z, 5);

  // Without a rectangle: nothing back, but the instance is spawned and in use.
  EXPECT_EQ(SceneObjectExtension::UISpawn(plain, eng::Vec2{1, 1}, &canvas.transform()), nullptr);
  EXPECT_EQ(PoolManager::Instance()->FindPool(plain)->ActiveCount(), 1);
}

}  // namespace
