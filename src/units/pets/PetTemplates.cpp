/*
 * Registers a battle template for each pet kind listed in kPets. The work is split in two:
 * registration stores a name and a builder, and buildPet puts together the fighter, its avatar and
 * its separate Visual child when that builder is run on an object.
 */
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
#include "units/MeleeFighter.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BaseAttack.h"
#include "units/sounds/UnitSounds.h"

namespace {

constexpr PetID kPets[] = {PetID::angel, PetID::servant, PetID::bunny, PetID::frozen, PetID::flame, PetID::bats,
                           PetID::boxer, PetID::shaker, PetID::ducky, PetID::buddy, PetID::gobest};

void buildPet(eng::SceneObject& o, const std::string& id) {
  MeleeFighter pet = BuildMeleeFighter(o, 0.15f);
  pet.setup.avatar = "pet_large_" + id;
  pet.setup.LocalData->VisualName = id;
  DressMeleeFighter(pet, eng::world().createObject("Visual", &o.transform()), "pet_" + id, {"unit_swing"},
                    {"unit_die"});
}

}  // namespace

void RegisterPetTemplates(eng::Templates& templates) {
  for (PetID pet : kPets) {
    const std::string id = ExtensionMethods::ToStringCached(pet);
    const std::string name = "Pet_" + id;
    if (templates.find(name)) continue;
    // The id is captured by value because the loop's string ends with its iteration, while the
    // stored builder lives on with the template.
    templates.add(eng::Template(name, [id](eng::SceneObject& o) { buildPet(o, id); }));
  }
}
