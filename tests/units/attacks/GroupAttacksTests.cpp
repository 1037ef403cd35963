/*
 * Checks an attack that holds a list of other attacks and passes set-up, team override and firing
 * on to them. Each test puts the group and its members on one tower object, fills BaseAttacks by
 * hand, calls the group, then reads the result from the members' fields or the enemies' hit
 * points. The world is stepped before hit points are read, because a hit lands after OnAttack has
 * returned.
 */
#include "units/attacks/GroupAttacks.h"

#include "units/attacks/AttackFixture.h"

namespace {

class GroupAttacksTest : public attack_test::AttackWorld {};

TEST_F(GroupAttacksTest, OneAttackFiresEveryMemberEachAtItsOwnTarget) {
  BaseObject* tower = still({0, 0, 0}, false, 5);
  BaseObject* left = still({-1, 0, 0}, true);
  BaseObject* right = still({3, 0, 0}, true);
  auto& group = tower->gameObject().addComponent<GroupAttacks>();
  auto& a = tower->gameObject().addComponent<BaseAttack>();
  auto& b = tower->gameObject().addComponent<BaseAttack>();
  // Unequal amounts tell the members' hits apart: the left enemy ends at 90 and the right one at
  // 80, so swapped targets would show.
  a.damage.value = -10;
  b.damage.value = -20;
  group.BaseAttacks = {&a, &b};
  group.Init(*tower);
  EXPECT_EQ(a.Ower.get(), tower) << "the members share the group's owner";
  EXPECT_EQ(b.damage.Creator.get(), tower);

  a.ForceTarget = left->Heath;
  b.ForceTarget = right->Heath;
  group.OnAttack();
  world.step(0.02);
  EXPECT_FLOAT_EQ(hp(left), 90);
  EXPECT_FLOAT_EQ(hp(right), 80);
}

TEST_F(GroupAttacksTest, ATeamOverrideReachesTheMembersStillAimedByTheirOwner) {
  BaseObject* tower = still({0, 0, 0}, false);
  auto& group = tower->gameObject().addComponent<GroupAttacks>();
  auto& open = tower->gameObject().addComponent<BaseAttack>();
  auto& aimed = tower->gameObject().addComponent<BaseAttack>();
  aimed.IDTeamTargetOverride = 1;
  group.BaseAttacks = {&open, &aimed};
  // Team 0 is a real override, not "unset": open takes it, while aimed keeps its earlier 1.
  group.OverrideIDTarget(0);
  EXPECT_EQ(group.IDTeamTargetOverride, 0);
  EXPECT_EQ(open.IDTeamTargetOverride, 0);
  EXPECT_EQ(aimed.IDTeamTargetOverride, 1);
}

TEST_F(GroupAttacksTest, GoneMembersAndTheGroupItselfAmongItsMembersAreSkipped) {
  BaseObject* tower = still({0, 0, 0}, false, 5);
  BaseObject* enemy = still({1, 0, 0}, true);
  auto& group = tower->gameObject().addComponent<GroupAttacks>();
  auto& member = tower->gameObject().addComponent<BaseAttack>();
  member.damage.value = -10;
  auto& gone = tower->gameObject().addComponent<BaseAttack>();
  // The group lists itself, so a plain walk over the members would call back into itself without
  // end.
  group.BaseAttacks = {&gone, &group, &member};
  world.destroy(&gone);
  world.step(0.02);
  group.Init(*tower);
  group.OverrideIDTarget(1);
  group.OnAttack();
  world.step(0.02);
  EXPECT_FLOAT_EQ(hp(enemy), 90);
}

}  // namespace
