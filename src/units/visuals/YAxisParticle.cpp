/*
 * Passes the live particles through a buffer that grows with the system's cap and never shrinks.
 */
#include "units/visuals/YAxisParticle.h"

#include <algorithm>

void YAxisParticle::start() {
  if (!particleSystem) particleSystem = getComponent<eng::ParticleSystem>();
}

void YAxisParticle::lateUpdate() {
  eng::ParticleSystem* system = particleSystem.get();
  if (!system) return;
  // Clamped first, because a negative cap would turn into a huge size_t.
  const size_t most = static_cast<size_t>(std::max(0, system->maxParticles));
  if (particles.size() < most) particles.resize(most);
  const int n = system->getParticles(particles.data(), static_cast<int>(particles.size()));
  system->setParticles(particles.data(), n);
}
