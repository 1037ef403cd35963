/*
 * Turns a hero's health and death events into what its HUD portrait shows. HeroUI::Setup takes the
 * record and the unit, makes the skill button outside the tutorial and hooks the events. A death
 * then starts the countdown, stops the skill's reload and puts a grave on the map. When the
 * countdown ends, HeroUI_Reborn::update calls Setup again with the stored record and hero, which
 * takes the grave back and refills the portrait. HeroUI_Blood and HeroUI listen to the same health
 * object, each through its own subscription.
 */
#include "battle_ui/heroes/HeroUI.h"

#include <algorithm>

#include <optional>

#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/orders/HudOrders.h"
#include "data/GameSetup.h"
#include "data/HeroCloudData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Extensions.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/skills/SkillActiveController.h"

// ---------------------------------------------------------------- health bar

void HeroUI_Blood::unhook() {
  if (::HeathObject* h = HeathObject.get()) {
    h->onHpChanged.remove(this, &HeroUI_Blood::OnHpChanged);
    h->OnDeath.remove(this, &HeroUI_Blood::OnDeath);
  }
}

void HeroUI_Blood::Init() {
  const ::HeroUI* ui = heroUI.get();
  BaseObject* unit = ui ? ui->hero.get() : nullptr;
  ::HeathObject* h = unit ? unit->Heath.get() : nullptr;
  // This must come before the handle is overwritten: unhook() finds the old health object through
  // that handle, and the old one would otherwise keep calling this bar.
  unhook();
  HeathObject = h;
  if (!h) return;
  h->onHpChanged.add(this, &HeroUI_Blood::OnHpChanged);
  h->OnDeath.add(this, &HeroUI_Blood::OnDeath);
  // Paints the bar at once, since the event itself only comes with the next change. After a revive
  // this also brings back what OnDeath hid.
  OnHpChanged(h->currentHP, h->TotalMaxHp());
}

void HeroUI_Blood::OnHpChanged(float currentHp, float maxHp) {
  // A maximum of zero or less gives an empty bar instead of a division by zero. With 30 of 200
  // points r is 0.15 and the marker shows; at 40 of 200 it is exactly a fifth and the marker stays
  // off.
  const float r = maxHp > 0 ? currentHp / maxHp : 0;
  const ::HeathObject* h = HeathObject.get();
  const bool alive = h && !h->isDeath;
  if (eng::Image* bar = bloodBar.get()) {
    bar->setFillAmount(r);
    bar->gameObject().setActive(alive);
  }
  if (eng::Image* bg = Bg_bloodBar.get()) bg->setEnabled(true);
  if (eng::SceneObject* marker = sos.get()) marker->setActive(r > 0 && alive && r < kLowHealth);
}

void HeroUI_Blood::OnDeath(BaseObject*) {
  if (eng::Image* bar = bloodBar.get()) bar->gameObject().setActive(false);
  if (eng::SceneObject* marker = sos.get()) marker->setActive(false);
  if (eng::Image* bg = Bg_bloodBar.get()) bg->setEnabled(false);
}

// ---------------------------------------------------------------- revive countdown

void HeroUI_Reborn::Init() {
  running_ = false;
  skipReborn = false;
  if (eng::Image* fill = load.get()) fill->setFillAmount(0);
  if (eng::Image* i = icon.get()) i->setEffectAmount(0);
}

// Only arms the countdown; update() does the counting. Calling it during a countdown starts the
// time over and drops a pending skip.
void HeroUI_Reborn::IEReborn(float timeReborn) {
  running_ = true;
  skipReborn = false;
  timeReborn_ = timeReborn;
  t_ = 0;
  if (eng::Image* i = icon.get()) i->setEffectAmount(1);
  if (eng::Image* fill = load.get()) fill->setFillAmount(1);
}

void HeroUI_Reborn::update() {
  if (!running_) return;
  // The test also guards the division below: a revive time of 0 never enters the branch and
  // finishes on the next update. At 2.5 of 10 seconds the fill stands at 0.75.
  if (t_ < timeReborn_ && !skipReborn) {
    if (eng::Image* fill = load.get()) fill->setFillAmount(1 - t_ / timeReborn_);
    t_ += eng::time().deltaTime;
    return;
  }
  // Cleared before Setup() runs, because Setup comes back to this component through ReplaceHero
  // and Init, and a new death must find it idle.
  running_ = false;
  if (eng::Image* fill = load.get()) fill->setFillAmount(0);
  if (eng::Image* i = icon.get()) i->setEffectAmount(0);
  if (::HeroUI* ui = heroUI.get()) ui->Setup();
}

// ---------------------------------------------------------------- grave

void HeroGrave::OnSpawn() {
  if (eng::SpriteRenderer* sr = Sprite.get()) sr->setSortingOrder(ExtensionMethods::OrderInSprite(transform(), 0));
}

// ---------------------------------------------------------------- portrait

void HeroUI::awake() {
  if (!rebornManager) rebornManager = getComponent<HeroUI_Reborn>();
  if (HeroUI_Reborn* r = rebornManager.get()) r->heroUI = this;
  if (HeroUI_Blood* b = blood.get()) b->heroUI = this;
}

void HeroUI::unhook() {
  // Uses the health object that was really subscribed to, not the one of the present hero, so the
  // removal still fits after the hero has changed.
  if (HeathObject* h = hooked_.get()) h->OnDeath.remove(this, &HeroUI::OnHeroDestroyed);
  hooked_.reset();
}

void HeroUI::SetIcon(eng::Image& image, std::string_view sprite, std::string_view blank) {
  eng::SpriteLibrary* lib = eng::ui().spriteLibrary();
  // Without a sprite library the name can't be checked and is used as it stands; an empty name
  // always falls back to the blank.
  if (sprite.empty() || (lib && !lib->has(sprite))) {
    eng::log::warning("Hero icon \"{}\" is not in the sprite sheets; showing \"{}\"", sprite, blank);
    image.setSprite(blank);
    return;
  }
  image.setSprite(sprite);
}

SkillActiveController* HeroUI::heroSkill() const {
  BaseObject* unit = hero.get();
  if (!unit) return nullptr;
  if (const auto* setup = dynamic_cast<const Setup_Hero*>(unit->SetupData.get()))
    if (SkillActiveController* s = setup->skillActive.get()) return s;
  return unit->getComponentInChildren<SkillActiveController>(true);
}

bool HeroUI::graveShown() const {
  const eng::SceneObject* grave = ripDie.get();
  const HeroGrave* g = grave ? grave->getComponent<HeroGrave>() : nullptr;
  // Graves are pooled, so a live handle is not enough: the same object may already mark another
  // hero's death. The owner tells them apart.
  return grave && grave->activeInHierarchy() && g && g->owner.get() == this;
}

void HeroUI::takeGraveBack() {
  if (graveShown()) SceneObjectExtension::Despawn(ripDie);
  ripDie.reset();
}

void HeroUI::Setup(std::shared_ptr<HeroCloudData> data, BaseObject* unit) {
  // Comes first so that the grave goes even when the revive was skipped before its delayed despawn
  // was due.
  takeGraveBack();
  heroDatabase = std::move(data);
  gameObject().setActive(static_cast<bool>(heroDatabase));
  if (!heroDatabase) return;
  if (eng::Image* i = icon.get()) SetIcon(*i, heroDatabase->Icon, kBlankIcon);
  // Only a portrait without a hero takes the unit and walks it in. A set-up after a revive finds
  // the hero already held, so it neither moves it nor swaps it.
  if (!hero && unit) {
    if (unit->IsNormalStart) walkIn(*unit);
    hero = unit;
  }
  if (HeroUIGetMovement* move = moveButton.get()) move->hero = hero;
  if (!GameSetup::IsTutorialBegin()) SetUpSkill();
  ReplaceHero();
}

// The hero steps onto the walkable ground nearest its start point and walks
// to its own hero point; both by the portrait's place in the row.
void HeroUI::walkIn(BaseObject& unit) {
  const int i = transform().siblingIndex();
  MoveObject* move = unit.Movement.get();
  eng::NavMeshAgent* agent = move ? move->Agent.get() : nullptr;
  if (std::optional<eng::Vec3> start = Map::GetHeroStartPoint(i)) {
    const eng::Vec3 s = Extensions::ToPos2D(*start);
    const eng::AreaMask mask = agent ? agent->areaMask() : eng::kAllAreas;
    // With no walkable ground in reach the unit keeps its position, but it is still sent to its
    // end point.
    if (std::optional<eng::Vec2> p = eng::navigation().nearestPoint(s.xy(), kWalkInSearch, mask)) {
      unit.transform().setPosition({p->x, p->y, unit.transform().position().z});
      // The agent is moved along with the transform, so that path finding starts from the new
      // place too.
      if (agent) agent->warp(*p);
    }
  }
  std::optional<eng::Vec3> end = Map::GetHeroEndPoint(i);
  if (!end) return;
  if (CameraDragObject* control = CameraDragObject::Instance())
    control->SetForceMoveHero(unit, Extensions::ToPos2D(*end), false);
}

void HeroUI::SetUpSkill() {
  // The button is created once and kept; later calls only refill it.
  if (!skillManager) {
    BaseObject* unit = hero.get();
    HeroSkillUI_SkillManager* made = unit ? HeroManager::CreateSkillUI(*unit) : nullptr;
    skillManager = made;
    skillUI = made ? made->getComponent<HeroSkillUI>() : nullptr;
  }
  ActiveSkillUI(true);
}

void HeroUI::ActiveSkillUI(bool value) {
  if (!value) return;
  if (HeroSkillUI* button = skillUI.get()) button->Setup(heroDatabase, this);
  HeroSkillUI_SkillManager* charges = skillManager.get();
  if (!charges || !heroDatabase) return;
  const SkillActiveController* skill = heroSkill();
  // Restarts the reload with full charges, which is how a revived hero gets its skill back after
  // StopAction. A hero without a skill passes a reload time of 0.
  charges->Action(skill ? skill->TotalRateReloadSkill() : 0, heroDatabase->stackSkill);
}

void HeroUI::ReplaceHero() {
  if (HeroUI_Blood* b = blood.get()) {
    b->heroUI = this;
    b->Init();
  }
  // Dropped before hooking again, since Setup runs after each revive and one death would otherwise
  // be reported several times.
  unhook();
  if (BaseObject* unit = hero.get())
    if (HeathObject* h = unit->Heath.get()) {
      h->OnDeath.add(this, &HeroUI::OnHeroDestroyed);
      hooked_ = h;
    }
  if (!GameSetup::IsTutorialBegin())
    if (HeroSkillUI* button = skillUI.get()) button->Setup(heroDatabase, this);
  if (HeroUI_Reborn* r = rebornManager.get()) r->Init();
}

void HeroUI::OnHeroDestroyed(BaseObject*) {
  BaseObject* unit = hero.get();
  if (!unit) return;
  const HeathObject* h = unit->Heath.get();
  const float timeRevive = h ? h->TimeRevive : 0;
  // One countdown at a time: a new death restarts it.
  if (HeroUI_Reborn* r = rebornManager.get()) r->IEReborn(timeRevive);
  if (HeroSkillUI_SkillManager* charges = skillManager.get()) charges->StopAction();
  if (!graveShown()) {
    const eng::Template* t = CollectionManager::Instance().TemplatesPool.GetTemplate(kRipDie, TemplatesCollectionsType::VFX);
    Map* map = Map::Instance();
    const eng::Vec3 at = unit->transform().position() + eng::Vec3{0, -0.1f, -0.1f};
    if (eng::SceneObject* grave = t ? SceneObjectExtension::Spawn(t, at, map ? &map->transform() : nullptr) : nullptr) {
      if (HeroGrave* g = grave->getComponent<HeroGrave>()) g->owner = this;
      ripDie = grave;
      // The grave lasts as long as the countdown; a skipped countdown removes it earlier, through
      // Setup.
      SceneObjectExtension::DespawnDelay(grave, timeRevive);
    } else {
      eng::log::error("No grave template \"{}\" in the battle's effects", kRipDie);
    }
  }
  if (const auto* setup = dynamic_cast<const Setup_Hero*>(unit->SetupData.get()))
    if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.AddHeroDie(setup->heroID);
}
