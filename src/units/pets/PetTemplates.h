#pragma once
#include "engine/core/Template.h"

// Registers the battle template of every pet kind under its record's name
// ("Pet_<id>"): a small melee fighter of the player's side with its own body
// look ("pet_<id>"). Its numbers are written by the pet's companion when it
// is spawned. Names registered already are kept.
void RegisterPetTemplates(eng::Templates& templates);
