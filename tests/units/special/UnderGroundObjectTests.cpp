/*
 * Puts a burrowing enemy beside a soldier and asks it once for its decision, to see whether it
 * attacks or stays idle. Each case combines a target setting, the hidden flag and whether the
 * soldier has engaged it; the decision must follow the engagement alone and leave the other two as
 * they were.
 */
#include "units/special/UnderGroundObject.h"

#include "units/special/SpecialFixture.h"

namespace {

class UnderGroundTest : public special_test::SpecialWorld {};

// Whatever its template says, and even while an ability hides it from fights,
// a burrower fights the soldiers that engage it and no one else.
TEST_F(UnderGroundTest, ABurrowerFightsOnlyTheSoldiersThatEngageIt) {
  struct Case {
    const char* name;
    BaseObject::SelecteTarget select;
    bool hidden;
    bool engaged;
    BaseObject::StateAction expected;
  };
  using S = BaseObject::SelecteTarget;
  using A = BaseObject::StateAction;
  for (const Case& c : {Case{"gang-up, soldier beside it", S::GangUp, false, false, A::Idle},
                        Case{"gang-up, soldier engaging it", S::GangUp, false, true, A::Attack},
                        Case{"solo, soldier engaging it", S::Solo, false, true, A::Attack},
                        Case{"hidden by a rush, soldier engaging it", S::Solo, true, true, A::Attack},
                        Case{"hidden by a rush, gang-up, soldier beside it", S::GangUp, true, false, A::Idle}}) {
    unit_test::UnitSpec desc;
    desc.enemy = true;
    desc.select = c.select;
    UnderGroundObject* mole = make<UnderGroundObject, MoveFollowPath>(desc, {0, 0, 0});
    unit_test::UnitSpec guard;
    guard.moves = false;
    // Half a unit away, so that in the idle cases it is the missing engagement, not an empty
    // field, that keeps the burrower from attacking.
    BaseObject* soldier = spawn(guard, {0.5f, 0, 0});
    soldier->InputTest = true;
    mole->InputTest = true;  // only the call below decides
    world.step(0.02);
    mole->CanHidenAttack = c.hidden;
    // Engaging means handing the burrower the soldier's health object, as its target to fight.
    if (c.engaged) mole->EnemyInTarget(soldier->Heath.get());
    mole->ActionBehaviorEnemy();
    EXPECT_EQ(mole->StateActionType(), c.expected) << c.name;
    EXPECT_EQ(mole->SelecteTargetType, c.select) << c.name << ": its template's setting stays";
    EXPECT_EQ(mole->CanHidenAttack, c.hidden) << c.name;
    // Both go before the next case, and the step lets the removal take effect; a leftover soldier
    // would stand beside the next burrower.
    world.destroy(&mole->gameObject());
    world.destroy(&soldier->gameObject());
    world.step(0.02);
  }
}

}  // namespace
