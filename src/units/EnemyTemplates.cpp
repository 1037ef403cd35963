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
#include "units/combat/BaseAttack.h"

namespace {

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
  const auto& enemies = VardelCloudSetting::Instance().EnemiesCloud;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const auto& record = enemies[i];
    if (!record || record->Source.empty() || templates.find(record->Source)) continue;
    const EnemyID id = record->EnemyID;
    const bool boss = record->Boss;
    const std::string skeleton = skeletonFor(*record, i);
    templates.add(eng::Template(record->Source, [id, boss, skeleton](eng::SceneObject& o) {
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
      auto& attack = o.addComponent<BaseAttack>();
      attack.AnimationName = AnimatorForSkeleton::AnimAtkName;
      attack.damage.TypeDamage = DamageData::DamageType::Physics;
      unit.TypeAttacks.emplace_back(&attack);
      setup.Skin = &addBody(o, walker, skeleton);
      addHealthBar(o, boss ? 1.2f : 0.8f);
      unit.Heath = &heath;
      unit.Movement = &walker;
      unit.SetupData = &setup;
    }));
  }
}
