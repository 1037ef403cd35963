// The battlefield perks with the shipped numbers: the storm's bolts, the
// fire titan's stay, the gold card and the rain of drumsticks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "battle/GamePlay_Data.h"
#include "engine/render/Renderer.h"
#include "units/HeathBar.h"
#include "units/perks/FieldPerks.h"
#include "units/perks/PerkFixture.h"

namespace {

using perk_test::PerkWorld;

class FieldPerksTest : public PerkWorld {
 protected:
  // The objects of that template now out of its pool and active.
  std::vector<eng::SceneObject*> out(const char* name) {
    std::vector<eng::SceneObject*> found;
    for (auto* item : world.findObjectsOfType<eng::Transform>())
      if (item->gameObject().name().rfind(name, 0) == 0 && item->gameObject().activeInHierarchy() &&
          item->parent() == &map->transform())
        found.push_back(&item->gameObject());
    return found;
  }
  std::vector<ChickenItem*> drumsticks() { return world.findObjectsOfType<ChickenItem>(); }
};

// Damage 60 + 30 a level on one enemy at random, the first bolt at once,
// then one every 4 s; each bolt shows where it struck.
TEST_F(FieldPerksTest, TheStormStrikesARandomEnemyAtOnceThenEveryPeriod) {
  std::vector<BaseObject*> foes{enemy({-3, 0, 0}), enemy({0, 2, 0}), enemy({4, -1, 0})};
  auto lost = [&] {
    float sum = 0;
    for (BaseObject* e : foes) sum += 1000 - e->Heath->currentHP;
    return sum;
  };
  auto* storm = take<StormPerk>(PerkID::Storm);
  ASSERT_NE(storm, nullptr);
  steps(2);
  EXPECT_FLOAT_EQ(lost(), 60) << "one bolt in the first frames";
  EXPECT_FALSE(out("StormStrike").empty());
  run(3.8f);
  EXPECT_FLOAT_EQ(lost(), 60);
  run(0.3f);
  EXPECT_FLOAT_EQ(lost(), 120) << "the next one 4 s on";
  storm->UpLevel();
  storm->UpLevel();
  run(4);
  EXPECT_FLOAT_EQ(lost(), 240) << "Damage 60 + 2 x 30 at level 2";
}

TEST_F(FieldPerksTest, TheStormWithoutEnemiesOnlyWaitsForItsNextBolt) {
  auto* storm = take<StormPerk>(PerkID::Storm);
  steps(1);
  EXPECT_NEAR(storm->TargetAtk, now() + 4, 0.05);
  BaseObject* late = enemy({0, 0, 0});
  run(3.5f);
  EXPECT_FLOAT_EQ(late->Heath->currentHP, 1000);
  run(0.6f);
  EXPECT_FLOAT_EQ(late->Heath->currentHP, 940);
}

// The titan lives DurationLife 20 s, its bar showing the time left; then
// the perk kills it and ends itself.
TEST_F(FieldPerksTest, TheFireTitanFightsForItsTimeThenThePerkEndsIt) {
  auto* perk = take<SummonFireTitanPerk>(PerkID::FireTitan);
  ASSERT_NE(perk, nullptr);
  eng::Handle<SummonFireTitanPerk> alive = perk;
  BaseObject* titan = perk->unit.get();
  ASSERT_NE(titan, nullptr);
  EXPECT_EQ(titan->TeamID, 0);
  EXPECT_TRUE(titan->transform().isChildOf(&map->transform()));
  ASSERT_NE(perk->DurationBar.get(), nullptr);
  EXPECT_FLOAT_EQ(perk->DurationBar->DurationShow, 9999);
  EXPECT_FLOAT_EQ(perk->TargetTime, 20);
  EXPECT_NE(titan->Heath->heathBar.get(), perk->DurationBar.get()) << "its health has a bar of its own";
  run(10);
  EXPECT_NEAR(perk->currentTime, 10, 0.05);
  EXPECT_TRUE(perk->DurationBar->Visual->activeSelf());
  titan->Heath->UpdateHp(DamageData(-300));
  EXPECT_NEAR(perk->DurationBar->valueSprite->transform().localScale().x, 0.5f, 0.01f) << "half its time left";
  run(9.9f);
  EXPECT_FALSE(titan->IsDeath());
  run(0.2f);
  EXPECT_TRUE(titan->IsDeath());
  steps(1);
  EXPECT_FALSE(alive) << "the perk object is gone";
}

TEST_F(FieldPerksTest, ATitanKilledBeforeItsTimeEndsItsPerkAtOnce) {
  auto* perk = take<SummonFireTitanPerk>(PerkID::FireTitan);
  eng::Handle<SummonFireTitanPerk> alive = perk;
  perk->unit->Heath->UpdateHp(DamageData(-1e6f));
  steps(2);
  EXPECT_FALSE(alive);
}

// GoldEarn 150 on every pick; the card leaves no object behind and is never
// owned.
TEST_F(FieldPerksTest, EarnGoldPaysOnEveryPickAndLeavesNothing) {
  GamePlay_Data::Money(40);
  for (int pick = 1; pick <= 3; ++pick) {
    eng::Handle<EarnGold> gold = take<EarnGold>(PerkID::EarnGold);
    steps(1);
    EXPECT_EQ(GamePlay_Data::Money(), 40 + 150 * pick);
    EXPECT_FALSE(gold);
  }
  EXPECT_EQ(PerkManager::GetPerk(PerkID::EarnGold), nullptr);
}

// A drumstick falls from 10 over its landing point for 0.6 s (drawn over the
// units while falling), at a fifth of the scale, facing either way; another
// comes every 8 s. Without a navigation mesh it lands on the area's centre.
TEST_F(FieldPerksTest, DrumsticksFallOntoTheDropAreaAndLandAmongTheUnits) {
  auto* rain = take<RainChicken>(PerkID::RainChicken);
  ASSERT_NE(rain, nullptr);
  steps(1);
  auto items = drumsticks();
  ASSERT_EQ(items.size(), 1u);
  ChickenItem* item = items.front();
  const eng::Vec3 centre = rain->bounds.center;
  EXPECT_TRUE(item->IsFlying);
  EXPECT_EQ(item->DrawOrderGroup->sortingLayerName(), "VXF");
  EXPECT_GT(item->transform().position().y, centre.y + 9);
  EXPECT_FLOAT_EQ(std::abs(item->transform().localScale().x), 0.2f);
  EXPECT_FLOAT_EQ(item->transform().localScale().y, 0.2f);
  EXPECT_NEAR(item->TimeTarget, now() + 20, 0.05) << "TimeLife 20";
  run(0.62f);
  EXPECT_FALSE(item->IsFlying);
  EXPECT_EQ(item->DrawOrderGroup->sortingLayerName(), "Object");
  EXPECT_NEAR(item->transform().position().x, centre.x, 1e-4);
  EXPECT_NEAR(item->transform().position().y, centre.y, 1e-4);
  EXPECT_FALSE(out("Drop").empty()) << "dust where it lands";
  run(7.5f);
  EXPECT_EQ(drumsticks().size(), 2u) << "one every 8 s";
  // Facing either way: both turn up over a few drops.
  for (int i = 0; i < 12; ++i) rain->Drop();
  std::set<bool> faces;
  for (ChickenItem* d : drumsticks()) {
    EXPECT_FLOAT_EQ(std::abs(d->transform().localScale().x), 0.2f);
    faces.insert(d->transform().localScale().x > 0);
  }
  EXPECT_EQ(faces.size(), 2u);
}

// A soldier that touches a drumstick eats it: RestoreHp 0.2 + 0.05 a level
// of its maximum, healed; the drumstick goes back to its pool.
TEST_F(FieldPerksTest, ASoldierTouchingADrumstickEatsItAndHeals) {
  auto* rain = take<RainChicken>(PerkID::RainChicken, 2);
  run(0.7f);
  ChickenItem* item = drumsticks().front();
  BaseObject* soldier = ally(rain->bounds.center + eng::Vec3{3, 0, 0});
  soldier->Heath->UpdateHp(DamageData(-60));
  soldier->transform().setPosition(rain->bounds.center + eng::Vec3{0.3f, 0, 0});
  steps(2);
  EXPECT_FLOAT_EQ(soldier->Heath->currentHP, 70) << "40 + 0.3 x 100";
  EXPECT_FALSE(item->gameObject().activeInHierarchy());
  EXPECT_FALSE(out("RestoreHP").empty());
}

TEST_F(FieldPerksTest, ADrumstickCanBeEatenWhileItIsStillFalling) {
  auto* rain = take<RainChicken>(PerkID::RainChicken);
  steps(1);
  ChickenItem* item = drumsticks().front();
  BaseObject* hero = ally(rain->bounds.center + eng::Vec3{0, 4, 0});
  hero->Heath->UpdateHp(DamageData(-50));
  run(0.6f);
  EXPECT_FLOAT_EQ(hero->Heath->currentHP, 70);
  EXPECT_FALSE(item->gameObject().activeInHierarchy());
}

// Towers and enemies do not pick drumsticks up; an uneaten one goes after
// its TimeLife.
TEST_F(FieldPerksTest, AnUneatenDrumstickGoesAfterItsLife) {
  auto* rain = take<RainChicken>(PerkID::RainChicken);
  rain->GapRate = 1000;
  BaseObject* foe = enemy(rain->bounds.center);
  run(1);
  ChickenItem* item = drumsticks().front();
  EXPECT_TRUE(item->gameObject().activeInHierarchy());
  run(18.8f);
  EXPECT_TRUE(item->gameObject().activeInHierarchy());
  run(0.4f);
  EXPECT_FALSE(item->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(foe->Heath->currentHP, 1000);
}

// The drop's walkable areas are the first hero's; with no hero in the
// battle, every area.
TEST_F(FieldPerksTest, DrumsticksLandOnTheFirstHerosAreasOrAnyWithoutHeroes) {
  EXPECT_EQ(RainChicken::DropAreas(), eng::kAllAreas);
  BaseObject* h = hero(HeroID::Arden);
  h->getComponent<eng::NavMeshAgent>()->setAreaMask(1u << 2);
  EXPECT_EQ(RainChicken::DropAreas(), 1u << 2);
}

}  // namespace
