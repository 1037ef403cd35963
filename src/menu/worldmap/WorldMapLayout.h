#pragma once

namespace eng {
class Transform;
class World;
}  // namespace eng

class BoardSelectWorldMap;

namespace WorldMapLayout {
// Builds the menu's world map under `parent`; nullptr when it cannot be built.
BoardSelectWorldMap* Build(eng::World& world, eng::Transform& parent);
}  // namespace WorldMapLayout
