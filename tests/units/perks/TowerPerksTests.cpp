// The archer and bomb perks on the game's towers with the shipped numbers:
// what each level does to the towers standing and to those built later.
#include <gtest/gtest.h>

#include <vector>

#include "units/attacks/ProjectileAttack.h"
#include "units/combat/BaseAttack.h"
#include "units/perks/PerkFixture.h"
#include "units/perks/TowerPerks.h"
#include "units/towers/AtkEndPathController.h"

namespace {

using perk_test::PerkWorld;

class TowerPerksTest : public PerkWorld {
 protected:
  static BaseAttack* normalOf(BaseTower* t) { return t->SetupTower()->NormalAtk.get(); }
  static ProjectileAttack* shell(BaseTower* t) { return dynamic_cast<ProjectileAttack*>(normalOf(t)); }
  static AutoAttack* stunLauncher(BaseTower* t) {
    std::vector<AutoAttack*> found;
    t->gameObject().getComponentsInChildren<AutoAttack>(found, true);
    for (AutoAttack* a : found)
      if (!dynamic_cast<AutoAttackEndPath*>(a)) return a;
    return nullptr;
  }
};

// Ratio per level 0.05 of the archers' own weight 20, times level + 1; the
// crit shot deals twice the normal shot (CritDamage 1: 1 + 1 x 1).
TEST_F(TowerPerksTest, ArcherCritGivesEveryArcherOneCritShotWeighedByItsLevel) {
  BaseTower* plain = tower("archer1");
  BaseTower* branch = tower("archerA1");
  BaseTower* turret = tower("turret1");
  const size_t plainAttacks = plain->BaseObject->TypeAttacks.size();
  const size_t turretAttacks = turret->BaseObject->TypeAttacks.size();
  auto* perk = take<ArcherBuffCrit>(PerkID::ArcherCrit);
  ASSERT_NE(perk, nullptr);
  ASSERT_EQ(perk->atks.size(), 2u) << "one crit shot on each archer";
  EXPECT_EQ(turret->BaseObject->TypeAttacks.size(), turretAttacks);
  EXPECT_EQ(plain->BaseObject->TypeAttacks.size(), plainAttacks + 1);
  struct Case {
    int level, weight;
  };
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}}) {
    SCOPED_TRACE(c.level);
    while (perk->currentLevel < c.level) perk->UpLevel();
    for (BaseTower* t : {plain, branch}) {
      BaseObject& unit = *t->BaseObject;
      BaseAttack* crit = unit.TypeAttacks.back().get();
      EXPECT_EQ(crit->RatioAttack, c.weight);
      // The pick draws from the rebuilt table: the crit shot's share in it.
      EXPECT_EQ(unit.totalWeight, 20 + c.weight);
      EXPECT_EQ(unit.weights.back(), 20 + c.weight);
      EXPECT_EQ(crit->Ower.get(), &unit);
      EXPECT_FLOAT_EQ(crit->damage.value, 2 * normalOf(t)->damage.TotalValue());
      EXPECT_LT(crit->damage.value, 0);
    }
  }
}

// Nearest integer, halves to even, of 0.05 x the unit's own weight x
// (level + 1); the crit shot's own weight never counts.
TEST_F(TowerPerksTest, TheCritWeightRoundsHalvesToEvenAndDoesNotCompound) {
  auto* perk = take<ArcherBuffCrit>(PerkID::ArcherCrit);
  ASSERT_NE(perk, nullptr);
  BaseObject& unit = world.createObject("Unit").addComponent<BaseObject>();
  struct Case {
    int own, level, weight;
  };
  for (Case c : {Case{10, 0, 0}, Case{30, 0, 2}, Case{50, 0, 2}, Case{10, 2, 2}, Case{14, 0, 1}, Case{20, 2, 3}}) {
    perk->currentLevel = c.level;
    unit.totalWeight = c.own;
    EXPECT_EQ(perk->CritWeight(unit), c.weight) << "own " << c.own << " level " << c.level;
  }
  // On a tower: three level-ups give 1, 2, 3, as a tower built at the top
  // level gets at once.
  perk->currentLevel = 0;
  BaseTower* old = tower("archer2");
  EXPECT_EQ(old->BaseObject->TypeAttacks.back()->RatioAttack, 1);
  perk->UpLevel();
  perk->UpLevel();
  BaseTower* fresh = tower("archer2");
  EXPECT_EQ(old->BaseObject->TypeAttacks.back()->RatioAttack, 3);
  EXPECT_EQ(fresh->BaseObject->TypeAttacks.back()->RatioAttack, 3);
  EXPECT_EQ(old->BaseObject->totalWeight, fresh->BaseObject->totalWeight);
}

TEST_F(TowerPerksTest, AnArcherBuiltAfterThePickGetsItsCritShotOnceEvenFromItsPool) {
  auto* perk = take<ArcherBuffCrit>(PerkID::ArcherCrit);
  BaseTower* t = tower("archer1");
  ASSERT_EQ(perk->atks.size(), 1u);
  EXPECT_EQ(t->BaseObject->TypeAttacks.size(), 2u);
  EXPECT_EQ(t->BaseObject->totalWeight, 21);
  // Sold and built again: the pool hands the same tower out, set up again.
  for (auto& h : map->buildTowerList) h->Towers.clear();
  SceneObjectExtension::Despawn(&t->gameObject());
  steps(1);
  BaseTower* again = tower("archer1");
  ASSERT_EQ(again, t);
  EXPECT_EQ(perk->atks.size(), 1u);
  EXPECT_EQ(again->BaseObject->TypeAttacks.size(), 2u);
  EXPECT_EQ(again->BaseObject->totalWeight, 21);
}

// IncreasesRaio 0.2 + 0.1 a level of each shell's burst; the shells grow by
// a quarter a level.
TEST_F(TowerPerksTest, BombRangeWidensTurretShellsAndGrowsThemByLevel) {
  BaseTower* standing = tower("turret1");
  BaseTower* archer = tower("archer1");
  const float burst = normalOf(standing)->RangeAoe;
  ASSERT_GT(burst, 0);
  auto* perk = take<BombRange>(PerkID::BombRange);
  ASSERT_NE(perk, nullptr);
  EXPECT_FLOAT_EQ(normalOf(archer)->BonusRangeAoe, 0);
  struct Case {
    int level;
    float ratio, scale;
  };
  for (Case c : {Case{0, 0.2f, 0}, Case{1, 0.3f, 0.25f}, Case{2, 0.4f, 0.5f}}) {
    while (perk->currentLevel < c.level) perk->UpLevel();
    EXPECT_FLOAT_EQ(normalOf(standing)->BonusRangeAoe, burst * c.ratio) << c.level;
    EXPECT_FLOAT_EQ(shell(standing)->ScaleProjectile, c.scale) << c.level;
  }
  BaseTower* later = tower("turret3");
  EXPECT_FLOAT_EQ(shell(later)->ScaleProjectile, 0.5f);
  EXPECT_FLOAT_EQ(normalOf(later)->BonusRangeAoe, normalOf(later)->RangeAoe * 0.4f);
}

// Branch A turrets: the nearest-enemy launcher stops, the end-of-road one
// runs; rockets fly IncreasesRaio (0.3 + 0.15 a level) faster.
TEST_F(TowerPerksTest, BombRocketSwitchesRocketTurretsToTheEndOfTheRoad) {
  BaseTower* rocket = tower("turretA1");
  BaseTower* stun = tower("turretB1");
  auto* controller = rocket->gameObject().getComponent<AtkEndPathController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->AutoAttack->isRunning);
  EXPECT_FALSE(controller->AutoAttackEndPath->isRunning);
  auto* perk = take<BombRocket>(PerkID::BombRocket);
  ASSERT_NE(perk, nullptr);
  ASSERT_EQ(perk->atks.size(), 1u) << "only the rocket turret";
  EXPECT_EQ(stun->gameObject().getComponent<AtkEndPathController>(), nullptr);
  auto* shot = dynamic_cast<ProjectileAttack*>(controller->AutoAttack->TypeAttacks.front().get());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(controller->AutoAttackEndPath->TypeAttacks.front().get(), shot) << "both fire the same rockets";
  for (auto [level, speed] : {std::pair{0, 0.3f}, std::pair{1, 0.45f}, std::pair{2, 0.6f}}) {
    while (perk->currentLevel < level) perk->UpLevel();
    EXPECT_FALSE(controller->AutoAttack->isRunning);
    EXPECT_TRUE(controller->AutoAttackEndPath->isRunning);
    EXPECT_FLOAT_EQ(shot->BonusRatioSpeedMoveProjectile, speed) << level;
  }
  // A rocket turret built later starts switched.
  BaseTower* later = tower("turretA2");
  auto* c2 = later->gameObject().getComponent<AtkEndPathController>();
  steps(1);
  EXPECT_FALSE(c2->AutoAttack->isRunning);
  EXPECT_TRUE(c2->AutoAttackEndPath->isRunning);
}

// A stun turret's second shell: weight 2 x whole part of (Ratio x 3), the
// hit Damage as the table writes it (negative), the stun DurationLife.
TEST_F(TowerPerksTest, BombStunStrengthensTheStunShellAndRebuildsTheLauncherWeights) {
  BaseTower* t = tower("turretB1");
  AutoAttack* launcher = stunLauncher(t);
  ASSERT_NE(launcher, nullptr);
  ASSERT_EQ(launcher->TypeAttacks.size(), 2u);
  ASSERT_EQ(launcher->TypeAttacks[0]->RatioAttack, 3);
  auto* perk = take<BombStun>(PerkID::BombStun);
  ASSERT_NE(perk, nullptr);
  ASSERT_EQ(perk->atks.size(), 1u);
  struct Case {
    int level, weight;
    float damage, stun;
  };
  for (Case c : {Case{0, 2, -30, 1}, Case{1, 2, -45, 1.5f}, Case{2, 4, -60, 2}}) {
    SCOPED_TRACE(c.level);
    while (perk->currentLevel < c.level) perk->UpLevel();
    BaseAttack& stun = *launcher->TypeAttacks[1];
    EXPECT_EQ(stun.RatioAttack, c.weight);
    EXPECT_FLOAT_EQ(stun.damage.value, c.damage);
    EXPECT_FLOAT_EQ(stun.damage.Effects.front()->DurationLife, c.stun);
    EXPECT_EQ(launcher->TotalWeight, 3 + c.weight) << "the pick uses the new weight";
  }
}

TEST_F(TowerPerksTest, BombStunAndRocketLeaveTowersOfOtherBranchesAlone) {
  BaseTower* plain = tower("turret3");
  auto* stun = take<BombStun>(PerkID::BombStun);
  auto* rocket = take<BombRocket>(PerkID::BombRocket);
  EXPECT_TRUE(stun->atks.empty());
  EXPECT_TRUE(rocket->atks.empty());
  // A null tower is ignored.
  stun->AddRangeExp(nullptr);
  rocket->AddRangeExp(nullptr);
  take<ArcherBuffCrit>(PerkID::ArcherCrit)->AddCrit(nullptr);
  EXPECT_EQ(plain->BaseObject->TypeAttacks.size(), 1u);
}

}  // namespace
