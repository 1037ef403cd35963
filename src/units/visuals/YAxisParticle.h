#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

// Reads its system's particles every frame and writes them back as they are
// (a hook for art that post-processes particles; it changes nothing).
class YAxisParticle : public eng::Component {
 public:
  eng::Handle<eng::ParticleSystem> particleSystem;
  // Kept at the system's most: a frame allocates nothing.
  std::vector<eng::ParticleSystem::Particle> particles;

  void start() override;
  void lateUpdate() override;
};
