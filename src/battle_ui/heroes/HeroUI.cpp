#include "battle_ui/heroes/HeroUI.h"

#include <algorithm>

#include "battle/GamePlay_Data.h"
#include "battle_ui/orders/HudOrders.h"
#include "data/HeroCloudData.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"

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
  unhook();
  HeathObject = h;
  if (!h) return;
  h->onHpChanged.add(this, &HeroUI_Blood::OnHpChanged);
  h->OnDeath.add(this, &HeroUI_Blood::OnDeath);
  OnHpChanged(h->currentHP, h->TotalMaxHp());
}

void HeroUI_Blood::OnHpChanged(float currentHp, float maxHp) {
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
  if (t_ < timeReborn_ && !skipReborn) {
    if (eng::Image* fill = load.get()) fill->setFillAmount(1 - t_ / timeReborn_);
    t_ += eng::time().deltaTime;
    return;
  }
  running_ = false;
  if (eng::Image* fill = load.get()) fill->setFillAmount(0);
  if (eng::Image* i = icon.get()) i->setEffectAmount(0);
  if (::HeroUI* ui = heroUI.get()) ui->Setup();
}

// ---------------------------------------------------------------- portrait

void HeroUI::awake() {
  if (!rebornManager) rebornManager = getComponent<HeroUI_Reborn>();
  if (HeroUI_Reborn* r = rebornManager.get()) r->heroUI = this;
  if (HeroUI_Blood* b = blood.get()) b->heroUI = this;
}

void HeroUI::unhook() {
  if (HeathObject* h = hooked_.get()) h->OnDeath.remove(this, &HeroUI::OnHeroDestroyed);
  hooked_.reset();
}

void HeroUI::Setup(std::shared_ptr<HeroCloudData> data, BaseObject* unit) {
  heroDatabase = std::move(data);
  gameObject().setActive(static_cast<bool>(heroDatabase));
  if (!heroDatabase) return;
  if (!hero) hero = unit;
  if (HeroUIGetMovement* move = moveButton.get()) move->hero = hero;
  if (eng::Image* i = icon.get(); i && !heroDatabase->Icon.empty()) i->setSprite(heroDatabase->Icon);
  ReplaceHero();
}

void HeroUI::ReplaceHero() {
  if (HeroUI_Blood* b = blood.get()) {
    b->heroUI = this;
    b->Init();
  }
  unhook();
  if (BaseObject* unit = hero.get())
    if (HeathObject* h = unit->Heath.get()) {
      h->OnDeath.add(this, &HeroUI::OnHeroDestroyed);
      hooked_ = h;
    }
  if (HeroUI_Reborn* r = rebornManager.get()) r->Init();
}

void HeroUI::OnHeroDestroyed(BaseObject*) {
  BaseObject* unit = hero.get();
  if (!unit) return;
  const HeathObject* h = unit->Heath.get();
  // One countdown at a time: a new death restarts it.
  if (HeroUI_Reborn* r = rebornManager.get()) r->IEReborn(h ? h->TimeRevive : 0);
  if (const auto* setup = dynamic_cast<const Setup_Hero*>(unit->SetupData.get()))
    if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.AddHeroDie(setup->heroID);
}
