/*
 * Checks two ways of showing objects made from templates. The pool functions work on a list of
 * handles owned by the caller and hand out a row that is switched off, or add one when there is
 * none. The preview slot holds a single object and destroys it when its template changes.
 */
#include "foundation/ui/PoolingObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "foundation/PoolManager.h"

namespace {

class PoolingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    // The hook is added before the scene loads and a frame is stepped, so the manager's start-up
    // is done before a test makes objects.
    world.addStartHook(&PoolManager::CreateInstance);
    world.scenes().loadScene(1);
    world.step();
    row = world.templates().add(eng::Template("Row", [](eng::SceneObject&) {}));
    gift = world.templates().add(eng::Template("Gift", [](eng::SceneObject& o) {
      // The odd scale lets the slot test tell a reset scale from one that was left alone.
      o.transform().setLocalScale({3, 3, 3});
    }));
  }
  eng::World world;
  const eng::Template* row = nullptr;
  const eng::Template* gift = nullptr;
};

TEST_F(PoolingTest, RowsAreReusedOnceSwitchedOffAndAddedWhenAllAreInUse) {
  auto& list = world.createObject("List");
  std::vector<eng::Handle<eng::SceneObject>> pool;
  eng::SceneObject* a = PoolingObject::LookUpFromPool(pool, row, &list.transform());
  // The first row is still active, which marks it as in use, so the second call has to make a new
  // one.
  eng::SceneObject* b = PoolingObject::LookUpFromPool(pool, row, &list.transform());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(pool.size(), 2u);
  EXPECT_EQ(b->transform().parent(), &list.transform());
  a->setActive(false);
  // Being switched off is what frees a row. The lookup switches it on again before returning it.
  EXPECT_EQ(PoolingObject::LookUpFromPool(pool, row), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(pool.size(), 2u);

  // A destroyed row is passed over and kept in the list.
  world.destroyImmediate(b);
  // The first row is in use and the second is dead, so a third is made. The dead handle keeps its
  // place, hence a size of 3 with two living rows.
  eng::SceneObject* c = PoolingObject::LookUpFromPool(pool, row);
  EXPECT_NE(c, nullptr);
  EXPECT_EQ(pool.size(), 3u);
  // GetFromPool only searches: with no free row it returns null where LookUpFromPool would add
  // one.
  EXPECT_EQ(PoolingObject::GetFromPool(pool, row), nullptr);
}

TEST_F(PoolingTest, PreviewSlotReplacesItsObjectAndPlacesItOnTheSlot) {
  auto& slotObj = world.createObject("Slot");
  slotObj.transform().setPosition({4, 5, 0});
  slotObj.setLayer(5);
  SceneObjectRenderer& slot = slotObj.addComponent<SceneObjectRenderer>();
  slot.templates(gift);
  eng::SceneObject* first = slot.preview();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(slot.templates(), gift);
  EXPECT_EQ(first->transform().parent(), &slotObj.transform());
  // The object sits at local zero under the slot, so it appears at the slot's (4, 5, 0). It also
  // loses the template's scale of 3 and takes the slot's layer.
  EXPECT_EQ(first->transform().localPosition(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(first->transform().localScale(), eng::Vec3::one());
  EXPECT_EQ(first->layer(), 5);

  // A handle turns false once its object is destroyed, which a raw pointer could not show. The
  // step gives the destruction time to happen.
  eng::Handle<eng::SceneObject> old(first);
  slot.templates(row);
  world.step();
  EXPECT_FALSE(old);  // destroyed, not pooled
  ASSERT_NE(slot.preview(), nullptr);
  // A null template empties the slot, and the preview is gone without waiting for a frame.
  slot.templates(nullptr);
  EXPECT_EQ(slot.preview(), nullptr);
  EXPECT_EQ(slot.templates(), nullptr);
}

}  // namespace
