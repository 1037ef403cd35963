#pragma once
#include <cstdint>

namespace eng {

// The clocks of the frame loop. Game time follows the time scale (0 pauses);
// real time does not. Both advance by a clamped frame delta, so one long stall
// never becomes one huge step.
struct TimeState {
  float timeScale = 1.0f;
  float deltaTime = 0;          // game seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  double time = 0;              // game seconds since start
  double unscaledTime = 0;      // real seconds since start (frame clock)
  double realtimeSinceStartup = 0;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  bool inFixedStep = false;
  uint64_t frameCount = 0;
  int targetFrameRate = 60;
  float maximumDeltaTime = 0.1f;   // longest frame delta the loop accepts
  int maximumFixedStepsPerFrame = 4;  // catch-up cap
};

}  // namespace eng
