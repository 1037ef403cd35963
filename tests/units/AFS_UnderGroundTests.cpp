#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "units/AFS_UnderGround.h"
#include "units/MoveObject.h"

namespace {

TEST(AFS_UnderGroundTest, UnderGroundExceptWhileIdleOrAttacking) {
  eng::World world;
  auto& o = world.createObject("mole");
  auto& skeleton = o.addComponent<eng::SkeletonAnimation>();
  skeleton.state().setData(eng::SkeletonData::fromJson(
      "mole", nlohmann::ordered_json::parse(R"({"animations": {"run": {"duration": 1}, "attack": {"duration": 1},
        "idle": {"duration": 1}, "attack_skill": {"duration": 1}, "die": {"duration": 1}}})")));
  auto& move = o.addComponent<MoveFollowPath>();
  auto& unit = o.addComponent<BaseObject>();
  unit.Movement = &move;
  auto& anim = o.addComponent<AFS_UnderGround>();
  anim.Skeleton = &skeleton;
  anim.baseObject = &unit;
  for (const char* a : {"run", "attack", "idle", "attack_skill", "die"}) anim.KeyAnims.set(a, false);

  struct Step {
    const char* anim;
    MovingType expected;
  };
  for (Step s : {Step{"run", MovingType::UnderGround}, Step{"attack", MovingType::Walk},
                 Step{"die", MovingType::UnderGround}, Step{"idle", MovingType::Walk},
                 Step{"run", MovingType::UnderGround}, Step{"attack_skill", MovingType::Walk}}) {
    EXPECT_TRUE(anim.CallAnime(s.anim));
    EXPECT_EQ(move.movingType, s.expected) << s.anim;
  }
  // A refused call leaves the movement class alone.
  move.movingType = MovingType::Fly;
  EXPECT_FALSE(anim.CallAnime("attack_skill"));
  EXPECT_FALSE(anim.CallAnime("burrow"));
  EXPECT_EQ(move.movingType, MovingType::Fly);
}

TEST(MoveFollowPathTest, StartsOnTheLaneAndLeavesAtItsEnd) {
  eng::World world;
  auto& o = world.createObject("enemy");
  auto& move = o.addComponent<MoveFollowPath>();
  move.speed = 10;
  move.StartInit({{1, 2, 2}, {3, 2, 2}, {3, 0, 0}}, WayID{WayType::normal, MovementType::road, 1});
  EXPECT_EQ(move.wayID.index, 1);
  EXPECT_EQ(o.transform().position(), (eng::Vec3{1, 2, 2}));
  world.step(0.1);  // one unit along the first piece
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-4f);
  // No map in this world: the walker still leaves at the end of its lane.
  eng::Handle<eng::SceneObject> walker(&o);
  for (int i = 0; i < 20; ++i) world.step(0.1);
  EXPECT_FALSE(walker);
}

TEST(MoveFollowPathTest, FacesTheWayItWalks) {
  eng::World world;
  auto& o = world.createObject("wolf");
  auto& body = world.createObject("Visual", &o.transform());
  auto& move = o.addComponent<MoveFollowPath>();
  move.visual = &body.transform();
  move.speed = 1;
  // Left along the first piece, then right along the second.
  move.StartInit({{5, 0, 0}, {2, 0, 0}, {8, 0, 0}}, WayID{});
  world.step(0.1);
  EXPECT_LT(body.transform().localScale().x, 0) << "walking left faces left";
  EXPECT_FLOAT_EQ(std::abs(body.transform().localScale().x), 1.0f);
  for (int i = 0; i < 35; ++i) world.step(0.1);
  EXPECT_GT(o.transform().position().x, 2.0f);
  EXPECT_GT(body.transform().localScale().x, 0) << "walking right faces right";
}

TEST(BaseObjectTest, RangeIsConfiguredPlusBonusAndTowersKeepTheirTargets) {
  eng::World world;
  auto& a = world.createObject("soldier").addComponent<BaseObject>();
  auto& e = world.createObject("enemy").addComponent<BaseObject>();
  e.IsEnemy = true;
  a.ConfigRangeAttack = 3;
  a.RangeAtkBonus = 0.45f;
  EXPECT_FLOAT_EQ(a.RangeAttack(), 3.45f);
  a.EnemyTarget = &e;
  e.EnemyTarget = &a;
  a.IsTower = true;
  a.RemoveTarget();
  EXPECT_TRUE(a.EnemyTarget);
  a.IsTower = false;
  a.RemoveTarget();
  EXPECT_FALSE(a.EnemyTarget);
  EXPECT_FALSE(e.EnemyTarget);
}

}  // namespace
