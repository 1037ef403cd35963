#pragma once
#include <functional>
#include <vector>

#include "battle_ui/input/MapPicking.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

class ArmyObject;
class BaseObject;
class BaseTower;
class BuildTower;
class DirectLineControll;
class Hero_ObjectControllSkill;
class ObjectItem;
namespace eng {
class Camera;
class RectTransform;
class World;
}  // namespace eng

// The kind of pointer action in the current frame.
enum class TypeInputObject { None = 0, Click = 1, Hold = 2, Drag = 3 };

// The battle map's touch controller. Every frame it reads the primary
// pointer and sorts a press into a tap, a hold or a drag (thresholds on real
// time, so a paused or sped-up battle feels the same), picks the unit, tower
// or build slot under the finger, draws the move line while a hero or a
// soldier is dragged, gives the move order on release, opens the tower panel
// on a tapped slot or tower and keeps it next to its slot on screen. A HUD
// item that has claimed the next press receives it instead. A press over the
// HUD never reaches the map.
class CameraDragObject : public eng::Component {
 public:
  static constexpr float kDragDistance = 0.25f;  // world units; a drag is further
  static constexpr float kHoldSeconds = 0.25f;   // real seconds; a hold is as long or longer

  eng::Vec3 startPosition;
  eng::Vec3 currentPosition;
  eng::LayerMask layerDetech = MapPicking::kDetect;
  eng::LayerMask layerTower = MapPicking::kTower;
  eng::LayerMask layerBlock = MapPicking::kBlock;
  eng::Handle<BaseObject> curTarget;
  eng::Handle<eng::SceneObject> curTargetObj;
  eng::Handle<BaseObject> lastTarget;
  eng::Handle<eng::RectTransform> UIUpgrade;  // the panel's rectangle (unset: the panel's own)
  eng::Handle<eng::RectTransform> Canvas;     // where the panel is placed
  eng::Handle<BaseTower> TargetTower;
  eng::Handle<eng::SceneObject> ObjTower;
  double timeHold = 0;
  int touchCount = 0;
  eng::Handle<eng::Camera> cameraView;
  eng::Handle<::DirectLineControll> DirectLineControll;
  eng::Handle<::Hero_ObjectControllSkill> hero_ObjectControllSkill;  // the skill drag proxy
  bool _isReady = false;
  TypeInputObject InputObject = TypeInputObject::None;
  float rangeCast = 0.5f;
  eng::Handle<ObjectItem> ClaimItem;
  eng::Handle<eng::RectTransform> RangeUIUpgrade;  // the panel stays inside it
  eng::Handle<ArmyObject> armyTarget;
  std::vector<eng::Handle<ObjectItem>> HeroUIMove;  // hero move buttons

  // Map control stays off while this holds (the tutorial's lesson before the
  // drag step); unset: never.
  static inline std::function<bool()> tutorialLocksMap;
  // Whether a hero's active skill can act now (not running, a charge left,
  // the hero alive); unset: the hero has none, and a tap arms no button.
  static inline std::function<bool(BaseObject& hero)> heroSkillCanAct;

  static CameraDragObject* Instance() { return instance_.get(); }
  // The pointer's world point through the controller's camera.
  static eng::Vec3 mousePosition();
  static eng::Vec3 GetMousePosition(const eng::Camera* camera);

  // The controller on `rig`, with its move line, the HUD-item selection, the
  // skill drag proxy and the panel canvas; `camera` is the battle camera.
  static CameraDragObject& Install(eng::SceneObject& rig, eng::Camera* camera, eng::RectTransform* canvas);

  // A press at world point (x, y).
  virtual void HandleTouchBegan(eng::Vec2 screenpos);
  // The release of a press that did not drag.
  virtual void Handle_Clicked();

  void SelectedHero(BaseObject* baseObject);
  void SelectedArmy(BaseObject* baseObject);
  void SetClaimMouseMoving(ObjectItem* _claimItem);
  void ClearCurrent(bool isSelectedHero);
  void MoveUnit(eng::Vec3 pos);
  // Walks the unit to `pivot` (not while its skill is being cast) and makes
  // `pivot` its guard point.
  void SetForceMoveHero(BaseObject& unit, eng::Vec3 pivot, bool isHandMove);
  void PreviewMoving();
  void DrawDirectLineControll(eng::Vec3 target, eng::Vec3 pivot, bool isHero);
  bool IsTargetHero() const;
  bool IsBlocked();
  void OnSelectedSomething(const eng::RaycastHit2D& hit);
  // The hit a press takes: a hero, else a soldier, else a layer-6 object,
  // else a reward, else the nearest contact to `pivot` (earlier on ties).
  static const eng::RaycastHit2D* GetRaycastHit2D(const std::vector<eng::RaycastHit2D>& hits, eng::Vec3 pivot);
  // In the two-team battle: whether `o` is the other team's hero, soldier,
  // tower or build slot, which the player's touches leave alone.
  static bool IsOtherTeams(const eng::SceneObject& o);
  void SetUIUpgrade(eng::Vec3 world);
  eng::Vec2 WorldToRectPoint2D(eng::Vec3 world) const;

  // The scene is ready: the map takes input from now on.
  void OnLoadDone() { _isReady = true; }
  // Whether the press in progress went to a unit or to a HUD item's claim;
  // the camera leaves such a press alone.
  bool PressTaken() const { return pressTaken_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  BuildTower* panelSlot() const;
  void closePanel();
  eng::RectTransform* panelRect() const;
  void releaseOverUi();

  bool subscribed_ = false;
  bool pressing_ = false;  // a press on the map is in progress
  bool pressTaken_ = false;
  std::vector<eng::RaycastHit2D> hits_;
  static inline eng::Handle<CameraDragObject> instance_;
};
