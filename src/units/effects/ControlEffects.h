#pragma once
#include "engine/core/Math.h"
#include "units/combat/BaseEffect.h"

namespace eng {
class RendererComponent;
}

// Effects that hold or turn a unit. The cold and confusion kinds respect the
// immunities of the unit's enemy record (UnStun, UnSlow, UnFreeze, UnChaos);
// a unit without a record is immune to nothing.

// Its flag is the whole effect (Bind, UnBind).
class DisableEffect : public BaseEffect {};

// Holds the unit: no walking, no swinging; its target is let go.
class StunEffect : public BaseEffect {
 public:
  bool IsCanApply(const std::string& enemyID) const override;
  bool Begin(HeathObject& heath) override;
};

// Slower walking: Value x the configured speed is taken off the unit's
// movement bonus, and the body is tinted cold while the unit is not frozen.
class SlowEffect : public BaseEffect {
 public:
  eng::Color colorMaterial{0.45f, 0.62f, 1.0f, 1};
  eng::Handle<eng::RendererComponent> skin;

  float Taken() const { return taken_; }
  bool IsCanApply(const std::string& enemyID) const override;
  void OnBegin(HeathObject& heath) override;
  void SetupVisualMaterial() override;
  void DisableVisualMaterial() override;

 protected:
  void OnEnding(HeathObject& heath) override;

 private:
  float taken_ = 0;
};

// Freezes the unit: its pose stops (skeleton time scale 0), it neither
// walks nor swings, the body glows icy; it thaws at the end. A frozen unit
// that dies keeps its pose until the freeze's life is over.
class FreezeEffect : public BaseEffect {
 public:
  eng::Color colorMaterial{0.62f, 0.86f, 1.0f, 1};
  eng::Handle<eng::RendererComponent> skin;

  bool IsCanApply(const std::string& enemyID) const override;
  void OnBegin(HeathObject& heath) override;
  void SetupVisualMaterial() override;
  void DisableVisualMaterial() override;

 protected:
  void OnEnding(HeathObject& heath) override;
};

// Confusion: the unit fights for the other side while it runs, standing
// where it is when it has nothing to fight. Under the player's
// FireDominates perk it lasts longer and its bonus damage and attack time
// are set to the perk's numbers; the end takes back only what chaos changed
// there, so buffs running beside it keep theirs.
class ChaosEffect : public BaseEffect {
 public:
  eng::Handle<eng::RendererComponent> render;
  eng::Color color{0.72f, 0.32f, 1.0f, 1};
  eng::Color colorDominates{1.0f, 0.36f, 0.18f, 1};
  float effectBlend = 0.35f;
  float effectBlendDominates = 0.5f;
  bool ApplyDominates = false;
  float BuffTime = 0;
  float BuffDmg = 0;
  float BuffSpeed = 0;

  // What the boost changed: bonus damage and bonus attack time.
  float ChangedDmg() const { return changedDmg_; }
  float ChangedTimeAttack() const { return changedTime_; }

  bool IsCanApply(const std::string& enemyID) const override;
  bool Begin(HeathObject& heath) override;
  void OnBegin(HeathObject& heath) override;
  void OnRunning(HeathObject& heath) override;
  void SetupVisualMaterial() override;
  void DisableVisualMaterial() override;

 protected:
  void OnEnding(HeathObject& heath) override;

 private:
  float changedDmg_ = 0;
  float changedTime_ = 0;
};
