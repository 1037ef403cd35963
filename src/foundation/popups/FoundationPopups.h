#pragma once

namespace eng {
class World;
}

// Adds the templates of the confirm, notice and language popups to `world`
// and lists them for the popup manager. Called once by the first scene.
void RegisterFoundationPopups(eng::World& world);
