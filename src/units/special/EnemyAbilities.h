#pragma once
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "units/BaseObject.h"

class BuildTower;
class HeathObject;

// The rush: every ally of the caster (another enemy) of `movingTypes` within
// `range` walks past every fight, bonusSpeed times its base speed faster,
// for `duration` seconds. Each rush gives back its own share of speed.
class AwakeAndMoving : public eng::Component {
 public:
  eng::Handle<BaseObject> Object;  // the caster
  std::vector<MovingType> movingTypes{MovingType::Walk};
  float range = 2;
  const eng::Template* VFX = nullptr;
  float duration = 3;
  float bonusSpeed = 0.5f;
  eng::Handle<eng::Transform> posVFX;
  std::string SoundSkill = "ForgSkill";

  static constexpr float kVfxLife = 2.6f;

  void Active();

  void awake() override;

 private:
  std::vector<HeathObject*> found_;
};

// Disables one build slot that holds a tower for Duration seconds: most
// often (8 in 10) the nearest, else one at random.
class DisableTower : public eng::Component {
 public:
  static constexpr const char* kFreezeSprite = "effect_ice";
  float Duration = 5;

  void ActiveSkill();
  // A slot built without its disabled look gets one (an ice block over each
  // tower of the stack); a look it has is kept.
  static void GiveFreezeLooks(BuildTower& slot);
};

// The gold gift: 30 coins fly to the gold counter and Value gold is paid
// when the first arrives.
class BuffCoinSkill : public eng::Component {
 public:
  static constexpr int kCoins = 30;
  int Value = 100;

  void Buff();
};

// Gets up again timeRevive seconds after its death, once: the second death
// is the last. Until it has got up, its death is no kill for the battle's
// count (the count loses it at its last death).
class ReviveUnit : public eng::Component {
 public:
  eng::Handle<::HeathObject> HeathObject;
  float timeRevive = 3;
  bool isReviving = false;

  void Revive(BaseObject* killer);
  void StartRevive();
  // It has got up already: its next death is final.
  bool HasRevived() const { return revived_; }

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  bool revived_ = false;
  bool bound_ = false;
};
