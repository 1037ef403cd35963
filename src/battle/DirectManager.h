#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/Map.h"
#include "data/ContentIDs.h"
#include "data/EnemyDatabase.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace eng {
class Image;
class RectTransform;
class LineRenderer;
}  // namespace eng

// How many enemies of each definition come in, in order of first arrival.
using EnemyCounts = std::vector<std::pair<std::shared_ptr<const EnemyDatabase>, int>>;

// The enemies of the coming wave that enter by one path.
struct DirectData {
  ::MovementType type = ::MovementType::road;
  Lane lane;  // the path's centre lane; its first point is the entrance
  EnemyCounts enemies;
};

// Planar rotations.
struct Quaternion2D {
  // Degrees about z from one direction to the other, signed (counter-clockwise
  // positive); 0 for a zero direction.
  static float FromToRotation(eng::Vec2 fromDirection, eng::Vec2 toDirection);
};

// One next-wave marker on the HUD, pinned towards its entrance.
class Direct : public eng::Component, public eng::IPointerClickHandler {
 public:
  static constexpr int kBonusBase = 50;
  static constexpr int kBonusPerWave = 20;

  eng::Handle<eng::Transform> directionObj;
  eng::Handle<eng::RectTransform> directionRect;
  eng::Handle<eng::Transform> bodyObj;
  eng::Handle<eng::Image> load;
  eng::Handle<eng::SceneObject> idleObj, activeObj;
  std::function<eng::Vec2()> point;
  float time = 0;
  float t = 0;
  EnemyCounts enemyDatas;
  Lane points;

  void Init() { Select(false); }
  void SetTime(float value) { time = t = value; }
  void SetPoint(std::function<eng::Vec2()> fn);
  void SetPath(Lane lanePoints) { points = std::move(lanePoints); }
  void SetData(EnemyCounts counts) { enemyDatas = std::move(counts); }
  void Select(bool selected);
  bool IsSelected() const { return selected_; }
  // Places the marker inside the range rectangle, towards its entrance, and
  // turns the arrow.
  void Follow();
  // The gold of a call from the marker: 50 + 20 x the waves called so far.
  // Paid only when it really calls the wave; true then.
  bool CollectBonus();
  void TurnOff();

  void onPointerClick(eng::PointerEventData& e) override;
  void update() override;
  void lateUpdate() override { Follow(); }

 private:
  bool selected_ = false;
};

// Shows the markers of the coming wave and calls it when their countdown
// runs out.
class DirectManager : public eng::Component {
 public:
  static constexpr float kDefaultDuration = 40;

  static DirectManager* Instance() { return instance_.get(); }

  eng::Handle<eng::RectTransform> range;
  // Container of the markers; the manager's own object when unset.
  eng::Handle<eng::Transform> directParent;
  std::vector<eng::Handle<eng::SceneObject>> directObjs;
  float duration = kDefaultDuration;

  // One marker per entrance (paths leaving one point share a marker), each
  // with the wave's countdown: twice `duration` for the first wave.
  void CallDirect(const std::vector<DirectData>& directDatas, bool waveStart);
  // Every marker back to the pool; the pending automatic call is cancelled.
  void ClearDirect();
  // The automatic call at the end of the countdown (pays nothing).
  void CallNextWave();
  // Shows or hides the markers. The manager itself stays on, so the
  // pending automatic call still runs.
  void UpdateAllDirect(bool isActive);
  eng::RectTransform* GetFirstDirectObj() const;
  // Retained entries of `directDatas`: entries whose lanes start at a point
  // of an earlier entry are added into it.
  static std::vector<DirectData> MergeByEntrance(const std::vector<DirectData>& directDatas);

  void awake() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<DirectManager> instance_;
};

// The path line of the preview: flows along the marker's lane.
class DirectLine : public eng::Component {
 public:
  eng::Handle<eng::LineRenderer> lineRenderer;
  void SetPath(const Lane& lanePoints);
  void awake() override;
  void update() override;

 private:
  float offset_ = 0;
};

// The preview of a marker's enemies: first tap opens it, a second tap on the
// same marker (or the call button) calls the wave.
class DirectShowEnemiesController : public eng::Component {
 public:
  static constexpr int kBonusBase = 100;
  static constexpr int kBonusPerWave = 20;

  static DirectShowEnemiesController* Instance() { return instance_.get(); }

  eng::Handle<eng::Transform> enemyListTrans;
  const eng::Template* enemyItemSource = nullptr;
  eng::Handle<eng::Transform> _follower;
  eng::Handle<eng::RectTransform> _rect;
  std::vector<eng::Handle<eng::SceneObject>> _enemyItems;
  eng::Handle<eng::SceneObject> _directLine;
  eng::Handle<Direct> _directWave;
  // The rows shown now: definitions by maximum hit points, lowest first.
  EnemyCounts shownEnemies;

  // A tap on a marker; no marker closes the popup.
  static void Show(Direct* direct);
  void Setup(Direct* direct);
  void Follow();
  // The call button: 100 + 20 x the waves called so far, then the call.
  // Paid only when it really calls the wave; true then.
  bool Select();

  void awake() override;
  void start() override;
  void onDestroy() override;
  void lateUpdate() override;

 private:
  static inline eng::Handle<DirectShowEnemiesController> instance_;
};
