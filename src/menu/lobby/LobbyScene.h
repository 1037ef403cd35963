#pragma once

namespace eng {
class World;
}

// The two-team lobby's scene (build index 3): its camera holding the lobby
// screen (title, match, stop, reward, exit, the record toggle) and the
// OnlineManager.
namespace LobbyScene {
inline constexpr int kBuildIndex = 3;  // LoadingManager::kSceneLobby
inline constexpr const char* kCameraName = "Cam";
inline constexpr const char* kCanvasName = "LobbyCanvas";
void Build(eng::World& world);
}  // namespace LobbyScene
