#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

namespace testing_support {

// Steps frames (with a short real pause each) until `done` holds or `seconds`
// of real time went by; returns whether it held.
inline bool stepUntilReal(eng::World& world, const std::function<bool()>& done, double seconds = 10) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    world.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace testing_support
