#pragma once
#include "engine/core/SceneObject.h"

// A menu item shown only while its condition holds. The condition is read
// once, when the item starts with the menu; nothing decides it again while
// the menu stays on screen.
class UIActivate : public eng::Component {
 public:
  virtual bool activate() const = 0;
  void start() override { Setup(); }
  // Shows the object when `activate` holds, hides it otherwise.
  void Setup();
};

// Shown once the player has unlocked stage `stage`.
class ButtonStageActivate : public UIActivate {
 public:
  int stage = 1;
  bool activate() const override;
};

// The quest button: always there (the highest stage starts at 1); its tap
// opens the quest board.
class ButtonQuestActivate : public UIActivate {
 public:
  bool activate() const override;
  void Select();
};
