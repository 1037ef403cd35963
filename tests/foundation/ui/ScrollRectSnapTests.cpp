/*
 * Checks snapping a scroll view to its items, the items' report of reaching the centre, and a
 * component that sets start and end scroll positions on enabling. A fake view takes the place of
 * the real one: it notes the requests and does not move the content. The tests therefore compare
 * requested positions, and move items by hand where the distance matters.
 */
#include "foundation/ui/ScrollRectSnap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

// Stands in for the menu's scroll view: records what it is asked to do.
struct FakeScrollView : eng::Component, IScrollRectFixed {
  bool moving = false;
  // Glides pile up as a history, whereas phases keeps just the start and end of the latest call.
  std::vector<eng::Vec3> glides;
  std::vector<eng::Vec2> phases;
  bool IsMoving() const override { return moving; }
  void SetPosition(eng::Vec2 start, eng::Vec2 end) override { phases = {start, end}; }
  void SetContentLocalPosition(eng::Vec3 p) override { glides.push_back(p); }
};

class SnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    auto& viewObj = world.createObject("Scroll");
    view = &viewObj.addComponent<FakeScrollView>();
    snap = &viewObj.addComponent<ScrollRectSnap>();
    auto& content = world.createObject("Content", &viewObj.transform());
    for (int i = 0; i < 3; ++i) {
      auto& item = world.createObject("World" + std::to_string(i), &content.transform());
      // The items stand at x 0, 10 and 20, the order in which Next and Previos walk them.
      item.transform().setLocalPosition({10.0f * static_cast<float>(i), 0, 0});
      items.push_back(&item.transform());
    }
  }
  eng::World world;
  FakeScrollView* view = nullptr;
  ScrollRectSnap* snap = nullptr;
  std::vector<eng::Transform*> items;
};

TEST_F(SnapTest, StepsItemByItemAndStopsAtTheEndsOrWhileMoving) {
  snap->Next();  // no item yet
  EXPECT_TRUE(view->glides.empty());
  snap->SetItem(*items[1]);
  // To centre an item the content moves by the opposite of the item's local position: item at 10,
  // content to -10.
  EXPECT_EQ(view->glides.back(), (eng::Vec3{-10, 0, 0}));
  snap->Next();
  EXPECT_EQ(snap->itemCurrent.get(), items[2]);
  EXPECT_EQ(view->glides.back(), (eng::Vec3{-20, 0, 0}));
  snap->Next();  // the last one: stays
  EXPECT_EQ(snap->itemCurrent.get(), items[2]);
  // Only SetItem and the first Next asked for a glide. A step past the end sends no request at
  // all.
  EXPECT_EQ(view->glides.size(), 2u);
  // While the view reports that it is moving, a step is dropped and not queued: the current item
  // is still the last one after the flag clears.
  view->moving = true;
  snap->Previos();
  EXPECT_EQ(snap->itemCurrent.get(), items[2]);
  view->moving = false;
  snap->Previos();
  snap->Previos();
  snap->Previos();  // the first one: stays
  EXPECT_EQ(snap->itemCurrent.get(), items[0]);
}

TEST_F(SnapTest, AnItemReportsReachingTheCentreOncePerVisit) {
  ScrollRectSnapItem& item = items[2]->gameObject().addComponent<ScrollRectSnapItem>();
  item.distance = 5;
  std::vector<eng::SceneObject*> centred;
  snap->onCenter.add([&](eng::SceneObject* o) { centred.push_back(o); });
  world.stepFrames(2);
  EXPECT_TRUE(centred.empty());  // 20 away
  // 3 is inside the radius of 5. The item stays there for three frames but is reported once, on
  // entering.
  items[2]->setLocalPosition({3, 0, 0});
  world.stepFrames(3);
  EXPECT_EQ(centred, std::vector<eng::SceneObject*>{&items[2]->gameObject()});
  // The test is strictly less than, so 5 against a radius of 5 is outside. Leaving clears the
  // flag, and that lets the next visit report again.
  items[2]->setLocalPosition({5, 0, 0});  // at the radius: out again
  world.step();
  EXPECT_FALSE(item.center);
  items[2]->setLocalPosition({0, 0, 0});
  world.step();
  EXPECT_EQ(centred.size(), 2u);
}

TEST_F(SnapTest, PhaseJumpsAndGlidesEachTimeItIsEnabled) {
  auto& o = world.createObject("Phased");
  // The object stays off while it is put together, so start and end are set before the first
  // enabling uses them.
  o.setActive(false);
  FakeScrollView& v = o.addComponent<FakeScrollView>();
  ScrollRectPhase& phase = o.addComponent<ScrollRectPhase>();
  phase.start = {0, 1};
  phase.end = {0, 0};
  o.setActive(true);
  EXPECT_EQ(v.phases, (std::vector<eng::Vec2>{{0, 1}, {0, 0}}));
  // Cleared so that the two entries below can only come from the second enabling.
  v.phases.clear();
  o.setActive(false);
  o.setActive(true);
  EXPECT_EQ(v.phases.size(), 2u);
}

}  // namespace
