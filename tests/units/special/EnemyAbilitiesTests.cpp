/*
 * Puts ability components on spawned enemies, triggers each ability directly and steps the
 * simulated world to see what changes. The speed rush is read back from nearby units, the tower
 * disable from slots registered in a Map, and the coin gift and self-revive from the static money
 * and enemy counts in GamePlay_Data. Timed effects are mostly checked just before and just after
 * they should end, so the run lengths belong with the durations set in the same test. Where a test
 * ends in SUCCEED(), the check is that the calls and frames before it complete although their
 * target has gone or there is nothing to act on.
 */
#include "units/special/EnemyAbilities.h"

#include <map>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/GameMotionItem.h"
#include "battle/ItemGameMove.h"
#include "battle/Map.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "units/special/SpecialFixture.h"
#include "units/towers/BaseTower.h"

namespace {

class AbilityTest : public special_test::SpecialWorld {
 protected:
  BaseObject* enemyAt(eng::Vec3 p, float speed = 2) {
    unit_test::UnitSpec desc;
    desc.enemy = true;
    desc.speed = speed;
    BaseObject* u = spawn(desc, p);
    u->InputTest = true;
    return u;
  }
};

// ------------------------------------------------------------ the rush

TEST_F(AbilityTest, ARushSpeedsUpTheCastersAlliesInRangeAndHidesThemFromFightsForItsDuration) {
  BaseObject* caster = enemyAt({0, 0, 0});
  auto& rush = caster->gameObject().addComponent<AwakeAndMoving>();
  rush.range = 3;
  rush.duration = 4;
  rush.bonusSpeed = 0.5f;
  struct Case {
    const char* name;
    eng::Vec3 at;
    bool enemy;
    bool rushed;
  };
  // With range 3 the edge counts as inside: distance 3 is rushed and 3.1 is not. The soldier at
  // distance 1 shows that being near is not enough; the unit must be on the caster's side.
  const std::vector<Case> cases{{"an ally on the edge", {3, 0, 0}, true, true},
                                {"an ally inside", {0, 1, 0}, true, true},
                                {"an ally outside", {3.1f, 0, 0}, true, false},
                                {"a soldier inside", {1, 0, 0}, false, false}};
  std::vector<BaseObject*> units;
  for (const Case& c : cases) {
    unit_test::UnitSpec desc;
    desc.enemy = c.enemy;
    desc.speed = 2;
    units.push_back(spawn(desc, c.at));
    units.back()->InputTest = true;
  }
  world.step(0.02);
  rush.Active();
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(units[i]->CanHidenAttack, cases[i].rushed) << cases[i].name;
    // A bonusSpeed of 0.5 is a share of the unit's own speed: 2 + 0.5 * 2 = 3.
    EXPECT_FLOAT_EQ(units[i]->Movement->SpeedMoving(), cases[i].rushed ? 3.0f : 2.0f) << cases[i].name;
  }
  EXPECT_FALSE(caster->CanHidenAttack) << "not the caster itself";
  // The two runs bracket the 4 s duration: 3.96 s is still inside it, and 3.96 + 0.06 = 4.02 s is
  // past it.
  run(3.96f);
  EXPECT_TRUE(units[0]->CanHidenAttack);
  run(0.06f);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_FALSE(units[i]->CanHidenAttack) << cases[i].name;
    EXPECT_FLOAT_EQ(units[i]->Movement->SpeedMoving(), 2.0f) << cases[i].name;
  }
}

TEST_F(AbilityTest, TwoRushesAddTheirSpeedTwiceAndEachTakesBackItsOwn) {
  BaseObject* ally = enemyAt({1, 0, 0}, 2);
  BaseObject* a = enemyAt({0, 0, 0});
  BaseObject* b = enemyAt({0, 0.5f, 0});
  auto& first = a->gameObject().addComponent<AwakeAndMoving>();
  first.duration = 2;
  first.bonusSpeed = 0.5f;
  auto& second = b->gameObject().addComponent<AwakeAndMoving>();
  second.duration = 3;
  second.bonusSpeed = 0.25f;
  world.step(0.02);
  first.Active();
  run(1);
  ally->Movement->ConfigSpeedMoving = 4;  // the second rush takes its share of the new base
  second.Active();
  // The first rush added 0.5 * 2 = 1 and the second 0.25 * 4 = 1, so raising the base speed
  // between them did not change the first share.
  EXPECT_FLOAT_EQ(ally->Movement->BonusMoving, 1 + 1);
  run(1.02f);
  // The first rush ends 2 s after its start, here at 2.02 s. It must return the amount it added,
  // 1; working it out again from the new base would take 0.5 * 4 = 2 and leave nothing of the
  // second rush.
  EXPECT_FLOAT_EQ(ally->Movement->BonusMoving, 1) << "the first gave back its own";
  // CanHidenAttack is a plain flag and not a count of running rushes, so the ally can be fought
  // again while the second rush still speeds it up for about two more seconds.
  EXPECT_FALSE(ally->CanHidenAttack) << "and the first to end clears the flag";
  run(2);
  EXPECT_FLOAT_EQ(ally->Movement->BonusMoving, 0);
}

TEST_F(AbilityTest, ARushEndsOnItsAlliesEvenAfterTheCasterIsGone) {
  BaseObject* caster = enemyAt({0, 0, 0});
  BaseObject* ally = enemyAt({1, 0, 0});
  auto& rush = caster->gameObject().addComponent<AwakeAndMoving>();
  rush.duration = 2;
  world.step(0.02);
  rush.Active();
  // The caster goes in the same frame as the rush begins, so the end of the rush cannot depend on
  // the caster still being there. Otherwise the ally would stay hidden and fast after the 2 s.
  world.destroy(&caster->gameObject());
  run(2.1f);
  EXPECT_FALSE(ally->CanHidenAttack);
  EXPECT_FLOAT_EQ(ally->Movement->BonusMoving, 0);
  // An ally taken away mid-rush takes the rush's end with it.
  BaseObject* other = enemyAt({0, 0, 0});
  BaseObject* gone = enemyAt({1, 0, 0});
  auto& again = other->gameObject().addComponent<AwakeAndMoving>();
  world.step(0.02);
  again.Active();
  world.destroy(&gone->gameObject());
  run(4);
  SUCCEED();
}

// ------------------------------------------------------------ disabling a slot

class DisableTowerTest : public AbilityTest {
 protected:
  // The caster stands at the origin, so a slot's distance from it is simply the length of the
  // slot's position. The tests below choose their nearest slot that way.
  void SetUp() override {
    auto& mapObject = world.createObject("Map");
    map = &mapObject.addComponent<Map>();
    caster = enemyAt({0, 0, 0});
    disable = &caster->gameObject().addComponent<DisableTower>();
    world.step(0.02);
  }
  // A slot at `p` holding `towers` towers.
  BuildTower* slotAt(eng::Vec3 p, int towers) {
    auto& o = world.createObject("TowerBuild", &map->transform());
    o.transform().setPosition(p);
    auto* slot = &o.addComponent<BuildTower>();
    for (int i = 0; i < 3; ++i) {
      // Every slot starts with three hidden ice blocks, whatever its number of towers, so it
      // already has a disabled look. The test for slots without one has to remove these first.
      auto& freeze = world.createObject("Freeze", &o.transform());
      freeze.setActive(false);
      slot->Freezes.emplace_back(&freeze);
    }
    for (int i = 0; i < towers; ++i) {
      auto& t = world.createObject("Tower");
      t.addComponent<BaseObject>().IsTower = true;
      slot->Towers.emplace_back(&t.addComponent<BaseTower>());
    }
    // Slots enter the map's list in the order of the slotAt calls, and that order decides between
    // slots at equal distance.
    map->buildTowerList.emplace_back(slot);
    return slot;
  }

  Map* map = nullptr;
  BaseObject* caster = nullptr;
  DisableTower* disable = nullptr;
};

TEST_F(DisableTowerTest, EightInTenTheNearestSlotWithATowerElseOneAtRandom) {
  BuildTower* far = slotAt({5, 0, 0}, 1);
  BuildTower* near = slotAt({2, 0, 0}, 2);
  BuildTower* empty = slotAt({1, 0, 0}, 0);
  BuildTower* farther = slotAt({-6, 0, 0}, 1);
  std::map<BuildTower*, int> chosen;
  world.random().setSeed(42);
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    disable->ActiveSkill();
    for (BuildTower* s : {far, near, empty, farther})
      if (s->IsFreeze) {
        // No time passes in this loop, so each pass has to undo the disable by hand. A slot left
        // disabled would drop out of the next draw and skew the shares, and cancelInvokes drops
        // the calls the slot still has pending.
        ++chosen[s];
        s->OffDisableTowers();
        s->cancelInvokes();
      }
  }
  EXPECT_EQ(chosen[empty], 0) << "an empty slot is never chosen";
  EXPECT_EQ(chosen[near] + chosen[far] + chosen[farther], n) << "one slot each time";
  // 80 % nearest plus a third of the 20 % random: 86.7 %.
  EXPECT_NEAR(chosen[near] / double(n), 0.8 + 0.2 / 3, 0.025);
  // The random fifth is shared by all three slots with towers, the nearest included, so each of
  // the other two gets 0.2 / 3, about 6.7 %. Over 2000 draws the standard deviation is near 0.6 %,
  // which the 2 % tolerance covers more than three times.
  EXPECT_NEAR(chosen[far] / double(n), 0.2 / 3, 0.02);
  EXPECT_NEAR(chosen[farther] / double(n), 0.2 / 3, 0.02);
}

TEST_F(DisableTowerTest, ASlotIsDisabledForTheDurationAndADisabledSlotIsNotChosenAgain) {
  BuildTower* near = slotAt({1, 0, 0}, 2);
  BuildTower* other = slotAt({2, 0, 0}, 1);
  disable->Duration = 5;
  world.random().setSeed(3);
  // Whatever the draw, with the near one disabled only the other is left.
  near->OnDisableTowers(5);
  disable->ActiveSkill();
  EXPECT_TRUE(other->IsFreeze);
  run(0.04f);
  EXPECT_FALSE(other->Towers[0]->BaseObject->CanAttack);
  EXPECT_TRUE(other->Freezes[0]->activeSelf());
  // 0.04 + 4.9 = 4.94 s is still within the 5 s Duration; the next 0.1 s carries it past the end.
  run(4.9f);
  EXPECT_TRUE(other->IsFreeze);
  run(0.1f);
  EXPECT_FALSE(other->IsFreeze);
  EXPECT_TRUE(other->Towers[0]->BaseObject->CanAttack);
  // Both disabled: nothing left to disable.
  near->OnDisableTowers(5);
  other->OnDisableTowers(5);
  disable->ActiveSkill();
  SUCCEED();
}

TEST_F(DisableTowerTest, OfEqualDistancesTheEarlierSlotOfTheMapIsTheNearest) {
  BuildTower* first = slotAt({0, 2, 0}, 1);
  BuildTower* second = slotAt({2, 0, 0}, 1);
  int firstChosen = 0;
  world.random().setSeed(5);
  for (int i = 0; i < 400; ++i) {
    disable->ActiveSkill();
    firstChosen += first->IsFreeze;
    for (BuildTower* s : {first, second}) {
      s->OffDisableTowers();
      s->cancelInvokes();
    }
  }
  // Both slots are 2 away. The earlier one takes the whole 80 % and half of the random 20 %, so
  // 0.9; if the later one won the tie, this would be near 0.1.
  EXPECT_NEAR(firstChosen / 400.0, 0.9, 0.04);
}

TEST_F(DisableTowerTest, WithoutATowerOrAMapNothingHappens) {
  BuildTower* empty = slotAt({1, 0, 0}, 0);
  disable->ActiveSkill();
  EXPECT_FALSE(empty->IsFreeze);
  world.destroy(&map->gameObject());
  world.step(0.02);
  disable->ActiveSkill();
  SUCCEED();
}

// The map's slots come without a disabled look: the first disable gives the
// slot one ice block per tower, shown while it lasts; a look it has is kept.
TEST_F(DisableTowerTest, ASlotWithoutADisabledLookGetsOneIceBlockPerTower) {
  testing_support::LogCapture log;
  BuildTower* bare = slotAt({1, 0, 0}, 2);
  // Without its three prepared blocks the slot has to build its own, and the count of two below
  // then matches its towers and not the old blocks.
  for (auto& f : bare->Freezes) world.destroy(f.get());
  bare->Freezes.clear();
  disable->ActiveSkill();
  ASSERT_EQ(bare->Freezes.size(), 2u);
  for (auto& f : bare->Freezes) {
    EXPECT_TRUE(f->activeSelf());
    EXPECT_EQ(f->getComponent<eng::SpriteRenderer>()->spriteName(), DisableTower::kFreezeSprite);
  }
  EXPECT_TRUE(log.errors.empty());
  run(5.1f);
  for (auto& f : bare->Freezes) EXPECT_FALSE(f->activeSelf());
  eng::SceneObject* first = bare->Freezes[0].get();
  disable->ActiveSkill();
  EXPECT_EQ(bare->Freezes.size(), 2u);
  // The same object as before proves that the second disable shows the existing blocks again;
  // creating new ones each time would pile them up on the slot.
  EXPECT_EQ(bare->Freezes[0].get(), first);
}

// A slot sold or taken away while disabled leaves nothing that reaches the
// gone towers, and the slot comes back.
TEST_F(DisableTowerTest, ASlotSoldOrRemovedWhileDisabledLeavesNothingBehind) {
  BuildTower* sold = slotAt({1, 0, 0}, 2);
  disable->ActiveSkill();
  ASSERT_TRUE(sold->IsFreeze);
  sold->SellAll();
  run(1);
  EXPECT_TRUE(sold->Towers.empty());
  // 1 + 4.1 = 5.1 s after the disable the slot is free again, although the towers it was disabled
  // with were sold in the meantime.
  run(4.1f);
  EXPECT_FALSE(sold->IsFreeze);
  // The sold slot has no towers left and so cannot be chosen, which makes this new one the only
  // candidate even though both stand at the same place.
  BuildTower* removed = slotAt({1, 0, 0}, 1);
  disable->ActiveSkill();
  ASSERT_TRUE(removed->IsFreeze);
  world.destroy(&removed->gameObject());
  run(6);
  SUCCEED();
}

// ------------------------------------------------------------ gold gift

TEST_F(AbilityTest, AGoldGiftPaysItsValueWhenTheFirstOfThirtyCoinsLands) {
  const eng::Template* icon =
      world.templates().add(eng::Template("Icon", [](eng::SceneObject& o) { o.addComponent<ItemGameMove>(); }));
  auto& flyerObject = world.createObject("GameMotionItem");
  auto& flyer = flyerObject.addComponent<GameMotionItem>();
  // One template serves all three pickup kinds, so the coins can be counted below simply as active
  // ItemGameMove objects.
  flyer.itemKey = flyer.itemCoin = flyer.itemSoul = icon;
  flyer.coinRecTrans = &world.createObject("Gold", &flyerObject.transform()).transform();
  flyer.keyRecTrans = &world.createObject("Talent", &flyerObject.transform()).transform();
  BaseObject* caster = enemyAt({3, 2, 0});
  auto& gift = caster->gameObject().addComponent<BuffCoinSkill>();
  EXPECT_EQ(gift.Value, 100);
  world.step(0.02);
  gift.Buff();
  run(1);
  int coins = 0;
  for (ItemGameMove* m : world.findObjectsOfType<ItemGameMove>()) coins += m->gameObject().activeInHierarchy();
  EXPECT_EQ(coins, 30);
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  // The whole value arrives once: 100 after all coins have had time to land, not 100 for each of
  // the 30.
  run(4);
  EXPECT_EQ(GamePlay_Data::Money(), 100);
}

TEST_F(AbilityTest, AGoldGiftWithoutPickupsIsPaidAtOnce) {
  testing_support::LogCapture log;
  BaseObject* caster = enemyAt({3, 2, 0});
  auto& gift = caster->gameObject().addComponent<BuffCoinSkill>();
  gift.Value = 70;
  gift.Buff();
  EXPECT_EQ(GamePlay_Data::Money(), 70);
  // With no GameMotionItem in the world the gold must still reach the player, and the lack of
  // pickups is reported by exactly one error.
  EXPECT_EQ(log.errors.size(), 1u);
}

// ------------------------------------------------------------ self-revive

class ReviveTest : public AbilityTest {
 protected:
  void SetUp() override {
    unit_test::UnitSpec desc;
    desc.enemy = true;
    desc.walker = true;
    unit = spawn(desc, {0, 0, 0});
    revive = &unit->gameObject().addComponent<ReviveUnit>();
    revive->HeathObject = unit->Heath;
    lane(unit, {{0, 0, 0}, {40, 0, 0}});
    GamePlay_Data::CountEnemies(1);  // counted by its wave
    world.step(0.02);
  }
  // Looks for the component in the world instead of reading `unit` or `revive`, since those
  // pointers may dangle once the unit has been taken away.
  bool gone() { return world.findObjectsOfType<ReviveUnit>().empty(); }

  BaseObject* unit = nullptr;
  ReviveUnit* revive = nullptr;
};

TEST_F(ReviveTest, ItGetsUpThreeSecondsAfterItsFirstDeathAndItsSecondIsFinal) {
  EXPECT_FLOAT_EQ(revive->timeRevive, 3);
  // Hurting it first gives the health check after the revive a meaning: it has to come back with
  // 100, not with what it had left.
  unit->Heath->UpdateHp(DamageData(-40));
  unit->Heath->KillUnit();
  EXPECT_TRUE(unit->IsDeath());
  EXPECT_TRUE(revive->isReviving);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 1) << "not a kill yet";
  run(2.96f);
  EXPECT_TRUE(unit->IsDeath()) << "its body stays";
  run(0.06f);
  EXPECT_FALSE(unit->IsDeath());
  EXPECT_FLOAT_EQ(unit->Heath->currentHP, 100) << "up with full health";
  EXPECT_FALSE(revive->isReviving);
  EXPECT_TRUE(revive->HasRevived());
  // Killed twice: the second death counts and takes it away.
  unit->Heath->KillUnit();
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  EXPECT_FALSE(revive->isReviving);
  run(1.6f);
  EXPECT_TRUE(gone());
  // Altogether 4.6 s after the second death, longer than the 3 s revive delay, so a wrongly
  // scheduled revive or a second count would show here.
  run(3);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
}

TEST_F(ReviveTest, AHitOnTheDeadBodyDoesNotScheduleASecondRevive) {
  unit->Heath->KillUnit();
  run(1);
  unit->Heath->UpdateHp(DamageData(-500));
  unit->Heath->KillUnit();
  // At 3.1 s after the first death it is up, so the hit at 1 s did not restart the delay. A second
  // revive scheduled by that hit would come at 4 s, within the 5 s run below.
  run(2.1f);
  EXPECT_FALSE(unit->IsDeath());
  run(5);
  EXPECT_FALSE(unit->IsDeath()) << "up once, and nothing pending that kills or revives it";
}

TEST_F(ReviveTest, TakenAwayWhileWaitingToGetUpItLeavesTheCount) {
  unit->Heath->KillUnit();
  run(1);
  // Its first death was not counted, because it was due to get up. Removing it now has to take it
  // off the count, or the count would stay at 1.
  world.destroy(&unit->gameObject());
  run(4);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0) << "the wave does not wait for it";
}

TEST_F(ReviveTest, AtTheCastleBeforeItsFirstDeathItCountsOnce) {
  MoveFollowPath* walker = unit->PathWalker();
  ASSERT_NE(walker, nullptr);
  // Reaching the end of the lane takes the unit off the count at once. The second check, a second
  // later, catches it being counted again, which would give -1.
  walker->OnEndPath();
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  run(1);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
}

}  // namespace
