#pragma once

namespace eng {
class World;
}  // namespace eng

namespace app {

// How long the start screen lingers before and after the first load (s).
inline constexpr float kLoadingWaitingTime = 0.5f;

// The loading scene: the persistent loader with its start screen (intro
// animation, spinner, tap prompt, settings button, version line) and, on a
// canvas above everything, the loading overlay and its tips.
void buildLoadingScene(eng::World& world);

}  // namespace app
