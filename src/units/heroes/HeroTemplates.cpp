#include "units/heroes/HeroTemplates.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/attacks/ProjectileAttack.h"
#include "units/combat/BaseAttack.h"
#include "units/heroes/HeroBackToPoint.h"
#include "units/heroes/HeroHeath.h"
#include "units/projectiles/ProjectileTemplates.h"
#include "units/skills/SkillActiveController.h"
#include "units/sounds/UnitSounds.h"

namespace {

constexpr const char* kGhostSkeleton = "hero_ghost";

// How a hero fights and looks.
struct HeroLook {
  HeroID id;
  bool ranged;
  DamageData::DamageType type;
  const char* projectile;  // ranged heroes only
};

constexpr HeroLook kHeroes[] = {
    {HeroID::Arden, false, DamageData::DamageType::Physics, nullptr},
    {HeroID::fariosArcher, true, DamageData::DamageType::Physics, projectile_names::kArrow},
    {HeroID::Arden_Tut, false, DamageData::DamageType::Physics, nullptr},
    {HeroID::RedDeath, false, DamageData::DamageType::Physics, nullptr},
    {HeroID::MoonFang, false, DamageData::DamageType::Physics, nullptr},
    {HeroID::MoonFangAds, false, DamageData::DamageType::Physics, nullptr},
    {HeroID::AhShi, true, DamageData::DamageType::Magic, projectile_names::kMagicBolt},
    {HeroID::Crogi, false, DamageData::DamageType::Physics, nullptr},
    {HeroID::DarKight, false, DamageData::DamageType::Magic, nullptr},
    {HeroID::Nonja, false, DamageData::DamageType::Physics, nullptr},
    {HeroID::Gregron, false, DamageData::DamageType::Physics, nullptr},
    {HeroID::Pitcher, true, DamageData::DamageType::Physics, projectile_names::kArrow},
    {HeroID::TechMan, true, DamageData::DamageType::Magic, projectile_names::kMagicBolt},
    {HeroID::Newturn, true, DamageData::DamageType::Magic, projectile_names::kMagicBolt},
    {HeroID::RichMan, true, DamageData::DamageType::Physics, projectile_names::kArrow},
    {HeroID::Stickman, false, DamageData::DamageType::Physics, nullptr},
};

AnimatorForSkeleton& addAnimator(eng::SceneObject& o, const std::string& skeletonName,
                                 std::initializer_list<const char*> loops, std::initializer_list<const char*> once) {
  auto& skeleton = o.addComponent<eng::SkeletonAnimation>(skeletonName);
  auto& anim = o.addComponent<AnimatorForSkeleton>();
  anim.Skeleton = &skeleton;
  for (const char* a : loops) anim.KeyAnims.set(a, true);
  for (const char* a : once) anim.KeyAnims.set(a, false);
  return anim;
}

BaseAttack& addAttack(eng::SceneObject& o, BaseObject& unit, const HeroLook& look, int weight) {
  BaseAttack* attack = nullptr;
  if (look.ranged) {
    auto& shot = o.addComponent<ProjectileAttack>();
    shot.Projectile = eng::world().templates().find(look.projectile);
    shot.IsFollowEnemy = true;
    shot.isRandomStart = false;
    shot.angle = 20;
    eng::Transform* pivot = o.transform().find("SpawnPos");
    if (!pivot) {
      pivot = &eng::world().createObject("SpawnPos", &o.transform()).transform();
      pivot->setLocalPosition({0.25f, 0.6f, 0});
    }
    shot.SpawnPos = pivot;
    attack = &shot;
  } else {
    attack = &o.addComponent<BaseAttack>();
  }
  attack->AnimationName = AnimatorForSkeleton::AnimAtkName;
  attack->RatioAttack = weight;
  attack->damage.TypeDamage = look.type;
  unit.TypeAttacks.emplace_back(attack);
  return *attack;
}

void buildHero(eng::SceneObject& o, const HeroLook& look) {
  const std::string name = ExtensionMethods::ToStringCached(look.id);
  auto& unit = o.addComponent<BaseObject>();
  unit.TeamID = 0;
  unit.CanHunting = true;
  unit.typeRangeAtk = look.ranged ? TypeRangeAtk::Range : TypeRangeAtk::Melee;
  auto& heath = o.addComponent<HeroHeath>();
  heath.MaxHP = 0;  // all of it from the record and the level
  heath.isAutoRegenHp = true;
  heath.GapToRegen = 3;
  heath.RateRegen = 1;
  auto& agent = o.addComponent<eng::NavMeshAgent>();
  agent.setAvoidance(false);
  agent.setRadius(0.25f);
  agent.setAcceleration(50);
  auto& move = o.addComponent<MoveObject>();
  move.Agent = &agent;
  // The record's two attacks: the everyday one, and a rarer heavy one.
  addAttack(o, unit, look, 3);
  addAttack(o, unit, look, 1);
  // The active skill: its hit lands on an area round the aimed point, its
  // numbers from the record at set-up.
  auto& skillHit = eng::world().createObject("SkillHit", &o.transform());
  auto& hit = skillHit.addComponent<BaseAttack>();
  hit.IsAoe = true;
  hit.RangeAoe = 1.2f;
  hit.damage.TypeDamage = DamageData::DamageType::Magic;
  auto& skill = o.addComponent<SkillActiveController>();
  skill.BaseObject = &unit;
  skill.hit = &hit;
  auto& setup = o.addComponent<Setup_Hero>();
  setup.heroID = look.id;
  setup.skillActive = &skill;
  auto& back = o.addComponent<HeroBackToPoint>();
  back.Object = &unit;
  back.TimeCallBack = 3;

  auto& body = eng::world().createObject("Visual", &o.transform());
  using A = AnimatorForSkeleton;
  auto& anim = addAnimator(body, "hero_" + name, {A::AnimIdleName, A::AnimMoveName},
                           {A::AnimAtkName, A::AnimDieName, A::AnimSpawnName, A::AnimAtkskill});
  auto& voice = body.addComponent<HeroSoundController>();
  voice.animator = &anim;
  voice.attackSounds = {look.ranged ? "unit_shot" : "unit_swing"};
  voice.attackSkillSounds = {"hero_skill"};
  voice.dieSounds = {"unit_die"};
  move.visual = &body.transform();

  auto& ghost = eng::world().createObject("Ghost", &o.transform());
  heath.GhostObj = &ghost;
  heath.GhostAnim = &addAnimator(ghost, kGhostSkeleton, {A::AnimIdleName}, {HeroHeath::GhostRebornAnim});

  unit.Heath = &heath;
  unit.Movement = &move;
  unit.SetupData = &setup;
  unit.Animator = &anim;
}

}  // namespace

void RegisterHeroTemplates(eng::Templates& templates) {
  RegisterProjectileTemplates(templates);
  for (const HeroLook& look : kHeroes) {
    const std::string name = std::string("Hero_") + ExtensionMethods::ToStringCached(look.id);
    if (templates.find(name)) continue;
    templates.add(eng::Template(name, [look](eng::SceneObject& o) { buildHero(o, look); }));
  }
}
