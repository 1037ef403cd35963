#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "units/effects/EffectFixture.h"

namespace {

using effect_test::Def;

class BaseEffectTest : public effect_test::EffectWorld {
 protected:
  // Burns taken by a unit of 1000 hit points over the whole life of a burn
  // of 1 a tick, stepped at `dt`.
  int burnsOverALife(float life, float gap, float dt) {
    BaseObject* u = unit(1000);
    int burns = 0;
    u->Heath->OnTakeDmg.add([&](const DamageData&) { ++burns; });
    apply(u, def({EffectType::Burning, -1, life, gap}));
    for (int i = 0; i < 1000 && u->Heath->CheckEffect(EffectType::Burning); ++i) world.step(dt);
    EXPECT_FALSE(u->Heath->CheckEffect(EffectType::Burning));
    return burns;
  }
};

// The roll is the world's first draw after the seed: it takes hold when the
// roll is at most RatioBegin.
TEST_F(BaseEffectTest, TheTakeHoldRollIsTheSeededDrawAtMostTheRatio) {
  struct Case {
    uint64_t seed;
    float offset;  // RatioBegin = the seed's roll + offset (clamped to 0..1)
    bool fixed;    // offset is the RatioBegin itself
    bool held;
  } cases[] = {
      {7, 0, false, true},      {7, -1e-4f, false, false}, {7, 1, true, true},  {7, 0, true, false},
      {1234, 0, false, true},   {1234, -1e-4f, false, false}, {99, 1, true, true}, {99, 0, true, false},
  };
  for (const Case& c : cases) {
    BaseObject* u = unit();
    eng::Random replay(c.seed);
    const float roll = replay.value();
    const float ratio = c.fixed ? c.offset : roll + c.offset;
    BaseEffect* d = def({EffectType::BuffArmor, 10, 5, 1, ratio});
    world.random().setSeed(c.seed);
    apply(u, d);
    auto* fx = running<BuffArmor>(u, EffectType::BuffArmor);
    EXPECT_EQ(fx != nullptr, c.held) << "seed " << c.seed << " roll " << roll << " ratio " << ratio;
    EXPECT_EQ(u->IsEffectVallid(EffectType::BuffArmor), c.held) << "seed " << c.seed;
    EXPECT_FLOAT_EQ(u->Heath->ArmorBonus, c.held ? 10 : 0) << "the start runs only when it took hold";
  }
}

TEST_F(BaseEffectTest, AFailedRollLeavesNothingAndReturnsTheObject) {
  BaseObject* u = unit();
  BaseEffect* d = def({EffectType::Stun, 0, 5, 1, 0});
  world.random().setSeed(7);
  apply(u, d);
  EXPECT_FALSE(u->Heath->CheckEffect(EffectType::Stun));
  EXPECT_FALSE(u->IsHeld());
  // The object went back: the next stun reuses it and takes hold cleanly.
  d->RatioBegin = 1;
  apply(u, d);
  auto* fx = running(u, EffectType::Stun);
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->isLiving);
  EXPECT_FLOAT_EQ(fx->loadingLife, 0);
}

// A burn at its start, then one on the first frame and every gap after it,
// until the life is used up.
TEST_F(BaseEffectTest, TicksComeOnTheFirstFrameThenEveryGapUntilTheLifeIsUsedUp) {
  struct Case {
    float life, gap, dt;
    int burns;
  } cases[] = {
      {2.9f, 1, 0.03f, 4}, {3.5f, 1, 0.03f, 5}, {2.9f, 0.5f, 0.03f, 7}, {2.9f, 0, 0.03f, 98}, {0.5f, 1, 0.03f, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(burnsOverALife(c.life, c.gap, c.dt), c.burns) << "life " << c.life << " gap " << c.gap << " dt " << c.dt;
}

TEST_F(BaseEffectTest, ASecondApplicationMergesIntoTheRunningOne) {
  struct Case {
    bool stack;
    Def first, second;
    float lived;
    float life, loading, value, gap, ratio;
  } cases[] = {
      // 3 s merged after 1 s with 3 s: life 5 with 1 lived, 4 s left.
      {true, {EffectType::BuffArmor, 10, 3, 1, 1}, {EffectType::BuffArmor, 5, 3, 1, 1}, 1, 5, 1, 10, 1, 0.4f},
      {false, {EffectType::BuffArmor, 10, 3, 1, 1}, {EffectType::BuffArmor, 5, 3, 1, 1}, 1, 3, 0, 10, 1, 0.4f},
      {true, {EffectType::BuffArmor, 10, 4, 0.5f, 1}, {EffectType::BuffArmor, 30, 2, 2, 1}, 2, 4, 2, 30, 2, 0.4f},
      {false, {EffectType::BuffArmor, 10, 4, 2, 1}, {EffectType::BuffArmor, 30, 6, 0.5f, 1}, 0.5f, 6, 0, 30, 2, 0.4f},
  };
  for (const Case& c : cases) {
    BaseObject* u = unit();
    apply(u, def(c.first));
    auto* fx = running<BuffArmor>(u, EffectType::BuffArmor);
    ASSERT_NE(fx, nullptr);
    fx->StackDuration = c.stack;
    fx->RatioBegin = 0.2f;
    run(c.lived);
    BaseEffect* second = def(c.second);
    second->RatioBegin = 0.4f;  // the larger chance is kept
    apply(u, second);
    ASSERT_EQ(running(u, EffectType::BuffArmor), fx) << "nothing new is spawned";
    EXPECT_NEAR(fx->DurationLife, c.life, 2e-3f) << "stack " << c.stack << " lived " << c.lived;
    EXPECT_NEAR(fx->loadingLife, c.loading, 2e-3f) << "stack " << c.stack << " lived " << c.lived;
    EXPECT_FLOAT_EQ(fx->Value, c.value);
    EXPECT_FLOAT_EQ(fx->gap, c.gap);
    EXPECT_FLOAT_EQ(fx->RatioBegin, c.ratio);
    EXPECT_FLOAT_EQ(u->Heath->ArmorBonus, c.first.value) << "a merge does not start the kind again";
    fx->EndEffect();
    EXPECT_FLOAT_EQ(u->Heath->ArmorBonus, 0) << "the end gives back what the start added";
  }
}

TEST_F(BaseEffectTest, AMergeOfAnotherKindChangesNothing) {
  BaseObject* u = unit();
  apply(u, def({EffectType::BuffArmor, 10, 3}));
  BaseEffect* fx = running(u, EffectType::BuffArmor);
  fx->AddData(*def({EffectType::Glamour, 50, 9, 3}));
  EXPECT_FLOAT_EQ(fx->Value, 10);
  EXPECT_FLOAT_EQ(fx->DurationLife, 3);
}

TEST_F(BaseEffectTest, TwoUnitsHitByOneAttackGetTheirOwnEffects) {
  BaseObject* a = unit();
  BaseObject* b = unit();
  BaseEffect* d = def({EffectType::BuffArmor, 10, 2});
  apply(a, d);
  run(1);
  apply(b, d);
  BaseEffect* fa = running(a, EffectType::BuffArmor);
  BaseEffect* fb = running(b, EffectType::BuffArmor);
  ASSERT_TRUE(fa && fb);
  EXPECT_NE(fa, fb);
  run(1.1f);
  EXPECT_FALSE(a->Heath->CheckEffect(EffectType::BuffArmor));
  EXPECT_TRUE(b->Heath->CheckEffect(EffectType::BuffArmor));
  EXPECT_FLOAT_EQ(a->Heath->ArmorBonus, 0);
  EXPECT_FLOAT_EQ(b->Heath->ArmorBonus, 10);
}

// The walk goes over the effects as they stood: a burn that kills the unit
// ends every other effect from inside its tick.
TEST_F(BaseEffectTest, ATickThatEndsEveryEffectLeavesTheWalkSound) {
  BaseObject* u = unit(15);
  u->Heath->isClearWhenDeath = false;
  u->Heath->UpdateHp(carrying(0, {def({EffectType::Stun, 0, 5}), def({EffectType::BuffArmor, 10, 5}),
                                  def({EffectType::Burning, -5, 5, 0.1f})}));
  ASSERT_EQ(u->Heath->PoolEffects.size(), 3u);
  run(0.5f);
  EXPECT_TRUE(u->Heath->isDeath);
  EXPECT_TRUE(u->Heath->PoolEffects.empty());
  EXPECT_TRUE(u->IsEffects.empty()) << "each ending gave its flag back";
  EXPECT_FLOAT_EQ(u->Heath->ArmorBonus, 0);
}

// A pooled object handed out again for another unit starts clean: nothing
// of its first life (time lived, unit, what it added) carries over.
TEST_F(BaseEffectTest, AReusedEffectObjectStartsCleanOnItsNextUnit) {
  BaseObject* a = unit();
  BaseObject* b = unit();
  BaseEffect* d = def({EffectType::BuffArmor, 10, 3});
  apply(a, d);
  BaseEffect* first = running(a, EffectType::BuffArmor);
  bool lateCall = false;
  first->invoke([&] { lateCall = true; }, 1.5f);  // due after the object went back
  run(1);
  a->Heath->RemoveEffect(EffectType::BuffArmor);
  EXPECT_FLOAT_EQ(a->Heath->ArmorBonus, 0);
  EXPECT_FALSE(a->IsEffectVallid(EffectType::BuffArmor));
  d->Value = 4;
  apply(b, d);
  BaseEffect* second = running(b, EffectType::BuffArmor);
  ASSERT_EQ(second, first) << "the pool hands the same object out again";
  EXPECT_FLOAT_EQ(second->loadingLife, 0);
  EXPECT_EQ(second->Target(), b->Heath.get());
  EXPECT_FLOAT_EQ(b->Heath->ArmorBonus, 4);
  EXPECT_FLOAT_EQ(a->Heath->ArmorBonus, 0);
  run(2.9f);
  EXPECT_FALSE(lateCall) << "what the first life scheduled died with it";
  EXPECT_TRUE(b->Heath->CheckEffect(EffectType::BuffArmor)) << "a full life of its own";
  run(0.2f);
  EXPECT_FLOAT_EQ(b->Heath->ArmorBonus, 0);
}

TEST_F(BaseEffectTest, AKindWithoutATemplateIsSkippedAndTheHitGoesOn) {
  BaseObject* u = unit();
  CollectionManager::Instance().TemplatesPool.Datas.clear();
  u->Heath->UpdateHp(carrying(-10, {def({EffectType::Stun, 0, 5})}));
  EXPECT_FALSE(u->Heath->CheckEffect(EffectType::Stun));
  EXPECT_FLOAT_EQ(u->Heath->currentHP, 90);
}

TEST_F(BaseEffectTest, TheShippedCollectionNamesATemplateForEveryKind) {
  for (const auto& m : vardelEnumTable(EffectType{}).members) {
    if (m.value == EffectType::None) continue;
    const eng::Template* t =
        CollectionManager::Instance().TemplatesPool.GetTemplate(std::string(m.name), TemplatesCollectionsType::EFFECT);
    EXPECT_NE(t, nullptr) << m.name;
  }
}

}  // namespace
