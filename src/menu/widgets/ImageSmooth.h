#pragma once
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

// An image that changes its sprite behind a brightness flash, and can be
// greyed. The flash brightens to 5, swaps the sprite at its peak, and fades
// back to 1, at 30 a second of game time.
class ImageSmooth : public eng::Component {
 public:
  // The sprite waiting for the flash's peak.
  std::optional<std::string> spriteTarget;

  // The image on this object.
  eng::Image* image();
  // At once while the object is hidden; else through the flash.
  void SetSprite(const std::string& sprite);
  // The flash alone, when the object is shown.
  void Highlight();
  void SetGray(bool gray);

  // The flash is running.
  bool Flashing() const { return static_cast<bool>(flash_); }

 private:
  eng::Routine Flash(bool swap);
  eng::Handle<eng::Image> image_;
  eng::RoutineId flash_;
};
