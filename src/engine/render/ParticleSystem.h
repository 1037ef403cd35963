#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

namespace eng {

// A simple particle emitter: particles leave the object's position in a cone,
// move with gravity, and fade and resize from start to end over their life.
// Particles live in world space once emitted. Emission is continuous
// (`emissionRate` per second) and in bursts at set times of each cycle.
class ParticleSystem : public RendererComponent {
 public:
  struct Burst {
    float time = 0;
    int count = 0;
  };
  // One live particle, in world space.
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1;  // seconds lived, and its whole life
    float z = 0;
    float remainingLifetime() const { return life - age; }
  };

  std::string spriteName = "particle_dot";
  float duration = 1.0f;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  // Above the plain value: each particle draws its start lifetime (speed)
  // uniformly between the plain value and this one.
  float startLifetimeMax = 0;
  float startSpeedMax = 0;
  float startSize = 0.2f;  // world units
  float endSize = 0.2f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float emissionRate = 10.0f;
  std::vector<Burst> bursts;
  float direction = 90.0f;  // degrees, 0 = +x
  float spread = 360.0f;    // cone width in degrees
  float radius = 0;         // particles start within this distance
  Vec2 gravity;
  int maxParticles = 200;
  bool useUnscaledTime = false;

  // Raised once the system has stopped and its last particle has died.
  Event<> onStopped;

  void play();
  // Stops emitting; live particles play out unless cleared.
  void stop(bool clear = false);
  void clear() { particles_.clear(); }
  void emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing or still showing particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  void setSeed(uint32_t seed) { rng_ = seed ? seed : 1; }
  // Copies up to `capacity` live particles into `out`; returns how many.
  int getParticles(Particle* out, int capacity) const;
  // Writes back the first `count` live particles (as read, perhaps changed).
  void setParticles(const Particle* in, int count);

  void onEnable() override;
  void update() override;
  void draw(RenderContext& ctx) override;

 private:
  float random01();
  void simulate(float dt);

  std::vector<Particle> particles_;
  float time_ = 0;
  float emitCarry_ = 0;
  size_t nextBurst_ = 0;
  bool playing_ = false;
  bool stoppedPending_ = false;
  uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace eng
