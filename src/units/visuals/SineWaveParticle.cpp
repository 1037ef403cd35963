/*
 * Copies the live particles out, overwrites their height, shifts them along x and writes them
 * back, once per frame.
 */
#include "units/visuals/SineWaveParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

void SineWaveParticle::start() {
  if (!particleSystem) particleSystem = getComponent<eng::ParticleSystem>();
}

void SineWaveParticle::lateUpdate() {
  eng::ParticleSystem* system = particleSystem.get();
  if (!system) return;
  // A negative cap cast straight to size_t would become a huge size.
  const size_t most = static_cast<size_t>(std::max(0, system->maxParticles));
  if (particles.size() < most) particles.resize(most);  // only when the system's most grows
  const int n = system->getParticles(particles.data(), static_cast<int>(particles.size()));
  const float dt = system->useUnscaledTime ? eng::time().unscaledDeltaTime : eng::time().deltaTime;
  const float baseY = system->transform().position().y;
  for (int i = 0; i < n; ++i) {
    eng::ParticleSystem::Particle& p = particles[static_cast<size_t>(i)];
    p.position.x += speed * dt;
    // Age sets the phase in radians, so particles born at different times sit at different
    // heights.
    p.position.y = baseY + amplitude * std::sin(p.age * frequency);
  }
  system->setParticles(particles.data(), n);
}
