#pragma once
#include "engine/core/SceneObject.h"

// Marks a dialog object; no behaviour of its own.
class DialogPopup : public eng::Component {};
