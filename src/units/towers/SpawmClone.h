#pragma once
#include <vector>

#include "foundation/QuickSpawm.h"
#include "units/HeathObject.h"
#include "units/BaseObject.h"

// A spawner that keeps at most `MaxClone` of its units alive: a new one past
// the limit kills the oldest.
class SpawmClone : public QuickSpawm {
 public:
  int MaxClone = 2;
  std::vector<eng::Handle<BaseObject>> caches;  // oldest first

  using QuickSpawm::Spawm;
  void Spawm(eng::Vec3 pos) override;
};
