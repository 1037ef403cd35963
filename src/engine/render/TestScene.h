#pragma once

namespace eng {

class World;

// A small scene for trying the renderer by hand: a map with a road, build
// slots and towers, enemies walking the road, and a hero that walks to where
// the mouse clicks or a finger taps (with sparks there). The wheel zooms; the
// arrow keys move the camera; D makes the enemies die and come back.
void buildRenderTestScene(World& world);

}  // namespace eng
