/*
 * Runs a hero's escort through its whole life: soldiers arrive, take their slots on a ring,
 * regroup, are replaced and are dismissed. A test builds the hero first, adjusts the escort's
 * fields, and then calls Init, which starts the wait for the first soldiers. From there the hero's
 * moves shift the ring's pivot, the pivot and radius give the slots, and the soldiers are sent to
 * them. The escort's units map ties these together: its order decides the slots, and its values
 * hold the time of a soldier's next regroup.
 */
#include "units/special/ArdenArmyPassive.h"

#include <cmath>
#include <vector>

#include "foundation/ExtensionMethods.h"
#include "units/special/SpecialFixture.h"
#include "units/special/TeleObject.h"

namespace {

class EscortTest : public special_test::SpecialWorld {
 protected:
  // A plain unit of the player's side stands in for the hero; the escort
  // rides on it.
  template <class M = MoveObject>
  void makeHero(eng::Vec3 at = {10, 10, 0}) {
    // M chooses how the hero moves. The two teleport animations of 0.2 s matter to the teleporting
    // mover, whose jump then takes about 0.4 s.
    unit_test::UnitSpec desc;
    desc.skeletonJson = R"({"animations": {"idle": {"duration": 1}, "run": {"duration": 1},
      "startTele": {"duration": 0.2}, "endTele": {"duration": 0.2}}})";
    hero = make<BaseObject, M>(desc, at);
    hero->InputTest = true;
    soldier = world.templates().add(eng::Template("EscortSoldier", [](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.TeamID = 0;
      auto& heath = o.addComponent<HeathObject>();
      heath.MaxHP = 50;
      auto& move = o.addComponent<MoveObject>();
      // At 20 a second a soldier crosses a ring of radius 5 in half a second, which keeps the
      // waits in the tests short.
      move.ConfigSpeedMoving = 20;
    }));
    // The escort sits on a child of the hero, so destroying the hero takes the escort with it.
    auto& riding = world.createObject("ArdenArmy", &hero->transform());
    escort = &riding.addComponent<ArdenArmyPassive>();
    escort->BaseObject = hero;
    escort->army = soldier;
    escort->Units = 2;
    // At least 3 s between refills and 4 s from one sending of a soldier to its next regroup; the
    // waits in the tests are built on these two.
    escort->RateSpawm = 3;
    escort->TimeCallBack = 4;
  }
  // Leaves out entries whose soldier no longer exists, so an index here equals the slot only while
  // nobody is missing.
  std::vector<BaseObject*> soldiers() {
    std::vector<BaseObject*> out;
    for (auto& e : escort->units)
      if (BaseObject* s = e.first.get()) out.push_back(s);
    return out;
  }
  static void expectAt(eng::Vec3 got, eng::Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  }

  BaseObject* hero = nullptr;
  const eng::Template* soldier = nullptr;
  ArdenArmyPassive* escort = nullptr;
};

// Slot i of n lies at the angle a = StartAngle + 360 x i / n, measured from the left and turning
// through the top: pivot + radius x (-cos a, sin a). With pivot {2, 3}, radius 5 and angle 0, slot
// 0 is {2 - 5, 3} = {-3, 3}; a start of 90 puts it at {2, 8}.
TEST_F(EscortTest, TheRingPutsSlotIAtItsAngleOnTheCircleAroundThePivot) {
  makeHero();
  escort->Pivot = {2, 3, 0};
  struct Case {
    int count;
    float startAngle, radius;
    std::vector<eng::Vec2> slots;
  };
  // 5 x sin 60°, the height of the second and third slots of a ring of three above and below the
  // pivot.
  const float h = 5 * std::sqrt(3.0f) / 2;
  for (const Case& c : {Case{1, 0, 5, {{-3, 3}}},
                        Case{2, 0, 5, {{-3, 3}, {7, 3}}},
                        Case{2, 90, 5, {{2, 8}, {2, -2}}},
                        Case{3, 0, 5, {{-3, 3}, {2 + 2.5f, 3 + h}, {2 + 2.5f, 3 - h}}},
                        Case{4, 0, 2, {{0, 3}, {2, 5}, {4, 3}, {2, 1}}}}) {
    escort->StartAngle = c.startAngle;
    escort->radius = c.radius;
    escort->UpdatePivots(c.count);
    ASSERT_EQ(escort->cachePivotUnit.size(), c.slots.size());
    for (size_t i = 0; i < c.slots.size(); ++i)
      expectAt(escort->cachePivotUnit[i], c.slots[i],
               std::to_string(c.count) + " at " + std::to_string(c.startAngle) + ", slot " + std::to_string(i));
  }
}

TEST_F(EscortTest, SoldiersComeEightTenthsOfASecondAfterInitOnceTheHeroHasAppeared) {
  makeHero();
  escort->Init();
  EXPECT_FALSE(escort->isPause);
  // 0.76 s is just short of the 0.8 s wait, and the further 0.1 s passes it.
  run(0.76f);
  EXPECT_TRUE(escort->units.empty());
  run(0.1f);
  ASSERT_EQ(soldiers().size(), 2u);
  for (BaseObject* s : soldiers()) expectAt(s->transform().position(), {10, 10}, "at the hero");
}

TEST_F(EscortTest, AHeroMoveOrderSendsEverySoldierToItsSlotAroundTheNewPointAndDropsItsTarget) {
  makeHero();
  escort->Init();
  run(1);
  ASSERT_EQ(soldiers().size(), 2u);
  // The first soldier is fighting an enemy that it engages.
  unit_test::UnitSpec foe;
  foe.enemy = true;
  foe.moves = false;
  BaseObject* enemy = spawn(foe, {11, 10, 0});
  enemy->InputTest = true;
  BaseObject* first = soldiers()[0];
  // The fight is recorded on both sides: the soldier's target, and the enemy's list of those
  // engaging it. The move order has to clear both, or the enemy would go on counting a soldier
  // that has left.
  first->EnemyTarget = enemy->Heath.get();
  enemy->EnemyInTarget(first->Heath.get());
  first->InputTest = true;
  first->_stateActionType = BaseObject::StateAction::Attack;
  // No step follows before the checks, so the soldiers must get their orders within this call. The
  // slots are 20 - 5 and 20 + 5.
  hero->Movement->ForceMoveToPosition({20, 10}, false, false);
  const std::vector<eng::Vec2> slots{{15, 10}, {25, 10}};
  for (size_t i = 0; i < 2; ++i) {
    BaseObject* s = soldiers()[i];
    EXPECT_TRUE(s->isForceMove) << i;
    expectAt({s->Movement->targetPos.x, s->Movement->targetPos.y, 0}, slots[i], "slot " + std::to_string(i));
  }
  EXPECT_FALSE(first->EnemyTarget) << "its fight is dropped";
  EXPECT_TRUE(enemy->AllEnemySeeMe.empty());
}

TEST_F(EscortTest, ATeleportingHeroTakesTheRingToWhereItArrives) {
  makeHero<TeleObject>();
  escort->Init();
  run(1);
  ASSERT_EQ(soldiers().size(), 2u);
  hero->Movement->ForceMoveToPosition({30, 10}, false, true);
  // Longer than the jump of 0.2 + 0.2 s, so the hero has arrived. Slot 0 is then 30 - 5 = 25.
  run(0.5f);
  expectAt(escort->Pivot, {30, 10}, "the ring's centre");
  expectAt({soldiers()[0]->Movement->targetPos.x, soldiers()[0]->Movement->targetPos.y, 0}, {25, 10}, "slot 0");
}

TEST_F(EscortTest, IdleSoldiersLeftBehindOrDueForARegroupGoBackToTheirSlots) {
  makeHero();
  escort->radius = 1;
  escort->Init();
  run(1);
  ASSERT_EQ(soldiers().size(), 2u);
  // The hero steps away without an order: its idle soldiers are left behind.
  hero->transform().setPosition({0, 10, 0});
  run(0.04f);
  for (BaseObject* s : soldiers()) EXPECT_TRUE(s->isForceMove);
  expectAt(escort->Pivot, {0, 10}, "the ring gathers round the hero");
  run(1);  // 20 a second: there
  const std::vector<eng::Vec2> slots{{-1, 10}, {1, 10}};
  for (size_t i = 0; i < 2; ++i) expectAt(soldiers()[i]->transform().position(), slots[i], std::to_string(i));
  // Pushed aside but still near the hero, it waits for its regroup time.
  BaseObject* first = soldiers()[0];
  // The map's value is the time of the next regroup. The soldier was sent at the start of the last
  // 0.04 + 1 s, so about 4 - 1.04 = 2.96 s are left.
  const double due = escort->units.at(eng::Handle<BaseObject>(first));
  EXPECT_NEAR(due, now() + 4 - 1.04, 0.1) << "timed from its last sending";
  first->transform().setPosition({0, 11, 0});
  run(static_cast<float>(due - now()) - 0.05f);
  EXPECT_FALSE(first->isForceMove) << "not yet due";
  run(0.1f);
  EXPECT_TRUE(first->isForceMove) << "due: back to its slot";
  // Being sent again restarts the full 4 s.
  EXPECT_NEAR(escort->units.at(eng::Handle<BaseObject>(first)), now() + 4, 0.05);
  // A fighting soldier is left alone.
  run(1);
  first->InputTest = true;
  first->_stateActionType = BaseObject::StateAction::Attack;
  // 10 away from the hero, the distance that called the idle soldiers back earlier; the Attack
  // state alone makes the difference.
  first->transform().setPosition({0, 20, 0});
  run(0.1f);
  EXPECT_FALSE(first->isForceMove);
}

TEST_F(EscortTest, AFallenSoldierIsReplacedInItsSlotAtMostOnceARate) {
  makeHero();
  escort->Units = 3;
  escort->Init();
  run(1);
  ASSERT_EQ(soldiers().size(), 3u);
  BaseObject* second = soldiers()[1];
  const BaseObject* first = soldiers()[0];
  const BaseObject* third = soldiers()[2];
  second->Heath->KillUnit();
  // The gap must not be closed up or refilled at the end, as the slots of the others would shift;
  // hence the checks on first and third below.
  run(1.6f);  // its body is taken away
  ASSERT_EQ(soldiers().size(), 2u);
  run(3.2f);  // a refill comes once the rate has run
  ASSERT_EQ(soldiers().size(), 3u);
  EXPECT_EQ(soldiers()[0], first);
  EXPECT_EQ(soldiers()[2], third);
  EXPECT_NE(soldiers()[1], nullptr) << "the new soldier takes the fallen one's slot";
  EXPECT_EQ(ExtensionMethods::SearchIndex(escort->units, eng::Handle<BaseObject>(soldiers()[1])), 1);
}

TEST_F(EscortTest, DeUnitTakesEverySoldierAwayAndStopsTheEscort) {
  makeHero();
  escort->Init();
  run(1);
  escort->DeUnit();
  run(0.1f);
  EXPECT_TRUE(soldiers().empty());
  EXPECT_TRUE(escort->isPause);
  // More than three times the refill rate, so a refill still running would show.
  run(10);
  EXPECT_TRUE(soldiers().empty()) << "no refill while stopped";
}

TEST_F(EscortTest, AHeroGoneBeforeItsSoldiersCameLeavesNothingWaiting) {
  makeHero();
  escort->Init();
  // Destroyed inside the 0.8 s wait. The run of 2 s goes past the moment the soldiers were due,
  // when a leftover wait would act on an escort that is gone.
  world.destroy(&hero->gameObject());
  run(2);
  EXPECT_TRUE(world.findObjectsOfType<ArdenArmyPassive>().empty());
}

}  // namespace
