/*
 * Turns the primary pointer into orders on the battle map: a press picks a unit, slot or tower, a
 * drag draws a line and sends the unit on release, and a click opens the tower panel or arms a
 * hero's button. update() runs the gesture, and HandleTouchBegan, PreviewMoving, MoveUnit and
 * Handle_Clicked carry out its stages. They share the current target handles, which ClearCurrent
 * resets, while ObjTower outlives the selection so that lateUpdate can keep the panel at its slot.
 * A claimed HUD item takes the next map press before any picking is done.
 */
#include "battle_ui/input/CameraDragObject.h"

#include <cmath>

#include "battle/BuildTower.h"
#include "battle/Map.h"
#include "battle/pvp/BuildTowerPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle_ui/input/DirectLineControll.h"
#include "battle_ui/input/ObjectItem.h"
#include "battle_ui/input/PhaseInput.h"
#include "battle_ui/orders/HeroSkillOrders.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LoadingManager.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/ArmyTower.h"
#include "units/heroes/HeroBackToPoint.h"
#include "units/skills/SkillActiveController.h"
#include "units/towers/BaseTower.h"

namespace {

float distance2D(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

eng::Vec2 pointerScreen() { return PhaseInput::Primary().position; }

BuildTower* slotOf(const BaseTower* tower) { return tower ? tower->BuildTower.get() : nullptr; }

// The barracks slot of the soldier on `o`, or none.
BuildTower* soldierSlot(const eng::SceneObject& o) {
  // A soldier reaches its slot through its owner: ArmyObject to barracks to slot. A break anywhere
  // in that chain gives null, so callers test the result.
  const ArmyObject* soldier = o.getComponent<ArmyObject>();
  return soldier ? slotOf(soldier->Owner.get()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- pointer

eng::Vec3 CameraDragObject::GetMousePosition(const eng::Camera* camera) {
  const eng::Vec2 s = pointerScreen();
  // Without a camera the raw screen pixels come back in place of a world point.
  if (!camera) return {s.x, s.y, 0};
  return camera->screenToWorldPoint({s.x, s.y, 0});
}

eng::Vec3 CameraDragObject::mousePosition() {
  CameraDragObject* c = Instance();
  return GetMousePosition(c ? c->cameraView.get() : nullptr);
}

// ---------------------------------------------------------------- set-up

CameraDragObject& CameraDragObject::Install(eng::SceneObject& rig, eng::Camera* camera, eng::RectTransform* canvas) {
  eng::World& world = eng::world();
  // The selection object may exist already, so one is created only when there is none.
  if (!GetObject::Instance()) world.createObject("GetObject").addComponent<GetObject>();
  ::DirectLineControll& line = ::DirectLineControll::Create(world);
  auto& c = rig.addComponent<CameraDragObject>();
  c.cameraView = camera;
  c.Canvas = canvas;
  c.DirectLineControll = &line;
  c.hero_ObjectControllSkill = &Hero_ObjectControllSkill::Create(world);
  return c;
}

void CameraDragObject::awake() {
  instance_ = this;
  // The hook captures nothing and looks the instance up on each call, so it does not hold on to a
  // component that may be destroyed.
  BuildTowerHooks::targetTower = [](BaseTower& tower, eng::SceneObject& slot) {
    if (CameraDragObject* c = Instance()) {
      c->TargetTower = &tower;
      c->ObjTower = &slot;
    }
  };
  ClearCurrent(false);
}

void CameraDragObject::onEnable() {
  if (LoadingManager* loader = LoadingManager::Instance()) {
    loader->ActionLoadDone.add(this, &CameraDragObject::OnLoadDone);
    // Remembers that the handler was really added; onDisable then removes it only in that case,
    // even if the loader appeared later.
    subscribed_ = true;
  }
}

void CameraDragObject::onDisable() {
  if (!subscribed_) return;
  if (LoadingManager* loader = LoadingManager::Instance()) loader->ActionLoadDone.remove(this, &CameraDragObject::OnLoadDone);
  subscribed_ = false;
}

void CameraDragObject::onDestroy() {
  // Only the current instance clears the shared pointer and the hook, so destroying an older one
  // leaves its successor working.
  if (instance_.get() == this) {
    instance_.reset();
    BuildTowerHooks::targetTower = nullptr;
  }
}

// ---------------------------------------------------------------- panel

BuildTower* CameraDragObject::panelSlot() const {
  ::UIUpgradeTower* p = ::UIUpgradeTower::Instance();
  return p ? p->BuildTower.get() : nullptr;
}

void CameraDragObject::closePanel() {
  if (::UIUpgradeTower* p = ::UIUpgradeTower::Instance()) p->OffShow();
}

// The rect assigned in UIUpgrade wins; the panel's own rect is the fallback. Null when neither
// exists, which callers must expect.
eng::RectTransform* CameraDragObject::panelRect() const {
  if (eng::RectTransform* r = UIUpgrade.get()) return r;
  ::UIUpgradeTower* p = ::UIUpgradeTower::Instance();
  return p ? p->getComponent<eng::RectTransform>() : nullptr;
}

// ---------------------------------------------------------------- frame loop

void CameraDragObject::update() {
  // Reset each frame, so a gesture type is seen only in the frames that set it.
  InputObject = TypeInputObject::None;
  if (!_isReady) return;
  const PhaseInput::Pointer pointer = PhaseInput::Primary();
  // Nothing below acts without a press, a held pointer or a lift: the block
  // tests (a UI raycast, a collider query per camera) are skipped then.
  if (!pointer.down && !pointer.held && !pointer.up) return;
  if (IsBlocked()) {
    // A lift over a blocked spot never reaches the release code below, so the press has to be
    // ended here.
    if (pointer.up && pressing_) releaseOverUi();
    return;
  }
  // Unscaled time, so a hold is measured the same while the game is slowed or paused.
  const double now = eng::world().time().unscaledTime;
  if (pointer.down) {
    touchCount = eng::input().touchCount();
    startPosition = mousePosition();
    pressing_ = true;
    // Read before HandleTouchBegan, which resets ClaimItem; afterwards a press used by a claimed
    // item would look like one that hit nothing.
    const bool claimed = static_cast<bool>(ClaimItem);
    HandleTouchBegan({startPosition.x, startPosition.y});
    pressTaken_ = claimed || curTargetObj;
    timeHold = now;
  }
  // A press that began over the HUD (a drag from a HUD button) is the HUD's:
  // its hold and its release order nothing on the map.
  const bool mapPress = pressing_;
  if (pointer.up) pressing_ = pressTaken_ = false;
  if (!curTargetObj || ClaimItem || !mapPress) return;
  if (pointer.held && !pointer.up) {
    currentPosition = mousePosition();
    // The distance is in world units and taken from the press point, not from the last frame.
    // Moving back inside kDragDistance before the lift therefore makes the gesture a click or hold
    // again, and no move is ordered.
    if (distance2D(currentPosition, startPosition) > kDragDistance) {
      InputObject = TypeInputObject::Drag;
      PreviewMoving();
      return;
    }
    if (now - timeHold >= kHoldSeconds) InputObject = TypeInputObject::Hold;
  }
  if (pointer.up) {
    currentPosition = mousePosition();
    if (distance2D(currentPosition, startPosition) > kDragDistance) {
      InputObject = TypeInputObject::Drag;
      MoveUnit(currentPosition);
    } else {
      // Click and hold differ only in the type reported here; both go through Handle_Clicked.
      InputObject = now - timeHold >= kHoldSeconds ? TypeInputObject::Hold : TypeInputObject::Click;
      Handle_Clicked();
    }
  }
}

// A press on the map let go over the HUD gives no order and opens nothing;
// the move line and the selection it started go, rather than staying drawn.
void CameraDragObject::releaseOverUi() {
  pressing_ = pressTaken_ = false;
  // A claimed item keeps the selection, since its own press has still to come.
  if (curTargetObj && !ClaimItem) ClearCurrent(false);
}

// Done every frame after the updates, so the panel stays at its slot on screen while the view
// moves. With no slot in ObjTower, or with the panel hidden, it is left where it is.
void CameraDragObject::lateUpdate() {
  eng::SceneObject* slot = ObjTower.get();
  eng::RectTransform* rect = panelRect();
  if (slot && rect && rect->gameObject().activeInHierarchy()) SetUIUpgrade(slot->transform().position());
}

// True when the pointer's spot must not reach the map: a blocking collider under it in some
// enabled camera, a blocking UI object, or a tutorial that locks the map. Each camera is asked
// because the same pixel is a different world point in each. The tutorial lock counts only while
// its hook is set.
bool CameraDragObject::IsBlocked() {
  const eng::Vec2 s = pointerScreen();
  if (eng::Renderer* r = eng::world().findService<eng::Renderer>())
    for (eng::Camera* cam : r->cameras()) {
      if (!cam->isActiveAndEnabled()) continue;
      const eng::Vec3 w = cam->screenToWorldPoint({s.x, s.y, 0});
      if (eng::physics().overlapPoint({w.x, w.y}, layerBlock)) return true;
    }
  if (PhaseInput::IsPointerOverSceneObject(layerBlock)) return true;
  return GameSetup::IsTutorialBegin() && tutorialLocksMap && tutorialLocksMap();
}

// ---------------------------------------------------------------- press

void CameraDragObject::HandleTouchBegan(eng::Vec2 screenpos) {
  // The claimed item uses up this press: it gets the map point and nothing is picked.
  if (ObjectItem* item = ClaimItem.get()) {
    item->OnClickAfterSelected(mousePosition());
    // Read again because the click handler may have changed or cleared the claim.
    if (ObjectItem* still = ClaimItem.get()) still->OnSelect(false);
    ClaimItem.reset();
    return;
  }
  // Has to come before the cast, which can only find colliders that exist.
  MapPicking::EnsurePickShapes();
  const eng::Vec3 p{screenpos.x, screenpos.y, 0};
  // With no direction and no distance the cast is an overlap test: it gathers what lies within
  // rangeCast of the point, so a near miss still picks.
  eng::physics().circleCastAll({p.x, p.y}, rangeCast, {0, 0}, 0, hits_, layerDetech);
  // The other team's objects go before the choice is made; left in, an enemy hero would win over
  // the player's own tower beside it.
  if (PlayerPvP::IsOn())
    std::erase_if(hits_, [](const eng::RaycastHit2D& h) { return h.collider && IsOtherTeams(h.collider->gameObject()); });
  const eng::RaycastHit2D* hit = hits_.empty() ? nullptr : GetRaycastHit2D(hits_, p);
  if (hit && hit->collider) {
    OnSelectedSomething(*hit);
    InputObject = TypeInputObject::Click;
    return;
  }
  // A press on empty ground drops the selection, the slot, its range and the panel together.
  ClearCurrent(false);
  ObjTower.reset();
  if (BuildTower* slot = panelSlot()) slot->OffAllRange();
  closePanel();
}

const eng::RaycastHit2D* CameraDragObject::GetRaycastHit2D(const std::vector<eng::RaycastHit2D>& hits,
                                                           eng::Vec3 pivot) {
  auto first = [&hits](auto&& pred) -> const eng::RaycastHit2D* {
    for (const eng::RaycastHit2D& h : hits)
      if (h.collider && pred(h.collider->gameObject())) return &h;
    return nullptr;
  };
  if (auto* h = first([](const eng::SceneObject& o) { return o.compareTag("Hero"); })) return h;
  if (auto* h = first([](const eng::SceneObject& o) { return o.compareTag("Army"); })) return h;
  if (auto* h = first([](const eng::SceneObject& o) { return o.layer() == MapPicking::kLayerPickup; })) return h;
  if (auto* h = first([](const eng::SceneObject& o) { return o.compareTag("RewardAds"); })) return h;
  const eng::RaycastHit2D* best = nullptr;
  float bestDistance = 0;
  for (const eng::RaycastHit2D& h : hits) {
    if (!h.collider) continue;
    const float d = std::hypot(h.point.x - pivot.x, h.point.y - pivot.y);
    if (!best || d < bestDistance) {
      best = &h;
      bestDistance = d;
    }
  }
  return best;
}

// Looks for a team in the registry first, then on the slot behind the object. When no team can be
// found the answer is false, so the object stays pickable.
bool CameraDragObject::IsOtherTeams(const eng::SceneObject& o) {
  const PlayerPvP* registry = PlayerPvP::Instance();
  if (!registry) return false;
  const int own = registry->PlayerTeam;
  if (const BaseObject* unit = o.getComponent<BaseObject>())
    if (const TeamPvP* team = registry->GetTeamPvp(unit)) return team->TeamPVP != own;
  // A slot, or a tower or a soldier by its slot.
  const BuildTower* slot = o.getComponent<BuildTower>();
  if (!slot) slot = slotOf(o.getComponent<BaseTower>());
  if (!slot) slot = soldierSlot(o);
  if (!slot) return false;
  const BuildTowerPVP* team = slot->getComponent<BuildTowerPVP>();
  // The team component may sit on a child, and the search includes inactive ones.
  if (!team) team = slot->gameObject().getComponentInChildren<BuildTowerPVP>(true);
  return team && team->TeamPVP != own;
}

void CameraDragObject::OnSelectedSomething(const eng::RaycastHit2D& hit) {
  eng::SceneObject& o = hit.collider->gameObject();
  // Set even when the object has no BaseObject, as with a bare slot: Handle_Clicked finds the slot
  // through it on release.
  curTargetObj = &o;
  BaseObject* unit = o.getComponent<BaseObject>();
  curTarget = unit;
  if (!unit) {
    if (BuildTower* slot = panelSlot()) slot->OffPreview();
    return;
  }
  lastTarget = unit;
  // A pressed tower leaves the panel alone until the release fills it anew; any other unit closes
  // it now.
  if (!unit->IsTower) {
    if (BuildTower* slot = panelSlot()) {
      slot->OffPreview();
      slot->OffAllRange();
    }
    closePanel();
  }
  // A dead hero can still be selected, but a dead soldier or tower cannot, and an enemy never. For
  // those the target is cleared again, so update() stops at its curTargetObj test and the rest of
  // the gesture does nothing.
  if ((o.compareTag("Hero") || !unit->IsDeath()) && !o.compareTag("Enemy")) {
    if (o.compareTag("Army")) {
      closePanel();
      // The barracks' range shows while the soldier is held; a click on the soldier hides it in
      // Handle_Clicked, a move in MoveUnit.
      if (BuildTower* slot = soldierSlot(o)) slot->ShowRangeBigger();
    }
    unit->OnSelected();
  } else {
    unit->DisSelected();
    curTarget.reset();
    curTargetObj.reset();
  }
}

// ---------------------------------------------------------------- release

void CameraDragObject::Handle_Clicked() {
  eng::SceneObject* obj = curTargetObj.get();
  // Objects on a tower layer open the panel: a slot for building, a tower for upgrading. Other
  // targets fall through to the hero and soldier part, which closes it.
  if (obj && eng::maskHolds(layerTower, obj->layer())) {
    if (BuildTower* slot = obj->getComponent<BuildTower>()) {
      // The range last shown belongs to TargetTower's slot and is hidden before the new one
      // appears, so two ranges are not left on the map.
      if (BuildTower* previous = slotOf(TargetTower.get())) previous->OffAllRange();
      slot->ShowRangeBigger();
      if (::UIUpgradeTower* p = ::UIUpgradeTower::Instance()) p->InitBase(*slot);
      if (eng::RectTransform* rect = panelRect()) rect->gameObject().setActive(true);
      // Gives lateUpdate the slot to place the panel at. It survives the ClearCurrent below, which
      // drops only the unit selection.
      ObjTower = &slot->gameObject();
    } else if (BaseTower* tower = curTarget ? curTarget->getComponent<BaseTower>() : nullptr) {
      if (BaseTower* previous = TargetTower.get(); previous && previous != tower)
        if (BuildTower* s = slotOf(previous)) s->OffAllRange();
      TargetTower = tower;
      BuildTower* slot = slotOf(tower);
      if (slot) slot->ShowRangeBigger();
      if (::UIUpgradeTower* p = ::UIUpgradeTower::Instance()) p->InitUpgrade(*tower);
      if (eng::RectTransform* rect = panelRect()) rect->gameObject().setActive(true);
      ObjTower = slot ? &slot->gameObject() : nullptr;
    }
    ClearCurrent(false);
    return;
  }
  bool armed = false;
  if (BaseObject* unit = curTarget.get()) {
    if (unit->gameObject().compareTag("Army")) {
      if (BuildTower* slot = soldierSlot(unit->gameObject())) slot->OffAllRange();
    } else {
      ObjectItem* button = nullptr;
      for (auto& h : HeroUIMove)
        if (ObjectItem* item = h.get(); item && item->controlMovementHero() == unit) button = item;
      // Arming needs a button that controls this very hero and a hook that allows it; with no hook
      // set, the click arms nothing.
      if (button && heroSkillCanAct && heroSkillCanAct(*unit))
        if (GetObject* selection = GetObject::Instance()) {
          selection->SelectItem(button);
          armed = true;
        }
    }
  }
  // Clearing the slot also stops lateUpdate from placing the panel.
  ObjTower.reset();
  if (BuildTower* slot = panelSlot()) slot->OffAllRange();
  closePanel();
  // An armed hero stays the current target; in every other case the selection ends with the click.
  ClearCurrent(armed);
}

// ---------------------------------------------------------------- moves

bool CameraDragObject::IsTargetHero() const {
  const BaseObject* unit = curTarget.get();
  return !(unit && unit->gameObject().compareTag("Army"));
}

// Only draws; the order is given by MoveUnit on release. A hero's line runs to the pointer, a
// soldier's to the point its barracks returns. The soldier is looked up once and kept in
// armyTarget, which MoveUnit reads later.
void CameraDragObject::PreviewMoving() {
  BaseObject* unit = curTarget.get();
  if (!unit || !unit->Movement) return;
  const bool isHero = IsTargetHero();
  eng::Vec3 point = currentPosition;
  if (!isHero) {
    if (!armyTarget) armyTarget = unit->getComponent<ArmyObject>();
    else if (const ArmyTower* barracks = armyTarget->Owner.get()) point = barracks->PivotInRange(point);
  }
  DrawDirectLineControll(point, unit->GetPivotAttack().position(), isHero);
}

void CameraDragObject::DrawDirectLineControll(eng::Vec3 target, eng::Vec3 pivot, bool isHero) {
  if (::DirectLineControll* line = DirectLineControll.get())
    line->SetPointLine({target.x, target.y, 0}, {pivot.x, pivot.y, 0}, isHero);
}

void CameraDragObject::MoveUnit(eng::Vec3 pos) {
  BaseObject* unit = curTarget.get();
  // A unit in a forced skill gets no order, but the selection is still cleared below.
  if (unit && !unit->isForceDragSkill && !unit->isForceSkill) {
    const bool isHero = IsTargetHero();
    bool ordered = true;
    if (isHero) {
      SetForceMoveHero(*unit, pos, true);
    } else if (const ArmyObject* soldier = armyTarget.get()) {
      if (ArmyTower* barracks = soldier->Owner.get()) {
        // The barracks returns the point it settled on, and that one, not the pointer's, is passed
        // to the line afterwards.
        pos = barracks->ChangePivotSpawm(pos);
        if (BuildTower* slot = slotOf(barracks)) slot->OffAllRange();
        if (MoveObject* move = unit->Movement.get()) move->PlayVoidMoveToDirection();
      } else {
        ordered = false;  // a soldier whose barracks is gone
      }
    } else {
      ordered = false;
    }
    // The line is told of a move only when an order went out.
    if (::DirectLineControll* line = DirectLineControll.get(); line && ordered) line->OnMoveUnit(isHero, pos);
  }
  ClearCurrent(false);
}

void CameraDragObject::SetForceMoveHero(BaseObject& unit, eng::Vec3 pivot, bool isHandMove) {
  // The search includes inactive children, so a skill object that is switched off still counts.
  // While its SkillRunning is set the hero neither drops its enemy nor starts to walk.
  const SkillActiveController* skill = unit.getComponentInChildren<SkillActiveController>(true);
  if (!skill || !skill->SkillRunning) {
    if (unit.EnemyTarget) unit.RemoveTarget();
    if (MoveObject* move = unit.Movement.get()) {
      move->ForceMoveToPosition({pivot.x, pivot.y}, false, isHandMove);
      move->PlayVoidMoveToDirection();
    }
  }
  // The hero keeps the point it was sent to, even when the cast held it.
  if (HeroBackToPoint* back = unit.getComponent<HeroBackToPoint>()) back->SetPivotTarget(pivot);
}

// With true, only the soldier and the line are reset, and the armed hero stays selected. With
// false the unit is also deselected, which has to happen before its handle is reset.
void CameraDragObject::ClearCurrent(bool isSelectedHero) {
  if (!isSelectedHero) {
    if (BaseObject* unit = curTarget.get()) unit->DisSelected();
    curTarget.reset();
    curTargetObj.reset();
  }
  armyTarget.reset();
  if (::DirectLineControll* line = DirectLineControll.get()) line->SetPointLineDefaut();
}

// ---------------------------------------------------------------- from the HUD

void CameraDragObject::SelectedHero(BaseObject* baseObject) {
  if (!baseObject) return;
  curTargetObj = &baseObject->gameObject();
  curTarget = baseObject;
  lastTarget = baseObject;
  if (!baseObject->IsTower) {
    if (BuildTower* slot = panelSlot()) {
      slot->OffPreview();
      slot->OffAllRange();
    }
    closePanel();
  }
  baseObject->OnSelected();
}

void CameraDragObject::SelectedArmy(BaseObject* baseObject) {
  if (!baseObject) return;
  curTargetObj = &baseObject->gameObject();
  curTarget = baseObject;
  lastTarget = baseObject;
  // Filled at once here, whereas a map press leaves it to the first PreviewMoving.
  armyTarget = baseObject->getComponent<ArmyObject>();
  if (BuildTower* slot = soldierSlot(baseObject->gameObject())) slot->ShowRangeBigger();
  if (!baseObject->IsDeath()) {
    baseObject->OnSelected();
  } else {
    baseObject->DisSelected();
    curTarget.reset();
    curTargetObj.reset();
  }
}

void CameraDragObject::SetClaimMouseMoving(ObjectItem* _claimItem) { ClaimItem = _claimItem; }

// ---------------------------------------------------------------- panel placement

eng::Vec2 CameraDragObject::WorldToRectPoint2D(eng::Vec3 world) const {
  const eng::Camera* cam = cameraView.get();
  const eng::RectTransform* canvas = Canvas.get();
  if (!cam || !canvas) {
    eng::log::warning("MainCamera or CanvasRect is null.");
    return {0, 0};
  }
  const eng::Vec3 s = cam->worldToScreenPoint(world);
  auto local = eng::screenPointToLocalPointInRectangle(canvas->transform(), {s.x, s.y}, nullptr);
  return local ? *local : eng::Vec2{0, 0};
}

// Puts the panel at the world point, then holds it inside RangeUIUpgrade when that is set.
void CameraDragObject::SetUIUpgrade(eng::Vec3 world) {
  eng::RectTransform* rect = panelRect();
  eng::Vec2 p = WorldToRectPoint2D(world);
  if (const eng::RectTransform* range = RangeUIUpgrade.get(); range && rect) {
    const eng::Vec2 r = range->anchoredPosition(), rs = range->size(), pivot = range->pivot(), u = rect->size();
    // The limits are drawn in by the panel's own size, so its edges stay inside and not just its
    // anchor point. With a range 1000 wide at x 0, a panel 200 wide and a pivot of 0.5, x may run
    // from -500 + 100 = -400 to 500 - 100 = 400; a slot at 450 puts the panel at 400.
    const float minX = r.x - rs.x / 2 + u.x * pivot.x, maxX = r.x + rs.x / 2 - u.x * (1 - pivot.x);
    const float minY = r.y - rs.y / 2 + u.y * pivot.y, maxY = r.y + rs.y / 2 - u.y * (1 - pivot.y);
    if (p.x < minX) p.x = minX;
    else if (p.x > maxX) p.x = maxX;
    if (p.y < minY) p.y = minY;
    else if (p.y > maxY) p.y = maxY;
  }
  if (rect) rect->setAnchoredPosition(p);
}
