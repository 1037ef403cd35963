#pragma once
#include <vector>

#include "engine/core/SceneObject.h"

class ImageMaterial;

// A menu button that stays on screen but is drawn grey and dim until the
// player has passed its stage, in full colour after. Decided when the button
// starts with the menu.
class StageColourButton : public eng::Component {
 public:
  static constexpr float kGrey = 1;           // "_EffectAmount" while locked
  static constexpr float kDimmed = 0.6f;      // "_BrightnessAmount" while locked
  std::vector<eng::Handle<ImageMaterial>> images;  // the images drawn grey

  virtual bool activate() const = 0;
  void start() override { Activate(activate()); }
  // Full colour on every image when `value`, else grey and dimmed.
  void Activate(bool value);
  // The button only shows its state: a tap does nothing more.
  void Select() {}
};

// Opens at stage 16.
class ButtonArena : public StageColourButton {
 public:
  static constexpr int kPassStage = 15;
  bool activate() const override;
};

// Opens at stage 12.
class ButtonTournament : public StageColourButton {
 public:
  static constexpr int kPassStage = 11;
  bool activate() const override;
};
