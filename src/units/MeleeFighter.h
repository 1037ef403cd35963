#pragma once
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

class AnimatorForSkeleton;
class BaseAttack;
class BaseObject;
class HeathObject;
class MoveObject;
class Setup_Local;

// The parts of a walking fighter of the player's side that hunts foes in
// its reach with one physical melee attack (a barracks soldier, a pet). Its
// hit points all come from its record.
struct MeleeFighter {
  BaseObject& unit;
  HeathObject& heath;
  MoveObject& move;
  BaseAttack& attack;
  Setup_Local& setup;
};

// Adds the unit, its health, a navigation agent of `agentRadius`, its
// movement, the attack and a local set-up to `o`.
MeleeFighter BuildMeleeFighter(eng::SceneObject& o, float agentRadius);

// Dresses the fighter in `body`: the skeleton `skeleton` with its idle and
// walk looping, its attack, fall and arrival once, a voice of the given
// swings and falls; then ties the unit to its parts.
void DressMeleeFighter(MeleeFighter& f, eng::SceneObject& body, const std::string& skeleton,
                       std::vector<std::string> attackSounds, std::vector<std::string> dieSounds);
