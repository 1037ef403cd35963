#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class AnimatorForSkeleton;
class PeopleScareWithEnemy;
namespace eng {
struct Template;
}

// The opening cast of stage 1, carried by its map: the queen's tower, the
// boss that bursts out of the ground, the scared townspeople, the black hand
// that speaks at the end and the hand that points on the map. The tutorial
// reads and drives it; the hero's opening animations start the boss.
class MapBeginTutorial : public eng::Component {
 public:
  static constexpr float kTowerSpeed = 6;   // world units per game second
  static constexpr float kBossSpeed = 0.8f;  // world units per game second
  static constexpr const char* kBossSpawnAnim = "tut_xuat hien";

  // Where the boss comes out; where the hero follows the sliding tower; the
  // hero's places before the talk and at the end.
  eng::Handle<eng::Transform> PointSpawnBoss;
  eng::Handle<eng::Transform> PivotMoveFollowTower;
  eng::Handle<eng::Transform> PointChampionReadyBattle;
  eng::Handle<eng::Transform> PointChampionEnd;

  // The boss: the spawned mini boss's animator once it has come out.
  eng::Handle<AnimatorForSkeleton> AnimatorForSkeleton_Boss;
  eng::Handle<AnimatorForSkeleton> AnimatorForSkeleton_QueenTower;
  std::vector<eng::Handle<AnimatorForSkeleton>> AnimatorForSkeleton_PeopleScare;
  std::vector<eng::Handle<::PeopleScareWithEnemy>> PeopleScareWithEnemy;
  eng::Handle<AnimatorForSkeleton> AnimatorForSkeleton_BlackHand;
  eng::Handle<eng::SceneObject> BlackHandTalk;
  // The pointing hand of the drag lesson, drawn on the map.
  eng::Handle<AnimatorForSkeleton> Hand;
  const eng::Template* MiniBoss = nullptr;

  // While set, the tower (the boss) slides right.
  bool RunTower = false;
  bool RunBoss = false;
  // Set once the boss has finished coming out.
  bool SpawnBossDone = false;

  // The mini boss from the pool at its spawn point, playing its entrance.
  void SpawnMiniBoss();
  // The boss appearance: shake and zoom, the boss out, SpawnBossDone.
  eng::Routine SinhBoss();
  // Animation-event handlers.
  void BossXuatHien();
  void RungDungLen();
  void RungChay();
  void CongChuaSoHai();
  // Every scared person back to "idle" (the name is not used).
  void CallPeopleScare(const std::string& codeName = {});
  // Switches the scared people's enemy watchers on or off.
  void CallPeopleScareEnemy(bool isAct);

  void update() override;

 private:
  bool bossComing_ = false;
};
