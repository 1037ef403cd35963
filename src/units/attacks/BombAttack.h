#pragma once
#include "units/combat/BaseAttack.h"

// The attack kind of bomb throwers: it behaves as the plain attack; the kind
// itself is what perks and templates look for.
class BombAttack : public BaseAttack {};
