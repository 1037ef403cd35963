#pragma once
#include <memory>

#include "data/PerkCloudData.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace eng {
struct Template;
}

// A perk the player owns in this battle: its definition and its level
// (levels count from 0). The perk manager makes the object from the
// definition's template and calls Init; later picks call UpLevel. While
// isPlaying, Running runs every frame.
class Perk : public eng::Component {
 public:
  PerkID peakName = PerkID::NONE;
  int currentLevel = 0;
  std::shared_ptr<const PerkCloudData> Config;
  bool isPlaying = false;  // its per-frame work runs

  // Config, name, level 0, not playing. Every kind calls this first.
  virtual void Init(std::shared_ptr<const PerkCloudData> definition);
  virtual void OnUpLevel() {}
  virtual void Begin() { isPlaying = true; }
  virtual void Running() {}
  virtual void Ending() {}
  // Ending, then the perk's object is destroyed.
  virtual void OnDestroyPerk();

  // One level more, up to the definition's last; OnUpLevel on a change.
  void UpLevel();
  // The value of a parameter at the current level: base + per level x level.
  float ValueAtLevel(ParameterPerk parameter) const;
  // The definition's base / per-level number of a parameter (0 without one).
  float BaseValue(ParameterPerk parameter) const;
  float LevelValue(ParameterPerk parameter) const;

  void update() override;
};

// A perk that fires every DurationAtk seconds of game time; the first firing
// comes once the game clock reaches DurationAtk.
class PerkTimer : public Perk {
 public:
  float DurationAtk = 1;  // period, seconds (set on the template)
  double TargetAtk = 0;   // game-clock time of the next firing
  const eng::Template* FX = nullptr;
  eng::Vec3 posFX{};

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void Running() override;
  virtual void ApplyRunning() {}
};
