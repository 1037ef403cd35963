#include "units/EnemyTemplates.h"

#include <string>

#include "data/VardelCloudSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AnimatorForSkeleton.h"
#include "units/BaseObject.h"
#include "units/HeathBar.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/attacks/AttackLoops.h"
#include "units/attacks/ConeAttack.h"
#include "units/attacks/ElectricAttack.h"
#include "units/attacks/MoveAttack.h"
#include "units/combat/BaseAttack.h"
#include "units/visuals/AttackVfxTemplates.h"

namespace {

// What an enemy does beyond walking and hitting, by its place in the roster:
// bosses stop to roar and then charge past the soldiers, every tenth kind
// from the fifth blows a frost cone, from the seventh casts chain lightning,
// and the fast walkers dash past the soldiers when first hit.
enum class EnemyKind { Plain, Frost, Shaman, Runner, Boss };

EnemyKind kindOf(const EnemyCloudData& record, size_t index) {
  if (record.Boss) return EnemyKind::Boss;
  if (index % 10 == 4) return EnemyKind::Frost;
  if (index % 10 == 6) return EnemyKind::Shaman;
  if (record.speedMove >= 1.3f) return EnemyKind::Runner;
  return EnemyKind::Plain;
}

eng::Transform& pivotAt(eng::SceneObject& o, const char* name, eng::Vec3 local) {
  auto& pivot = eng::world().createObject(name, &o.transform());
  pivot.transform().setLocalPosition(local);
  return pivot.transform();
}

// A frost blast in front: everyone in reach within 90 degrees of the aim.
BaseAttack& addFrostCone(eng::SceneObject& o, const eng::Template* spray) {
  auto& cone = o.addComponent<ConeAttack>();
  cone.coneAngle = 90;
  cone.muzzlePivot = &pivotAt(o, "Muzzle", {0, 0.3f, 0});
  cone.muzzleVFX = spray;
  cone.damage.TypeDamage = DamageData::DamageType::Magic;
  return cone;
}

// A bolt from the raised hand, jumping to two more units.
BaseAttack& addChainLightning(eng::SceneObject& o, const eng::Template* burst) {
  auto& chain = o.addComponent<ElectricAttack>();
  chain.MaxAttack = 3;
  chain.RangeX = 1.5f;
  chain.SpawnPos = &pivotAt(o, "Hand", {0.15f, 0.55f, 0});
  auto& bolt = eng::world().createObject("Bolt", &o.transform());
  BuildLightningLine(bolt);
  chain.lineRenderer = bolt.getComponent<eng::LineRenderer>();
  chain.EXP_FX = burst;
  chain.damage.TypeDamage = DamageData::DamageType::Magic;
  return chain;
}

// Every 12 s the boss stops and roars, then for 4 s walks past every fight.
void addRoar(eng::SceneObject& o) {
  auto& charge = o.addComponent<MoveAttack>();
  charge.durration = 4;
  auto& roar = o.addComponent<SimpleAttackLoop>();
  roar.Duration = 12;
  roar.Anim = AnimatorForSkeleton::AnimAtkskill;
  roar.OnAction.add(&charge, &MoveAttack::Active);
}

// Hit for the first time in a while, the runner dashes past the soldiers.
void addDash(eng::SceneObject& o, HeathObject& heath) {
  auto& dash = o.addComponent<MoveAttack>();
  dash.durration = 3;
  eng::Handle<MoveAttack> handle(&dash);
  heath.OnTakeDmg.add(
      eng::CallbackKey::tag(&dash),
      [handle](const DamageData& hit) {
        if (MoveAttack* m = handle.get(); m && hit.value < 0) m->Active();
      },
      &dash);
}

// Body art by kind: the orc for bosses, goblins and wolves for the others.
const char* skeletonFor(const EnemyCloudData& record, size_t index) {
  if (record.Boss) return "enemy_orc";
  return index % 2 == 0 ? "enemy_goblin" : "enemy_wolf";
}

eng::SkeletonAnimation& addBody(eng::SceneObject& o, MoveObject& move, const std::string& skeletonName) {
  auto& body = eng::world().createObject("Visual", &o.transform());
  auto& skeleton = body.addComponent<eng::SkeletonAnimation>(skeletonName);
  auto& anim = body.addComponent<AnimatorForSkeleton>();
  anim.Skeleton = &skeleton;
  for (const char* name : {AnimatorForSkeleton::AnimIdleName, AnimatorForSkeleton::AnimMoveName})
    anim.KeyAnims.set(name, true);
  for (const char* name : {AnimatorForSkeleton::AnimAtkName, AnimatorForSkeleton::AnimAtkskill,
                           AnimatorForSkeleton::AnimDieName, AnimatorForSkeleton::AnimSpawnName})
    anim.KeyAnims.set(name, false);
  auto& order = body.addComponent<SpriteOrderWithYAxis>();
  order.group = &body.addComponent<eng::SortingGroup>();
  move.visual = &body.transform();
  return skeleton;
}

// A bar over the head: a dark back and the red value, shown after each hit.
void addHealthBar(eng::SceneObject& o, float height) {
  auto& barObj = eng::world().createObject("HeathBar", &o.transform());
  barObj.transform().setLocalPosition({0, height, 0});
  auto& bar = barObj.addComponent<HeathBar>();
  auto& look = eng::world().createObject("Visual", &barObj.transform());
  auto& back = look.addComponent<eng::SpriteRenderer>();
  back.setSprite("bar_back");
  back.setSortingOrder(7100);
  auto& valueObj = eng::world().createObject("Value", &look.transform());
  auto& value = valueObj.addComponent<eng::SpriteRenderer>();
  value.setSprite("bar_health");
  value.setSortingOrder(7101);
  look.transform().setLocalScale({0.4f, 0.4f, 1});
  bar.Visual = &look;
  bar.valueSprite = &value;
}

void buildUnitDie(eng::SceneObject& o) {
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite("particle_dot");
  sr.color = eng::Color{0.85f, 0.85f, 0.9f, 0.8f};
  o.transform().setLocalScale({1.5f, 1.5f, 1});
}

}  // namespace

void RegisterEnemyTemplates(eng::Templates& templates) {
  if (!templates.find("UnitDie")) templates.add(eng::Template("UnitDie", buildUnitDie));
  RegisterAttackVfxTemplates(templates);
  const eng::Template* spray = templates.find(attack_vfx::kFrostMuzzle);
  const eng::Template* burst = templates.find(attack_vfx::kExplosion);
  const auto& enemies = VardelCloudSetting::Instance().EnemiesCloud;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const auto& record = enemies[i];
    if (!record || record->Source.empty() || templates.find(record->Source)) continue;
    const EnemyID id = record->EnemyID;
    const bool boss = record->Boss;
    const std::string skeleton = skeletonFor(*record, i);
    const EnemyKind kind = kindOf(*record, i);
    templates.add(eng::Template(record->Source, [id, boss, skeleton, kind, spray, burst](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.IsEnemy = true;
      unit.TeamID = 1;
      unit.SelecteTargetType = BaseObject::SelecteTarget::Solo;
      unit.TimeEndAnimAtkOverideTimeAnim = true;
      unit.NeedTimeEndAnimAtk = true;
      auto& heath = o.addComponent<HeathEnemy>();
      heath.MaxHP = 0;  // all of it from the record
      auto& setup = o.addComponent<Setup_Enemy>();
      setup.enemyID = id;
      auto& agent = o.addComponent<eng::NavMeshAgent>();
      agent.setRadius(0.2f);
      agent.setAvoidance(false);
      agent.setAcceleration(50);
      auto& walker = o.addComponent<MoveFollowPath>();
      walker.isBoss = boss;
      walker.Agent = &agent;
      walker.distanceToTargetForNav = 0.15f;
      BaseAttack* attack = nullptr;
      if (kind == EnemyKind::Frost) attack = &addFrostCone(o, spray);
      else if (kind == EnemyKind::Shaman) attack = &addChainLightning(o, burst);
      else {
        attack = &o.addComponent<BaseAttack>();
        attack->damage.TypeDamage = DamageData::DamageType::Physics;
      }
      attack->AnimationName = AnimatorForSkeleton::AnimAtkName;
      unit.TypeAttacks.emplace_back(attack);
      if (kind == EnemyKind::Boss) addRoar(o);
      if (kind == EnemyKind::Runner) addDash(o, heath);
      setup.Skin = &addBody(o, walker, skeleton);
      addHealthBar(o, boss ? 1.2f : 0.8f);
      unit.Heath = &heath;
      unit.Movement = &walker;
      unit.SetupData = &setup;
    }));
  }
}
