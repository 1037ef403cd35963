/*
 * Gives move orders from the HUD, for a portrait's hero or for the soldiers of a barracks.
 * Selecting a button claims the next map press, which then goes to CameraDragObject's MoveUnit;
 * dragging from it uses one move proxy shared by both kinds of button. CreateObject sets the
 * proxy's Target, OnDrag draws the line, and OnDrop sends the forced move and empties Target
 * again.
 */
#include "battle_ui/orders/HudOrders.h"

#include "battle/BuildTower.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "engine/core/World.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/BaseTower.h"
#include "units/towers/SpawnArmy.h"

// ---------------------------------------------------------------- move proxy

Hero_ObjectControllMove* Hero_ObjectControllMove::Shared() {
  // Without a world there is no proxy, and the callers then give no drag. Later calls find the
  // proxy made by the first one, so hero and soldier buttons work on the same object.
  eng::World* world = eng::World::currentOrNull();
  if (!world) return nullptr;
  if (auto* found = world->findObjectOfType<Hero_ObjectControllMove>(true)) return found;
  eng::SceneObject& obj = world->createObject("Hero_ObjectControllMove");
  auto& proxy = obj.addComponent<Hero_ObjectControllMove>();
  obj.setActive(false);
  return &proxy;
}

void Hero_ObjectControllMove::OnBegin() {
  if (CameraDragObject* c = CameraDragObject::Instance()) c->SelectedHero(Target.get());
}

void Hero_ObjectControllMove::OnDrag(eng::Vec3) {
  BaseObject* unit = Target.get();
  CameraDragObject* c = CameraDragObject::Instance();
  // The world position passed in is ignored: the line is drawn from the pointer's own position to
  // the unit's attack pivot.
  if (unit && c) c->DrawDirectLineControll(CameraDragObject::mousePosition(), unit->GetPivotAttack().position(), true);
}

void Hero_ObjectControllMove::OnDrop(eng::Vec3 pos) {
  CameraDragObject* c = CameraDragObject::Instance();
  // The order is given before the selection is cleared. If the unit died during the drag the
  // handle is empty, and only the clean-up below runs.
  if (BaseObject* unit = Target.get(); unit && c) c->SetForceMoveHero(*unit, pos, true);
  if (c) c->ClearCurrent(false);
  Target.reset();
}

void Hero_ObjectControllMove::OnCancel() {
  if (CameraDragObject* c = CameraDragObject::Instance()) c->ClearCurrent(false);
  // An empty Target makes Active() false, so the idle proxy keeps no hold on the last unit.
  Target.reset();
}

// Freeze and Stun block the move whatever else is set. Bind blocks it too unless UnBind is also
// present: a bound unit with UnBind and CanMove may be dragged, a bound one without UnBind may
// not. A unit without a Movement part cannot be moved.
bool Hero_ObjectControllMove::Active() {
  BaseObject* unit = Target.get();
  if (!unit) return false;
  const MoveObject* move = unit->Movement.get();
  const bool canMove = move && move->CanMove;
  if (unit->IsEffectVallid(EffectType::Freeze) || unit->IsEffectVallid(EffectType::Stun)) return false;
  if (unit->IsEffectVallid(EffectType::Bind)) return unit->IsEffectVallid(EffectType::UnBind) && canMove;
  return canMove;
}

// ---------------------------------------------------------------- hero move button

void HeroUIGetMovement::awake() {
  cameraView = CameraManager::GetCamera("main");
  // The controller keeps a list of these buttons, and each one adds itself once, when it wakes.
  if (CameraDragObject* c = CameraDragObject::Instance()) c->HeroUIMove.emplace_back(this);
}

// Changes the look of the selection alone: the map press is neither claimed nor released, unlike
// in OnSelect.
void HeroUIGetMovement::ActivateSelect(bool value) { ObjectItem::OnSelect(value); }

void HeroUIGetMovement::OnSelect(bool selected) {
  ObjectItem::OnSelect(selected);
  CameraDragObject* c = CameraDragObject::Instance();
  if (selected) {
    if (c) {
      c->ClaimItem = this;
      c->SelectedHero(hero.get());
    }
    return;
  }
  // Claim and picked item are released only if they are still this button's. When another button
  // has taken them over, a late deselection here must not undo that.
  if (c && c->ClaimItem.get() == this) c->ClaimItem.reset();
  if (GetObject* g = GetObject::Instance(); g && g->objectItem.get() == this) g->ClearObjectItem();
}

void HeroUIGetMovement::OnClickAfterSelected(eng::Vec3 worldPos) {
  if (CameraDragObject* c = CameraDragObject::Instance()) c->MoveUnit(worldPos);
}

eng::SceneObject* HeroUIGetMovement::CreateObject() {
  BaseObject* unit = hero.get();
  Hero_ObjectControllMove* proxy = unit ? Hero_ObjectControllMove::Shared() : nullptr;
  if (!proxy) return nullptr;
  // The proxy is shared, so this overwrites whatever unit it had before.
  proxy->Target = unit;
  return &proxy->gameObject();
}

// ---------------------------------------------------------------- soldier button

void ArmyUIGetMovement::awake() { cameraView = CameraManager::GetCamera("main"); }

void ArmyUIGetMovement::ActivateSelect(bool value) { ObjectItem::OnSelect(value); }

BaseObject* ArmyUIGetMovement::controlMovementHero() const {
  const UpgradeBuildGroup* group = upgradeBuildGroup.get();
  const BuildTower* slot = group ? group->BuildTower.get() : nullptr;
  if (!slot) return nullptr;
  // The first barracks module of the slot, and its first soldier.
  for (const auto& h : slot->armies) {
    const SpawnArmy* army = h.get();
    if (!army) continue;
    for (const auto& s : army->units)
      if (const ArmyObject* soldier = s.get(); soldier && soldier->BaseObject) return soldier->BaseObject.get();
    // The search ends at the first live barracks module, even when that module has no soldier
    // standing; later modules are not tried.
    return nullptr;
  }
  return nullptr;
}

void ArmyUIGetMovement::OnSelect(bool selected) {
  ObjectItem::OnSelect(selected);
  CameraDragObject* c = CameraDragObject::Instance();
  if (selected) {
    if (c) {
      c->ClaimItem = this;
      // May pass null when no soldier is alive; the button still holds the claim.
      c->SelectedArmy(controlMovementHero());
    }
    return;
  }
  if (c && c->ClaimItem.get() == this) c->ClaimItem.reset();
  if (GetObject* g = GetObject::Instance(); g && g->objectItem.get() == this) g->ClearObjectItem();
}

// The move comes first, then the slot's preview and ranges are switched off and the panel closes,
// so the map is clear once the order is given.
void ArmyUIGetMovement::OnClickAfterSelected(eng::Vec3 worldPos) {
  if (CameraDragObject* c = CameraDragObject::Instance()) c->MoveUnit(worldPos);
  if (UpgradeBuildGroup* group = upgradeBuildGroup.get())
    if (BuildTower* slot = group->BuildTower.get()) {
      slot->OffPreview();
      slot->OffAllRange();
    }
  if (UIUpgradeTower* panel = UIUpgradeTower::Instance()) panel->OffShow();
}

eng::SceneObject* ArmyUIGetMovement::CreateObject() {
  // The soldier is looked up at the start of the drag, so a replacement for a fallen one is picked
  // up without any refresh.
  BaseObject* soldier = controlMovementHero();
  Hero_ObjectControllMove* proxy = soldier ? Hero_ObjectControllMove::Shared() : nullptr;
  if (!proxy) return nullptr;
  proxy->Target = soldier;
  return &proxy->gameObject();
}
