/*
 * Builds a small battle for unit tests: in-memory preferences, a world with battle data and a
 * battle manager, and a fresh template for each unit asked for. A test describes a unit, gets it
 * back from spawn, then moves time on by stepping the world. Spawning only builds the unit; its
 * first frame comes with the next step, so a test can still add or change components before that.
 */
#pragma once
// Units made as the battle makes them: from a template, handed out by the
// pool, set up on their first frame; a battle state to pay into and count.
#include <gtest/gtest.h>

#include <string>

#include "battle/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/FoundationServices.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/UnitHooks.h"
#include "units/combat/BaseAttack.h"
#include "units/combat/BattleManager.h"

namespace unit_test {

// The defaults give a player-side melee mover with 100 HP that deals 10 damage, so a test sets
// only what it is about. The tower flag does not remove the movement module; that takes moves =
// false, which also makes walker irrelevant.
struct UnitSpec {
  bool enemy = false;
  bool walker = false;  // a path walker (else a plain mover)
  bool moves = true;    // false: no movement module (a tower)
  bool tower = false;
  float hp = 100;
  float range = 1;
  float speed = 2;
  TypeRangeAtk kind = TypeRangeAtk::Melee;
  BaseObject::SelecteTarget select = BaseObject::SelecteTarget::Solo;
  bool hunts = false;
  float huntRange = 0;
  float damage = 10;
  // Animation lengths of the body; none: no skeleton.
  const char* skeletonJson = nullptr;
};

inline const char* kBodyJson = R"({"animations": {"idle": {"duration": 1}, "run": {"duration": 1},
  "attack": {"duration": 2, "events": [{"name": "hit", "time": 0.5}]}, "die": {"duration": 0.8},
  "build": {"duration": 0.5}}})";

class UnitWorld : public ::testing::Test {
 protected:
  UnitWorld() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect(3);
    GamePlay_Data::IsEndBattle = false;
    data = &world.createObject("GamePlay_Data").addComponent<GamePlay_Data>();
    world.createObject("BattleManager").addComponent<BattleManager>();
    world.step(0.02);
    // Set after the step, so a test starts from these values whatever the first frame wrote.
    GamePlay_Data::Healthy(20);
    GamePlay_Data::Money(0);
    GamePlay_Data::CountEnemies(0);
  }
  ~UnitWorld() override {
    // Hooks outlive the test, and tests install lambdas that capture their locals by reference, so
    // they must go here.
    UnitHooks::Clear();
    // The destructor body runs before the members are destroyed, so the pointer is dropped while
    // the store still exists.
    setFoundationPrefs(nullptr);
  }

  BaseObject* spawn(const UnitSpec& desc, eng::Vec3 at = {}) {
    const std::string name = "unit" + std::to_string(++count_);
    // The counter keeps template names unique within a world, and the spec is captured by value
    // because the template stays registered after this call returns.
    const eng::Template* t = world.templates().add(eng::Template(name, [desc](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.IsEnemy = desc.enemy;
      unit.IsTower = desc.tower;
      unit.TeamID = desc.enemy ? 1 : 0;
      unit.ConfigRangeAttack = desc.range;
      unit.typeRangeAtk = desc.kind;
      unit.SelecteTargetType = desc.select;
      unit.CanHunting = desc.hunts;
      unit.RangeHunting = desc.huntRange;
      unit.TargetAtkMoving = {MovingType::Walk};
      unit.NoAnimAttack = desc.skeletonJson == nullptr;
      auto& heath = o.addComponent<HeathObject>();
      heath.MaxHP = desc.hp;
      if (desc.moves) {
        MoveObject& move = desc.walker ? o.addComponent<MoveFollowPath>() : o.addComponent<MoveObject>();
        move.ConfigSpeedMoving = desc.speed;
        auto& body = eng::world().createObject("Visual", &o.transform());
        move.visual = &body.transform();
      }
      auto& attack = o.addComponent<BaseAttack>();
      // Damage is a negative change of HP: 10 here takes a unit from 100 to 90.
      attack.damage.value = -desc.damage;
      unit.TypeAttacks.emplace_back(&attack);
      if (desc.skeletonJson) {
        auto& skeleton = o.addComponent<eng::SkeletonAnimation>();
        skeleton.state().setData(eng::SkeletonData::fromJson(name_(), nlohmann::ordered_json::parse(desc.skeletonJson)));
        auto& anim = o.addComponent<AnimatorForSkeleton>();
        anim.Skeleton = &skeleton;
        for (const char* a : {"idle", "run"}) anim.KeyAnims.set(a, true);
        for (const char* a : {"attack", "die", "build"}) anim.KeyAnims.set(a, false);
      }
    }));
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, at);
    return o ? o->getComponent<BaseObject>() : nullptr;
  }

  void run(float seconds, float dt = 0.02f) {
    // The small margin absorbs float drift, so 0.1 s at 0.02 gives five steps, not six. Other
    // lengths round up: 0.25 s takes 13 steps, 0.26 s.
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.step(dt);
  }

  eng::Prefs store;
  eng::World world;
  GamePlay_Data* data = nullptr;

 private:
  static std::string name_() { return "body"; }
  int count_ = 0;
};

}  // namespace unit_test
