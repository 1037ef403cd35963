#include <gtest/gtest.h>

#include <limits>

#include "battle/CollectionManager.h"
#include "support/LogCapture.h"
#include "units/UnitFixture.h"

namespace {

using unit_test::UnitSpec;

class HeathObjectTest : public unit_test::UnitWorld {
 protected:
  HeathObject* unitWith(float hp, bool enemy = false) {
    UnitSpec desc;
    desc.hp = hp;
    desc.enemy = enemy;
    desc.moves = false;
    HeathObject* h = spawn(desc)->Heath.get();
    world.step(0.02);  // set-up on the first frame
    return h;
  }
  static DamageData hit(float value, DamageData::DamageType type = DamageData::DamageType::NONE, float bonus = 0) {
    DamageData d(value);
    d.TypeDamage = type;
    d.valueBonus = bonus;
    return d;
  }
};

TEST_F(HeathObjectTest, DefenceReducesTypedHitsNeverBelowOne) {
  using T = DamageData::DamageType;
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
  h->UpdateHp(hit(50));
  EXPECT_FLOAT_EQ(h->currentHP, 100);

  UnitSpec desc;
  desc.hp = 200;
  desc.moves = false;
  HeathObject* big = spawn(desc)->Heath.get();
  big->bonusMaxHp = 0.5f;
  world.step(0.02);
  EXPECT_FLOAT_EQ(big->currentHP, 300);
}

TEST_F(HeathObjectTest, AKilledEnemyPaysItsPriceCountsDownOnceAndIsRemoved) {
  testing_support::LogCapture log;
  GamePlay_Data::CountEnemies(2);
  HeathObject* h = unitWith(50, true);
  h->KillPrice = 12;
  eng::Handle<BaseObject> unit = h->BaseObject;
  int deaths = 0;
  h->OnDeath.add([&](BaseObject*) { ++deaths; });
  h->UpdateHp(hit(-80));
  EXPECT_TRUE(h->isDeath);
  h->UpdateHp(hit(-80));  // a second hit on the dead body kills nothing again
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(GamePlay_Data::Money(), 12);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
  EXPECT_EQ(BattleManager::Instance()->GetHeathObjectNearly(1, {MovingType::Walk}, {0, 0}, nullptr), nullptr);
  run(1.6f);
  EXPECT_TRUE(!unit || unit->isDestroying()) << "removed 1 to 1.5 s after its death";
}

TEST_F(HeathObjectTest, RegenerationWaitsAfterAHitThenHealsOneTickPerRate) {
  HeathObject* h = unitWith(1000);
  h->isAutoRegenHp = true;
  h->GapToRegen = 3;
  h->RateRegen = 1;
  h->UpdateHp(hit(-100));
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

// ---- effects: a stand-in kind per behaviour

// Holds the unit while it runs; its ending gives the flag back.
class HoldEffect : public BaseEffect {
 public:
  bool Begin(HeathObject& heath) override {
    BaseEffect::Begin(heath);
    heath.BaseObject->AddEffect(EffectType::Stun);
    return true;
  }
  void OnEnding() override {
    if (HeathObject* h = Target())
      if (h->BaseObject) h->BaseObject->RemoveEffect(EffectType::Stun);
  }
};

// The same hold as an instant effect: it acts in Begin and ends at once.
class InstantHoldEffect : public HoldEffect {
 public:
  bool CanRunning() const override { return false; }
};

// Doubles the hit it runs in, then hits the unit again on its own.
class CritAndSplashEffect : public BaseEffect {
 public:
  bool CanRunning() const override { return false; }
  bool Begin(HeathObject& heath) override {
    BaseEffect::Begin(heath);
    heath.HappenedDamage()->value *= 2;
    heath.UpdateHp(DamageData(-1));
    return true;
  }
};

// Holds the body for two seconds of its own.
class FreezeForTwo : public BaseEffect {
 public:
  bool Begin(HeathObject& heath) override {
    BaseEffect::Begin(heath);
    endsAt = eng::time().time + 2;
    return true;
  }
  bool RunningAndCheckDone(HeathObject&) override { return eng::time().time >= endsAt; }
  float RemainingTime() const override { return static_cast<float>(endsAt - eng::time().time); }
  double endsAt = 0;
};

// Shields every hit.
class ShieldEffect : public BaseEffect {
 public:
  bool Begin(HeathObject& heath) override {
    BaseEffect::Begin(heath);
    return true;
  }
};

class HeathEffectsTest : public HeathObjectTest {
 protected:
  HeathEffectsTest() {
    CollectionManager::Unload();
    auto& groups = CollectionManager::Instance().TemplatesPool.Datas;
    Dictionary<std::string, std::string> effects;
    for (const char* kind : {"Stun", "CritHit", "WindShield", "Freeze", "Bind"}) effects.set(kind, std::string("fx_") + kind);
    groups.set(TemplatesCollectionsType::EFFECT, effects);
    world.templates().add(eng::Template("fx_Stun", [](eng::SceneObject& o) {
      o.addComponent<HoldEffect>().ConfigEffectName = EffectType::Stun;
    }));
    world.templates().add(eng::Template("fx_CritHit", [](eng::SceneObject& o) {
      o.addComponent<CritAndSplashEffect>().ConfigEffectName = EffectType::CritHit;
    }));
    world.templates().add(eng::Template("fx_WindShield", [](eng::SceneObject& o) {
      o.addComponent<ShieldEffect>().ConfigEffectName = EffectType::WindShield;
    }));
    world.templates().add(eng::Template("fx_Freeze", [](eng::SceneObject& o) {
      o.addComponent<FreezeForTwo>().ConfigEffectName = EffectType::Freeze;
    }));
    world.templates().add(eng::Template("fx_Bind", [](eng::SceneObject& o) {
      o.addComponent<InstantHoldEffect>().ConfigEffectName = EffectType::Bind;
    }));
    auto& carried = world.createObject("Carried");
    instant = &carried.addComponent<InstantHoldEffect>();
    instant->ConfigEffectName = EffectType::Bind;
    freeze = &carried.addComponent<FreezeForTwo>();
    freeze->ConfigEffectName = EffectType::Freeze;
    stun = &carried.addComponent<HoldEffect>();
    stun->ConfigEffectName = EffectType::Stun;
    crit = &carried.addComponent<CritAndSplashEffect>();
    crit->ConfigEffectName = EffectType::CritHit;
    shield = &carried.addComponent<ShieldEffect>();
    shield->ConfigEffectName = EffectType::WindShield;
    shield->Value = 1;  // blocks every hit
  }
  ~HeathEffectsTest() override { CollectionManager::Unload(); }
  DamageData carrying(float value, BaseEffect* fx) {
    DamageData d(value);
    d.Effects.emplace_back(fx);
    return d;
  }
  HoldEffect* stun = nullptr;
  CritAndSplashEffect* crit = nullptr;
  ShieldEffect* shield = nullptr;
  FreezeForTwo* freeze = nullptr;
  InstantHoldEffect* instant = nullptr;
};

TEST_F(HeathEffectsTest, AnEffectHittingFromInsideAHitKeepsTheOuterRecordAndItsChange) {
  HeathObject* h = unitWith(100);
  std::vector<float> taken;
  h->OnTakeDmg.add([&](const DamageData& d) { taken.push_back(d.TotalValue()); });
  h->UpdateHp(carrying(-10, crit));
  // The inner hit of 1, then the outer hit doubled by the critical.
  EXPECT_EQ(taken, (std::vector<float>{-1, -20}));
  EXPECT_FLOAT_EQ(h->currentHP, 79);
  EXPECT_EQ(h->HappenedDamage(), nullptr);
}

TEST_F(HeathEffectsTest, DeathEndsRunningEffectsSoARevivedUnitIsNotHeld) {
  HeathObject* h = unitWith(100);
  h->CanRevive = true;
  h->TimeRevive = 1;
  h->isClearWhenDeath = false;
  h->UpdateHp(carrying(-1, stun));
  ASSERT_TRUE(h->CheckEffect(EffectType::Stun));
  ASSERT_TRUE(h->BaseObject->IsHeld());
  h->KillUnit();
  EXPECT_FALSE(h->CheckEffect(EffectType::Stun));
  run(1.1f);
  ASSERT_FALSE(h->isDeath);
  EXPECT_FALSE(h->BaseObject->IsHeld());
}

// An instant effect's ending runs at once too: its hold does not stay on the
// unit for good.
TEST_F(HeathEffectsTest, AnInstantEffectLeavesNoFlagBehind) {
  HeathObject* h = unitWith(100);
  h->UpdateHp(carrying(-1, instant));
  EXPECT_FALSE(h->CheckEffect(EffectType::Bind));
  EXPECT_FALSE(h->BaseObject->IsHeld());
  EXPECT_FLOAT_EQ(h->currentHP, 99);
}

TEST_F(HeathEffectsTest, AWindShieldBlocksHitsButNotATimedEndOfLife) {
  HeathObject* h = unitWith(100);
  h->UpdateHp(carrying(0, shield));
  ASSERT_TRUE(h->CheckEffect(EffectType::WindShield));
  h->UpdateHp(DamageData(-30));
  EXPECT_FLOAT_EQ(h->currentHP, 100);
  h->KillUnit();
  EXPECT_TRUE(h->isDeath);
}

TEST_F(HeathEffectsTest, AFrozenEnemyKilledKeepsItsPosePaysAtOnceAndGoesWhenTheFreezeEnds) {
  testing_support::LogCapture log;
  GamePlay_Data::CountEnemies(1);
  UnitSpec desc;
  desc.enemy = true;
  desc.skeletonJson = unit_test::kBodyJson;
  BaseObject* unit = spawn(desc);
  run(0.6f);
  HeathObject* h = unit->Heath.get();
  h->KillPrice = 7;
  eng::Handle<BaseObject> body = unit;
  h->UpdateHp(carrying(-1, freeze));
  run(0.5f);
  h->KillUnit();
  EXPECT_EQ(GamePlay_Data::Money(), 7);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  EXPECT_FLOAT_EQ(unit->Animator->Skeleton->timeScale(), 0) << "the body stays frozen";
  EXPECT_NE(unit->Animator->Skeleton->currentAnimation(0), "die");
  run(1.4f);
  EXPECT_TRUE(body && !body->isDestroying()) << "still there while the freeze lasts";
  run(0.2f);
  EXPECT_EQ(body->Animator->Skeleton->currentAnimation(0), "die");
  run(1.6f);
  EXPECT_FALSE(body && !body->isDestroying());
  EXPECT_EQ(GamePlay_Data::Money(), 7) << "paid once";
}

TEST_F(HeathObjectTest, ACloneEnemysDeathDoesNotCountDown) {
  GamePlay_Data::CountEnemies(3);
  HeathObject* clone = unitWith(10, true);
  clone->IsClone = true;
  clone->KillUnit();
  EXPECT_TRUE(clone->isDeath);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 3);
}

}  // namespace
