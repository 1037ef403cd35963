/*
 * Checks that AFS_UnderGround sets the mover's movement class from the animation it starts: Walk
 * for idle and both attacks, UnderGround for the rest. The call goes from the animator through
 * baseObject to its Movement, so those links and the keys are set before the first CallAnime.
 */
#include <gtest/gtest.h>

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
  // Consecutive steps expect different classes, so a value left over from the step before fails.
  for (Step s : {Step{"run", MovingType::UnderGround}, Step{"attack", MovingType::Walk},
                 Step{"die", MovingType::UnderGround}, Step{"idle", MovingType::Walk},
                 Step{"run", MovingType::UnderGround}, Step{"attack_skill", MovingType::Walk}}) {
    EXPECT_TRUE(anim.CallAnime(s.anim));
    EXPECT_EQ(move.movingType, s.expected) << s.anim;
  }
  // A refused call leaves the movement class alone.
  move.movingType = MovingType::Fly;
  // The first is already playing, the second is not a key. Fly is a class neither outcome above
  // sets, so any write would show.
  EXPECT_FALSE(anim.CallAnime("attack_skill"));
  EXPECT_FALSE(anim.CallAnime("burrow"));
  EXPECT_EQ(move.movingType, MovingType::Fly);
}

}  // namespace
