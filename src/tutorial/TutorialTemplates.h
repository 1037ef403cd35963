#pragma once
#include "engine/core/Template.h"

// Registers the packaged object "TutorialManager" (the manager with its talk
// boards, hands, canvas and drag line) and the stage-1 map "Map1" (the
// generated map with the opening cast). Registering twice keeps the first.
void RegisterTutorialTemplates(eng::Templates& templates);
