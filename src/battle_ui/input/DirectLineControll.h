#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class LineRenderer;
class World;
struct Template;
}  // namespace eng

// The move line drawn while a hero or a soldier is dragged: from the finger
// to the unit, with a marker under the finger, and the end marker left where
// the order lands. Sits at the world origin, so its space is the world's.
class DirectLineControll : public eng::Component {
 public:
  static constexpr const char* kHeroPointEnd = "HeroPointEnd";
  static constexpr const char* kArmyPointEnd = "ArrmyPointEnd";
  static constexpr float kEndMarkerSeconds = 0.8f;

  eng::Handle<eng::LineRenderer> MovingLine;  // two points
  eng::Handle<eng::SceneObject> HeroMovePreview;  // finger markers, children
  eng::Handle<eng::SceneObject> ArrmyMovePreview;
  const eng::Template* HeroPointEndObj = nullptr;  // end markers
  const eng::Template* ArrmyPointEndObj = nullptr;

  // Both line points far out of sight, both finger markers hidden.
  void SetPointLineDefaut();
  // The line from `curentPos` (the finger) to `targetPos` (the unit); the
  // hero's or the soldiers' marker at the finger.
  void SetPointLine(eng::Vec3 curentPos, eng::Vec3 targetPos, bool Hero);
  // The end marker at `pos`, gone 0.8 s later.
  void OnMoveUnit(bool Hero, eng::Vec3 pos);

  // The end-marker templates and a controller at the world origin with its
  // line and markers.
  static void RegisterTemplates(eng::World& world);
  static DirectLineControll& Create(eng::World& world);

  void awake() override { SetPointLineDefaut(); }
};
