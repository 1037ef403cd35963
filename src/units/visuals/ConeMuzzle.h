#pragma once
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

// The spray at the mouth of a cone blast: a snow and a cloud system whose
// lifetimes and speeds grow with the blaster's range, so the spray reaches as
// far as the blast. The systems face along the muzzle's own rotation.
class ConeMuzzle : public eng::Component {
 public:
  eng::Handle<eng::ParticleSystem> Snow;
  eng::Handle<eng::ParticleSystem> Cloud;
  float timeLifeSnowMin = 0.735f;
  float timeLifeSnowMax = 1.3f;
  float speedSnowMin = 0.37f;
  float speedSnowMax = 2.2f;
  float timeLifeCloudMin = 0.37f;
  float timeLifeCloudMax = 1.1f;
  float speedCloudMin = 1.48f;
  float speedCloudMax = 2.2f;

  // Lifetimes and speeds scaled by `range`, then both systems start afresh.
  void Setup(float range);

 private:
  void takeDirections();
  void setupSystem(eng::ParticleSystem* system, float baseDirection, float lifeMin, float lifeMax, float speedMin,
                   float speedMax, float range);

  // The systems' authored directions, relative to the muzzle (taken at the
  // first set-up, once the systems are in place).
  float snowDirection_ = 0;
  float cloudDirection_ = 0;
  bool directionsTaken_ = false;
};
