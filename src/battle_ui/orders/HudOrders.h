#pragma once
#include "battle_ui/input/ObjectItem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

class BaseObject;
class UpgradeBuildGroup;

// The drag proxy of a move order: while it follows the finger the move line
// runs from the finger to the unit; on release the unit is force-moved there.
class Hero_ObjectControllMove : public eng::Component, public IObjectDrag {
 public:
  eng::Handle<BaseObject> Target;  // the unit being moved

  void OnBegin() override;
  void OnCancel() override;
  void OnDrag(eng::Vec3 pos) override;
  void OnDrop(eng::Vec3 pos) override;
  // False while the unit is frozen or stunned, or bound without a release.
  bool Active() override;

  // The battle's move proxy, made on first use under the map controller.
  static Hero_ObjectControllMove* Shared();
};

// The move button on a hero portrait: tap it and press on the map, or drag
// from it onto the map.
class HeroUIGetMovement : public ObjectItem, public eng::IPointerClickHandler {
 public:
  eng::Handle<eng::Camera> cameraView;
  eng::Handle<BaseObject> hero;  // the portrait's hero

  BaseObject* controlMovementHero() const override { return hero.get(); }
  void OnSelect(bool selected) override;
  void OnClickAfterSelected(eng::Vec3 worldPos) override;
  eng::SceneObject* CreateObject() override;
  eng::Camera* GetCameraControl() override { return cameraView.get(); }
  void ActivateSelect(bool value);
  void onPointerClick(eng::PointerEventData&) override {}

  void awake() override;
};

// The soldier button of a barracks' panel: a tap then a map press moves the
// barracks' rally point; a drag force-moves its first soldier.
class ArmyUIGetMovement : public ObjectItem, public eng::IPointerClickHandler {
 public:
  eng::Handle<eng::Camera> cameraView;
  eng::Handle<::UpgradeBuildGroup> upgradeBuildGroup;

  // The first soldier of the panel's barracks, if any.
  BaseObject* controlMovementHero() const override;
  void OnSelect(bool selected) override;
  void OnClickAfterSelected(eng::Vec3 worldPos) override;
  eng::SceneObject* CreateObject() override;
  eng::Camera* GetCameraControl() override { return cameraView.get(); }
  void ActivateSelect(bool value);
  void onPointerClick(eng::PointerEventData&) override {}

  void awake() override;
};
