#include "units/pets/PetTemplates.h"

#include <string>

#include "data/ContentIDs.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BaseAttack.h"
#include "units/sounds/UnitSounds.h"

namespace {

constexpr PetID kPets[] = {PetID::angel, PetID::servant, PetID::bunny, PetID::frozen, PetID::flame, PetID::bats,
                           PetID::boxer, PetID::shaker, PetID::ducky, PetID::buddy, PetID::gobest};

void buildPet(eng::SceneObject& o, const std::string& id) {
  auto& unit = o.addComponent<BaseObject>();
  unit.TeamID = 0;
  unit.CanHunting = true;
  unit.typeRangeAtk = TypeRangeAtk::Melee;
  auto& heath = o.addComponent<HeathObject>();
  heath.MaxHP = 0;  // all of it from the pet's level
  auto& agent = o.addComponent<eng::NavMeshAgent>();
  agent.setAvoidance(false);
  agent.setRadius(0.15f);
  agent.setAcceleration(50);
  auto& move = o.addComponent<MoveObject>();
  move.Agent = &agent;
  auto& attack = o.addComponent<BaseAttack>();
  attack.AnimationName = AnimatorForSkeleton::AnimAtkName;
  attack.damage.TypeDamage = DamageData::DamageType::Physics;
  unit.TypeAttacks.emplace_back(&attack);
  auto& setup = o.addComponent<Setup_Local>();
  setup.avatar = "pet_large_" + id;
  setup.LocalData->VisualName = id;

  auto& body = eng::world().createObject("Visual", &o.transform());
  auto& skeleton = body.addComponent<eng::SkeletonAnimation>("pet_" + id);
  auto& anim = body.addComponent<AnimatorForSkeleton>();
  anim.Skeleton = &skeleton;
  for (const char* name : {AnimatorForSkeleton::AnimIdleName, AnimatorForSkeleton::AnimMoveName})
    anim.KeyAnims.set(name, true);
  for (const char* name :
       {AnimatorForSkeleton::AnimAtkName, AnimatorForSkeleton::AnimDieName, AnimatorForSkeleton::AnimSpawnName})
    anim.KeyAnims.set(name, false);
  auto& voice = body.addComponent<ArmySoundController>();
  voice.animator = &anim;
  voice.attackSounds = {"unit_swing"};
  voice.dieSounds = {"unit_die"};
  move.visual = &body.transform();
  unit.Heath = &heath;
  unit.Movement = &move;
  unit.SetupData = &setup;
  unit.Animator = &anim;
}

}  // namespace

void RegisterPetTemplates(eng::Templates& templates) {
  for (PetID pet : kPets) {
    const std::string id = ExtensionMethods::ToStringCached(pet);
    const std::string name = "Pet_" + id;
    if (templates.find(name)) continue;
    templates.add(eng::Template(name, [id](eng::SceneObject& o) { buildPet(o, id); }));
  }
}
