/*
 * Kills enemies that split on death and checks what takes their place on the lane and what happens
 * to the global enemy count. Each owner is built with its splitter and counted, then stepped one
 * frame so that the splitter has started before the kill. After that the count depends on the
 * owner being a clone: its own death leaves the count alone, so the successors have to carry it
 * down to zero. The count and the world outlive a single pass, so looped tests reset the one and
 * let dead bodies leave the other.
 */
#include "units/special/SplitEnemies.h"

#include <vector>

#include "support/LogCapture.h"
#include "units/EnemyTemplates.h"
#include "units/special/SpecialFixture.h"

namespace {

class SplitTest : public special_test::SpecialWorld {
 protected:
  SplitTest() {
    RegisterEnemyTemplates(world.templates());
    childUnit = world.templates().add(eng::Template("SplitChild", [](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.IsEnemy = true;
      unit.TeamID = 1;
      o.addComponent<HeathObject>().MaxHP = 10;
      o.addComponent<MoveFollowPath>().ConfigSpeedMoving = 2;
    }));
  }
  // An enemy of the wave (counted) on a lane of four points, with the
  // splitter T added before its first frame.
  template <class T>
  T& owner(std::function<void(T&)> setup = nullptr) {
    // setup runs while the object is still being put together, so the values it writes are there
    // before the splitter's first frame. An empty setup leaves the splitter at its defaults.
    unit_test::UnitSpec desc;
    desc.enemy = true;
    T* splitter = nullptr;
    owner_ = make<BaseObject, MoveFollowPath>(desc, {0, 0, 0}, [&splitter, setup](eng::SceneObject& o) {
      splitter = &o.addComponent<T>();
      if (setup) setup(*splitter);
    });
    // The owner is added to the count by hand, on top of whatever is there. A test that builds
    // several owners therefore has to zero the count first.
    GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() + 1);
    lane(owner_, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}});
    world.step(0.02);
    return *splitter;
  }
  std::vector<MoveFollowPath*> walkers() {
    std::vector<MoveFollowPath*> out;
    // The search also finds the owner, which walks too, and dead bodies that are not yet removed.
    // Both are dropped, so what is left are the living successors.
    for (MoveFollowPath* w : world.findObjectsOfType<MoveFollowPath>())
      if (w->BaseObject.get() != owner_ && !w->BaseObject->IsDeath()) out.push_back(w);
    return out;
  }
  void killAll() {
    // walkers() hands back a finished list, so a kill cannot disturb the search being looped over.
    for (MoveFollowPath* w : walkers()) w->BaseObject->Heath->KillUnit();
  }

  const eng::Template* childUnit = nullptr;
  BaseObject* owner_ = nullptr;
};

TEST_F(SplitTest, OneEnemyTakesTheDeadOwnersPlaceOnItsRouteAndTheCountStays) {
  SpawmEnemy& split = owner<SpawmEnemy>([this](SpawmEnemy& s) { s.Unit = childUnit; });
  int otherDeathCalls = 0;
  // Added after the owner's first frame, when the splitter has already replaced the death
  // callbacks, so this one survives.
  owner_->Heath->OnDeath.add(eng::CallbackKey::tag(this), [&](BaseObject*) { ++otherDeathCalls; });
  (void)split;
  EXPECT_TRUE(owner_->Heath->IsClone);
  run(0.5f);
  ASSERT_EQ(GamePlay_Data::CountEnemies(), 1);
  owner_->Heath->KillUnit();
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 1) << "the owner is a clone; its successor counts";
  std::vector<MoveFollowPath*> split1 = walkers();
  ASSERT_EQ(split1.size(), 1u);
  EXPECT_EQ(split1[0]->Paths, owner_->PathWalker()->Paths) << "the owner's own route";
  EXPECT_EQ(otherDeathCalls, 1) << "added after the split took the death over";
  split1[0]->BaseObject->Heath->KillUnit();
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
}

TEST_F(SplitTest, ItsDeathCallbackReplacesTheOnesBefore) {
  // Built without owner(), because the earlier callback has to be in place before the splitter's
  // first frame wipes it. The enemy is not counted here, so only the successor is checked.
  unit_test::UnitSpec desc;
  desc.enemy = true;
  int earlier = 0;
  owner_ = make<BaseObject, MoveFollowPath>(desc, {0, 0, 0}, [&](eng::SceneObject& o) {
    o.getComponent<HeathObject>()->OnDeath.add(eng::CallbackKey::tag(&o), [&earlier](BaseObject*) { ++earlier; });
    o.addComponent<SpawmEnemy>().Unit = childUnit;
  });
  lane(owner_, {{0, 0, 0}, {8, 0, 0}});
  world.step(0.02);
  owner_->Heath->KillUnit();
  EXPECT_EQ(earlier, 0);
  EXPECT_EQ(walkers().size(), 1u);
}

TEST_F(SplitTest, APushedEnemyJumpsToTheRouteAStretchAheadAndWalksOnOnlyOnceItLands) {
  SpawmPushForward& push = owner<SpawmPushForward>([this](SpawmPushForward& s) {
    s.Unit = childUnit;
    s.distance = 3;
  });
  // The push is started from the death callback by the test itself.
  owner_->Heath->OnDeath.add(eng::CallbackKey::tag(this), [&push](BaseObject*) { push.Spawn(); });
  EXPECT_TRUE(owner_->Heath->IsClone);
  owner_->Heath->KillUnit();
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
  // Just past (0, 0), heading for (2, 0) with (4, 0), (6, 0), (8, 0) to
  // come: (4, 0) is 3.96 away, past the stretch of 3 at once.
  EXPECT_FLOAT_EQ(push.TargetJump.x, 4);
  ASSERT_TRUE(push.breakPathList);
  // The landing point is left out of the break path: after (4, 0) only (6, 0) and (8, 0) remain.
  ASSERT_EQ(push.breakPathList->size(), 2u);
  EXPECT_FLOAT_EQ(push.breakPathList->front().x, 6);
  std::vector<MoveFollowPath*> pushed = walkers();
  ASSERT_EQ(pushed.size(), 1u);
  MoveFollowPath* w = pushed[0];
  EXPECT_NE(w->Paths, push.breakPathList) << "a copy of the break path";
  EXPECT_FALSE(w->CanMove);
  // The two runs bracket the landing: at 0.7 s the jumper is between start and target, at 1.46 s
  // it is down and has begun to walk, hence only a lower bound on x.
  run(0.7f);
  const eng::Vec3 mid = w->transform().position();
  EXPECT_GT(mid.x, 0.5f);
  EXPECT_LT(mid.x, 3.5f);
  EXPECT_GT(mid.y, 0.5f) << "in the air";
  EXPECT_FALSE(w->CanMove);
  run(0.76f);
  EXPECT_TRUE(w->CanMove);
  EXPECT_FLOAT_EQ(w->transform().position().y, 0);
  EXPECT_GE(w->transform().position().x, 4 - 1e-3f);
  EXPECT_TRUE(w->isMoving) << "on to (6, 0)";
  EXPECT_FLOAT_EQ(w->currentTarget.x, 6);
}

TEST_F(SplitTest, SplittingIntoSeveralRaisesTheCountByOneLessThanTheirNumber) {
  // The dead owner keeps its place in the count, so the split adds the amount minus one: for 3
  // that is 1 + 2 = 3, and for 1 nothing is added.
  for (int amount : {1, 2, 3, 5}) {
    SCOPED_TRACE(amount);
    GamePlay_Data::CountEnemies(0);
    // A fixed seed keeps the random picks of kind, target and jump the same on every run.
    world.random().setSeed(7);
    SpawmRandomForward& split = owner<SpawmRandomForward>([amount](SpawmRandomForward& s) {
      s.enemies = {EnemyID::enemy0, EnemyID::enemy2};
      s.amount = amount;
      // The point being walked to, (2, 0), is passed over, so even a stretch of 1 ends at (4, 0).
      // With a spread of 0.5 the lowest landing x is 3.5.
      s.distance = 1;
      s.rangeTarget = 0.5f;
      s.JumpMax = {1, 2};
      s.TimeMax = {0.5f, 0.8f};
    });
    owner_->Heath->OnDeath.add(eng::CallbackKey::tag(this), [&split](BaseObject*) { split.Spawn(); });
    owner_->Heath->KillUnit();
    EXPECT_EQ(GamePlay_Data::CountEnemies(), amount);
    std::vector<MoveFollowPath*> made = walkers();
    ASSERT_EQ(static_cast<int>(made.size()), amount);
    for (MoveFollowPath* w : made) {
      const std::string& kind = w->BaseObject->gameObject().name();
      EXPECT_TRUE(kind.find("Enemy_enemy0") != std::string::npos || kind.find("Enemy_enemy2") != std::string::npos)
          << kind;
    }
    // Longer than the largest TimeMax of 0.8 s, so each jumper is down when checked.
    run(1.5f);
    for (MoveFollowPath* w : made) {
      const eng::Vec3 p = w->transform().position();
      EXPECT_GT(p.x, 4 - 0.5f - 1e-3f) << "landed round (4, 0) and walking on";
      EXPECT_TRUE(w->CanMove);
    }
    killAll();
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0) << "every split enemy counted exactly once";
    // Lets the dead bodies go before the next amount builds a new owner.
    run(2);
  }
}

TEST_F(SplitTest, KindsThatCannotBeMadeLeaveTheCountSoTheWaveStillEnds) {
  testing_support::LogCapture log;
  SpawmRandomForward& split = owner<SpawmRandomForward>([](SpawmRandomForward& s) {
    // No unit can be made from this kind. The owner's own place must then leave the count as well,
    // or the wave would wait for an enemy that does not exist.
    s.enemies = {EnemyID::none};
    s.amount = 3;
  });
  owner_->Heath->OnDeath.add(eng::CallbackKey::tag(this), [&split](BaseObject*) { split.Spawn(); });
  owner_->Heath->KillUnit();
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  EXPECT_FALSE(log.errors.empty());

  GamePlay_Data::CountEnemies(0);
  // No setup, so Unit stays unset: the single split has nothing to make and must also bring the
  // count to 0.
  SpawmEnemy& single = owner<SpawmEnemy>();
  (void)single;
  owner_->Heath->KillUnit();
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
}

// The owner's body goes 1 to 1.5 s after its death, while the pushed enemy
// may still be in the air: the jump belongs to the pushed enemy and lands.
// A pushed enemy taken away in the air leaves nothing running.
TEST_F(SplitTest, AJumpOutlivesTheOwnersBodyAndGoesWithTheJumper) {
  struct Case {
    const char* name;
    bool jumperGoes;
  };
  for (const Case& c : {Case{"landing", false}, Case{"taken away mid-air", true}}) {
    SpawmPushForward& push = owner<SpawmPushForward>([this](SpawmPushForward& s) {
      s.Unit = childUnit;
      // Longer than the 1.5 s the owner's body can last, so the owner goes while the jump is still
      // running.
      s.duration = 2.5f;
    });
    owner_->Heath->OnDeath.add(eng::CallbackKey::tag(this), [&push](BaseObject*) { push.Spawn(); });
    owner_->Heath->KillUnit();
    std::vector<MoveFollowPath*> pushed = walkers();
    ASSERT_EQ(pushed.size(), 1u) << c.name;
    // A handle turns empty when its object is destroyed, so it can be tested afterwards where a
    // plain pointer could not.
    eng::Handle<MoveFollowPath> jumper(pushed[0]);
    if (c.jumperGoes) {
      run(0.5f);
      world.destroy(&pushed[0]->gameObject());
    }
    // At 2 s the owner is gone and the 2.5 s jump still runs; the further 0.6 s carry it past the
    // landing.
    run(2);
    EXPECT_TRUE(world.findObjectsOfType<SpawmPushForward>().empty()) << c.name << ": the owner is gone";
    run(0.6f);
    if (c.jumperGoes) {
      EXPECT_FALSE(jumper) << c.name;
    } else {
      ASSERT_TRUE(jumper) << c.name;
      EXPECT_TRUE(jumper->CanMove) << c.name << ": landed";
      EXPECT_TRUE(jumper->isMoving) << c.name;
      // The survivor must die here, or walkers() would find two enemies in the next case.
      jumper->BaseObject->Heath->KillUnit();
    }
    run(2);
  }
}

}  // namespace
