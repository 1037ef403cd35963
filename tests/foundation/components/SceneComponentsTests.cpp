/*
 * Builds small worlds by hand and checks components that act on the objects around them, along
 * with a lookup of templates by name. The layouts, the trigger relay and the self-destruction are
 * called directly and checked by their effect. The collision component does its work when it
 * wakes, so there the order of creating, deactivating and adding decides the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "foundation/components/ChildLayouts.h"
#include "foundation/components/SceneComponents.h"
#include "foundation/components/SceneObjectCollection.h"

namespace {

// Compares each axis with a small tolerance, because positions worked out from angles are not
// exact.
void expectNear(eng::Vec3 got, eng::Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(ChildLayouts, CircleStartsLeftInWorldSpaceEllipseStartsRightLocally) {
  eng::World world;
  auto& ring = world.createObject("ring");
  ring.transform().setPosition({1, 2, 3});
  for (int i = 0; i < 4; ++i) world.createObject("c", &ring.transform());
  auto& circle = ring.addComponent<CircleLayout>();
  // Four children stand 90 degrees apart, clockwise from the left, at the default radius of 5.
  // Around (1, 2, 3) the first lands at x = 1 - 5 = -4 and the second at y = 2 + 5 = 7. A
  // StartAngle of 90 moves each one place on.
  circle.SetPosition();
  expectNear(ring.transform().child(0)->position(), {-4, 2, 3}, "first: 5 to the left");
  expectNear(ring.transform().child(1)->position(), {1, 7, 3}, "second: above");
  expectNear(ring.transform().child(2)->position(), {6, 2, 3}, "third: right");
  circle.StartAngle = 90;
  circle.SetPosition();
  expectNear(ring.transform().child(0)->position(), {1, 7, 3}, "first, turned 90");

  auto& oval = world.createObject("oval");
  oval.transform().setPosition({10, 10, 0});
  // Made inactive so that the check below can tell that UpdateLayout switches them on.
  for (int i = 0; i < 4; ++i) world.createObject("e", &oval.transform()).setActive(false);
  auto& ellipse = oval.addComponent<EllipseLayout>();
  ellipse.radiusX = 2;
  EXPECT_FLOAT_EQ(ellipse.radiusY(), 1.3f);
  ellipse.UpdateLayout();
  // Counter-clockwise from the right. These are local positions, so the parent's (10, 10, 0) does
  // not enter.
  const eng::Vec3 want[4] = {{2, 0, 0}, {0, 1.3f, 0}, {-2, 0, 0}, {0, -1.3f, 0}};
  for (int i = 0; i < 4; ++i) {
    expectNear(oval.transform().child(i)->localPosition(), want[i], "ellipse child");
    EXPECT_TRUE(oval.transform().child(i)->gameObject().activeSelf());
  }
  world.createObject("empty").addComponent<EllipseLayout>().UpdateLayout();  // no children: nothing to do
}

TEST(AnimationEvent, TriggersTheBoundListAtItsIndexOnly) {
  eng::World world;
  auto& relay = world.createObject("anim").addComponent<AnimationEvent>();
  relay.OnTriggerPool.resize(2);
  int hits[2] = {0, 0};
  relay.OnTriggerPool[0].add([&] { ++hits[0]; });
  relay.OnTriggerPool[1].add([&] { ++hits[1]; });
  // A second listener on the same entry: one trigger must reach both, hence 2 hits.
  relay.OnTriggerPool[1].add([&] { ++hits[1]; });
  relay.OnTrigger(1);
  relay.OnTrigger(2);   // the pool's length: nothing
  relay.OnTrigger(-1);
  EXPECT_EQ(hits[0], 0);
  EXPECT_EQ(hits[1], 2);
  relay.OnTriggerPool[0].clear();
  relay.OnTrigger(0);  // an empty entry: nothing
  EXPECT_EQ(hits[0], 0);
}

TEST(SceneObjectAction, DestroysItsOwnObject) {
  eng::World world;
  auto& o = world.createObject("fx");
  // The reference o dangles after the step, while the handle turns false.
  eng::Handle<eng::SceneObject> h(o);
  o.addComponent<SceneObjectAction>().OnDestroyObj();
  world.step();
  EXPECT_FALSE(h);
}

TEST(SceneObjectCollection, FindsTemplatesByCodeNameOrTemplateName) {
  const eng::Template arrow("Arrow", {}), bolt("Bolt", {});
  SceneObjectCollection c;
  EXPECT_EQ(c.GetSceneObj("Arrow"), nullptr);  // empty collection
  // The empty slot has to be skipped. A code name hides the template's own name, so "Bolt" matches
  // the fourth entry and not the third, which holds that template as "fast".
  c.sceneObjects = {std::nullopt, DataObj{"", &arrow}, DataObj{"fast", &bolt}, DataObj{"Bolt", nullptr},
                    DataObj{"", nullptr}, DataObj{"fast", &arrow}};
  EXPECT_EQ(c.GetSceneObj("Arrow"), &arrow);  // no code name: the template's name
  EXPECT_EQ(c.GetSceneObj("fast"), &bolt);    // the first match wins
  EXPECT_EQ(c.GetSceneObj("Bolt"), nullptr);  // named so, but without a template
  EXPECT_EQ(c.GetSceneObj(""), nullptr);      // matches the entry with neither, which has no template
  EXPECT_EQ(c.GetSceneObj("arrow"), nullptr);  // exact case
  // With neither name nor template the result is an empty text, and the null template is not
  // followed.
  EXPECT_EQ((DataObj{"", nullptr}).CompareName(), "");
}

TEST(HidenCollderChildren, CollidersOfTheObjectAndActiveChildrenIgnoreEachOther) {
  eng::World world;
  auto& root = world.createObject("tower");
  auto& a = root.addComponent<eng::CircleCollider2D>();
  auto& childObj = world.createObject("body", &root.transform());
  auto& b = childObj.addComponent<eng::BoxCollider2D>();
  auto& off = world.createObject("off", &root.transform());
  off.setActive(false);
  auto& c = off.addComponent<eng::CircleCollider2D>();
  auto& outsider = world.createObject("enemy").addComponent<eng::CircleCollider2D>();
  // Has to be added after the colliders and after "off" was deactivated, because they are
  // collected at this moment.
  root.addComponent<HidenCollderChildren>();  // wakes at once
  eng::PhysicsWorld& phys = eng::physics();
  EXPECT_TRUE(phys.isIgnoringCollision(a, b));
  EXPECT_TRUE(phys.isIgnoringCollision(b, a));
  EXPECT_FALSE(phys.isIgnoringCollision(a, c));  // inactive when it woke
  EXPECT_FALSE(phys.isIgnoringCollision(a, outsider));
}

TEST(HidenCollderChildren, AnObjectWokenByItsActivationFindsItsChildren) {
  eng::World world;
  auto& root = world.createObject("barracks");
  root.setActive(false);
  auto& a = root.addComponent<eng::CircleCollider2D>();
  auto& b = world.createObject("soldier", &root.transform()).addComponent<eng::CircleCollider2D>();
  // The object is inactive, so the component does not wake yet. When it does, the child must
  // already count as active, or it would be passed over as "off" is in the test above.
  root.addComponent<HidenCollderChildren>();
  root.setActive(true);  // wakes now
  EXPECT_TRUE(eng::physics().isIgnoringCollision(a, b));
}

}  // namespace
