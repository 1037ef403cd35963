/*
 * Tests the chain attack, which strikes a first unit within the owner's range and then jumps, a
 * tenth of a second per link, to units not yet struck by that chain. Each link adds two points to
 * one line renderer, which is emptied when the chain shown there ends. Several chains of one
 * attack can run together, each with its own struck list, and they stop when the caster is
 * destroyed. The tests place units at measured distances, fire, and step the world to moments
 * between links. Damage, line points and the count of running chains tell how far a chain has
 * come.
 */
#include "units/attacks/ElectricAttack.h"

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "units/attacks/AttackFixture.h"

namespace {

class ElectricAttackTest : public attack_test::AttackWorld {
 protected:
  // A caster at the origin whose bolt leaves from its own feet.
  ElectricAttack& caster(float reach, float jump, int links, bool enemy = false) {
    // Replaces casterUnit and line on each call, so a test that loops over cases must destroy the
    // old caster itself.
    casterUnit = still({0, 0, 0}, enemy, reach);
    ElectricAttack& chain = give<ElectricAttack>(casterUnit);
    chain.SpawnPos = &casterUnit->transform();
    chain.RangeX = jump;
    chain.MaxAttack = links;
    line = &world.createObject("Bolt", &casterUnit->transform()).addComponent<eng::LineRenderer>();
    chain.lineRenderer = line;
    return chain;
  }
  static float negative(const eng::RendererComponent& r) {
    // The fallback of -1 tells a body that was never flashed from one whose flash was put back to
    // 0.
    return r.propertyBlock().getFloat(eng::material::kNegativeAmount, -1);
  }
  // Gives an enemy a body renderer the registry knows, as its set-up does.
  eng::SpriteRenderer& body(BaseObject* enemy) {
    auto& r = world.createObject("Skin", &enemy->transform()).addComponent<eng::SpriteRenderer>();
    // Strikes look up the renderer under the enemy's id, so an enemy without this entry has no
    // body to flash.
    BattleManager::Instance()->AddRenderEnemy(enemy->IDObject, &r);
    return r;
  }

  BaseObject* casterUnit = nullptr;
  eng::LineRenderer* line = nullptr;
};

TEST_F(ElectricAttackTest, AChainStrikesEachUnitInReachOnceATenthOfASecondApartAndDrawsItsBolt) {
  ElectricAttack& chain = caster(1, 2, 3);
  BaseObject* first = still({0.8f, 0, 0}, true);
  // 2.4 from the caster, beyond its range of 1, but 1.6 from the first unit and so within the jump
  // of 2: only the chain can reach it.
  BaseObject* second = still({2.4f, 0, 0}, true);

  chain.OnAttack();
  EXPECT_FLOAT_EQ(hp(first), 90) << "the first link strikes at once";
  EXPECT_FLOAT_EQ(hp(second), 100);
  EXPECT_EQ(line->positionCount(), 2);
  // 0.08 s and then 0.12 s in all stop on either side of the second link at 0.1 s.
  run(0.08f);
  EXPECT_FLOAT_EQ(hp(second), 100);
  run(0.04f);
  EXPECT_FLOAT_EQ(hp(second), 90);
  ASSERT_EQ(line->positionCount(), 4);
  // Points come in pairs, start and end of each link, so the place of the first unit appears
  // twice.
  EXPECT_EQ(line->positions[0], eng::Vec3(0, 0, 0));
  EXPECT_EQ(line->positions[1], eng::Vec3(0.8f, 0, 0));
  EXPECT_EQ(line->positions[2], eng::Vec3(0.8f, 0, 0));
  EXPECT_EQ(line->positions[3], eng::Vec3(2.4f, 0, 0));

  run(0.5f);  // a third link finds only units struck already
  EXPECT_EQ(hitsOf(first), 1);
  EXPECT_EQ(hitsOf(second), 1);
  EXPECT_EQ(line->positionCount(), 0) << "the bolt is cleared when the chain ends";
  EXPECT_EQ(chain.RunningChains(), 0);
}

TEST_F(ElectricAttackTest, TheFirstLinkReachesAsFarAsTheOwnerLaterLinksRangeXInAnEllipse) {
  struct Case {
    const char* name;
    float reach, jump;
    eng::Vec3 first, second;
    int firstHits, secondHits;
  };
  // The second unit sits RangeX off the first along x, or 0.85 x RangeX along y.
  const std::vector<Case> cases = {
      {"first beyond the owner's reach, inside RangeX", 1, 5, {2, 0, 0}, {2.5f, 0, 0}, 0, 0},
      {"first in reach, second inside RangeX", 1, 1.5f, {0.9f, 0, 0}, {2.35f, 0, 0}, 1, 1},
      {"second just past RangeX", 1, 1.5f, {0.9f, 0, 0}, {2.45f, 0, 0}, 1, 0},
      {"second inside the ellipse's height", 1, 1.5f, {0.9f, 0, 0}, {0.9f, 1.25f, 0}, 1, 1},
      {"second above the ellipse's height", 1, 1.5f, {0.9f, 0, 0}, {0.9f, 1.3f, 0}, 1, 0},
      {"the owner's reach is an ellipse too", 1, 5, {0, 0.9f, 0}, {0, 2, 0}, 0, 0},
  };
  // With RangeX 1.5 a jump reaches 1.5 along x and 0.85 x 1.5 = 1.275 along y. So 1.45 and 1.25
  // are hit, 1.55 and 1.3 are not. A first unit at height 0.9 is beyond the owner's 0.85, and
  // without a first link nothing follows.
  for (const Case& c : cases) {
    ElectricAttack& chain = caster(c.reach, c.jump, 3);
    BaseObject* a = still(c.first, true);
    BaseObject* b = still(c.second, true);
    chain.OnAttack();
    run(0.5f);
    EXPECT_EQ(hitsOf(a), c.firstHits) << c.name;
    EXPECT_EQ(hitsOf(b), c.secondHits) << c.name;
    // All three go before the next case, or its chain could strike units left from this one.
    for (BaseObject* u : {casterUnit, a, b}) world.destroy(&u->gameObject());
    world.step(0.02);
  }
}

TEST_F(ElectricAttackTest, AChainWithoutASpawnPointDoesNothingAndSaysSoOnce) {
  testing_support::LogCapture log;
  ElectricAttack& chain = caster(2, 2, 3);
  // The helper has set a spawn point, so it is taken away again here.
  chain.SpawnPos.reset();
  BaseObject* enemy = still({1, 0, 0}, true);
  chain.OnAttack();
  chain.OnAttack();
  run(0.5f);
  EXPECT_FLOAT_EQ(hp(enemy), 100);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(ElectricAttackTest, ANewChainLeavesARunningOneItsOwnStruckListAndLine) {
  ElectricAttack& chain = caster(1, 2, 3);
  // 1.4 apart, within the jump of 2, while only the first is within the caster's range of 1.
  std::vector<BaseObject*> enemies = {still({0.8f, 0, 0}, true), still({2.2f, 0, 0}, true), still({3.6f, 0, 0}, true)};
  chain.OnAttack();  // strikes the first now, the second at 0.1 s, the third at 0.2 s
  run(0.14f);
  // The second chain strikes at about 0.14, 0.24 and 0.34 s, interleaved with the first. With a
  // shared struck list it would find the first unit already taken and end early.
  chain.OnAttack();  // a second chain midway: its own first strike at once
  EXPECT_EQ(chain.RunningChains(), 2);
  run(0.7f);
  for (size_t i = 0; i < enemies.size(); ++i)
    EXPECT_EQ(hitsOf(enemies[i]), 2) << "enemy " << i << ": once by each chain, never twice by one";
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(ElectricAttackTest, TheBoltShowsTheNewestChainAndAnEndingChainLeavesTheOtherOnesBolt) {
  ElectricAttack& chain = caster(1, 2, 2);
  auto& hand = world.createObject("Hand");
  // A separate spawn point can move between shots, so the first point of the line tells which
  // chain drew it.
  chain.SpawnPos = &hand.transform();
  still({0.8f, 0, 0}, true);
  still({2.2f, 0, 0}, true);
  chain.OnAttack();  // strikes at 0 and 0.1 s, ends at 0.3 s
  run(0.12f);
  EXPECT_EQ(line->positionCount(), 4);
  hand.transform().setPosition({0.1f, 0, 0});
  chain.OnAttack();  // from elsewhere: its bolt starts at 0.1
  ASSERT_EQ(line->positionCount(), 2) << "the newest chain's bolt";
  EXPECT_EQ(line->positions[0], eng::Vec3(0.1f, 0, 0));
  // About 0.32 s in: the first chain ended at 0.3 s, while the second, begun at 0.12 s, made its
  // second link at 0.22 s and runs until about 0.42 s.
  run(0.2f);  // the first chain has ended; the second has drawn its second link
  EXPECT_EQ(chain.RunningChains(), 1);
  ASSERT_EQ(line->positionCount(), 4);
  EXPECT_EQ(line->positions[0], eng::Vec3(0.1f, 0, 0));
  run(0.15f);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(ElectricAttackTest, AnEnemyCastersChainJumpsBetweenPlayerUnitsThatCarryNoId) {
  ElectricAttack& chain = caster(1, 2, 3, true);
  BaseObject* soldierA = still({0.8f, 0, 0}, false);
  BaseObject* soldierB = still({2, 0, 0}, false);
  // Both soldiers share the empty id, so a struck list that compared ids would take the second for
  // the first and stop after one hit.
  ASSERT_TRUE(soldierA->IDObject.empty());
  chain.OnAttack();
  run(0.5f);
  EXPECT_EQ(hitsOf(soldierA), 1);
  EXPECT_EQ(hitsOf(soldierB), 1);
}

TEST_F(ElectricAttackTest, AStruckBodyFlashesNegativeForAThirdOfASecondEvenIfTheCasterDies) {
  ElectricAttack& chain = caster(1, 2, 1);
  BaseObject* enemy = still({0.8f, 0, 0}, true);
  eng::SpriteRenderer& skin = body(enemy);
  chain.OnAttack();
  EXPECT_FLOAT_EQ(negative(skin), 1);
  // 0.28 s and then 0.32 s in all stop on either side of the end of the flash.
  run(0.28f);
  EXPECT_FLOAT_EQ(negative(skin), 1);
  run(0.04f);
  EXPECT_FLOAT_EQ(negative(skin), 0);

  chain.OnAttack();
  // Destroyed right after the strike, so nothing on the caster is left to switch the flash off.
  world.destroy(&casterUnit->gameObject());
  run(0.4f);
  EXPECT_FLOAT_EQ(negative(skin), 0) << "the flash ends on the body's clock";
}

TEST_F(ElectricAttackTest, EachStrikeBurstsItsEffectWhereItLandsForTwoSeconds) {
  ElectricAttack& chain = caster(1, 2, 1);
  eng::SceneObject* burst = nullptr;
  // The builder runs when the effect is spawned, so burst stays null until a strike lands.
  chain.EXP_FX = world.templates().add(eng::Template("Burst", [&](eng::SceneObject& o) { burst = &o; }));
  still({0.8f, 0.2f, 0}, true);
  chain.OnAttack();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().parent(), nullptr);
  EXPECT_NEAR(burst->transform().position().x, 0.8f, 1e-4f);
  EXPECT_NEAR(burst->transform().position().y, 0.2f, 1e-4f);
  // 1.9 s and then 0.2 s more stop on either side of the 2 s life.
  run(1.9f);
  EXPECT_TRUE(burst->activeSelf());
  run(0.2f);
  EXPECT_FALSE(burst->activeSelf());
}

TEST_F(ElectricAttackTest, AChainOutlivesNeitherItsCasterNorATargetGoneBetweenLinks) {
  ElectricAttack& chain = caster(1, 2, 3);
  BaseObject* first = still({0.8f, 0, 0}, true);
  BaseObject* second = still({2, 0, 0}, true);
  BaseObject* third = still({3.2f, 0, 0}, true);
  chain.OnAttack();
  world.destroy(&second->gameObject());  // gone before the next link
  run(0.25f);
  EXPECT_EQ(hitsOf(first), 1);
  EXPECT_EQ(hitsOf(third), 0) << "the second link finds nothing within 2 of the first: 3.2 is 2.4 away";

  // 1.7 from the first unit, so a living chain would strike it at the next link, 0.1 s on. The
  // first unit's second hit comes at once, before the caster goes.
  BaseObject* near = still({2.5f, 0, 0}, true);
  chain.OnAttack();
  world.destroy(&casterUnit->gameObject());
  run(0.5f);  // the chain went with its caster
  EXPECT_EQ(hitsOf(first), 2);
  EXPECT_EQ(hitsOf(near), 0);
}

}  // namespace
