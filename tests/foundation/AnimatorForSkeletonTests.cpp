/*
 * Checks how named animations are started on skeletons, how a timed sequence runs and hides its
 * object, how draw order follows height, and how sprites are looked up by name. The animator
 * fixture wires a skeleton, its data and a table of permitted names together, and records each
 * reported start in a list. A call therefore passes from the name table to the skeleton's track 0
 * and then to the listener, and the tests look at both ends. Time moves only through explicit
 * world steps, which makes the expected track times exact sums.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "foundation/AnimatorForSkeleton.h"

namespace {

std::shared_ptr<const eng::SkeletonData> skeletonData() {
  auto j = nlohmann::ordered_json::parse(R"({"animations": {
    "run": {"duration": 0.6, "loop": true, "frames": []},
    "idle": {"duration": 1.0, "loop": true, "frames": []},
    "attack": {"duration": 0.8, "loop": false, "frames": []},
    "jump": {"duration": 0.4, "loop": false, "frames": []},
    "one": {"duration": 1.0, "frames": []},
    "two": {"duration": 2.0, "frames": []}}})");
  return eng::SkeletonData::fromJson("test_unit", j);
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    auto& o = world.createObject("unit");
    skeleton = &o.addComponent<eng::SkeletonAnimation>();
    skeleton->state().setData(skeletonData());
    animator = &o.addComponent<AnimatorForSkeleton>();
    animator->Skeleton = skeleton;
    // Only these two of the six animations in the data are configured, which lets a test tell a
    // name missing from the table from one missing from the data.
    animator->KeyAnims.set("run", true);
    animator->KeyAnims.set("attack", false);
    animator->OnPlayAnim.add({}, [this](const std::string& a) { played.push_back(a); });
  }
  eng::World world;
  eng::SkeletonAnimation* skeleton = nullptr;
  AnimatorForSkeleton* animator = nullptr;
  std::vector<std::string> played;
};

TEST_F(AnimatorTest, PlayingTheSameAnimationAgainNeverRestartsIt) {
  EXPECT_TRUE(animator->CallAnime("run"));
  for (int i = 0; i < 3; ++i) world.step(0.1);
  EXPECT_FALSE(animator->CallAnime("run"));
  EXPECT_EQ(played, std::vector<std::string>{"run"});
  EXPECT_EQ(animator->CurrentAnim(), "run");
  // Three steps of 0.1 s add up to 0.3. Had the refused second call restarted the track, its time
  // would be back at 0.
  EXPECT_NEAR(skeleton->state().current(0)->time, 0.3f, 1e-3f);
}

TEST_F(AnimatorTest, UsesTheConfiguredLoopFlag) {
  ASSERT_TRUE(animator->CallAnime("attack"));
  EXPECT_FALSE(skeleton->state().current(0)->loop);
  ASSERT_TRUE(animator->CallAnime("run"));
  EXPECT_TRUE(skeleton->state().current(0)->loop);
  EXPECT_EQ(played, (std::vector<std::string>{"attack", "run"}));
}

TEST_F(AnimatorTest, RefusesUnconfiguredNamesButStillKnowsTheirDuration) {
  EXPECT_FALSE(animator->CallAnime("jump"));
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(animator->CurrentAnim(), "");
  EXPECT_FALSE(animator->ContainsAnim("jump"));
  // Durations come from the skeleton data, not from KeyAnims: "jump" is unconfigured yet gives
  // 0.4, while "fly" is in neither and gives -1.
  EXPECT_FLOAT_EQ(animator->GetAnimationDuration("jump"), 0.4f);
  EXPECT_FLOAT_EQ(animator->GetAnimationDuration("fly"), -1.0f);
}

TEST_F(AnimatorTest, UiAnimatorDrivesItsGraphic) {
  auto& o = world.createObject("figure");
  auto& graphic = o.addComponent<eng::SkeletonGraphic>();
  graphic.state().setData(skeletonData());
  auto& ui = o.addComponent<AnimatorUIForSkeleton>();
  ui.Graphic = &graphic;
  ui.KeyAnims.set("idle", true);
  EXPECT_TRUE(ui.CallAnime("idle"));
  EXPECT_FALSE(ui.CallAnime("idle"));
  EXPECT_EQ(graphic.currentAnimation(0), "idle");
  EXPECT_FLOAT_EQ(ui.GetAnimationDuration("jump"), 0.4f);
}

TEST(AnimatorRunLineTest, SwitchesItsObjectOffAQuarterSecondAfterTheLastStep) {
  eng::World world;
  auto& o = world.createObject("intro");
  // The object stays inactive until the fields are filled, because activation is what starts the
  // line and reads StartInAwake and Steps.
  o.setActive(false);
  auto& graphic = o.addComponent<eng::SkeletonGraphic>();
  graphic.state().setData(skeletonData());
  auto& line = o.addComponent<AnimatorRunLine>();
  line.skeleton = &graphic;
  line.StartInAwake = true;
  line.Steps.set("one", {});
  line.Steps.set("two", {});
  o.setActive(true);
  // The step was added empty; activation filled its TimeLive from the animation's duration.
  EXPECT_FLOAT_EQ(line.Steps.at("two").TimeLive, 2.0f);
  EXPECT_EQ(graphic.currentAnimation(0), "one");
  // The steps last 1.0 + 2.0 s and the switch-off waits 0.25 s more, so it is due at 3.25 s: still
  // active at 3.2, off by 3.4.
  for (int i = 0; i < 32; ++i) world.step(0.1);  // 3.2 s
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(graphic.currentAnimation(0), "two");
  world.step(0.1);
  world.step(0.1);
  EXPECT_FALSE(o.activeSelf());
}

TEST(SpriteOrderWithYAxisTest, LowerObjectsDrawInFront) {
  eng::World world;
  auto& o = world.createObject("unit");
  auto& group = o.addComponent<eng::SortingGroup>();
  auto& order = o.addComponent<SpriteOrderWithYAxis>();
  EXPECT_EQ(order.group.get(), &group);
  struct Case {
    float y, bonus;
    int expected;
  };
  // The order is -(y + bonus) * 1000: 1.5 gives -1500, and 1.0 with a bonus of 0.25 gives -1250.
  for (Case c : {Case{1.5f, 0, -1500}, Case{-2.0f, 0, 2000}, Case{1.0f, 0.25f, -1250}}) {
    o.transform().setPosition({3, c.y, 0});
    order.orderBonus = c.bonus;
    order.SetSortingOrder();
    EXPECT_EQ(group.sortingOrder(), c.expected) << "y " << c.y;
  }
  // Unpaused, y 4 with the bonus still at 0.25 would give -4250; the pause keeps the last order.
  order.isPause = true;
  o.transform().setPosition({0, 4, 0});
  world.step(0.1);
  EXPECT_EQ(group.sortingOrder(), -1250);
}

TEST(SpriteCollectionTest, FindsByCodeNameElseBySpriteName) {
  SpriteCollection c;
  c.sprites = {{"", "coin"}, {"gold", "icon_gem"}};
  EXPECT_EQ(c.GetSprite("coin"), "coin");
  EXPECT_EQ(c.GetSprite("gold"), "icon_gem");
  // An entry with a code name is found by that name alone, so its sprite name finds nothing.
  EXPECT_EQ(c.GetSprite("icon_gem"), "");
  EXPECT_EQ(SpriteCollection{}.GetSprite("coin"), "");
}

}  // namespace
