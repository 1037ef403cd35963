#include "tutorial/TutorialInstall.h"

#include "battle/WaveHooks.h"
#include "battle_ui/input/CameraDragObject.h"
#include "engine/core/World.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTemplates.h"
#include "tutorial/lesson/TutorialMapTwo.h"

namespace tutorial {

namespace {

// The wave loop reaches the tutorial, which lives above the battle.
void connectTutorial() {
  WaveHooks::startTutorial = [] { TutorialManager::Instance()->StartTutorial(); };
  WaveHooks::endLevelOne = [] { TutorialManager::Instance()->OnWavesWon(); };
  // Map control waits for the tutorial's drag lesson.
  CameraDragObject::tutorialLocksMap = [] {
    const TutorialManager* t = TutorialManager::Existing();
    return t && t->IsLockControll_TusBegin();
  };
}

}  // namespace

void Install(eng::World& world) {
  RegisterTutorialTemplates(world.templates());
  TutorialMapTwo::RegisterMap(world.templates());
  connectTutorial();
}

}  // namespace tutorial
