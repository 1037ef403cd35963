/*
 * Assembles a melee unit from components in two steps. BuildMeleeFighter adds the logic parts to
 * the unit's object and returns references to them. DressMeleeFighter then puts skeleton,
 * animation and voice on the body and sets the handles by which the unit reaches its health,
 * movement, set-up and animator, so the unit is fully linked only after both calls.
 */
#include "units/MeleeFighter.h"

#include "engine/anim/Skeleton.h"
#include "engine/nav/NavMesh.h"
#include "foundation/AnimatorForSkeleton.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BaseAttack.h"
#include "units/sounds/UnitSounds.h"

MeleeFighter BuildMeleeFighter(eng::SceneObject& o, float agentRadius) {
  auto& unit = o.addComponent<BaseObject>();
  unit.TeamID = 0;
  unit.CanHunting = true;
  unit.typeRangeAtk = TypeRangeAtk::Melee;
  auto& heath = o.addComponent<HeathObject>();
  heath.MaxHP = 0;  // all of it from the record
  auto& agent = o.addComponent<eng::NavMeshAgent>();
  agent.setAvoidance(false);
  agent.setRadius(agentRadius);
  agent.setAcceleration(50);
  auto& move = o.addComponent<MoveObject>();
  move.Agent = &agent;
  auto& attack = o.addComponent<BaseAttack>();
  attack.AnimationName = AnimatorForSkeleton::AnimAtkName;
  attack.damage.TypeDamage = DamageData::DamageType::Physics;
  unit.TypeAttacks.emplace_back(&attack);
  auto& setup = o.addComponent<Setup_Local>();
  // These are plain references into the components of `o`: they serve the set-up and must not be
  // used once the object is gone.
  return {unit, heath, move, attack, setup};
}

void DressMeleeFighter(MeleeFighter& f, eng::SceneObject& body, const std::string& skeleton,
                       std::vector<std::string> attackSounds, std::vector<std::string> dieSounds) {
  auto& look = body.addComponent<eng::SkeletonAnimation>(skeleton);
  auto& anim = body.addComponent<AnimatorForSkeleton>();
  anim.Skeleton = &look;
  for (const char* name : {AnimatorForSkeleton::AnimIdleName, AnimatorForSkeleton::AnimMoveName})
    anim.KeyAnims.set(name, true);
  for (const char* name :
       {AnimatorForSkeleton::AnimAtkName, AnimatorForSkeleton::AnimDieName, AnimatorForSkeleton::AnimSpawnName})
    anim.KeyAnims.set(name, false);
  auto& voice = body.addComponent<ArmySoundController>();
  voice.animator = &anim;
  voice.attackSounds = std::move(attackSounds);
  voice.dieSounds = std::move(dieSounds);
  // MoveObject mirrors this transform to turn the fighter, which leaves the scale of the unit's
  // own object alone when the body is a child.
  f.move.visual = &body.transform();
  f.unit.Heath = &f.heath;
  f.unit.Movement = &f.move;
  f.unit.SetupData = &f.setup;
  f.unit.Animator = &anim;
}
