#pragma once
// TD-1 on plain arrays: the reference for both the check values and the cost.
#include <vector>

#include "Td1.h"

namespace td1 {

class PlainSim {
 public:
  explicit PlainSim(int n);
  void step();  // one frame
  Checks checks() const;

 private:
  struct Projectile {
    float x, y;
    int target;
    int gen;
  };
  void respawn(int e);
  int findTarget(float tx, float ty) const;

  int n_;
  std::vector<int> lane_, seg_, hp_, gen_;
  std::vector<double> s_;
  std::vector<float> x_, y_;
  std::vector<Projectile> projectiles_;
  double cooldown_[kTowers] = {};
  Checks counts_;
};

}  // namespace td1
