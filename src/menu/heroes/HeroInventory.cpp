#include "menu/heroes/HeroInventory.h"

void HeroInventory::SelectHero(HeroID) {}
