/*
 * Runs a barracks and its soldiers through their whole life: first soldiers, replacement, upgrade,
 * rally orders, damage bonuses, sale and reuse from the pool. The fixture builds the slot, links
 * it both ways with each barracks and starts the barracks through Init, unless a test wants to
 * take over from an older one. The barracks owns the list of soldiers, each soldier holds a handle
 * to its barracks, and the slot holds the rally and spawn points. Most tests move a timer or flag
 * directly and then run just past or just short of the moment it matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "units/UnitFixture.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/ArmyTower.h"
#include "units/towers/SpawnArmy.h"

namespace {

using unit_test::UnitSpec;

// A barracks standing on a slot as the slot leaves it after a build: the
// tower knows its slot, the slot lists the barracks' soldier module. Its
// soldiers are melee fighters that hunt, without a navigation mesh (they
// walk in straight lines).
class BarracksTest : public unit_test::UnitWorld {
 protected:
  BarracksTest() {
    // The template captures the fixture, so soldierTimeAttack is read when a soldier is made, not
    // when the template is registered.
    soldierTemplate = world.templates().add(eng::Template("TestSoldier", [this](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.TeamID = 0;
      unit.CanHunting = true;
      unit.RangeHunting = 1.6f;
      unit.ConfigRangeAttack = 0.6f;
      unit.TimeAttack = soldierTimeAttack;
      auto& heath = o.addComponent<HeathObject>();
      heath.MaxHP = 100;
      auto& move = o.addComponent<MoveObject>();
      move.ConfigSpeedMoving = 5;
      move.visual = &eng::world().createObject("Visual", &o.transform()).transform();
      auto& attack = o.addComponent<BaseAttack>();
      attack.damage.value = -10;
      unit.TypeAttacks.emplace_back(&attack);
      auto& soldier = o.addComponent<ArmyObject>();
      soldier.TimeCallBack = 3;
      auto& normal = eng::world().createObject("Weapon", &o.transform());
      auto& vip = eng::world().createObject("WeaponVip", &o.transform());
      // Each soldier carries a normal and a vip weapon, so a perk can swap them by scale alone.
      soldier.WeaponObj.emplace_back(&normal.transform());
      soldier.WeaponObjVip.emplace_back(&vip.transform());
    }));
    auto& s = world.createObject("TowerBuild");
    slot = &s.addComponent<BuildTower>();
    slot->radius = 0;  // every rally place on the rally point itself
    slot->PivotTarget = &world.createObject("PivotTarget", &s.transform()).transform();
    slot->PivotTarget->setPosition({3, 0, 0});
    slot->PivotSpawnArmy = &world.createObject("PivotSpawnArmy", &s.transform()).transform();
    slot->PivotSpawnArmy->setPosition({0, -1, 0});
  }

  // A barracks of `units` soldiers replacing one every `rate` seconds,
  // built on the slot and started as the slot starts it.
  SpawnArmy* barracks(int units = 3, float rate = 2, bool start = true) {
    // A new name for each barracks keeps the templates apart, since one test may build several
    // with different settings.
    const std::string name = "TestBarracks" + std::to_string(++made_);
    const eng::Template* t = world.templates().add(eng::Template(name, [this, units, rate](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.IsTower = true;
      unit.ConfigRangeAttack = 4;
      auto& tower = o.addComponent<ArmyTower>();
      tower.ID = TowerID::trooper;
      auto& army = o.addComponent<SpawnArmy>();
      army.army = soldierTemplate;
      army.Units = units;
      army.RateSpawm = rate;
    }));
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {0, 0, 0});
    auto* tower = o->getComponent<ArmyTower>();
    // The links to the slot have to stand before Init: without a slot the barracks sends out no
    // replacements, and the slot's points tell soldiers where to appear and gather.
    tower->BuildTower = slot;
    tower->Index = static_cast<int>(slot->Towers.size());
    tower->BaseObject->PivotAttack = &slot->transform();
    slot->Towers.emplace_back(tower);
    auto* army = o->getComponent<SpawnArmy>();
    slot->armies.emplace_back(army);
    // Left out for an upgrade, where the new barracks takes its soldiers from the old one through
    // Upgrade.
    if (start) army->Init();
    return army;
  }

  static std::vector<ArmyObject*> live(const SpawnArmy& army) {
    std::vector<ArmyObject*> out;
    // The barracks' own list may still hold soldiers that are gone or on their way out; both are
    // skipped here, so the counts in the tests mean living soldiers.
    for (auto& h : army.units)
      if (ArmyObject* s = h.get(); s && !s->isDestroying()) out.push_back(s);
    return out;
  }

  static eng::Vec2 at(const ArmyObject& s) { return s.transform().position().xy(); }

  const eng::Template* soldierTemplate = nullptr;
  // Five seconds between strikes, so a short fight sees one strike from each soldier.
  float soldierTimeAttack = 5;
  BuildTower* slot = nullptr;

 private:
  int made_ = 0;
};

TEST_F(BarracksTest, FirstSoldiersComeOutAfterPointEightSecondsAtTheSpawnPointAndGoToTheirRallyPlaces) {
  SpawnArmy* army = barracks(3);
  run(0.7f);
  EXPECT_TRUE(army->units.empty()) << "nothing before 0.8 s";
  run(0.2f);
  const auto soldiers = live(*army);
  ASSERT_EQ(soldiers.size(), 3u);
  for (size_t i = 0; i < soldiers.size(); ++i) {
    ArmyObject& s = *soldiers[i];
    EXPECT_EQ(s.IDPos, static_cast<int>(i));
    EXPECT_EQ(s.Owner.get(), army->Tower.get());
    MoveObject* move = s.BaseObject->Movement.get();
    EXPECT_TRUE(s.BaseObject->isForceMove) << "sent to its rally place";
    EXPECT_NEAR(move->targetPos.x, 3, 1e-4f);
    EXPECT_NEAR(move->targetPos.y, 0, 1e-4f);
  }
  // From (0, -1) to (3, 0) is about 3.16, which a speed of 5 covers in about 0.63 s.
  run(1);
  for (ArmyObject* s : soldiers) EXPECT_NEAR(at(*s).x, 3, 1e-3f) << "arrived";
}

TEST_F(BarracksTest, FirstSoldiersWaitUntilTheBarracksIsAwake) {
  SpawnArmy* army = barracks(2);
  BaseObject* unit = army->BaseObject.get();
  unit->isAwakedUnit = false;  // still playing its build animation
  // Well past the usual 0.8 s, so only the sleeping barracks can be holding the soldiers back.
  // Once it wakes, two frames are enough.
  run(2);
  EXPECT_TRUE(army->units.empty());
  unit->isAwakedUnit = true;
  run(0.04f);
  EXPECT_EQ(live(*army).size(), 2u);
}

TEST_F(BarracksTest, AFallenSoldierIsReplacedAtTheNextTickOfThePeriodAndRallied) {
  SpawnArmy* army = barracks(3, 2);
  run(1);
  ASSERT_EQ(live(*army).size(), 3u);
  // The middle one falls, so the last soldier has to move up a number for the places to run 0, 1,
  // 2 again.
  ArmyObject* fallen = live(*army)[1];
  fallen->BaseObject->OnDestroyObject(0);
  // Starts the period afresh, so the 1.9 s below end just short of its 2 s.
  army->currentRateSpawm = 0;
  run(1.9f);
  EXPECT_EQ(live(*army).size(), 2u) << "not before the period is over";
  // Stops at the first frame with the new soldier, which covers 0.1 a frame and would soon be too
  // far from the spawn point for the check.
  for (int frame = 0; frame < 10 && live(*army).size() < 3; ++frame) world.step(0.02);
  const auto soldiers = live(*army);
  ASSERT_EQ(soldiers.size(), 3u);
  ArmyObject* fresh = soldiers.back();
  EXPECT_NEAR(at(*fresh).y, -1, 0.15f) << "appears at the spawn point";
  EXPECT_TRUE(fresh->BaseObject->isForceMove);
  for (size_t i = 0; i < soldiers.size(); ++i) EXPECT_EQ(soldiers[i]->IDPos, static_cast<int>(i)) << "renumbered";
  // Two more periods pass with the ranks full, and nobody may be added.
  run(4.2f);
  EXPECT_EQ(live(*army).size(), 3u) << "never more than Units";
}

TEST_F(BarracksTest, NoReplacementWhilePausedFrozenAsleepOrWithoutASlot) {
  struct Case {
    const char* what;
    std::function<void(SpawnArmy&)> hold;
  };
  const std::vector<Case> cases{
      {"paused", [](SpawnArmy& a) { a.isPause = true; }},
      {"cannot attack (a frozen slot)", [](SpawnArmy& a) { a.BaseObject->CanAttack = false; }},
      {"not awake", [](SpawnArmy& a) { a.BaseObject->isAwakedUnit = false; }},
      {"no slot", [](SpawnArmy& a) { a.Tower->BuildTower.reset(); }},
  };
  for (const Case& c : cases) {
    SpawnArmy* army = barracks(2, 1);
    run(1);
    ASSERT_EQ(live(*army).size(), 2u) << c.what;
    live(*army)[0]->BaseObject->OnDestroyObject(0);
    c.hold(*army);
    // Three whole periods of 1 s, so an unblocked barracks would have replaced the soldier.
    run(3);
    EXPECT_EQ(live(*army).size(), 1u) << c.what;
    army->DeUnit();
    run(0.04f);
  }
}

TEST_F(BarracksTest, UpgradeKeepsWhereLiveSoldiersStoodAndFillsUpAtTheSpawnPoint) {
  SpawnArmy* old = barracks(3);
  run(2);
  auto soldiers = live(*old);
  ASSERT_EQ(soldiers.size(), 3u);
  soldiers[0]->BaseObject->OnDestroyObject(0);
  soldiers[2]->BaseObject->OnDestroyObject(0);
  run(0.04f);
  // A spot that is neither the spawn point nor the rally point, so its successor can only be there
  // by taking over the position.
  soldiers[1]->transform().setPosition({2, 1, 0});
  eng::Handle<ArmyObject> survivor(soldiers[1]);

  SpawnArmy* fresh = barracks(3, 2, false);
  // barracks() has added the new one at the end of the slot's list. It is taken out there and put
  // in the old one's place, so it is listed once and in the same position.
  std::erase(slot->armies, eng::Handle<SpawnArmy>(fresh));
  std::replace(slot->armies.begin(), slot->armies.end(), eng::Handle<SpawnArmy>(old), eng::Handle<SpawnArmy>(fresh));
  // Must come before DeUnit, which empties the list that Upgrade reads the positions from.
  fresh->Upgrade(old->units);
  old->DeUnit();
  const auto now = live(*fresh);
  ASSERT_EQ(now.size(), 3u);
  EXPECT_NEAR(at(*now[0]).x, 2, 1e-4f);
  EXPECT_NEAR(at(*now[0]).y, 1, 1e-4f);
  for (size_t i = 1; i < 3; ++i) {  // at most a step on their way already
    EXPECT_NEAR(at(*now[i]).x, 0, 0.15f) << i;
    EXPECT_NEAR(at(*now[i]).y, -1, 0.15f) << i;
  }
  for (ArmyObject* s : now) EXPECT_TRUE(s->BaseObject->isForceMove) << "all sent to rally places";
  EXPECT_TRUE(old->isPause);
  EXPECT_TRUE(old->units.empty());
  run(0.04f);
  EXPECT_FALSE(survivor) << "the old barracks' soldiers are gone";
}

TEST_F(BarracksTest, AnIdleSoldierWalksBackOnceAndFightingAgainRearmsTheTimer) {
  SpawnArmy* army = barracks(1);
  run(2);
  ArmyObject* s = live(*army).at(0);
  BaseObject* unit = s->BaseObject.get();
  unit->InputTest = true;  // its state is set by the test
  int orders = 0;
  unit->Movement->OnChangeMove.add([&orders](eng::Vec2) { ++orders; });
  // The soldier has already been idle since it arrived, so timer and flag are set back to give a
  // known start.
  s->CurrentTimeCallBack = 0;
  s->isCallBacked = false;
  run(2.9f);
  EXPECT_EQ(orders, 0);
  // Brings the idle time to 3.1 s, just past the soldier's TimeCallBack of 3.
  run(0.2f);
  EXPECT_EQ(orders, 1) << "sent back after 3 idle seconds";
  run(5);
  EXPECT_EQ(orders, 1) << "only once";

  // A frame in the attack state clears both the timer and the flag, so the next idle spell can
  // send the soldier back again.
  unit->_stateActionType = BaseObject::StateAction::Attack;
  run(0.1f);
  EXPECT_FALSE(s->isCallBacked);
  EXPECT_FLOAT_EQ(s->CurrentTimeCallBack, 0);
  unit->_stateActionType = BaseObject::StateAction::Idle;
  run(3.1f);
  EXPECT_EQ(orders, 2);
}

TEST_F(BarracksTest, ARallyPointOutsideTheRangeIsPulledOntoTheEdgeOfTheRangeEllipse) {
  SpawnArmy* army = barracks(2);
  ArmyTower& tower = *army->Tower;
  // Range 4 across, 4 x 0.85 = 3.4 up and down, around the slot at (0, 0).
  struct Case {
    eng::Vec3 asked, got;
  };
  for (Case c : {Case{{1, 0.5f, 0}, {1, 0.5f, 0}}, Case{{8, 0, 0}, {4, 0, 0}}, Case{{0, -10, 0}, {0, -3.4f, 0}},
                 Case{{-4, 0, 0}, {-4, 0, 0}}}) {
    const eng::Vec3 p = tower.PivotInRange(c.asked);
    EXPECT_NEAR(p.x, c.got.x, 1e-4f) << c.asked.x << "," << c.asked.y;
    EXPECT_NEAR(p.y, c.got.y, 1e-4f) << c.asked.x << "," << c.asked.y;
  }
  // Where x equals y on this ellipse both are about 2.59, since 2.59²/16 + 2.59²/11.56 is about 1.
  const eng::Vec3 diagonal = tower.PivotInRange({6, 6, 0});
  EXPECT_NEAR(std::pow(diagonal.x / 4, 2) + std::pow(diagonal.y / 3.4f, 2), 1, 1e-4f) << "on the edge";
  EXPECT_NEAR(diagonal.x, diagonal.y, 1e-4f) << "along the line to the asked point";

  run(1);
  // Unlike the calls above, this one moves the slot's rally point and sends the living soldiers
  // there, after the same pull onto the edge: 10 becomes 4.
  const eng::Vec3 moved = tower.ChangePivotSpawm({10, 0, 0});
  EXPECT_NEAR(moved.x, 4, 1e-4f);
  EXPECT_NEAR(slot->PivotTarget->position().x, 4, 1e-4f);
  for (ArmyObject* s : live(*army)) {
    EXPECT_TRUE(s->BaseObject->isForceMove);
    EXPECT_NEAR(s->BaseObject->Movement->targetPos.x, 4, 1e-4f);
  }
}

// The slot's damage merge sets the barracks' BonusDmgArmy; it must show in
// the soldiers' hits, for the soldiers already out and for new ones alike.
TEST_F(BarracksTest, TheDamageMergeCountsInEverySoldiersHits) {
  SpawnArmy* army = barracks(2);
  run(2);
  army->BonusDmgArmy = 0.1f;  // as the slot's merge writes it
  // The barracks hands the share on to its soldiers in its own update, so a couple of frames must
  // pass after the write.
  run(0.04f);
  for (ArmyObject* s : live(*army)) EXPECT_FLOAT_EQ(s->BaseObject->BonusDmg, 0.1f);
  army->BonusDmgArmy = 0.25f;  // a later merge: barracks keep the last value
  run(0.04f);
  for (ArmyObject* s : live(*army)) EXPECT_FLOAT_EQ(s->BaseObject->BonusDmg, 0.25f) << "replaced, not added";

  live(*army)[0]->BaseObject->OnDestroyObject(0);
  run(0.04f);
  // Pushes the timer past the period instead of waiting it out.
  army->currentRateSpawm = army->RateSpawm + 1;  // the period is over
  run(0.04f);
  ASSERT_EQ(live(*army).size(), 2u);
  EXPECT_FLOAT_EQ(live(*army).back()->BaseObject->BonusDmg, 0.25f) << "a new soldier gets it from the start";

  // A soldier's swing on an enemy at the rally point: 10 damage, 25 % more.
  BaseObject* enemy = spawn(UnitSpec{.enemy = true, .moves = false, .hp = 100, .damage = 0}, {3, 0, 0});
  // Time to reach the enemy and strike, but less than the 5 s between strikes: two hits of 10 *
  // 1.25 = 12.5 leave 75.
  run(1.5f);
  EXPECT_FLOAT_EQ(enemy->Heath->currentHP, 100 - 2 * 12.5f) << "each soldier struck once";
}

TEST_F(BarracksTest, AWeaponPerkSwapsTheWeaponAndKeepsTheMergeShareOfTheDamage) {
  SpawnArmy* army = barracks(1);
  army->BonusDmgArmy = 0.1f;
  run(2);
  ArmyObject* s = live(*army).at(0);
  BaseObject* unit = s->BaseObject.get();
  unit->RangeAtkBonus = 0.4f;
  // The arguments are the size, damage and range shares. Damage becomes the merge's 0.1 plus 0.2.
  // Range becomes half of 0.6 + 0.4, so 0.5, which replaces the earlier bonus of 0.4 and is not
  // added to it.
  s->GrossWaepon(0.5f, 0.2f, 0.5f);
  EXPECT_FLOAT_EQ(s->BonusSizeWeapon, 0.5f);
  EXPECT_FLOAT_EQ(unit->BonusDmg, 0.3f);
  EXPECT_FLOAT_EQ(unit->RangeAtkBonus, (0.6f + 0.4f) * 0.5f);
  EXPECT_EQ(s->WeaponObj[0]->localScale(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(s->WeaponObjVip[0]->localScale(), (eng::Vec3{1, 1, 0}));
  EXPECT_TRUE(s->WeaponsOverridden());
  run(0.1f);
  EXPECT_FALSE(s->WeaponsOverridden()) << "follows the body again after two frames";

  s->GrossWaepon(0, 0, 0);  // the perk's buff ends
  EXPECT_FLOAT_EQ(unit->BonusDmg, 0.1f) << "the merge share stays";
  EXPECT_FLOAT_EQ(unit->RangeAtkBonus, 0);
  EXPECT_EQ(s->WeaponObj[0]->localScale(), (eng::Vec3{1, 1, 0}));
  EXPECT_EQ(s->WeaponObjVip[0]->localScale(), (eng::Vec3{0, 0, 0}));
}

TEST_F(BarracksTest, SellingDestroysEverySoldierAndNothingComesBack) {
  SpawnArmy* army = barracks(3, 1);
  run(2);
  // A copy of the handles, because DeUnit clears the barracks' own list.
  std::vector<eng::Handle<ArmyObject>> soldiers(army->units);
  ASSERT_EQ(soldiers.size(), 3u);
  army->DeUnit();
  EXPECT_TRUE(army->isPause);
  run(0.04f);
  for (auto& h : soldiers) EXPECT_FALSE(h) << "destroyed at once";
  run(3);
  EXPECT_TRUE(army->units.empty());
  EXPECT_TRUE(world.findObjectsOfType<ArmyObject>().empty());
}

TEST_F(BarracksTest, ABarracksSoldBeforeItsFirstSoldiersRaisesNone) {
  SpawnArmy* army = barracks(3);
  // Sold at 0.3 s, while the 0.8 s wait for the first soldiers is still running; the wait must not
  // bring them out later.
  run(0.3f);
  army->DeUnit();
  run(2);
  EXPECT_TRUE(world.findObjectsOfType<ArmyObject>().empty());
}

TEST_F(BarracksTest, SoldiersOutliveTheirDestroyedBarracksWithoutTouchingIt) {
  SpawnArmy* army = barracks(2);
  run(2);
  const auto soldiers = live(*army);
  ASSERT_EQ(soldiers.size(), 2u);
  eng::Handle<ArmyObject> s(soldiers[0]);
  // Destroys the barracks itself without DeUnit, so its soldiers stay. army must not be used after
  // this.
  army->BaseObject->OnDestroyObject(0);
  run(4);  // the idle call-back comes due with no barracks left
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->Owner);
  // The order to all units also drops the handle of the vanished barracks from the slot's list.
  slot->ChangeMoveAllUnit(0);
  EXPECT_TRUE(slot->armies.empty());
}

TEST_F(BarracksTest, BackFromThePoolABarracksAndItsSoldiersStartClean) {
  SpawnArmy* army = barracks(2);
  run(2);
  // Leftovers of an earlier use, which OnSpawn has to wipe along with the list of soldiers.
  army->currentRateSpawm = 1.5f;
  army->isPause = true;
  army->OnSpawn();
  EXPECT_TRUE(army->units.empty());
  EXPECT_FALSE(army->isPause);
  EXPECT_FLOAT_EQ(army->currentRateSpawm, 0);

  eng::SceneObject* o = SceneObjectExtension::Spawn(soldierTemplate, {});
  auto* s = o->getComponent<ArmyObject>();
  s->isCallBacked = true;
  s->CurrentTimeCallBack = 2;
  s->BonusSizeWeapon = 0.5f;
  s->SetArmyDamage(0.3f);
  SceneObjectExtension::Despawn(o);
  world.step(0.02);
  // The weapon size is already back to 0 after the despawn; the other values are checked once the
  // soldier is out again.
  EXPECT_FLOAT_EQ(s->BonusSizeWeapon, 0);
  // The same object must come back, or the checks through s would look at a soldier that is still
  // in the pool.
  ASSERT_EQ(SceneObjectExtension::Spawn(soldierTemplate, {}), o);
  EXPECT_FALSE(s->isCallBacked);
  EXPECT_FLOAT_EQ(s->CurrentTimeCallBack, 0);
  EXPECT_FLOAT_EQ(s->ArmyDamage(), 0);
  EXPECT_FLOAT_EQ(s->BaseObject->BonusDmg, 0);
}

}  // namespace
