#pragma once

namespace eng {
class World;
}

namespace tutorial {
// Registers the tutorial's templates (the manager's packaged object, the
// first two stages' maps with their casts) and connects the battle's hooks
// to the tutorial. Once per run, before any scene loads.
void Install(eng::World& world);
}  // namespace tutorial
