#include "tutorial/TutorialManager.h"

#include "battle/BattleHooks.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

TutorialManager* TutorialManager::Instance() {
  if (TutorialManager* m = instance_.get(); m && !m->isDestroying()) return m;
  eng::World& world = eng::world();
  eng::SceneObject* object = world.templates().find(kTemplateName) ? world.instantiate(kTemplateName) : nullptr;
  TutorialManager* manager = object ? object->getComponent<TutorialManager>() : nullptr;
  if (!manager) {
    eng::log::error("The packaged object \"{}\" is missing or has no tutorial manager; a bare one is used.",
                    kTemplateName);
    if (!object) object = &world.createObject(kTemplateName);
    manager = &object->addComponent<TutorialManager>();
  }
  instance_ = manager;
  world.dontDestroyOnLoad(manager->gameObject());
  return manager;
}

void TutorialManager::DestroyInstance() {
  TutorialManager* m = instance_.get();
  if (!m || m->isDestroying()) return;
  eng::world().destroy(&m->gameObject());
}

void TutorialManager::awake() {
  if (!instance_.get() || instance_.get()->isDestroying()) instance_ = this;
  BattleHooks::endTutorial = &TutorialManager::DestroyInstance;
}

void TutorialManager::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void TutorialManager::StartTutorial() {
  if (!GameSetup::IsTutorialBegin()) return;
  StepTus = 0;
  NextTus(0);
}

void TutorialManager::NextTus(int step) {
  if (step < StepTus) return;
  ++StepTus;
  if (StepTus <= MaxStepTus) StartStep(StepTus);
}

void TutorialManager::StartStep(int step) { eng::log::info("Tutorial step {}", step); }
