#pragma once
#include <cstdint>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class HeathObject;
class MoveFollowPath;

// The battle's registry of live units that can be hurt, and the place where
// units ask for their targets. It holds handles only: a destroyed unit stays
// listed until it is removed and is skipped by every query.
class BattleManager : public eng::Component {
 public:
  static BattleManager* Instance() { return instance_.get(); }
  // The battle's registry, made in the scene on first use when none woke.
  static BattleManager& Require();

  std::vector<eng::Handle<HeathObject>> heathObjectsInMap;
  std::vector<eng::Handle<MoveFollowPath>> moveFollowPathsInMap;

  // Registers a unit (twice has no effect), with its path walker if it has one.
  void AddHeath(HeathObject& heath);
  void RemoveHeath(HeathObject& heath);

  // The nearest live unit of side `team` (side 0 also finds enemies under
  // chaos) whose movement class is in `movingTypes` (a unit that does not
  // move always passes), `main` excluded; null when there is none.
  HeathObject* GetHeathObjectNearly(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                    const HeathObject* main) const;
  // The same, limited to units inside the ellipse (rangeX, rangeY) around
  // `point` (a unit that does not move is not range-tested).
  HeathObject* GetHeathObjectNearlyRange(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                         float rangeX, float rangeY, const HeathObject* main) const;

  void awake() override;
  void onDestroy() override;

 private:
  HeathObject* nearest(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point, const float* range,
                       const HeathObject* main) const;

  static inline eng::Handle<BattleManager> instance_;
};
