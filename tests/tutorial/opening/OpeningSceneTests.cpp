// The opening cast of stage 1: the sliding tower and walking boss, the boss
// coming out when the hero's opening animation says so, the scared people,
// and the stage-1 hero's balloon variants and opening skeleton.
#include <gtest/gtest.h>

#include <string>

#include "battle/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "foundation/AnimatorForSkeleton.h"
#include "support/LogCapture.h"
#include "tutorial/opening/AnimatorForSkeleton_Tutorial.h"
#include "tutorial/opening/MainCharacterSkeleton_Tutorial.h"
#include "tutorial/opening/MapBeginTutorial.h"
#include "tutorial/opening/OpeningHero.h"
#include "tutorial/opening/PeopleScareWithEnemy.h"
#include "tutorial/opening/SkeletonEventMainPlayer_Tus.h"
#include "units/UnitFixture.h"

namespace {

using unit_test::UnitSpec;

std::shared_ptr<const eng::SkeletonData> skeletonJson(const char* name, const char* json) {
  return eng::SkeletonData::fromJson(name, nlohmann::ordered_json::parse(json));
}

class OpeningTest : public unit_test::UnitWorld {
 protected:
  // Builds the map these tests start from. Both skeletons go into the library before anything asks
  // for them by name, and the closing step gives the new components a frame before a test touches
  // them.
  OpeningTest() {
    world.service<eng::SkeletonLibrary>().add(skeletonJson("test_boss", R"({"animations": {
      "tut_xuat hien": {"duration": 0.5}, "idle": {"duration": 1, "loop": true}}})"));
    world.service<eng::SkeletonLibrary>().add(skeletonJson("test_people", R"({"animations": {
      "idle": {"duration": 1, "loop": true}, "so hai": {"duration": 0.3, "loop": true}}})"));
    world.templates().add(eng::Template("TestMiniBoss", [](eng::SceneObject& o) {
      auto& s = o.addComponent<eng::SkeletonAnimation>("test_boss");
      auto& a = o.addComponent<AnimatorForSkeleton>();
      a.Skeleton = &s;
      a.KeyAnims.set("tut_xuat hien", false);
      a.KeyAnims.set("idle", true);
    }));
    auto& mapObj = world.createObject("Map");
    cast = &mapObj.addComponent<MapBeginTutorial>();
    auto& spawn = world.createObject("PointSpawnBoss", &mapObj.transform());
    spawn.transform().setPosition({5, 1, 0});
    cast->PointSpawnBoss = &spawn.transform();
    cast->MiniBoss = world.templates().find("TestMiniBoss");
    auto& tower = world.createObject("QueenTower", &mapObj.transform());
    cast->AnimatorForSkeleton_QueenTower = &figure(tower, "test_boss");
    world.step(0.02);
  }
  AnimatorForSkeleton& figure(eng::SceneObject& o, const char* skeleton) {
    auto& s = o.addComponent<eng::SkeletonAnimation>(skeleton);
    auto& a = o.addComponent<AnimatorForSkeleton>();
    a.Skeleton = &s;
    a.KeyAnims.set("idle", true);
    a.KeyAnims.set(PeopleScareWithEnemy::kScaredAnim, true);
    return a;
  }
  MapBeginTutorial* cast = nullptr;
};

// Positions are compared over one second of play, so the distance equals the speed. At a 0.02 s
// step the tower moves 0.12 units and the boss 0.016, and the tolerances of 0.15 and 0.03 leave
// room for about one step more or less.
TEST_F(OpeningTest, TheTowerSlidesSixUnitsASecondTheBossOnlyPointEightAndNeitherWhileFrozen) {
  cast->SpawnMiniBoss();
  ASSERT_NE(cast->AnimatorForSkeleton_Boss.get(), nullptr);
  eng::Transform& tower = cast->AnimatorForSkeleton_QueenTower->transform();
  eng::Transform& boss = cast->AnimatorForSkeleton_Boss->transform();
  const float towerX = tower.position().x, bossX = boss.position().x;
  cast->RunTower = cast->RunBoss = true;
  run(1.0);
  EXPECT_NEAR(tower.position().x - towerX, 6.0f, 0.15f);
  EXPECT_NEAR(boss.position().x - bossX, 0.8f, 0.03f);
  // Both run flags stay set here, so only the time scale can be what holds the two still; the
  // comparison is exact because a frozen frame must add nothing at all.
  world.setTimeScale(0);
  const float frozenTower = tower.position().x, frozenBoss = boss.position().x;
  run(0.5);
  EXPECT_FLOAT_EQ(tower.position().x, frozenTower);
  EXPECT_FLOAT_EQ(boss.position().x, frozenBoss);
  world.setTimeScale(1);
  cast->RunTower = false;
  run(0.2);
  EXPECT_FLOAT_EQ(tower.position().x, frozenTower) << "stops once cleared";
}

// The hero's opening animation carries the event that brings the boss out:
// it comes out under its spawn point playing its entrance, and the cast
// reports it done after the entrance and a quarter second, once only.
TEST_F(OpeningTest, TheHerosOpeningEventBringsTheBossOutOnceAndReportsItDone) {
  // Two events in one clip, 0.2 s apart: the second falls at about the moment the boss of the
  // first comes out, which puts the once-only rule to the test.
  world.service<eng::SkeletonLibrary>().add(skeletonJson("test_hero", R"({"animations": {
    "idle": {"duration": 1, "loop": true},
    "buon": {"duration": 1, "events": [{"name": "boss_xuat_hien", "time": 0.2}, {"name": "boss_xuat_hien", "time": 0.4}]}}})"));
  auto& hero = world.createObject("Hero");
  auto& skeleton = hero.addComponent<eng::SkeletonAnimation>("test_hero");
  hero.addComponent<SkeletonEventMainPlayer_Tus>().MapBeginTutorial = cast;
  world.step(0.02);
  skeleton.setAnimation(0, "buon", false);
  // Clip time 0.3 s: the event has fired at 0.2 s, but the boss is due 0.2 s later, at about 0.4
  // s. The next wait ends at 0.5 s, just past that.
  run(0.3);
  EXPECT_EQ(cast->AnimatorForSkeleton_Boss.get(), nullptr) << "the ground shakes first";
  run(0.2);
  AnimatorForSkeleton* boss = cast->AnimatorForSkeleton_Boss.get();
  ASSERT_NE(boss, nullptr) << "the boss came out 0.2 s after the event";
  EXPECT_EQ(boss->CurrentAnim(), "tut_xuat hien");
  EXPECT_EQ(boss->transform().parent(), cast->PointSpawnBoss.get());
  EXPECT_EQ(boss->transform().position(), cast->PointSpawnBoss->position());
  EXPECT_FALSE(cast->SpawnBossDone);
  // The boss came out at about 0.4 s, its entrance ends at 0.9 s and the extra quarter second at
  // 1.15 s. This wait ends at 0.8 s, inside the entrance, and the next at 1.3 s, past the end.
  run(0.3);
  EXPECT_FALSE(cast->SpawnBossDone);
  run(0.5);
  EXPECT_TRUE(cast->SpawnBossDone);
  EXPECT_EQ(cast->PointSpawnBoss->childCount(), 1) << "the second event brought no second boss";
}

// With a range of 1.5 the enemy stands at 4 (calm), 1 (scared), 3 (calm), then 1 again. These
// poses are read after a single 0.02 s step, so the watcher must react within one frame.
TEST_F(OpeningTest, AScaredPersonCowersOnTheFrameAnEnemyComesNearAndCalmsWhenItGoesOrDies) {
  auto& p = world.createObject("Person");
  p.transform().setPosition({0, 0, 0});
  AnimatorForSkeleton& anim = figure(p, "test_people");
  auto& watcher = p.addComponent<PeopleScareWithEnemy>();
  watcher.AnimatorForSkeleton = &anim;
  watcher.teamID = 1;
  watcher.movingTypes = {MovingType::Walk};
  watcher.range = 1.5f;
  world.step(0.02);
  EXPECT_EQ(anim.CurrentAnim(), "idle");

  UnitSpec enemy;
  enemy.enemy = true;
  BaseObject* unit = spawn(enemy, {4, 0, 0});
  unit->InputTest = true;
  world.step(0.02);
  EXPECT_EQ(anim.CurrentAnim(), "idle") << "out of range";
  unit->transform().setPosition({1, 0, 0});
  world.step(0.02);
  EXPECT_EQ(anim.CurrentAnim(), "so hai");
  unit->transform().setPosition({3, 0, 0});
  world.step(0.02);
  EXPECT_EQ(anim.CurrentAnim(), "idle");
  // Brought back into range before it dies: were it killed at 3, the calm pose would prove only
  // the distance. It dies at 1, so only its death can explain the idle.
  unit->transform().setPosition({1, 0, 0});
  world.step(0.02);
  unit->Heath->KillUnit();
  world.step(0.02);
  EXPECT_EQ(anim.CurrentAnim(), "idle") << "a dead enemy frightens nobody";

  // Switched off, as placed, it leaves its pose alone.
  cast->PeopleScareWithEnemy = {&watcher};
  cast->AnimatorForSkeleton_PeopleScare = {&anim};
  cast->CallPeopleScareEnemy(false);
  // At 0.5 this enemy is well inside the range of 1.5, so an idle pose can only come from the
  // watcher being off. Switched on again below, the watcher finds the enemy already standing
  // there; it need not walk in anew.
  BaseObject* other = spawn(enemy, {0.5f, 0, 0});
  other->InputTest = true;
  run(0.1);
  EXPECT_EQ(anim.CurrentAnim(), "idle");
  cast->CallPeopleScareEnemy(true);
  world.step(0.02);
  EXPECT_EQ(anim.CurrentAnim(), "so hai");
}

// ---------------------------------------------------------------- the opening hero

class OpeningHeroTest : public unit_test::UnitWorld {
 protected:
  // The plain and balloon clips differ in length, 1.4 s against 1.2 s for "tha", so a duration
  // alone tells which of the two the animator looked up.
  OpeningHeroTest() {
    world.service<eng::SkeletonLibrary>().add(skeletonJson("test_plain", R"({"animations": {
      "idle": {"duration": 1, "loop": true}, "run": {"duration": 0.6, "loop": true}}})"));
    world.service<eng::SkeletonLibrary>().add(skeletonJson(OpeningHeroDresser::kOpeningSkeleton, R"({"animations": {
      "idle": {"duration": 1, "loop": true}, "idle_bong bay": {"duration": 1.5, "loop": true},
      "run_bong bay": {"duration": 0.7, "loop": true}, "run": {"duration": 0.6, "loop": true},
      "tha": {"duration": 1.4}, "tha_bong bay": {"duration": 1.2}}})"));
  }
  // The selected stage is set through the class and outlives the world of a test, so it is put
  // back to 3, away from the stages 1 and 2 chosen here.
  void TearDown() override { GameSetup::stageSelect(3); }
  // A hero's body as the hero templates make it: skeleton and animator on
  // the unit's "Visual" child.
  BaseObject* hero() {
    UnitSpec unitSpec;
    unitSpec.skeletonJson = R"({"animations": {"idle": {"duration": 1, "loop": true}, "run": {"duration": 0.6}, "build": {"duration": 0.4}}})";
    BaseObject* unit = spawn(unitSpec);
    unit->InputTest = true;
    return unit;
  }
};

TEST_F(OpeningHeroTest, WhileTheOpeningPlaysEveryNameBecomesItsBalloonVariantAfterwardsThePlainName) {
  GameSetup::stageSelect(1);
  BaseObject* unit = hero();
  DressOpeningHero(*unit);
  auto* anim = dynamic_cast<AnimatorForSkeleton_Tutorial*>(unit->Animator.get());
  ASSERT_NE(anim, nullptr) << "the hero plays through the opening's animator";
  EXPECT_EQ(anim->Skeleton->skeletonData()->name(), OpeningHeroDresser::kOpeningSkeleton);

  data->isPlayerAnimTutorial = true;
  EXPECT_TRUE(anim->CallAnime(AnimatorForSkeleton_Tutorial::AnimDealLoveName));
  EXPECT_EQ(anim->CurrentAnim(), "tha_bong bay");
  // Lengths follow the same renaming as CallAnime, so code that waits for the length of "tha" gets
  // the 1.2 s of the clip really shown.
  EXPECT_FLOAT_EQ(anim->GetAnimationDuration("tha"), 1.2f);
  EXPECT_TRUE(anim->CallAnime("run"));
  EXPECT_EQ(anim->CurrentAnim(), "run_bong bay");

  data->isPlayerAnimTutorial = false;
  EXPECT_TRUE(anim->CallAnime("idle"));
  EXPECT_EQ(anim->CurrentAnim(), "idle") << "exactly the name asked for";
  EXPECT_FLOAT_EQ(anim->GetAnimationDuration("tha"), 1.4f);

  // Dressing twice changes nothing.
  DressOpeningHero(*unit);
  EXPECT_EQ(unit->Animator.get(), anim);
}

TEST_F(OpeningHeroTest, TheOpeningSkeletonIsTakenOnStageOneOnlyAndAMissingOneIsReported) {
  auto& o = world.createObject("Body");
  auto& skeleton = o.addComponent<eng::SkeletonAnimation>("test_plain");
  GameSetup::stageSelect(2);
  o.addComponent<MainCharacterSkeleton_Tutorial>(&skeleton, OpeningHeroDresser::kOpeningSkeleton);
  EXPECT_EQ(skeleton.skeletonData()->name(), "test_plain") << "stage 2 keeps the hero's own";

  GameSetup::stageSelect(1);
  auto& o1 = world.createObject("Body1");
  auto& s1 = o1.addComponent<eng::SkeletonAnimation>("test_plain");
  // A clip is already running when the skeleton is changed. After the swap track 0 must be on a
  // looping idle, not on the "run" chosen for the old data.
  s1.setAnimation(0, "run", true);
  o1.addComponent<MainCharacterSkeleton_Tutorial>(&s1, OpeningHeroDresser::kOpeningSkeleton);
  EXPECT_EQ(s1.skeletonData()->name(), OpeningHeroDresser::kOpeningSkeleton);
  EXPECT_EQ(s1.currentAnimation(0), "idle");
  ASSERT_NE(s1.state().current(0), nullptr);
  EXPECT_TRUE(s1.state().current(0)->loop);

  // Capture starts only here, so the two errors come from the two bad inputs below, an unknown
  // skeleton name and a null SkeletonAnimation. Both are reported, and neither stops the test.
  testing_support::LogCapture log;
  auto& o2 = world.createObject("Body2");
  auto& s2 = o2.addComponent<eng::SkeletonAnimation>("test_plain");
  o2.addComponent<MainCharacterSkeleton_Tutorial>(&s2, "no_such_skeleton");
  EXPECT_EQ(s2.skeletonData()->name(), "test_plain") << "a skeleton that does not load leaves the hero's own";
  o2.addComponent<MainCharacterSkeleton_Tutorial>(nullptr, OpeningHeroDresser::kOpeningSkeleton);
  EXPECT_GE(log.errors.size(), 2u);
}

}  // namespace
