#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

// The words of a speech bubble drawn on the map: a label in the player's
// language kept over the bubble on the screen, shown and hidden with it.
class MapSpeech : public eng::Component {
 public:
  std::string key;
  eng::Vec2 size{380, 110};  // the label's box, in the UI's reference units
  float fontSize = 30;
  // From the bubble's middle to the middle of its body (above its tail).
  eng::Vec3 offset{0, 0.15f, 0};

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  eng::Handle<eng::SceneObject> canvas_;
  eng::Handle<eng::SceneObject> label_;
};
