/*
 * Runs a simple 2D particle effect on the CPU and draws each particle as a tinted sprite. update
 * advances the live particles through simulate, which also emits new ones by rate and by timed
 * bursts while playing. When playing has ended and the last particle is gone, update reports it
 * once through onStopped. draw derives size and colour from each particle's age and changes no
 * particle.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Draw.h"

namespace eng {

float ParticleSystem::random01() {
  // xorshift32: effects never draw from the game's own random stream.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits over 2^24 give 0 up to but not including 1, exact in a float. A state of 0
  // would stay 0 for good.
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::onEnable() {
  RendererComponent::onEnable();
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  // Calling play on a running system does not restart its clock or repeat its bursts.
  if (!playing_) {
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
  }
  playing_ = true;
  stoppedPending_ = true;
  // simulate steps through the bursts with one index and stops at the first not yet due, so they
  // must be in time order.
  std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  if (particles_.capacity() < static_cast<size_t>(std::max(0, maxParticles)))
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::stop(bool clearAll) {
  // Without clearAll the live particles play out, and onStopped waits for them.
  playing_ = false;
  if (clearAll) particles_.clear();
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  Vec3 origin = transform().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // spread is the full angle in degrees: direction 90 with spread 30 gives 75 to 105.
    float a = (direction + (random01() - 0.5f) * spread) * kDeg2Rad;
    Vec2 dir(std::cos(a), std::sin(a));
    Particle p;
    // The square root spreads particles evenly by area; a plain random factor would crowd them
    // near the centre. With radius 2, a draw of 0.25 gives distance 1.
    float r = radius > 0 ? radius * std::sqrt(random01()) : 0;
    p.position = origin.xy() + dir * r;
    const float speed = startSpeedMax > startSpeed ? startSpeed + (startSpeedMax - startSpeed) * random01() : startSpeed;
    const float life =
        startLifetimeMax > startLifetime ? startLifetime + (startLifetimeMax - startLifetime) * random01() : startLifetime;
    p.velocity = dir * speed;
    // draw divides by life, so it must not be 0.
    p.life = life > 1e-4f ? life : 1e-4f;
    p.z = origin.z;
    particles_.push_back(p);
  }
  // A direct emit on a stopped system also leads to onStopped once its particles are gone.
  stoppedPending_ = true;
}

int ParticleSystem::getParticles(Particle* out, int capacity) const {
  const int n = std::min(capacity, static_cast<int>(particles_.size()));
  if (n <= 0 || !out) return 0;
  std::copy_n(particles_.begin(), n, out);
  return n;
}

void ParticleSystem::setParticles(const Particle* in, int count) {
  // Overwrites the first live particles in the order getParticles gives them; it never adds any.
  const int n = std::min(count, static_cast<int>(particles_.size()));
  if (n > 0 && in) std::copy_n(in, n, particles_.begin());
}

void ParticleSystem::simulate(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // The dead go before anything is emitted, which frees room under maxParticles. New particles
  // first move on the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!playing_) return;
  float before = time_;
  time_ += dt;
  // Bursts due in (before, time_], across a cycle end when looping.
  auto fireBursts = [&](float upTo) {
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= upTo) emit(bursts[nextBurst_++].count);
  };
  if (emissionRate > 0) {
    // Time past duration does not count. From 0.75 to 1.25 with duration 1 and rate 10, 0.25
    // seconds give 2.5: two particles now and 0.5 carried over.
    float active = std::min(time_, duration) - std::min(before, duration);
    emitCarry_ += std::max(0.0f, active) * emissionRate;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    emit(n);
  }
  // Bursts up to the cycle's end fire before the clock wraps. With duration 1, a step from 0.75 to
  // 1.25 then wraps to 0.25 and fires the new cycle's bursts up to there.
  fireBursts(std::min(time_, duration));
  if (time_ >= duration) {
    if (looping && duration > 0) {
      time_ = std::fmod(time_, duration);
      nextBurst_ = 0;
      fireBursts(time_);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::update() {
  const TimeState& t = eng::time();
  float dt = useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime;
  if (dt > 0) simulate(dt);
  if (!playing_ && particles_.empty() && stoppedPending_) {
    // Cleared before the call, so a handler that plays or emits again can set it for another
    // notice.
    stoppedPending_ = false;
    onStopped.invoke();  // last: a handler may disable or destroy this object
  }
}

void ParticleSystem::draw(RenderContext& ctx) {
  if (particles_.empty() || !ctx.sprites) return;
  const Sprite& s = ctx.sprites->get(spriteName);
  Vec2 ws = s.worldSize();
  // size is the width; the height follows the sprite's own proportions, or is equal when it has no
  // width.
  float aspect = ws.x > 0 ? ws.y / ws.x : 1;
  for (const Particle& p : particles_) {
    float k = p.age / p.life;
    float size = (startSize + (endSize - startSize) * k) * ctx.pixelsPerUnit;
    if (size <= 0) continue;
    SDL_FPoint at = ctx.toPixels({p.position.x, p.position.y, p.z});
    SDL_FRect dst{at.x - size * 0.5f, at.y - size * aspect * 0.5f, size, size * aspect};
    drawSprite(ctx.sdl, ctx.sprites, s, dst, Color::lerp(startColor, endColor, k));
  }
  ++ctx.drawn;
}

}  // namespace eng
