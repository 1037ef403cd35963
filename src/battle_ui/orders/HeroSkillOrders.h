#pragma once
#include <functional>

#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/input/ObjectItem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

class BaseObject;
class HeathObject;
class SkillActiveController;
namespace eng {
class World;
}

// The drag proxy of a skill: the skill's area follows the finger, and on
// release the skill is cast there.
class Hero_ObjectControllSkill : public eng::Component, public IObjectDrag {
 public:
  static constexpr const char* kObjectName = "Hero_ObjectControllSkill";

  eng::Handle<SkillActiveController> skill;
  eng::Handle<eng::Transform> RangeVisual;  // sized to the skill's area
  std::function<void(float)> callBack;      // the skill fired (its action time)
  std::function<void()> callBackFailure;    // the skill refused

  void SetTarget(SkillActiveController* heroSkill, std::function<void(float)> done, std::function<void()> failure);
  // The area as the units' ranges draw: 2R wide, 2R x 0.85 high.
  void OnBegin() override;
  void OnCancel() override;
  void OnDrag(eng::Vec3 pos) override;
  void OnDrop(eng::Vec3 pos) override;
  // The skill can act: a drag ends when the last charge goes or the hero dies.
  bool Active() override;

  // The battle's skill proxy with its area sprite, hidden until a drag.
  static Hero_ObjectControllSkill& Create(eng::World& world);
};

// The skill button's order: tap it and press on the map, or drag it onto
// the map; the hero casts its skill there. Without a charge it takes no
// selection and gives no drag. Its dark cover shows while the hero is dead.
class HeroUIGetSkill : public ObjectItem, public IHeroSkillUI, public eng::IPointerClickHandler {
 public:
  static constexpr const char* kRangeSkillTap = "RangeSkillTap";  // the tap's area marker (VFX)
  static constexpr float kTapMarkerSeconds = 3.5f;
  static constexpr float kTapMarkerRatioY = 0.65f;

  eng::Handle<eng::SceneObject> countSkillObj;
  eng::Handle<eng::SceneObject> deactivateObj;
  eng::Handle<eng::Camera> cameraView;
  eng::Handle<Hero_ObjectControllSkill> controlSkillHero;
  eng::Handle<HeroSkillUI_SkillManager> heroUI_SkillManager;
  eng::Handle<SkillActiveController> heroSkill;
  eng::Handle<BaseObject> hero;

  void Init(HeroUI* heroUI) override;
  void OnSelect(bool selected) override;
  void OnClickAfterSelected(eng::Vec3 worldPos) override;
  eng::SceneObject* CreateObject() override;
  eng::Camera* GetCameraControl() override { return cameraView.get(); }
  void onPointerClick(eng::PointerEventData&) override {}

  // The skill fired: the charge display runs its use and reload from here.
  void OnSkillUsed(float timeAction);
  // The skill refused the cast.
  void OnBreakUse();
  void OnSkillChanged(bool activate);
  void OnDeactivate(BaseObject* killer);
  void OffDeactivate();

  void awake() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override { unhook(); }

 private:
  bool claimed() const;
  void letGo();  // deselected, and the map press released
  void unhook();
  eng::Handle<HeathObject> hookedHeath_;
  eng::Handle<SkillActiveController> hookedSkill_;
};
