#pragma once
#include "engine/core/SceneObject.h"

// The pet list: unlock, level and give pets to the selected hero.
class PetInventory : public eng::Component {};
