#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/LineRenderer.h"
#include "units/combat/BaseAttack.h"

// Chain lightning: from the spawn point the bolt strikes the nearest opposing
// unit within the owner's reach, then jumps, 0.1 s apart, to the nearest unit
// not struck yet within RangeX (an ellipse 0.85 as high) of the last one, up
// to MaxAttack units. Each strike hits at once, flashes the unit's body
// negative for 0.3 s and bursts EXP_FX where it lands; the line draws the bolt.
//
// Several chains of one attack may run at once: each keeps its own list of
// units struck and its own line points, so no chain strikes a unit twice and
// a new chain leaves a running one alone. The line shows the newest chain.
class ElectricAttack : public BaseAttack {
 public:
  int MaxAttack = 3;
  eng::Handle<eng::Transform> SpawnPos;
  float RangeX = 1.5f;
  eng::Handle<eng::LineRenderer> lineRenderer;
  const eng::Template* EXP_FX = nullptr;
  std::string soundFireName;

  static constexpr float kLinkGap = 0.1f;        // game seconds between two strikes
  static constexpr float kFlashTime = 0.3f;      // the struck body's negative flash
  static constexpr float kExplosionLife = 2.0f;  // EXP_FX back to its pool after this

  float RangeY() const;

  // Starts a chain; without a spawn point (a template fault, logged once)
  // nothing happens.
  void OnAttack() override;
  // The first link of a chain from `position`: the nearest within the owner's
  // reach.
  HeathObject* GetTarget(eng::Vec2 position, uint8_t team) override;
  // The next link from `position`: the units in `struck` are left out; while
  // it is empty the owner's reach bounds the search, afterwards RangeX.
  HeathObject* GetTarget(eng::Vec2 position, uint8_t team, const std::vector<eng::Handle<HeathObject>>& struck);

  int RunningChains() const;

  void onDisable() override;

 private:
  struct Chain {
    uint64_t id = 0;  // 0: a free slot
    std::vector<eng::Handle<HeathObject>> bases;
    std::vector<eng::Vec3> points;
    eng::Vec2 oldPos;
  };
  eng::Routine RunChain(uint64_t id);
  Chain* findChain(uint64_t id);
  void endChain(uint64_t id);
  void showLine();
  void flash(const HeathObject& target);
  void explode(eng::Vec2 at);

  // Slots are reused, so a chain in steady play allocates nothing.
  std::vector<Chain> chains_;
  uint64_t nextChain_ = 0;
  bool reportedNoSpawn_ = false;
};
