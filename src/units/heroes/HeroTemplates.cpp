/*
 * Builds heroes from a table: each kHeroes row becomes a template whose builder runs buildHero on
 * its own copy of the row. buildHero puts health, movement, the two attacks, the skill control and
 * the set-up on the root object, while the skill's hit, the visible body and the ghost get child
 * objects of their own. At the end the parts are linked through BaseObject, where the other hero
 * code looks for them. Projectiles and the escort soldier are looked up by name when an object is
 * built, not when its template is registered.
 */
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
#include "units/skills/SkillVisualTemplates.h"
#include "units/sounds/UnitSounds.h"
#include "units/special/ArdenArmyPassive.h"
#include "units/towers/TowerTemplates.h"

namespace {

constexpr const char* kGhostSkeleton = "hero_ghost";

// How a hero fights and looks.
struct HeroLook {
  HeroID id;
  bool ranged;
  // Sets the damage type of both attacks and, for ranged heroes, picks the attack sound. The
  // skill's hit is Magic whatever this says.
  DamageData::DamageType type;
  const char* projectile;  // ranged heroes only
  const char* skill;       // the visual of its active skill
};

using DT = DamageData::DamageType;
namespace pn = projectile_names;
// `ranged` and `projectile` must agree: addAttack looks the name up for a ranged row, while the
// null of a melee row is never read. A hero without a row here gets no template from
// RegisterHeroTemplates.
constexpr HeroLook kHeroes[] = {
    {HeroID::Arden, false, DT::Physics, nullptr, skill_vfx::kSkillDrop},
    {HeroID::fariosArcher, true, DT::Physics, pn::kArrow, skill_vfx::kArrowRain},
    {HeroID::Arden_Tut, false, DT::Physics, nullptr, skill_vfx::kSkillDrop},
    {HeroID::RedDeath, false, DT::Physics, nullptr, skill_vfx::kBloodScythe},
    {HeroID::MoonFang, false, DT::Physics, nullptr, skill_vfx::kFrostMoon},
    {HeroID::MoonFangAds, false, DT::Physics, nullptr, skill_vfx::kFrostMoon},
    {HeroID::AhShi, true, DT::Magic, pn::kMagicBolt, skill_vfx::kArcaneNova},
    {HeroID::Crogi, false, DT::Physics, nullptr, skill_vfx::kGroundSlam},
    {HeroID::DarKight, false, DT::Magic, nullptr, skill_vfx::kShadowSpikes},
    {HeroID::Nonja, false, DT::Physics, nullptr, skill_vfx::kShurikenStorm},
    {HeroID::Gregron, false, DT::Physics, nullptr, skill_vfx::kBoulder},
    {HeroID::Pitcher, true, DT::Physics, pn::kArrow, skill_vfx::kFirePot},
    {HeroID::TechMan, true, DT::Magic, pn::kMagicBolt, skill_vfx::kTeslaField},
    {HeroID::Newturn, true, DT::Magic, pn::kMagicBolt, skill_vfx::kGravityApple},
    {HeroID::RichMan, true, DT::Physics, pn::kArrow, skill_vfx::kGoldRain},
    {HeroID::Stickman, false, DT::Physics, nullptr, skill_vfx::kInkSlash},
};

// Arden's escort: two soldiers flanking him, regrouping every 4 s, a fallen
// one replaced after 8 s.
constexpr int kEscortUnits = 2;
constexpr float kEscortRadius = 0.7f;
constexpr float kEscortRegroup = 4;
constexpr float kEscortRefill = 8;

// Adds a skeleton and the animator that drives it to one object, used for both body and ghost.
// Names in `loops` are registered with true and names in `once` with false, so an animation left
// out of both lists is not registered here.
AnimatorForSkeleton& addAnimator(eng::SceneObject& o, const std::string& skeletonName,
                                 std::initializer_list<const char*> loops, std::initializer_list<const char*> once) {
  auto& skeleton = o.addComponent<eng::SkeletonAnimation>(skeletonName);
  auto& anim = o.addComponent<AnimatorForSkeleton>();
  anim.Skeleton = &skeleton;
  for (const char* a : loops) anim.KeyAnims.set(a, true);
  for (const char* a : once) anim.KeyAnims.set(a, false);
  return anim;
}

// Adds one attack to the root object and lists it in unit.TypeAttacks. A hero gets two attacks of
// the same component type on that object, so a lookup by type alone cannot tell them apart; the
// list holds both, and the equipment bonuses go through it.
BaseAttack& addAttack(eng::SceneObject& o, BaseObject& unit, const HeroLook& look, int weight) {
  BaseAttack* attack = nullptr;
  if (look.ranged) {
    auto& shot = o.addComponent<ProjectileAttack>();
    shot.Projectile = eng::world().templates().find(look.projectile);
    shot.IsFollowEnemy = true;
    shot.isRandomStart = false;
    shot.angle = 20;
    eng::Transform* pivot = o.transform().find("SpawnPos");
    // The first ranged attack creates the spawn point and the second finds it by name, so both
    // shoot from the same child. One that is already there keeps its own position.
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
  // This attack is not put in unit.TypeAttacks, so code that walks that list, such as the worn
  // equipment's crit and stun, does not reach the skill's hit.
  auto& hit = skillHit.addComponent<BaseAttack>();
  hit.IsAoe = true;
  hit.RangeAoe = 1.2f;
  hit.damage.TypeDamage = DamageData::DamageType::Magic;
  auto& skill = o.addComponent<SkillActiveController>();
  skill.BaseObject = &unit;
  skill.hit = &hit;
  skill._skillName = look.skill;
  // Cast anywhere on the map: the skill may be dragged from its button.
  skill.rangeToUse = 100;
  auto& setup = o.addComponent<Setup_Hero>();
  setup.heroID = look.id;
  setup.skillActive = &skill;
  auto& back = o.addComponent<HeroBackToPoint>();
  back.Object = &unit;
  back.TimeCallBack = 3;

  // The skin templates find this child by the name "Visual", so renaming it would leave skins with
  // the base look. The skeleton sits here and not on the root so that HeroHeath can hide the body
  // while the ghost shows.
  auto& body = eng::world().createObject("Visual", &o.transform());
  using A = AnimatorForSkeleton;
  auto& anim = addAnimator(body, "hero_" + name, {A::AnimIdleName, A::AnimMoveName},
                           {A::AnimAtkName, A::AnimDieName, A::AnimSpawnName, A::AnimAtkskill});
  auto& voice = body.addComponent<HeroSoundController>();
  voice.animator = &anim;
  // Bolts hum, arrows whistle, blades and clubs swing.
  voice.attackSounds = {look.ranged ? (look.type == DT::Magic ? "hero_magic" : "unit_shot") : "unit_swing"};
  voice.attackSkillSounds = {"hero_skill"};
  voice.dieSounds = {"unit_die"};
  move.visual = &body.transform();

  auto& ghost = eng::world().createObject("Ghost", &o.transform());
  heath.GhostObj = &ghost;
  // The reborn animation is registered as non-looping: HeroHeath::Revive plays it once and uses
  // its duration to time the body's return.
  heath.GhostAnim = &addAnimator(ghost, kGhostSkeleton, {A::AnimIdleName}, {HeroHeath::GhostRebornAnim});

  // HeroHeath reaches the body through Animator, HeroBackToPoint orders its walk through Movement,
  // and the equipment bonuses set the dodge chance through Heath. Each of them skips its work on
  // an empty handle, so a missing link here would show no error there.
  unit.Heath = &heath;
  unit.Movement = &move;
  unit.SetupData = &setup;
  unit.Animator = &anim;
}

void buildArdenArmy(eng::SceneObject& o) {
  auto& army = o.addComponent<ArdenArmyPassive>();
  // Looked up when the army object is built, so the escort template only has to be registered
  // before the first spawn.
  army.army = eng::world().templates().find(hero_templates::kArdenEscort);
  army.Units = kEscortUnits;
  army.radius = kEscortRadius;
  army.TimeCallBack = kEscortRegroup;
  army.RateSpawm = kEscortRefill;
}

}  // namespace

void RegisterHeroTemplates(eng::Templates& templates) {
  // The builders search eng::world().templates(), so what is registered here must be reachable
  // there by the time a hero or its escort is spawned.
  RegisterProjectileTemplates(templates);
  if (!templates.find(hero_templates::kArdenEscort))
    templates.add(eng::Template(hero_templates::kArdenEscort, [](eng::SceneObject& o) { BuildFootSoldier(o, false); }));
  if (!templates.find(hero_templates::kArdenArmy))
    templates.add(eng::Template(hero_templates::kArdenArmy, &buildArdenArmy));
  for (const HeroLook& look : kHeroes) {
    const std::string name = std::string("Hero_") + ExtensionMethods::ToStringCached(look.id);
    if (templates.find(name)) continue;
    // The row is captured by value because the builder runs later, at each spawn.
    templates.add(eng::Template(name, [look](eng::SceneObject& o) { buildHero(o, look); }));
  }
}
