#pragma once
#include "engine/core/SceneObject.h"

// The menu scene's controller object; it carries no behaviour of its own.
class GameMenu_Controller : public eng::Component {};

// The menu's sound tracks; its start does nothing (the world map starts the
// menu music).
class GameMenu_SoundTracks : public eng::Component {
 public:
  void start() override {}
};
