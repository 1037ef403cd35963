#pragma once
#include <array>

#include "engine/core/Math.h"

namespace eng {
class Transform;
class World;
}  // namespace eng

class BoardSelectWorldMap;

namespace WorldMapLayout {

// The look and the goals of one world of the map.
struct WorldDesc {
  const char* preview;  // sprite of the world's card
  eng::Color glow;      // the glow behind the list while it is centred
  eng::Color camera;    // the camera's background meanwhile
  int starRequire;      // the star goal its card shows
};

// Where the five stage markers sit on every world's card, as fractions of
// the card from its bottom left; the path art is drawn through them.
inline constexpr std::array<eng::Vec2, 5> kMarkerSpots{{{0.10f, 0.36f},
                                                        {0.29f, 0.64f},
                                                        {0.50f, 0.40f},
                                                        {0.70f, 0.66f},
                                                        {0.89f, 0.42f}}};
inline constexpr eng::Vec2 kCardSize{1440, 800};

// The worlds in order; a registry with more stages reuses them in turn.
const WorldDesc& World(int worldIndex);
// The number of worlds for the stages of the content registry (five each).
int WorldCount();

// Builds the menu's world map under `parent` (a rectangle covering the
// screen): the glow, the world list with one card per world and its stage
// path, the arrows that step through the worlds, the start zoom of the
// scene's camera and the menu music. nullptr when it cannot be built.
BoardSelectWorldMap* Build(eng::World& world, eng::Transform& parent);

}  // namespace WorldMapLayout
