#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "foundation/Dictionary.h"
#include "units/BaseObject.h"

// The hero's escort: a ring of soldiers that follows the hero. It rides on
// the hero (a child of its object). Soldier i of the dictionary's walking
// order holds slot i of the ring, so a soldier put in place of a fallen one
// takes the fallen one's slot. Each hero move order sends every soldier to
// its slot of the ring around the new point; idle soldiers left behind or
// due for a regroup go back on their own; the fallen are replaced, one at
// most every RateSpawm seconds.
class ArdenArmyPassive : public eng::Component {
 public:
  // A soldier farther than this from the hero is left behind.
  static constexpr float kNearHero = 2.0f;
  // Soldiers stand on the walkable areas of this mask.
  static constexpr uint32_t kWalkableMask = 1;

  eng::Handle<::BaseObject> BaseObject;  // the hero
  const eng::Template* army = nullptr;
  int Units = 2;
  // Each soldier with the game time of its next regroup.
  Dictionary<eng::Handle<::BaseObject>, double> units;
  float RateSpawm = 5;
  float currentRateSpawm = 0;
  float TimeCallBack = 4;
  bool isPause = true;
  bool CanSpawm = false;
  std::vector<eng::Vec3> cachePivotUnit;  // the ring's slots
  float radius = 5;
  float StartAngle = 0;  // degrees
  eng::Vec3 Pivot;       // the ring's centre

  // Follows the hero from now on: its soldiers come 0.8 s later, once the
  // hero has appeared.
  void Init();
  // The hero was ordered to `point`: the ring moves there.
  void ChangeMoveAllUnit(eng::Vec2 point);
  // Every soldier gone at once; the escort stops.
  void DeUnit();

  // The ring's slots for `count` soldiers around Pivot.
  void UpdatePivots(int count);
  // Where `soldier` belongs: its slot, or the escort's own position when it
  // has none.
  eng::Vec3 SlotOf(const ::BaseObject& soldier) const;

  void update() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  eng::Routine spawnFirst();
  void createUnit(eng::Vec3 at);
  void sendBack(::BaseObject& soldier);
  void listen(bool on);
  bool heroAwake() const;
  double now() const;

  bool listening_ = false;
  eng::RoutineId firstSpawn_;
};
