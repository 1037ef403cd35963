#include "units/special/BaseMiniBoss.h"

#include <set>

#include "units/special/SpecialFixture.h"

namespace {

class MiniBossTest : public special_test::SpecialWorld {
 protected:
  // A fighting mini boss on a long lane with a sturdy soldier beside it;
  // one swing a second, each landing at once.
  void SetUp() override {
    unit_test::UnitSpec desc;
    desc.enemy = true;
    desc.select = BaseObject::SelecteTarget::GangUp;
    desc.range = 1.5f;
    boss = make<BaseMiniBoss, MoveFollowPath>(desc, {0, 0, 0});
    unit_test::UnitSpec wall;
    wall.hp = 100000;
    wall.moves = false;
    soldier = spawn(wall, {1, 0, 0});
    soldier->InputTest = true;
    lane(boss, {{0, 0, 0}, {60, 0, 0}});
    world.step(0.02);
    boss->Movement->CanMove = false;  // it stays by the soldier while it fights
  }
  int hits() const { return static_cast<int>((100000 - soldier->Heath->currentHP) / 10 + 0.5f); }

  BaseMiniBoss* boss = nullptr;
  BaseObject* soldier = nullptr;
};

TEST_F(MiniBossTest, AVolleyEndsAtASwingDrawnFromFourToSix) {
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    world.random().setSeed(seed);
    boss->ResetForceMiniBossRuning();
    EXPECT_EQ(boss->CurrentAtkNumber, 0);
    drawn.insert(boss->TargetAtkNumber);
  }
  EXPECT_EQ(drawn, (std::set<int>{4, 5, 6}));
}

// The swing that ends the volley lands nothing: k - 1 hits, then the boss
// walks its lane deaf to the fight for 6.2 to 6.8 s, then fights again.
TEST_F(MiniBossTest, AVolleyLandsOneHitLessThanItsSwingsThenTheBossBreaksAwayForSixPointTwoToSixPointEight) {
  for (int target : {4, 5, 6}) {
    SCOPED_TRACE(target);
    boss->ResetForceMiniBossRuning();
    boss->isForceMiniBossRuning = false;
    boss->TargetAtkNumber = target;
    boss->currentGapAtk = 0;
    boss->Movement->CanMove = false;
    const int before = hits();
    double brokeAt = -1;
    for (int i = 0; i < 400 && brokeAt < 0; ++i) {
      world.step(0.02);
      if (boss->isForceMiniBossRuning) brokeAt = now();
    }
    ASSERT_GE(brokeAt, 0);
    EXPECT_EQ(hits() - before, target - 1);
    EXPECT_EQ(boss->StateActionType(), BaseObject::StateAction::Attack) << "broken off on the swing itself";
    boss->Movement->CanMove = true;
    run(0.1f);
    EXPECT_EQ(boss->StateActionType(), BaseObject::StateAction::Idle) << "the fight is ignored";
    EXPECT_TRUE(boss->Movement->isMoving) << "it walks its lane";
    EXPECT_EQ(boss->CurrentAtkNumber, 0) << "its idle frame starts the next volley's count";
    double endedAt = -1;
    for (int i = 0; i < 400 && endedAt < 0; ++i) {
      world.step(0.02);
      EXPECT_EQ(hits() - before, target - 1);
      if (!boss->isForceMiniBossRuning) endedAt = now();
    }
    ASSERT_GE(endedAt, 0);
    EXPECT_GE(endedAt - brokeAt, 6.2 - 0.03);
    EXPECT_LE(endedAt - brokeAt, 6.8 + 0.03);
    EXPECT_GE(boss->TargetAtkNumber, 4);
    EXPECT_LT(boss->TargetAtkNumber, 7);
    // Back beside the soldier for the next round.
    boss->Movement->StopMoving();
    boss->transform().setPosition({0, 0, 0});
  }
}

TEST_F(MiniBossTest, AFightLeftMidVolleyStartsAFreshVolleyAtTheNextIdleFrame) {
  boss->TargetAtkNumber = 6;
  boss->currentGapAtk = 0;
  run(2.1f);
  ASSERT_EQ(boss->CurrentAtkNumber, 3);
  soldier->Heath->KillUnit();
  world.step(0.02);
  world.step(0.02);
  EXPECT_EQ(boss->CurrentAtkNumber, 0);
  EXPECT_FALSE(boss->isForceMiniBossRuning);
  EXPECT_GE(boss->TargetAtkNumber, 4);
  EXPECT_LT(boss->TargetAtkNumber, 7);
}

TEST_F(MiniBossTest, ItsAwakeEventIsRaisedAndAKilledBossLeavesNoBreakAwayBehind) {
  int awakened = 0;
  unit_test::UnitSpec desc;
  desc.enemy = true;
  BaseMiniBoss* other = make<BaseMiniBoss, MoveObject>(desc, {5, 5, 0}, [&awakened](eng::SceneObject& o) {
    o.getComponent<BaseMiniBoss>()->OnAwake.add(eng::CallbackKey::tag(&o), [&awakened] { ++awakened; });
  });
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(awakened, 1);
  // Broken away, then killed and taken away before the break-away ends.
  boss->TargetAtkNumber = 1;
  boss->currentGapAtk = 0;
  run(0.1f);
  ASSERT_TRUE(boss->isForceMiniBossRuning);
  boss->Heath->KillUnit();
  run(8);
  EXPECT_EQ(world.findObjectsOfType<BaseMiniBoss>().size(), 1u);
}

}  // namespace
