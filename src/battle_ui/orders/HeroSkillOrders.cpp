/*
 * Turns a hero's skill button into a cast on the map, by two routes. For a drag, CreateObject
 * loads the shared proxy with the skill and two callbacks, and the proxy casts in OnDrop. For a
 * tap, OnSelect puts the button in CameraDragObject's ClaimItem, and OnClickAfterSelected casts at
 * the pressed point. Both routes report back through OnSkillUsed, which spends a charge, or
 * OnBreakUse, which does not. Init has to bind a hero and its skill first: without a skill the
 * button takes no selection and gives no drag.
 */
#include "battle_ui/orders/HeroSkillOrders.h"

#include "battle/CollectionManager.h"
#include "battle/Map.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/heroes/HeroUI.h"
#include "battle_ui/input/CameraDragObject.h"
#include "data/GameSettings.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/combat/BaseAttack.h"
#include "units/skills/SkillActiveController.h"

namespace {

// Under the units, over the road and the move line.
constexpr int kAreaOrder = -27950;

// A null skill, or a skill without a hit, counts as radius 0, so the area is drawn with no size
// instead of failing.
float areaRadius(const SkillActiveController* skill) {
  const BaseAttack* hit = skill ? skill->Hit() : nullptr;
  return hit ? hit->RangeAoeTotal() : 0;
}

void clearMapSelection() {
  if (CameraDragObject* c = CameraDragObject::Instance()) c->ClearCurrent(false);
}

}  // namespace

// ---------------------------------------------------------------- skill proxy

Hero_ObjectControllSkill& Hero_ObjectControllSkill::Create(eng::World& world) {
  eng::SceneObject& o = world.createObject(kObjectName);
  auto& proxy = o.addComponent<Hero_ObjectControllSkill>();
  // The area node is sized to the skill; its sprite is one unit across.
  eng::SceneObject& area = world.createObject("RangeVisual", &o.transform());
  eng::SceneObject& look = world.createObject("Area", &area.transform());
  auto& sr = look.addComponent<eng::SpriteRenderer>();
  sr.setSprite("hero_ui_aim_area");
  sr.setSortingOrder(kAreaOrder);
  look.transform().setLocalScale({0.5f, 0.5f, 1});
  proxy.RangeVisual = &area.transform();
  o.setActive(false);
  return proxy;
}

// The callbacks are kept after the drag ends and are replaced by the next SetTarget; it is the
// skill handle, reset on drop and cancel, that marks the proxy as idle.
void Hero_ObjectControllSkill::SetTarget(SkillActiveController* heroSkill, std::function<void(float)> done,
                                         std::function<void()> failure) {
  skill = heroSkill;
  callBack = std::move(done);
  callBackFailure = std::move(failure);
}

// The skill must be set before the drag begins, because the size is read once here. A radius of 2
// gives an x scale of 4, and RatioY flattens the height.
void Hero_ObjectControllSkill::OnBegin() {
  const float r = areaRadius(skill.get());
  if (eng::Transform* area = RangeVisual.get()) area->setLocalScale({2 * r, 2 * r * GameSettings::RatioY, 1});
}

void Hero_ObjectControllSkill::OnDrag(eng::Vec3 pos) { transform().setPosition(pos); }

void Hero_ObjectControllSkill::OnDrop(eng::Vec3 pos) {
  // The skill is asked again at release, since it may have stopped being able to act during the
  // drag. In that case nothing is cast and neither callback runs, so no charge is spent.
  if (SkillActiveController* s = skill.get(); s && s->IsCanAction()) s->ActiveSkill(pos, callBack, callBackFailure);
  transform().setPosition(pos);
  gameObject().setActive(false);
  // From here Active() answers false until the next SetTarget.
  skill.reset();
  // The hero the button picked for the drag goes back to unselected.
  clearMapSelection();
}

void Hero_ObjectControllSkill::OnCancel() {
  gameObject().setActive(false);
  skill.reset();
  clearMapSelection();
}

bool Hero_ObjectControllSkill::Active() {
  const SkillActiveController* s = skill.get();
  return s && s->IsCanAction();
}

// ---------------------------------------------------------------- skill button

void HeroUIGetSkill::awake() {
  if (CameraDragObject* c = CameraDragObject::Instance()) controlSkillHero = c->hero_ObjectControllSkill;
  cameraView = CameraManager::GetCamera("main");
  if (!heroUI_SkillManager) heroUI_SkillManager = getComponent<HeroSkillUI_SkillManager>();
}

// Works from the hooked handles and not from hero and heroSkill, because Init has already pointed
// those at the new unit when it calls this. Both handles end empty, so a second call does nothing.
void HeroUIGetSkill::unhook() {
  if (HeathObject* h = hookedHeath_.get()) {
    h->OnDeath.remove(this, &HeroUIGetSkill::OnDeactivate);
    h->OnRevive.remove(this, &HeroUIGetSkill::OffDeactivate);
  }
  if (SkillActiveController* s = hookedSkill_.get()) s->OnChangeSkill.remove(this, &HeroUIGetSkill::OnSkillChanged);
  hookedHeath_.reset();
  hookedSkill_.reset();
}

void HeroUIGetSkill::Init(HeroUI* heroUI) {
  // A null portrait, or one without a hero, leaves empty handles here, and the later methods check
  // for them.
  BaseObject* unit = heroUI ? heroUI->hero.get() : nullptr;
  hero = unit;
  heroSkill = heroUI ? heroUI->heroSkill() : nullptr;
  if (!heroUI_SkillManager) heroUI_SkillManager = getComponent<HeroSkillUI_SkillManager>();
  // One subscription of each, however often the portrait sets up.
  unhook();
  if (HeathObject* h = unit ? unit->Heath.get() : nullptr) {
    h->OnDeath.add(this, &HeroUIGetSkill::OnDeactivate);
    h->OnRevive.add(this, &HeroUIGetSkill::OffDeactivate);
    hookedHeath_ = h;
  }
  if (SkillActiveController* s = heroSkill.get()) {
    s->OnChangeSkill.add(this, &HeroUIGetSkill::OnSkillChanged);
    hookedSkill_ = s;
  }
}

bool HeroUIGetSkill::claimed() const {
  const CameraDragObject* c = CameraDragObject::Instance();
  return c && c->ClaimItem.get() == this;
}

// Besides dropping the subscriptions, a button that is disabled while it holds the map press has
// to give it back, or the next press would still be meant for it. Init is what subscribes again.
void HeroUIGetSkill::onDisable() {
  ObjectItem::onDisable();
  unhook();
  if (claimed()) letGo();
}

void HeroUIGetSkill::update() {
  // What stays on screen: the cover exactly while the hero is dead.
  const BaseObject* unit = hero.get();
  if (eng::SceneObject* cover = deactivateObj.get()) {
    // No hero counts as not dead, so the cover is then hidden. The state is compared first so that
    // setActive is called only on a change.
    const bool dead = unit && unit->IsDeath();
    if (cover->activeSelf() != dead) cover->setActive(dead);
  }
}

void HeroUIGetSkill::OnSkillChanged(bool activate) {
  if (eng::SceneObject* cover = deactivateObj.get()) cover->setActive(!activate);
}

void HeroUIGetSkill::OnDeactivate(BaseObject*) {
  if (eng::SceneObject* cover = deactivateObj.get()) cover->setActive(true);
}

void HeroUIGetSkill::OffDeactivate() {
  if (eng::SceneObject* cover = deactivateObj.get()) cover->setActive(false);
}

// Shared ending for deselection, a used skill and a refused one. The base OnSelect is called by
// its qualified name: the virtual call would enter HeroUIGetSkill::OnSelect(false), which calls
// letGo again without end.
void HeroUIGetSkill::letGo() {
  ObjectItem::OnSelect(false);
  CameraDragObject* c = CameraDragObject::Instance();
  // The claim is cleared only if it is still this button's, so a button selected in the meantime
  // keeps its own.
  if (c && c->ClaimItem.get() == this) c->ClaimItem.reset();
  const SkillActiveController* s = heroSkill.get();
  // The counter stays visible for a skill that stacks: with a Stack of 3 it remains, with a Stack
  // of 1 or no skill it is hidden.
  if (eng::SceneObject* counter = countSkillObj.get(); counter && (!s || s->Stack <= 1)) counter->setActive(false);
  if (GetObject* g = GetObject::Instance(); g && g->objectItem.get() == this) g->ClearObjectItem();
}

void HeroUIGetSkill::OnSelect(bool selected) {
  const SkillActiveController* s = heroSkill.get();
  // Selecting with no charge left is handled as a deselection, so a claim still held from before
  // is released too.
  if (!selected || !s || s->CurrentStack() <= 0) {
    letGo();
    return;
  }
  ObjectItem::OnSelect(true);
  if (CameraDragObject* c = CameraDragObject::Instance()) {
    c->ClaimItem = this;
    c->SelectedHero(hero.get());
  }
  if (eng::SceneObject* counter = countSkillObj.get()) counter->setActive(true);
}

// The area marker is spawned before the cast and despawns on its own timer, so it shows even if
// the skill then refuses.
void HeroUIGetSkill::OnClickAfterSelected(eng::Vec3 worldPos) {
  SkillActiveController* s = heroSkill.get();
  if (!s || !s->IsCanAction()) return;
  const float r = areaRadius(s);
  const eng::Template* t =
      CollectionManager::Instance().TemplatesPool.GetTemplate(kRangeSkillTap, TemplatesCollectionsType::VFX);
  Map* map = Map::Instance();
  if (eng::SceneObject* marker = t ? SceneObjectExtension::Spawn(t, {worldPos.x, worldPos.y, 0},
                                                                 eng::Vec3{2 * r, 2 * r * kTapMarkerRatioY, 1},
                                                                 map ? &map->transform() : nullptr)
                                   : nullptr)
    SceneObjectExtension::DespawnDelay(marker, kTapMarkerSeconds);
  // The callbacks hold a handle and not this, because the button may be destroyed before the skill
  // reports back; the call is then dropped.
  eng::Handle<HeroUIGetSkill> self(this);
  s->ActiveSkill(
      worldPos,
      [self](float timeAction) {
        if (HeroUIGetSkill* b = self.get()) b->OnSkillUsed(timeAction);
      },
      [self] {
        if (HeroUIGetSkill* b = self.get()) b->OnBreakUse();
      });
  // The press went to the skill: the hero it picked is let go, so the same
  // press does not go on as a tap or a drag of the hero.
  clearMapSelection();
}

eng::SceneObject* HeroUIGetSkill::CreateObject() {
  SkillActiveController* s = heroSkill.get();
  const HeroSkillUI_SkillManager* charges = heroUI_SkillManager.get();
  // A drag needs a skill with a positive use range, at least one charge on the display and a skill
  // that can act now. The tap route does not look at rangeToUse.
  if (!s || s->rangeToUse <= 0 || !charges || charges->count() < 1 || !s->IsCanAction()) return nullptr;
  Hero_ObjectControllSkill* proxy = controlSkillHero.get();
  if (!proxy)
    if (CameraDragObject* c = CameraDragObject::Instance()) {
      // The handle taken in awake is empty if the camera controller or its proxy did not exist
      // yet, so it is looked up once more.
      controlSkillHero = c->hero_ObjectControllSkill;
      proxy = controlSkillHero.get();
    }
  if (!proxy) return nullptr;
  eng::Handle<HeroUIGetSkill> self(this);
  proxy->SetTarget(
      s,
      [self](float timeAction) {
        if (HeroUIGetSkill* b = self.get()) b->OnSkillUsed(timeAction);
      },
      [self] {
        if (HeroUIGetSkill* b = self.get()) b->OnBreakUse();
      });
  return &proxy->gameObject();
}

// Releases the selection first, then hands over the action time before lowering the count, so the
// display already has the time when its count changes. With 3 charges the count becomes 2.
void HeroUIGetSkill::OnSkillUsed(float timeAction) {
  if (claimed()) letGo();
  if (HeroSkillUI_SkillManager* charges = heroUI_SkillManager.get()) {
    charges->timeAction = timeAction;
    charges->count(charges->count() - 1);
  }
}

void HeroUIGetSkill::OnBreakUse() {
  if (claimed()) letGo();
}
