#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

// Sways the particles of its system: each drifts along x at `speed` and sits
// on a sine of its age in y, `amplitude` high around the system's own height.
class SineWaveParticle : public eng::Component {
 public:
  eng::Handle<eng::ParticleSystem> particleSystem;
  // Holds the system's live particles each frame; kept at the system's most
  // so that a frame allocates nothing.
  std::vector<eng::ParticleSystem::Particle> particles;
  float amplitude = 1;
  float frequency = 1;
  float speed = 1;

  void start() override;
  // After the system has moved its particles for the frame.
  void lateUpdate() override;
};
