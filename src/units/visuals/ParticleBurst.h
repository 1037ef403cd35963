#pragma once
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

// The look of a one-shot burst: `count` particles thrown out at `at` seconds
// of a cycle of `duration`, with speeds and lifetimes drawn from their
// ranges (a max of 0 is no range), growing or shrinking and fading from the
// start colour to the end colour.
struct ParticleBurst {
  const char* sprite = "";
  float duration = 0.3f;
  float at = 0;
  int count = 1;
  float spread = 360;
  float speed = 0;
  float speedMax = 0;
  float lifetime = 0.25f;
  float lifetimeMax = 0;
  float startSize = 0.1f;
  float endSize = 0.1f;
  eng::Color startColor = eng::Color::white();
  eng::Color endColor{1, 1, 1, 0};
};

// Puts a system playing `look` on `o`, drawn at `sortingOrder`.
inline eng::ParticleSystem& AddParticleBurst(eng::SceneObject& o, const ParticleBurst& look, int sortingOrder) {
  auto& system = o.addComponent<eng::ParticleSystem>();
  system.spriteName = look.sprite;
  system.looping = false;
  system.duration = look.duration;
  system.emissionRate = 0;
  system.bursts = {{look.at, look.count}};
  system.spread = look.spread;
  system.startSpeed = look.speed;
  system.startSpeedMax = look.speedMax;
  system.startLifetime = look.lifetime;
  system.startLifetimeMax = look.lifetimeMax;
  system.startSize = look.startSize;
  system.endSize = look.endSize;
  system.startColor = look.startColor;
  system.endColor = look.endColor;
  system.maxParticles = look.count;
  system.setSortingOrder(sortingOrder);
  return system;
}
