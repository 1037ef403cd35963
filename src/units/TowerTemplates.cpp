/*
 * Supplies the builders that assemble towers and barracks soldiers from components, and registers
 * them as templates under the names in the tower configuration. Registration stores a small
 * closure for each level; the objects are put together later, when a template is built. A tower's
 * id, branch and step pick its shot, and the id and branch pick its set-up component and attacks.
 * Soldiers carry their whole stat record with them.
 */
#include "units/TowerTemplates.h"

#include <string>

#include "battle/CollectionManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "foundation/AnimatorForSkeleton.h"
#include "units/BaseObject.h"
#include "units/BaseTower.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/SpawnArmy.h"
#include "units/combat/BaseAttack.h"

namespace {

// Registration and the barracks lookup share this name, so the two cannot drift apart.
constexpr const char* kSoldier = "Soldier_trooper";

enum class Branch { Normal, A, B };

// The defaults are the archer's arrow, so shotFor changes just what differs for other towers.
struct Shot {
  DamageData::DamageType type = DamageData::DamageType::Physics;
  float speed = 8;  // world units a second
  float area = 0;   // burst radius; 0 a single hit
  std::vector<MovingType> targets{MovingType::Walk, MovingType::Fly};
  const char* skeleton = "loading_tower_archer";
};

Shot shotFor(TowerID id, Branch branch, int step) {
  Shot s;
  switch (id) {
    case TowerID::archer: break;
    case TowerID::wizard:
      s.type = DamageData::DamageType::Magic;
      s.speed = 6;
      s.skeleton = "loading_tower_mage";
      break;
    case TowerID::turret:
      // Shells fly slower and burst wider as the turret grows.
      s.speed = 5;
      // A turret at step 3 bursts over 0.8 + 0.3 = 1.1; at step 4 it reaches 1.4 on branch A and
      // 1.2 on branch B.
      s.area = 0.8f + 0.1f * static_cast<float>(step) + (branch == Branch::A ? 0.2f : 0.f);
      s.targets = {MovingType::Walk};
      s.skeleton = "loading_tower_cannon";
      break;
    default: break;
  }
  return s;
}

// Adds one attack component and appends it to TypeAttacks, so the order of calls fixes each
// attack's index there.
BaseAttack& addAttack(eng::SceneObject& o, BaseObject& unit, const Shot& shot, int weight) {
  auto& attack = o.addComponent<BaseAttack>();
  attack.AnimationName = AnimatorForSkeleton::AnimAtkName;
  attack.RatioAttack = weight;
  attack.damage.TypeDamage = shot.type;
  attack.AttackSpeed = shot.speed;
  attack.IsAoe = shot.area > 0;
  attack.RangeAoe = shot.area;
  unit.TypeAttacks.emplace_back(&attack);
  return attack;
}

void buildTower(eng::SceneObject& o, TowerID id, Branch branch, int step) {
  const Shot shot = shotFor(id, branch, step);
  auto& unit = o.addComponent<BaseObject>();
  unit.TeamID = 0;
  unit.IsTower = true;
  unit.typeRangeAtk = TypeRangeAtk::Range;
  unit.TargetAtkMoving = shot.targets;
  unit.NoAnimAttack = true;  // the body is drawn only; shots leave on the cadence
  auto& visual = eng::world().createObject("Visual", &o.transform());
  visual.addComponent<eng::SkeletonAnimation>(shot.skeleton);
  auto& tower = o.addComponent<BaseTower>();
  tower.ID = id;
  tower.BaseObject = &unit;
  // One arm of the chain below runs and sets this, so it is not null when the id is written
  // through it.
  Setup_Tower* setup = nullptr;
  if (id == TowerID::trooper) {
    // Barracks fight through their soldiers.
    auto& army = o.addComponent<SpawnArmy>();
    army.Units = 3;
    // Looked up when the tower is built, not when it is registered, so the soldier's template has
    // to exist by then.
    army.Soldier = eng::world().templates().find(kSoldier);
    setup = &o.addComponent<Setup_Tower>();
  } else if (id == TowerID::archer && branch == Branch::A) {
    // Both attacks fire the same shot; they differ in weight, 4 to 1, and in the handle through
    // which the set-up knows them.
    BaseAttack& normal = addAttack(o, unit, shot, 4);
    auto& a = o.addComponent<Setup_ArcherBranchA>();
    a.NormalAtk = &normal;
    a.CritAtk = &addAttack(o, unit, shot, 1);
    setup = &a;
  } else if (id == TowerID::archer && branch == Branch::B) {
    BaseAttack& normal = addAttack(o, unit, shot, 3);
    auto& b = o.addComponent<Setup_ArcherBranchB>();
    b.NormalAtk = &normal;
    b.StunAtk = &addAttack(o, unit, shot, 1);
    setup = &b;
  } else {
    BaseAttack& normal = addAttack(o, unit, shot, 1);
    setup = &o.addComponent<Setup_Tower>();
    setup->NormalAtk = &normal;
  }
  setup->TowerID = id;
  unit.SetupData = setup;
}

// A barracks soldier: holds the rally point, hunts what walks near and
// fights it in melee.
void buildSoldier(eng::SceneObject& o) {
  auto& unit = o.addComponent<BaseObject>();
  unit.TeamID = 0;
  unit.CanHunting = true;
  unit.typeRangeAtk = TypeRangeAtk::Melee;
  auto& heath = o.addComponent<HeathObject>();
  heath.MaxHP = 0;  // all of it from the record
  auto& agent = o.addComponent<eng::NavMeshAgent>();
  agent.setAvoidance(false);
  agent.setRadius(0.2f);
  agent.setAcceleration(50);
  auto& move = o.addComponent<MoveObject>();
  move.Agent = &agent;
  auto& attack = o.addComponent<BaseAttack>();
  attack.AnimationName = AnimatorForSkeleton::AnimAtkName;
  attack.damage.TypeDamage = DamageData::DamageType::Physics;
  unit.TypeAttacks.emplace_back(&attack);
  auto& setup = o.addComponent<Setup_Local>();
  // A reference into the set-up's own LocalData, so these lines fill the record that Setup_Local
  // later applies. Hunting range, for one, becomes 0.6 + 1.6 = 2.2, while the strike range stays
  // 0.6.
  UnitCloudData& r = *setup.LocalData;
  r.VisualName = "Trooper";
  r.maxHp = 150;
  r.armor = 0.2f;
  r.speedMove = 1.5f;
  r.CanAttack = true;
  r.NormalAttacks = {8};
  r.range = 0.6f;
  r.rangeExtent = 1.6f;
  r.timeAttack = 1;
  r.TypesTargetAtk = {MovingType::Walk};
  setup.avatar = "icon_soldier";
  o.addComponent<ArmyObject>().BaseObject = &unit;
  auto& body = eng::world().createObject("Visual", &o.transform());
  auto& skeleton = body.addComponent<eng::SkeletonAnimation>("soldier");
  auto& anim = body.addComponent<AnimatorForSkeleton>();
  anim.Skeleton = &skeleton;
  for (const char* name : {AnimatorForSkeleton::AnimIdleName, AnimatorForSkeleton::AnimMoveName})
    anim.KeyAnims.set(name, true);
  for (const char* name : {AnimatorForSkeleton::AnimAtkName, AnimatorForSkeleton::AnimDieName,
                           AnimatorForSkeleton::AnimSpawnName})
    anim.KeyAnims.set(name, false);
  move.visual = &body.transform();
  // CommonInit reaches health and movement through these handles and skips a null one, so a
  // missing link would drop those stats without an error.
  unit.Heath = &heath;
  unit.Movement = &move;
  unit.SetupData = &setup;
  unit.Animator = &anim;
}

}  // namespace

// Needs the tower configuration loaded, since the levels present at the time of the call are the
// ones registered. The soldier goes in first, ready for the barracks that look it up.
void RegisterTowerTemplates(eng::Templates& templates) {
  if (!templates.find(kSoldier)) templates.add(eng::Template(kSoldier, buildSoldier));
  for (const auto& [key, tree] : CollectionManager::Instance().BuildTowerConfig) {
    if (!tree) continue;
    const TowerID id = tree->TowerID;
    auto add = [&](const Dictionary<std::string, DataBuildTower>& levels, Branch branch) {
      int step = 0;
      for (const auto& [name, level] : levels) {
        // Counted before the skip, so an unnamed or already registered level still takes up a step
        // and later levels keep their numbers.
        ++step;
        if (level.tower.empty() || templates.find(level.tower)) continue;
        // Branch levels continue after three normal ones: the second level of branch A gets 3 + 2
        // = 5, which gives a turret a burst of 0.8 + 0.5 + 0.2 = 1.5.
        const int s = branch == Branch::Normal ? step : 3 + step;
        // The values are captured by copy because the builder outlives this loop and its locals.
        templates.add(eng::Template(level.tower, [id, branch, s](eng::SceneObject& o) { buildTower(o, id, branch, s); }));
      }
    };
    add(tree->NormalDatas, Branch::Normal);
    add(tree->TypeADatas, Branch::A);
    add(tree->TypeBDatas, Branch::B);
  }
}
