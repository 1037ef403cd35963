#include "units/visuals/ConeMuzzle.h"

void ConeMuzzle::takeDirections() {
  if (directionsTaken_ || (!Snow && !Cloud)) return;
  directionsTaken_ = true;
  if (eng::ParticleSystem* snow = Snow.get()) snowDirection_ = snow->direction;
  if (eng::ParticleSystem* cloud = Cloud.get()) cloudDirection_ = cloud->direction;
}

void ConeMuzzle::setupSystem(eng::ParticleSystem* system, float baseDirection, float lifeMin, float lifeMax,
                             float speedMin, float speedMax, float range) {
  if (!system) return;
  system->startLifetime = lifeMin * range;
  system->startLifetimeMax = lifeMax * range;
  system->startSpeed = speedMin * range;
  system->startSpeedMax = speedMax * range;
  // Particles fly in world space: aim them along the muzzle as it is turned now.
  system->direction = baseDirection + transform().eulerAngles().z;
  // A pooled muzzle may come back with the last blast's particles.
  system->stop(true);
  system->play();
}

void ConeMuzzle::Setup(float range) {
  takeDirections();
  setupSystem(Snow.get(), snowDirection_, timeLifeSnowMin, timeLifeSnowMax, speedSnowMin, speedSnowMax, range);
  setupSystem(Cloud.get(), cloudDirection_, timeLifeCloudMin, timeLifeCloudMax, speedCloudMin, speedCloudMax, range);
}
