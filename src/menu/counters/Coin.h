#pragma once
#include "engine/core/SceneObject.h"

// Marks a coin label; it counts nothing.
class Coin : public eng::Component {};
