/*
 * Runs the workload on parallel arrays indexed by enemy number, with projectiles in a separate
 * vector that refers to enemies by index and generation. step() moves enemies, then projectiles,
 * then lets towers fire; this order affects the check values, so it has to match the engine
 * version's.
 */
#include "Plain.h"

#include <cmath>
#include <limits>

namespace td1 {

PlainSim::PlainSim(int n)
    : n_(n), lane_(n), seg_(n), hp_(n, kEnemyHp), gen_(n, 0), s_(n), x_(n), y_(n) {
  const Map& m = map();
  for (int e = 0; e < n; ++e) {
    lane_[e] = initialLane(e);
    s_[e] = initialArc(e, n);
    const Lane& lane = m.lanes[lane_[e]];
    seg_[e] = advanceSegment(lane, s_[e], 0);
    const Vec p = lanePoint(lane, s_[e], seg_[e]);
    x_[e] = p.x;
    y_[e] = p.y;
  }
  projectiles_.reserve(64);
}

void PlainSim::respawn(int e) {
  const Lane& lane = map().lanes[lane_[e]];
  s_[e] = 0;
  seg_[e] = 0;
  hp_[e] = kEnemyHp;
  ++gen_[e];
  x_[e] = lane.x[0];
  y_[e] = lane.y[0];
}

int PlainSim::findTarget(float tx, float ty) const {
  int best = -1;
  float bestD2 = std::numeric_limits<float>::infinity();
  for (int e = 0; e < n_; ++e) {
    const float dx = x_[e] - tx, dy = y_[e] - ty;
    if (std::fabs(dx) > kRangeX || std::fabs(dy) > kRangeY) continue;
    const float d2 = dx * dx + dy * dy;
    // Strictly less, so the lowest index wins a tie, as the slot comparison ensures in EngineSim.
    if (d2 < bestD2 && inRange(dx, dy)) {
      bestD2 = d2;
      best = e;
    }
  }
  return best;
}

void PlainSim::step() {
  const Map& m = map();
  const double dt = kDt;

  // Enemies.
  for (int e = 0; e < n_; ++e) {
    const Lane& lane = m.lanes[lane_[e]];
    s_[e] += kEnemySpeed * dt;
    if (s_[e] >= lane.length) {
      ++counts_.leaks;
      respawn(e);
    }
    seg_[e] = advanceSegment(lane, s_[e], seg_[e]);
    const Vec p = lanePoint(lane, s_[e], seg_[e]);
    x_[e] = p.x;
    y_[e] = p.y;
  }

  // Projectiles, in creation order; removal keeps the order.
  const float stepLen = static_cast<float>(kProjectileSpeed * dt);
  size_t kept = 0;
  for (size_t i = 0; i < projectiles_.size(); ++i) {
    Projectile p = projectiles_[i];
    // Skipping without copying to the kept part deletes the projectile. A kill earlier in this
    // loop also raises the generation, so later projectiles aimed at that enemy vanish in the same
    // frame.
    if (gen_[p.target] != p.gen) continue;
    const float toX = x_[p.target], toY = y_[p.target];
    const float vx = toX - p.x, vy = toY - p.y;
    const float len = std::sqrt(vx * vx + vy * vy);
    // A frame's step is about 0.08, so a projectile 0.05 away lands on the target. A zero length
    // never reaches the division below.
    if (len <= stepLen || len < 1e-5f) {
      p.x = toX;
      p.y = toY;
    } else {
      p.x = p.x + vx / len * stepLen;
      p.y = p.y + vy / len * stepLen;
    }
    const float hx = toX - p.x, hy = toY - p.y;
    if (std::sqrt(hx * hx + hy * hy) < kHitDistance) {
      ++counts_.hits;
      hp_[p.target] -= kDamage;
      if (hp_[p.target] <= 0) {
        ++counts_.kills;
        respawn(p.target);
      }
      continue;
    }
    // kept never passes i, so this can't overwrite an entry that is still unread.
    projectiles_[kept++] = p;
  }
  projectiles_.resize(kept);

  // Towers.
  for (int j = 0; j < kTowers; ++j) {
    cooldown_[j] -= dt;
    if (cooldown_[j] > kReadyTolerance) continue;
    const int target = findTarget(m.towerX[j], m.towerY[j]);
    if (target < 0) continue;
    ++counts_.shots;
    // Added after the projectile loop, so it first moves in the next frame.
    projectiles_.push_back({m.towerX[j], m.towerY[j], target, gen_[target]});
    cooldown_[j] = kCooldown;
  }
}

Checks PlainSim::checks() const {
  Checks c = counts_;
  for (int e = 0; e < n_; ++e) {
    c.hpSum += hp_[e];
    c.sSum += s_[e];
  }
  return c;
}

}  // namespace td1
