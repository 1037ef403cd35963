#pragma once
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

class BaseObject;

// An enemy ability on a timer: every Duration game seconds the unit stops,
// plays Anim as a locked one-shot, raises OnAction (the ability itself is
// bound there by the unit's template), and walks on when the animation ends.
class SimpleAttackLoop : public eng::Component {
 public:
  bool IsRunning = true;
  float Duration = 10;  // seconds between two uses
  std::string Anim = "attack_skill";
  eng::Handle<BaseObject> Object;
  eng::Event<> OnAction;
  double currentDuration = 0;  // game time of the next use

  // Uses the ability now.
  virtual void onSkill();
  // The animation is over: the unit walks on.
  virtual void endSkill();

  void awake() override;
  void start() override;
  void update() override;

 protected:
  // The owner can use its ability: there and alive (a dying unit does not
  // roar, nor walk on from its death).
  bool ownerAlive() const;
  bool due() const;
};

// The loop of an enemy that acts for its allies: it uses its ability only
// when an ally (another enemy) of `movingTypes` stands within `range` of it
// (an ellipse 0.85 as high), whether or not the owner has finished appearing.
class ForgAttackLoop : public SimpleAttackLoop {
 public:
  std::vector<MovingType> movingTypes{MovingType::Walk};
  float range = 2;

  void update() override;
};

// The loop of an enemy that acts on the towers: it uses its ability only
// while some build slot of the map holds a tower and is not disabled.
class ValacAttackLoop : public SimpleAttackLoop {
 public:
  void update() override;
  // Some build slot holds a tower and is not disabled.
  static bool AnyTowerToHit();
};
