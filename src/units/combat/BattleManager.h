#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

class HeathObject;
class MoveFollowPath;
namespace eng {
class RendererComponent;
}

// The battle's registry of live units that can be hurt, and the place where
// units ask for their targets. It holds handles only: a destroyed unit stays
// listed until it is removed and is skipped by every query.
//
// Every query filters the same way, in this order: the side sought (side 0
// also takes in enemies under chaos), the asker left out, the movement class
// (a unit that does not move passes it), the range where the query has one,
// then the dead and the destroyed dropped. Of equal distances the unit
// registered first wins. A unit that does not move is range-tested like any
// other: a tower far outside a range ellipse is not "in range".
class BattleManager : public eng::Component {
 public:
  static BattleManager* Instance() { return instance_.get(); }
  // The battle's registry, made in the scene on first use when none woke.
  static BattleManager& Require();

  std::vector<eng::Handle<HeathObject>> heathObjectsInMap;
  std::vector<eng::Handle<MoveFollowPath>> moveFollowPathsInMap;
  // Development: enemy templates spawned at random every 3 s while IsTest.
  std::vector<const eng::Template*> Enemy;
  bool IsTest = false;

  // Registers a unit (twice has no effect), with its path walker if it has one.
  void AddHeath(HeathObject& heath);
  void RemoveHeath(HeathObject& heath);

  // The enemies' body renderers by unit id, for effects that tint a unit.
  void AddRenderEnemy(const std::string& key, eng::RendererComponent* renderer);
  void RemoveRenderEnemy(const std::string& key);
  eng::RendererComponent* GetRenderEnemy(const std::string& key) const;

  // The nearest matching unit anywhere on the map; null when there is none.
  HeathObject* GetHeathObjectNearly(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                    const HeathObject* main) const;
  // The nearest matching unit inside the ellipse (rangeX, rangeY) around
  // `point`, boundary included.
  HeathObject* GetHeathObjectNearlyRange(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                         float rangeX, float rangeY, const HeathObject* main) const;
  // The same, leaving out the units whose id is listed (nobody else: with
  // an empty list the asker itself may be returned).
  HeathObject* GetHeathObjectNearlyRange(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                         float rangeX, float rangeY, const std::vector<std::string>& hidden) const;
  // The same, leaving out the listed units themselves (for units that carry
  // no id: the player's side has none).
  HeathObject* GetHeathObjectNearlyRange(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                         float rangeX, float rangeY,
                                         const std::vector<eng::Handle<HeathObject>>& hidden) const;
  // Every matching unit within `range` of `point` (boundary included), in
  // registration order.
  std::vector<HeathObject*> GetHeathObjectsNearly(uint8_t team, const std::vector<MovingType>& movingTypes,
                                                  eng::Vec2 point, float range, const HeathObject* main) const;
  // The same into `out` (emptied first), for callers that keep a buffer.
  void GetHeathObjectsNearly(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point, float range,
                             const HeathObject* main, std::vector<HeathObject*>& out) const;
  // The matching path walker with the fewest points of its road left,
  // wherever it is (`point` is not used); ties go to the earlier registered.
  HeathObject* GetHeathObjectNearlyEndPath(uint8_t team, const std::vector<MovingType>& movingTypes, eng::Vec2 point,
                                           const HeathObject* main) const;

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  struct Query;
  bool passes(const HeathObject& heath, const Query& q) const;
  HeathObject* nearest(const Query& q) const;
  void TestSpawn();

  std::unordered_map<std::string, eng::Handle<eng::RendererComponent>> cacheRendererEnemy;
  static inline eng::Handle<BattleManager> instance_;
};
