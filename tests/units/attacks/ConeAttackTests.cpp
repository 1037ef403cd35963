/*
 * Tests the cone blast, which strikes at once every enemy within the owner's range and within half
 * the cone's angle of the line to its target. Most tests place still units around a blaster at the
 * origin, set its target by hand and fire once, so damage can be read without stepping the world.
 * One test calls the angle check directly for its limits. The rest cover a missing or destroyed
 * target, the camera shake for each hit, and the muzzle spray, which is left in the world and has
 * a life of its own.
 */
#include "units/attacks/ConeAttack.h"

#include <cmath>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "units/attacks/AttackFixture.h"
#include "units/visuals/ConeMuzzle.h"

namespace {

class ConeAttackTest : public attack_test::AttackWorld {
 protected:
  // Polar coordinates around the origin, where the blaster stands: 0 degrees is along x, and
  // angles grow counterclockwise.
  static eng::Vec3 at(float degrees, float distance) {
    const float r = degrees * eng::kDeg2Rad;
    return {std::cos(r) * distance, std::sin(r) * distance, 0};
  }
};

TEST_F(ConeAttackTest, ANinetyDegreeBlastHitsWithinFortyFiveDegreesOfTheAimAndWithinReach) {
  // Range 3, so the unit at 3.2 is straight ahead but out of reach, while those at 44 and 46
  // degrees lie on either side of the 45 degree half angle.
  BaseObject* blaster = still({0, 0, 0}, false, 3);
  ConeAttack& cone = give<ConeAttack>(blaster);
  BaseObject* aimed = still(at(0, 2), true);
  struct Case {
    const char* name;
    eng::Vec3 where;
    bool hit;
  };
  const std::vector<Case> cases = {
      {"44 degrees off", at(44, 2), true},        {"-44 degrees off", at(-44, 2.5f), true},
      {"46 degrees off", at(46, 2), false},       {"behind", at(180, 1), false},
      {"on the blaster itself", {0, 0, 0}, true}, {"beyond the reach", at(0, 3.2f), false},
  };
  std::vector<BaseObject*> units;
  // Kept in the order of the cases, since the check below pairs them by index.
  for (const Case& c : cases) units.push_back(still(c.where, true));
  blaster->EnemyTarget = aimed->Heath;

  cone.OnAttack();  // at once, no travel
  EXPECT_FLOAT_EQ(hp(aimed), 90);
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(hp(units[i]) < 100, cases[i].hit) << cases[i].name;
}

TEST_F(ConeAttackTest, TheConeTestItself) {
  struct Case {
    eng::Vec2 offset, aim;
    float angle;
    bool inside;
  };
  // The angle is the full width and its edge counts as inside: a unit 90 degrees off is in a 180
  // degree cone but not in one of 178, whose half is 89. A zero offset or a zero aim has no
  // direction and counts as inside. The last offset is about 179.4 degrees off, just under half of
  // 359.
  for (const Case& c : {Case{{1, 0}, {1, 0}, 90, true}, Case{{0, 1}, {1, 0}, 180, true},
                        Case{{0, 1}, {1, 0}, 178, false}, Case{{0, 0}, {1, 0}, 10, true},
                        Case{{1, 1}, {0, 0}, 10, true}, Case{{-1, 0.01f}, {1, 0}, 359, true}})
    EXPECT_EQ(ConeAttack::InsideCone(c.offset, c.aim, c.angle), c.inside)
        << "offset (" << c.offset.x << ", " << c.offset.y << "), aim (" << c.aim.x << ", " << c.aim.y << "), "
        << c.angle << " degrees";
}

TEST_F(ConeAttackTest, WithoutATargetTheBlastDoesNotGoOff) {
  BaseObject* blaster = still({0, 0, 0}, false, 3);
  ConeAttack& cone = give<ConeAttack>(blaster);
  cone.isHaptic = true;
  int shakes = 0;
  UnitHooks::cameraVibrate = [&](float) { ++shakes; };
  // Well inside the range, so any blast that went off would show in its HP.
  BaseObject* near = still({1, 0, 0}, true);
  // First with no target ever set; the second shot below has one that is gone.
  cone.OnAttack();
  BaseObject* gone = still({1.5f, 0, 0}, true);
  blaster->EnemyTarget = gone->Heath;
  world.destroy(&gone->gameObject());
  // The step lets the destruction take effect before the next shot.
  world.step(0.02);
  cone.OnAttack();  // its target was destroyed: the handle reads empty
  EXPECT_FLOAT_EQ(hp(near), 100);
  EXPECT_EQ(shakes, 0);
}

TEST_F(ConeAttackTest, EachUnitHitShakesOnce) {
  BaseObject* blaster = still({0, 0, 0}, false, 3);
  ConeAttack& cone = give<ConeAttack>(blaster);
  cone.isHaptic = true;
  int shakes = 0;
  UnitHooks::cameraVibrate = [&](float) { ++shakes; };
  BaseObject* a = still({1, 0, 0}, true);
  // About 27 degrees off the aim, so it is hit together with the target and gives the second
  // shake.
  still({1, 0.5f, 0}, true);
  still({-1, 0, 0}, true);  // behind: not hit
  blaster->EnemyTarget = a->Heath;
  cone.OnAttack();
  EXPECT_EQ(shakes, 2);
}

TEST_F(ConeAttackTest, TheMuzzleSprayTurnsToTheAimStaysWhereItWasFiredAndReachesWithTheRange) {
  BaseObject* blaster = still({0, 0, 0}, false, 2);
  ConeAttack& cone = give<ConeAttack>(blaster);
  auto& pivot = world.createObject("Muzzle", &blaster->transform());
  pivot.transform().setLocalPosition({0, 0.3f, 0});
  cone.muzzlePivot = &pivot.transform();
  cone.muzzleVFX = world.templates().add(eng::Template("Spray", [](eng::SceneObject& o) {
    auto& muzzle = o.addComponent<ConeMuzzle>();
    auto& snow = eng::world().createObject("Snow", &o.transform()).addComponent<eng::ParticleSystem>();
    auto& cloud = eng::world().createObject("Cloud", &o.transform()).addComponent<eng::ParticleSystem>();
    for (eng::ParticleSystem* s : {&snow, &cloud}) {
      // Neither system starts by itself and both point along 0, so playing at 90 degrees later
      // shows that the muzzle did it.
      s->playOnAwake = false;
      s->direction = 0;
    }
    muzzle.Snow = &snow;
    muzzle.Cloud = &cloud;
  }));
  // Straight above the pivot, which sits at height 0.3, so the aim is exactly 90 degrees.
  BaseObject* above = still({0, 1.5f, 0}, true);
  blaster->EnemyTarget = above->Heath;
  cone.OnAttack();

  EXPECT_NEAR(pivot.transform().eulerAngles().z, 90, 1e-3f);
  ConeMuzzle* spray = world.findObjectOfType<ConeMuzzle>();
  ASSERT_NE(spray, nullptr);
  EXPECT_EQ(spray->transform().parent(), nullptr) << "left in the world";
  EXPECT_NEAR(spray->transform().position().y, 0.3f, 1e-4f);
  EXPECT_NEAR(spray->transform().eulerAngles().z, 90, 1e-3f);
  EXPECT_TRUE(spray->Snow->isPlaying());
  EXPECT_NEAR(spray->Snow->direction, 90, 1e-3f) << "the particles fly along the aim";
  // Lifetime and speed grow with the owner's range, here 2: 1.3 x 2 = 2.6 and 1.48 x 2 = 2.96.
  EXPECT_FLOAT_EQ(spray->Snow->startLifetimeMax, 1.3f * 2);
  EXPECT_FLOAT_EQ(spray->Cloud->startSpeed, 1.48f * 2);

  // Moving the blaster leaves the spray where it was; it goes back after 8 s.
  blaster->transform().setPosition({5, 5, 0});
  EXPECT_NEAR(spray->transform().position().x, 0, 1e-4f);
  // 7.9 s and then 0.2 s more stop on either side of the 8 s life.
  run(7.9f);
  EXPECT_TRUE(spray->gameObject().activeSelf());
  run(0.2f);
  EXPECT_FALSE(spray->gameObject().activeSelf());
}

TEST_F(ConeAttackTest, WithoutAMuzzlePivotTheBlastStillHits) {
  BaseObject* blaster = still({0, 0, 0}, false, 2);
  ConeAttack& cone = give<ConeAttack>(blaster);
  cone.muzzleVFX = world.templates().add(eng::Template("Spray", [](eng::SceneObject& o) { o.addComponent<ConeMuzzle>(); }));
  BaseObject* target = still({1, 0, 0}, true);
  blaster->EnemyTarget = target->Heath;
  cone.OnAttack();
  EXPECT_FLOAT_EQ(hp(target), 90);
  // The pivot gives the spray its place and direction; without one no spray is made, though the
  // damage is still dealt.
  EXPECT_EQ(world.findObjectOfType<ConeMuzzle>(), nullptr);
}

}  // namespace
