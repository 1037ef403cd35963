/*
 * Checks a timed state in which a unit walks past fights, read through the unit's CanHidenAttack
 * flag. Active raises the flag, and the end of the duration or disabling the component lowers it
 * again.
 */
#include "units/attacks/MoveAttack.h"

#include "units/attacks/AttackFixture.h"

namespace {

class MoveAttackTest : public attack_test::AttackWorld {
 protected:
  MoveAttack& dashOf(BaseObject* unit, float seconds) {
    auto& dash = unit->gameObject().addComponent<MoveAttack>();
    dash.durration = seconds;
    return dash;
  }
};

TEST_F(MoveAttackTest, ItLastsItsDurationAndASecondCallWhileRunningDoesNotExtendIt) {
  BaseObject* runner = still({0, 0, 0}, true);
  MoveAttack& dash = dashOf(runner, 5);
  EXPECT_EQ(dash.BaseObject.get(), runner) << "takes the unit on its object";
  dash.Active();
  EXPECT_TRUE(runner->CanHidenAttack);
  // The second call comes at 3 s. The flag is still up at 4.9 s and down at 5.1 s; had that call
  // restarted the time, it would stay up until 8 s.
  run(3);
  dash.Active();
  run(1.9f);
  EXPECT_TRUE(runner->CanHidenAttack);
  run(0.2f);
  EXPECT_FALSE(runner->CanHidenAttack) << "5 s after the first call, not after the second";
  dash.Active();
  EXPECT_TRUE(runner->CanHidenAttack) << "and it can run again";
}

TEST_F(MoveAttackTest, AlreadyWalkingPastFightsForAnotherReasonItNeitherStartsNorEndsIt) {
  BaseObject* runner = still({0, 0, 0}, true);
  MoveAttack& dash = dashOf(runner, 1);
  runner->CanHidenAttack = true;  // a rush of an ally, say
  dash.Active();
  // This outlasts the 1 s duration, so a dash that had started would have lowered the flag by now.
  run(1.5f);
  EXPECT_TRUE(runner->CanHidenAttack);
}

TEST_F(MoveAttackTest, SwitchedOffWhileRunningTheUnitFightsAgain) {
  BaseObject* runner = still({0, 0, 0}, true);
  MoveAttack& dash = dashOf(runner, 5);
  dash.Active();
  dash.setEnabled(false);
  EXPECT_FALSE(runner->CanHidenAttack);
}

}  // namespace
