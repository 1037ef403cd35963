#pragma once
#include "engine/core/Template.h"

// Registers the object template of every hero skin beyond the base one
// ("Hero_<id>_Skin<i>"): the hero's own template with the skin's body look
// ("skin_<id>_<i>"). The hero templates must be registered first; a skin
// whose hero has none is logged and left out. Names registered already are
// kept.
void RegisterHeroSkinTemplates(eng::Templates& templates);
