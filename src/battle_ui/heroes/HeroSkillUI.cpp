/*
 * Fills a hero's skill button and runs its charge display. Setup() shows or hides the button and
 * passes the hero's UI to the child parts, through which the display reaches the unit's active
 * skill. Action() fills the charges and starts a coroutine that takes a count below the maximum as
 * a spent charge, plays the use and the reload, and gives one charge back to display and skill.
 */
#include "battle_ui/heroes/HeroSkillUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle_ui/heroes/HeroUI.h"
#include "data/HeroCloudData.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"
#include "units/skills/SkillActiveController.h"

// ---------------------------------------------------------------- button

void HeroSkillUI::Setup(const std::shared_ptr<HeroCloudData>& data, HeroUI* ui) {
  heroUI = ui;
  gameObject().setActive(static_cast<bool>(data));
  if (!data) return;
  if (eng::Image* i = icon.get()) HeroUI::SetIcon(*i, data->IconSkill, HeroUI::kBlankSkillIcon);
  std::vector<IHeroSkillUI*> parts;
  gameObject().getComponentsInChildren(parts, true);
  for (IHeroSkillUI* p : parts) p->Init(ui);
}

// ---------------------------------------------------------------- charge display

void HeroSkillUI_SkillManager::Init(HeroUI* ui) {
  _heroUI = ui;
  BaseObject* unit = ui ? ui->hero.get() : nullptr;
  _Setup_Hero = unit ? dynamic_cast<Setup_Hero*>(unit->SetupData.get()) : nullptr;
}

HeroUI* HeroSkillUI_SkillManager::heroUI() const { return _heroUI.get(); }

// Resolved on each call, so callers get null and skip the skill once the setup data is gone.
SkillActiveController* HeroSkillUI_SkillManager::skill() const {
  const Setup_Hero* s = _Setup_Hero.get();
  return s ? s->skillActive.get() : nullptr;
}

void HeroSkillUI_SkillManager::count(int v) {
  // The inner max keeps the upper bound from falling below zero, since std::clamp needs its bounds
  // in order.
  c = std::clamp(v, 0, std::max(0, max));
  if (eng::Text* label = countText.get()) label->setText(std::to_string(c));
  if (eng::Image* i = icon.get()) i->setEffectAmount(c <= 0 || skillUsing ? 1.0f : 0.0f);
}

void HeroSkillUI_SkillManager::SetupDefault() {
  if (eng::Image* f = load.get()) f->setFillAmount(0);
  if (eng::Image* f = loadUsing.get()) f->setFillAmount(0);
  skillUsing = false;
  count(0);
  if (eng::SceneObject* o = countSkillObj.get()) o->setActive(max > 1);
}

void HeroSkillUI_SkillManager::HighLight() {
  if (eng::SceneObject* o = loadedObj.get()) o->setActive(true);
  AudioManager::PlaySoundStatic(kLoadedSound);
  // One flash at a time: a new charge keeps the flash up its full time.
  cancelInvokes();
  invoke([this] { OffHighLight(); }, kHighLightSeconds);
}

void HeroSkillUI_SkillManager::OffHighLight() {
  if (eng::SceneObject* o = loadedObj.get()) o->setActive(false);
}

void HeroSkillUI_SkillManager::StopAction() {
  // Cleared so that enabling the button later does not start the loop again.
  wanted_ = false;
  if (loop_) stopRoutine(loop_);
  loop_ = {};
  SetupDefault();
}

void HeroSkillUI_SkillManager::Action(float timeLoad, int maxCharges) {
  if (loop_) stopRoutine(loop_);
  loop_ = {};
  SetupDefault();
  if (eng::SceneObject* o = countSkillObj.get()) o->setActive(maxCharges > 1);
  // Must come before count(), which clamps to `max`: going from 1 charge to 3, the display would
  // otherwise stay at 1.
  max = maxCharges;
  count(max);
  if (SkillActiveController* s = skill()) s->CurrentStack(max);
  HighLight();
  timeLoad_ = timeLoad;
  wanted_ = true;
  // On an inactive button only the wish and the load time are kept, and onEnable() starts the loop
  // from them.
  if (gameObject().activeInHierarchy()) loop_ = startRoutine(Reload(timeLoad));
}

void HeroSkillUI_SkillManager::onEnable() {
  if (!wanted_) return;
  if (loop_) stopRoutine(loop_);
  // Starts from the top while the count is kept, so with a charge missing the use and reload fills
  // run again from zero.
  loop_ = startRoutine(Reload(timeLoad_));
}

eng::Routine HeroSkillUI_SkillManager::Reload(float timeLoad) {
  for (;;) {
    // A charge was spent.
    while (c >= max) co_await eng::nextFrame();
    // The use: the icon greys while the use fill runs down.
    skillUsing = true;
    // The count is unchanged; the call redraws the icon, whose grey also depends on `skillUsing`.
    count(c);
    t = 0;
    // A `timeAction` of zero skips the loop, so the division inside never meets it.
    while (t < timeAction) {
      if (eng::Image* f = loadUsing.get()) f->setFillAmount(1 - t / timeAction);
      t += eng::time().deltaTime;
      co_await eng::nextFrame();
    }
    if (eng::Image* f = loadUsing.get()) f->setFillAmount(0);
    skillUsing = false;
    count(c);
    t = 0;
    // The reload, cut short when the charges are already back.
    while (t < timeLoad && c < max) {
      if (eng::Image* f = load.get()) f->setFillAmount(t / timeLoad);
      t += eng::time().deltaTime;
      co_await eng::nextFrame();
    }
    if (eng::Image* f = load.get()) f->setFillAmount(0);
    // One charge back, on the display and on the skill alike: neither
    // passes the maximum, so what the button shows is what the skill holds.
    count(c + 1);
    // The skill's stack is raised from its own value, not copied from the display. Each round
    // returns one charge, so with two missing the outer loop goes straight into another use and
    // reload.
    if (SkillActiveController* s = skill()) s->CurrentStack(std::min(s->CurrentStack() + 1, max));
    HighLight();
  }
}
