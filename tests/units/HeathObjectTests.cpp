/*
 * Pins down the life of a unit's hit points: how a signed change is reduced, raised, dodged or
 * capped, and what a death pays, counts and removes. Tests spawn a unit, let one frame run its
 * set-up, apply changes through UpdateHp or KillUnit, and then step the world across the delays.
 * The later tests send effects along with a hit, where the order of nested hits and the end of
 * running effects matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/CollectionManager.h"
#include "support/LogCapture.h"
#include "units/UnitFixture.h"
#include "units/effects/EffectFixture.h"

namespace {

using unit_test::UnitSpec;

class HeathObjectTest : public unit_test::UnitWorld {
 protected:
  // Hands back a unit whose first frame has already run, so currentHP is filled in. A test that
  // must change something the set-up reads, such as bonusMaxHp, has to spawn its unit itself.
  HeathObject* unitWith(float hp, bool enemy = false) {
    UnitSpec desc;
    desc.hp = hp;
    desc.enemy = enemy;
    desc.moves = false;
    HeathObject* h = spawn(desc)->Heath.get();
    world.step(0.02);  // set-up on the first frame
    return h;
  }
  // Negative values hurt and positive ones heal; the bonus is a ratio on top of the value.
  static DamageData hit(float value, DamageData::DamageType type = DamageData::DamageType::NONE, float bonus = 0) {
    DamageData d(value);
    d.TypeDamage = type;
    d.valueBonus = bonus;
    return d;
  }
};

TEST_F(HeathObjectTest, DefenceReducesTypedHitsNeverBelowOne) {
  using T = DamageData::DamageType;
  // A typed hit is scaled by 100 / (100 + its own defence): 10 against armour 900 leaves 1, 10
  // against 100 leaves 5, and 30 magic against mdef 200 leaves 10. The other defence is ignored,
  // as 30 magic against armour 200 shows. The floor of 1 even raises a physical 0.5 to 1, while an
  // untyped 0.5 passes unchanged.
  struct Case {
    T type;
    float value, armor, mdef, taken;
  } cases[] = {
      {T::Physics, -10, 0, 0, 10},  {T::Physics, -10, 900, 0, 1}, {T::Physics, -10, 100, 0, 5},
      {T::Magic, -30, 0, 200, 10},  {T::Magic, -30, 200, 0, 30},  {T::NONE, -0.5f, 900, 900, 0.5f},
      {T::Physics, -0.5f, 0, 0, 1},
  };
  for (const Case& c : cases) {
    HeathObject* h = unitWith(100);
    h->Armor = c.armor;
    h->MDef = c.mdef;
    h->UpdateHp(hit(c.value, c.type));
    EXPECT_FLOAT_EQ(100 - h->currentHP, c.taken)
        << "type " << static_cast<int>(c.type) << " value " << c.value << " armour " << c.armor << " mdef " << c.mdef;
  }
}

TEST_F(HeathObjectTest, TotalValueAddsTheBonusRatioAndHealsStopAtTheMaximum) {
  EXPECT_FLOAT_EQ(hit(-20, DamageData::DamageType::NONE, 0.5f).TotalValue(), -30);
  HeathObject* h = unitWith(100);
  h->UpdateHp(hit(-20, DamageData::DamageType::NONE, 0.5f));
  EXPECT_FLOAT_EQ(h->currentHP, 70);
  h->currentHP = 90;
  // 90 + 50 would be 140; the maximum cuts it to 100.
  h->UpdateHp(hit(50));
  EXPECT_FLOAT_EQ(h->currentHP, 100);

  UnitSpec desc;
  desc.hp = 200;
  desc.moves = false;
  HeathObject* big = spawn(desc)->Heath.get();
  // Set before the first step, because the set-up works the bonus into the starting hit points:
  // 200 x 1.5 = 300.
  big->bonusMaxHp = 0.5f;
  world.step(0.02);
  EXPECT_FLOAT_EQ(big->currentHP, 300);
}

TEST_F(HeathObjectTest, AKilledEnemyPaysItsPriceCountsDownOnceAndIsRemoved) {
  testing_support::LogCapture log;
  GamePlay_Data::CountEnemies(2);
  HeathObject* h = unitWith(50, true);
  h->KillPrice = 12;
  // A handle, since the object is removed during the run below and a plain pointer could not be
  // tested afterwards.
  eng::Handle<BaseObject> unit = h->BaseObject;
  int deaths = 0;
  h->OnDeath.add([&](BaseObject*) { ++deaths; });
  h->UpdateHp(hit(-80));
  EXPECT_TRUE(h->isDeath);
  h->UpdateHp(hit(-80));  // a second hit on the dead body kills nothing again
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(GamePlay_Data::Money(), 12);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
  // The body still exists here, but the search for the nearest unit must already pass over it.
  EXPECT_EQ(BattleManager::Instance()->GetHeathObjectNearly(1, {MovingType::Walk}, {0, 0}, nullptr), nullptr);
  run(1.6f);
  EXPECT_TRUE(!unit || unit->isDestroying()) << "removed 1 to 1.5 s after its death";
}

TEST_F(HeathObjectTest, AKillersGoldBonusRaisesThePriceAndADodgeChanceOfOneLetsNoHitThrough) {
  GamePlay_Data::CountEnemies(3);
  HeathObject* killer = unitWith(100);
  // The raised price is rounded to the nearest whole coin: 12 x 1.04 = 12.48 pays 12, and 12 x
  // 1.05 = 12.6 pays 13.
  struct Case {
    float bonus;
    int paid;
  } cases[] = {{0, 12}, {0.25f, 15}, {0.04f, 12}, {0.05f, 13}};
  int total = 0;
  for (const Case& c : cases) {
    killer->BaseObject->KillGoldBonus = c.bonus;
    HeathObject* enemy = unitWith(10, true);
    enemy->KillPrice = 12;
    DamageData blow = hit(-50);
    // The victim finds the gold bonus through the hit's creator.
    blow.Creator = killer->BaseObject.get();
    enemy->UpdateHp(blow);
    ASSERT_TRUE(enemy->isDeath);
    total += c.paid;
    EXPECT_EQ(GamePlay_Data::Money(), total) << "bonus " << c.bonus;
  }
  HeathObject* dodger = unitWith(100);
  dodger->DodgeChance = 1;
  for (int i = 0; i < 20; ++i) dodger->UpdateHp(hit(-30));
  EXPECT_FLOAT_EQ(dodger->currentHP, 100) << "every hit missed";
  // Full dodge does not matter to this heal, which lands on a full unit and is capped at 100. The
  // next 30 therefore leaves 70; without the cap it would leave 90.
  dodger->UpdateHp(hit(20));
  dodger->DodgeChance = 0;
  dodger->UpdateHp(hit(-30));
  EXPECT_FLOAT_EQ(dodger->currentHP, 70);
}

TEST_F(HeathObjectTest, RegenerationWaitsAfterAHitThenHealsOneTickPerRate) {
  HeathObject* h = unitWith(1000);
  h->isAutoRegenHp = true;
  h->GapToRegen = 3;
  h->RateRegen = 1;
  h->UpdateHp(hit(-100));
  // With a gap of 3 s and a rate of 1 s the ticks fall at about 3 s and 4 s. The checks at 2.9,
  // 3.1 and 4.1 s keep 0.1 s away from them, so frame rounding cannot change the result.
  run(2.9f);
  EXPECT_FLOAT_EQ(h->currentHP, 900) << "nothing before 3 s without damage";
  run(0.2f);
  EXPECT_FLOAT_EQ(h->currentHP, 904) << "0.4 % of the maximum per tick";
  run(1.0f);
  EXPECT_FLOAT_EQ(h->currentHP, 908);
}

TEST_F(HeathObjectTest, AUnitThatMayReviveComesBackWithFullHealthAfterItsTime) {
  HeathObject* h = unitWith(100);
  h->CanRevive = true;
  h->TimeRevive = 5;
  // Keeps the body in the world, so that there is still an object to revive after 5 s.
  h->isClearWhenDeath = false;
  h->KillUnit();
  ASSERT_TRUE(h->isDeath);
  run(4.9f);
  EXPECT_TRUE(h->isDeath);
  run(0.2f);
  EXPECT_FALSE(h->isDeath);
  EXPECT_FLOAT_EQ(h->currentHP, 100);
}

TEST_F(HeathObjectTest, KillUnitSparesOnlyAnImmortalUnit) {
  HeathObject* h = unitWith(100);
  h->Immortal = true;
  h->KillUnit();
  EXPECT_FALSE(h->isDeath);
  EXPECT_FLOAT_EQ(h->currentHP, 100);
}

// ---- effects, with the game's own kinds

class HeathEffectsTest : public effect_test::EffectWorld {};

using effect_test::Def;

TEST_F(HeathEffectsTest, AnEffectHittingFromInsideAHitKeepsTheOuterRecordAndItsChange) {
  HeathObject* h = unit(100)->Heath.get();
  std::vector<float> taken;
  h->OnTakeDmg.add([&](const DamageData& d) { taken.push_back(d.TotalValue()); });
  // An instant burn hits the unit from inside the hit; the crit after it
  // still raises the outer hit (its own record), not the burn's.
  h->UpdateHp(carrying(-10, {def({EffectType::Burning, -1, 0}), def({EffectType::CritHit, 1, 0})}));
  // The burn's hit finishes inside the outer one and is reported first. The crit then doubles the
  // outer hit, 10 x (1 + 1) = 20, which leaves 100 - 1 - 20 = 79.
  EXPECT_EQ(taken, (std::vector<float>{-1, -20}));
  EXPECT_FLOAT_EQ(h->currentHP, 79);
  EXPECT_EQ(h->HappenedDamage(), nullptr);
}

TEST_F(HeathEffectsTest, DeathEndsRunningEffectsSoARevivedUnitIsNotHeld) {
  HeathObject* h = unit(100, false)->Heath.get();
  h->CanRevive = true;
  h->TimeRevive = 1;
  h->isClearWhenDeath = false;
  h->UpdateHp(carrying(-1, {def({EffectType::Stun, 0, 5})}));
  ASSERT_TRUE(h->CheckEffect(EffectType::Stun));
  ASSERT_TRUE(h->BaseObject->IsHeld());
  h->KillUnit();
  EXPECT_FALSE(h->CheckEffect(EffectType::Stun));
  // The stun was given 5 s, so nearly 4 s of it would remain at this revival if death had not
  // ended it.
  run(1.1f);
  ASSERT_FALSE(h->isDeath);
  EXPECT_FALSE(h->BaseObject->IsHeld());
}

// An instant effect's ending runs at once too: its hold does not stay on the
// unit for good.
TEST_F(HeathEffectsTest, AnInstantEffectLeavesNoFlagBehind) {
  HeathObject* h = unit(100)->Heath.get();
  h->UpdateHp(carrying(-1, {def({EffectType::Bind, 0, 0})}));
  EXPECT_FALSE(h->CheckEffect(EffectType::Bind));
  EXPECT_FALSE(h->BaseObject->IsHeld());
  EXPECT_FLOAT_EQ(h->currentHP, 99);
}

TEST_F(HeathEffectsTest, AWindShieldBlocksHitsButNotATimedEndOfLife) {
  HeathObject* h = unit(100)->Heath.get();
  h->UpdateHp(carrying(0, {def({EffectType::WindShield, 1, 10})}));  // blocks every hit
  ASSERT_TRUE(h->CheckEffect(EffectType::WindShield));
  h->UpdateHp(DamageData(-30));
  EXPECT_FLOAT_EQ(h->currentHP, 100);
  // KillUnit is not a hit, so a shield that blocks every hit cannot stop it.
  h->KillUnit();
  EXPECT_TRUE(h->isDeath);
}

TEST_F(HeathEffectsTest, AFrozenEnemyKilledKeepsItsPosePaysAtOnceAndGoesWhenTheFreezeEnds) {
  testing_support::LogCapture log;
  GamePlay_Data::CountEnemies(1);
  BaseObject* u = unit(100, true, "", unit_test::kBodyJson);
  run(0.6f);
  HeathObject* h = u->Heath.get();
  h->KillPrice = 7;
  eng::Handle<BaseObject> body = u;
  h->UpdateHp(carrying(-1, {def({EffectType::Freeze, 0, 2})}));
  ASSERT_TRUE(h->CheckEffect(EffectType::Freeze));
  run(0.5f);
  h->KillUnit();
  EXPECT_EQ(GamePlay_Data::Money(), 7);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  EXPECT_FLOAT_EQ(u->Animator->Skeleton->timeScale(), 0) << "the body stays frozen";
  EXPECT_NE(u->Animator->Skeleton->currentAnimation(0), "die");
  // The kill came 0.5 s into a freeze of 2 s, so this run ends at 1.9 s, just before the thaw, and
  // the next one at 2.1 s, just after it.
  run(1.4f);
  EXPECT_TRUE(body && !body->isDestroying()) << "still there while the freeze lasts";
  EXPECT_FLOAT_EQ(u->Animator->Skeleton->timeScale(), 0) << "still frozen";
  run(0.2f);
  EXPECT_EQ(body->Animator->Skeleton->currentAnimation(0), "die");
  EXPECT_FALSE(h->CheckEffect(EffectType::Freeze));
  EXPECT_FALSE(body->IsEffectVallid(EffectType::Freeze));
  // The removal delay starts with the thaw and not with the kill, so the body needs another 1.6 s
  // from here.
  run(1.6f);
  EXPECT_FALSE(body && !body->isDestroying());
  EXPECT_EQ(GamePlay_Data::Money(), 7) << "paid once";
}

TEST_F(HeathObjectTest, ACloneEnemysDeathDoesNotCountDown) {
  GamePlay_Data::CountEnemies(3);
  HeathObject* clone = unitWith(10, true);
  // Set after the set-up frame and still respected, so the flag has to be read at the moment of
  // death.
  clone->IsClone = true;
  clone->KillUnit();
  EXPECT_TRUE(clone->isDeath);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 3);
}

}  // namespace
