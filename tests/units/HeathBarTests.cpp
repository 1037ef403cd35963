/*
 * Checks how a unit's hit points reach its health displays. The first test wires a bar by hand to
 * a spawned unit and steps the world, so the bar's visibility follows game time. The second drives
 * the HUD's boss bar directly, after pointing the shared canvas hook at its own canvas.
 */
#include <gtest/gtest.h>

#include "battle/WaveHooks.h"
#include "data/UnitCloudData.h"
#include "engine/ui/Canvas.h"
#include "units/HeathBar.h"
#include "units/UnitFixture.h"

namespace {

using unit_test::UnitSpec;

class HeathBarTest : public unit_test::UnitWorld {};

TEST_F(HeathBarTest, TheBarShowsTheRatioForAWhileAfterEachChange) {
  UnitSpec desc;
  desc.moves = false;
  BaseObject* unit = spawn(desc);
  auto& barObj = world.createObject("HeathBar", &unit->transform());
  auto& bar = barObj.addComponent<HeathBar>();
  auto& look = world.createObject("Visual", &barObj.transform());
  auto& value = world.createObject("Value", &look.transform()).addComponent<eng::SpriteRenderer>();
  // A full width of 2 instead of 1 shows that the bar multiplies the width it was given: 75 of 100
  // hit points make 2 x 0.75 = 1.5.
  value.transform().setLocalScale({2, 1, 1});
  bar.Visual = &look;
  bar.valueSprite = &value;
  bar.DurationShow = 1;
  unit->Heath->heathBar = &bar;
  world.step(0.02);
  EXPECT_FALSE(look.activeSelf()) << "hidden until the first change";

  unit->Heath->UpdateHp(DamageData(-25));
  world.step(0.02);
  EXPECT_TRUE(look.activeSelf());
  EXPECT_FLOAT_EQ(value.transform().localScale().x, 1.5f) << "3/4 of the full width";
  run(1.1f);
  EXPECT_FALSE(look.activeSelf());
}

TEST_F(HeathBarTest, ABossFillsTheBossBarOnTheHudAndEmptiesItAsItIsHurt) {
  auto& canvas = eng::createCanvas("HUD", 10);
  eng::Handle<eng::Transform> hud = &canvas.transform();
  WaveHooks::mainUICanvas = [hud] { return hud.get(); };
  BossHeathBar* bar = BossHeathBar::Require();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->transform().parent(), hud.get());
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "hidden until a boss comes";
  EnemyCloudData boss;
  boss.Boss = true;
  bar->gameObject().setActive(true);
  bar->Setup(boss);
  EXPECT_FLOAT_EQ(bar->Bar->value(), 1);
  bar->UpdateBar(0.25f);
  EXPECT_FLOAT_EQ(bar->Bar->value(), 0.25f);
  EXPECT_EQ(BossHeathBar::Require(), bar) << "one bar";
  // The hook outlives the test, so it is cleared before the canvas it points to goes away.
  WaveHooks::mainUICanvas = {};
}

}  // namespace
