/*
 * Keeps the hero given for later reloads, looks up the pet it carries and shows that pet's large
 * picture, or switches the image off when there is no pet record.
 */
#include "menu/pets/HeroEquippedPet.h"

#include "data/ResourcesData.h"
#include "menu/heroes/HeroInventory.h"

void HeroEquippedPet::awake() {
  if (!heroInventory) heroInventory = getComponentInParent<HeroInventory>();
}

void HeroEquippedPet::Setup(std::shared_ptr<HeroCloudData> hero) {
  database = std::move(hero);
  // A null hero counts as carrying no pet, so the picture is hidden.
  Setup(database ? database->petEquipped() : PetID::none);
}

void HeroEquippedPet::Setup(PetID petID) {
  eng::Image* img = image.get();
  if (!img) return;
  std::shared_ptr<PetDatabase> pet = petID == PetID::none ? nullptr : ResourcesData::GetPetDatabase(petID);
  if (pet) img->setSprite(pet->largeImage);
  img->setEnabled(pet != nullptr);
}
