#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentIDs.h"
#include "data/TowerLevel.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/Dictionary.h"

class BaseTower;
class BaseObject;
class SpawnArmy;
namespace eng {
class Collider2D;
}

// What a build slot needs of the battle interface above it; each entry is
// filled by that layer when it starts, an unset one is skipped.
struct BuildTowerHooks {
  // The touch controller now points at `tower` of `slot` (the panel opens on it).
  static inline std::function<void(BaseTower& tower, eng::SceneObject& slot)> targetTower;
  // Closes the tower panel.
  static inline std::function<void()> closeTowerPanel;
};

// One build slot of the battle map: towers stack on it (the first on the
// slot, each further one on the tower below), are replaced in place when
// upgraded or sent down a branch, and are sold all together. A tower added on
// top gives the towers below it its merge buff. The slot shows one range
// circle for the whole stack, the upgrade hint, the last-level badge, the
// build previews, and places the soldiers of its barracks on a circle around
// the rally point. Gold is the tower panel's business, never the slot's.
class BuildTower : public eng::Component {
 public:
  std::string IDObject;
  eng::Handle<eng::Transform> PivotSpawn;
  bool BlockDetech = false;
  eng::Handle<eng::Collider2D> Collider2D;
  std::vector<eng::Handle<BaseTower>> Towers;  // bottom first
  std::vector<eng::Handle<SpawnArmy>> armies;  // in build order
  const eng::Template* UpgradeTower = nullptr;
  const eng::Template* DestroyTower = nullptr;
  eng::Handle<eng::Transform> PivotTarget;
  eng::Handle<eng::Transform> PivotSpawnArmy;
  eng::Handle<eng::SceneObject> buildArowHint;
  eng::Handle<eng::SpriteRenderer> BackGround;
  eng::Handle<eng::SpriteRenderer> CircleUpgrades;
  std::vector<std::string> CircleMax;  // sprites: one tower at a last level, two or more
  std::function<void(BaseTower&)> OnNewTower;
  eng::Handle<eng::Transform> RangeWhite;
  eng::Handle<eng::Transform> RangeGreen;
  Dictionary<TowerID, eng::Handle<eng::Transform>> VisualPreviews;
  float radius = 5;
  float StartAngle = 0;  // degrees
  std::vector<eng::Vec3> cachePivotUnit;
  eng::Handle<BaseTower> CurrentTargetMax;
  eng::Handle<eng::SpriteRenderer> Range;
  bool IsShowRange = false;
  bool isShowCreate = false;
  float BonusRange = 0;
  eng::TweenHandle tweenSacle;
  eng::Handle<eng::SceneObject> UpgradeHint;
  std::vector<eng::Handle<eng::SceneObject>> Freezes;  // one per stack position
  bool IsFreeze = false;

  // ---- building and selling
  // A tower of `configName` from the tree of `key` on top of the stack, at
  // `pivot`; null (nothing changed) when the tree has no such level.
  BaseTower* OnSpawnedTower(const std::string& key, const std::string& configName, eng::Transform* pivot);
  // The same on the top tower; the stack must not be empty.
  BaseTower* OnSpawnedTowerHigher(const std::string& key, const std::string& configName);
  // Puts a tower of `newConfigname` in place of the tower at `index`; null
  // (nothing changed) when the tree has no such level or there is no such tower.
  BaseTower* ChangeOrUpgrade(int index, const std::string& newkey, const std::string& newConfigname);
  void SellAll();
  // What selling the stack gives back: three quarters of each tower's price.
  int GetAllCostSell() const;

  // ---- range circle
  void ShowRangeBigger();
  void OffAllRange();
  void ApplyMaxRangeToAllTower();
  void ShowRangeInCreate();
  void CheckRangeBigger();
  void SetRange(const ::BaseObject* _object);
  void OffRangeInCreate();

  // ---- previews
  void PreviewTower(TowerID towerID, TowerLevel level, bool isShowVisual);
  void OffPreview();

  // ---- soldiers
  void ChangeMoveAllUnit(int bonus);
  void AllMoveToNewPoint(SpawnArmy& army, int& iPos);
  std::vector<eng::Vec3> GetAllPivot(int numObjects) const;
  eng::Vec3 GetSpawnPos(int i) const;
  int GetAllUnits() const;

  // ---- freeze (a boss skill)
  void OnDisableTowers(float time);
  void OffDisableTowers();
  void RunningFreeze();

  // ---- hints
  void OnCheckUpgradeHint(int obj);
  void UpdateMaxUpgrade();

  void SetupBG(std::string_view sprite) {
    if (eng::SpriteRenderer* bg = BackGround.get()) bg->setSprite(sprite);
  }
  void OnClick() {}

  eng::Routine DelayBC(float time, std::vector<eng::Handle<BaseTower>> list, TypeMergeBuff type);
  eng::Routine DelayBuildComplete(float time, bool isBuild, eng::Vec2 pivot);

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  BaseTower* spawnTower(const std::string& key, const std::string& configName, eng::Vec3 position, int index);
  void placeSorting(BaseTower& tower, int index);
  void applyMerge(BaseTower& top, int below);
  static float baseRange(BaseTower& tower);
  static float buildDuration(BaseTower& tower);
  void showRange(bool shown);
  eng::Transform* mapParent() const;

  eng::CallbackKey moneyKey_{};
  bool moneyHooked_ = false;
};
