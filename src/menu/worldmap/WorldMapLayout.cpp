#include "menu/worldmap/WorldMapLayout.h"

BoardSelectWorldMap* WorldMapLayout::Build(eng::World&, eng::Transform&) { return nullptr; }
