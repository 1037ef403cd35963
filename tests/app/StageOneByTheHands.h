// The tutorials played as a player follows their hands, for the whole-game
// tests that go through stages 1 and 2: stage 1's talk tapped through, the
// hero dragged toward the boss, the first tower built and the next wave
// called where the hand points, the skill fired when the game freezes; stage
// 2's hints and speeches answered.
#pragma once

#include <functional>

#include "battle/BuildTower.h"
#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tutorial/TutorialManager.h"
#include "data/GameSetup.h"
#include "tutorial/boards/BoardBattleRapBegin.h"
#include "tutorial/lesson/TutorialMapTwo.h"
#include "tutorial/opening/MapBeginTutorial.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/towers/BaseTower.h"

namespace stage_one {

struct Player {
  explicit Player(eng::World& w, double frame = 0.05) : world(w), dt(frame) {}

  eng::World& world;
  double dt = 0.05;
  // Runs before every frame (what the test keeps true meanwhile).
  std::function<void()> keep;

  void frame(const std::function<void()>& inject = {}) {
    eng::input().beginFrame();
    if (inject) inject();
    if (keep) keep();
    world.step(dt);
  }
  bool wait(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  void press(eng::Vec2 p) {
    frame([&] {
      eng::input().injectMouseMove(p);
      eng::input().injectMouseButton(eng::MouseButton::Left, true, p);
    });
  }
  void release(eng::Vec2 p) {
    frame([&] { eng::input().injectMouseButton(eng::MouseButton::Left, false, p); });
  }
  void click(eng::Vec2 p) {
    press(p);
    release(p);
    frame();
  }
  void drag(eng::Vec2 from, eng::Vec2 to) {
    press(from);
    for (int k = 1; k <= 6; ++k) frame([&] { eng::input().injectMouseMove(from + (to - from) * (k / 6.0f)); });
    release(to);
    frame();
  }

  static eng::Vec2 screenOf(eng::Vec3 w) {
    const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(w);
    return {s.x, s.y};
  }
  static eng::Vec2 centre(eng::SceneObject& o) {
    const eng::Rect box = eng::rectTransformOf(o).worldRect();
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  static int step() {
    const TutorialManager* t = TutorialManager::Existing();
    return t ? t->StepTus : 0;
  }
  // Where the UI hand points (its fingertip is its pivot), when it is shown.
  static bool handTip(eng::Vec2& at) {
    const TutorialManager* t = TutorialManager::Existing();
    const eng::RectTransform* hand = t ? t->HandRect.get() : nullptr;
    if (!hand || !hand->gameObject().activeInHierarchy()) return false;
    at = TutorialManager::PivotOnScreen(*hand);
    return true;
  }

  // From the battle's start to the end of the drag lesson (the first wave called).
  bool throughTheOpening() {
    if (!wait([] { return step() >= 4; }, 3000)) return false;
    TutorialManager* t = TutorialManager::Existing();
    BoardBattleRapBegin* talk = t ? t->DialogBattleRap.get() : nullptr;
    for (int tap = 0; talk && tap < 2; ++tap) {
      if (!wait([&] { return step() > 4 || (talk->NextStep && talk->NextStep->gameObject().activeInHierarchy()); },
                400))
        return false;
      if (step() > 4) break;
      click(centre(talk->NextStep->gameObject()));
    }
    if (!wait([] { return step() >= 6; }, 1200)) return false;
    BaseObject* hero = t->MainHero ? t->MainHero->BaseObject.get() : nullptr;
    if (hero && !hero->isForceMove && t->mapTus && t->mapTus->PointSpawnBoss)
      drag(screenOf(hero->transform().position()), screenOf(t->mapTus->PointSpawnBoss->position()));
    return wait([] { return GamePlay_Data::WaveCurrent() >= 1; }, 400);
  }

  // The build lesson: the slot, the panel's button, the next wave's marker.
  bool throughTheBuildLesson() {
    if (!wait([] { return step() >= 8; }, 4000)) return false;
    eng::Vec2 at;
    if (!wait([&] { return handTip(at); }, 400)) return false;
    click(at);
    if (!wait([&] { return UIUpgradeTower::Instance() && UIUpgradeTower::Instance()->gameObject().activeInHierarchy(); },
              40))
      return false;
    Map* map = Map::Instance();
    BuildTower* slot = map && !map->buildObjects.empty()
                           ? map->buildObjects.front()->getComponentInChildren<BuildTower>(true)
                           : nullptr;
    if (!slot || !wait([&] { return handTip(at); }, 20)) return false;
    for (int tap = 0; tap < 3 && slot->Towers.empty(); ++tap) {
      handTip(at);
      click(at);
    }
    if (slot->Towers.empty()) return false;
    if (!wait([&] { return step() >= 9 || handTip(at); }, 2000)) return false;
    for (int tap = 0; tap < 3 && step() < 9 && handTip(at); ++tap) click(at);  // preview, then call
    return wait([] { return step() >= 9; }, 40);
  }

  // The skill lesson: once the game freezes on the lesson's enemy, the
  // skill button and then the enemy.
  bool throughTheSkillLesson(const std::function<void()>& callWaves) {
    TutorialManager* t = TutorialManager::Existing();
    eng::Vec2 at;
    int frames = 0;
    if (!wait([&] {
          if (++frames % 40 == 0 && callWaves) callWaves();
          return world.time().timeScale == 0 && handTip(at);
        }, 8000))
      return false;
    HeroManager* heroes = HeroManager::Instance();
    HeroSkillUI_SkillManager* button =
        heroes && t && t->MainHero ? heroes->HeroSkillUIs[t->MainHero->heroID].get() : nullptr;
    HeathObject* enemy = t ? t->SkillLessonEnemy() : nullptr;
    if (!button || !enemy) return false;
    click(centre(button->gameObject()));
    click(screenOf(enemy->transform().position()));
    skillTaught = wait([&] { return world.time().timeScale > 0; }, 40);
    return skillTaught;
  }

  // Every enemy on the road falls as it appears, but the skill lesson's:
  // while the lesson waits for its enemy, none falls.
  void fell() {
    const TutorialManager* t = TutorialManager::Existing();
    const HeathObject* lesson = t ? t->SkillLessonEnemy() : nullptr;
    const bool lessonWaits = !skillTaught && !lesson && t && t->StepTus == 9 && GamePlay_Data::WaveCurrent() > 3;
    if (lessonWaits) return;
    for (MoveFollowPath* walker : world.findObjectsOfType<MoveFollowPath>()) {
      BaseObject* unit = walker->BaseObject.get();
      HeathObject* heath = unit ? unit->Heath.get() : nullptr;
      if (!heath || heath->isDeath || walker->isEndPath || heath == lesson) continue;
      heath->KillUnit();
    }
  }

  // One thing a tutorial waits for, done when it waits for it (for the tests
  // that only need the battle played on): the talk's taps, the drag, a tap
  // where a hand points, a speech closed, a frozen skill hint answered.
  // False when nothing waits.
  bool assist() {
    if (TutorialManager* t = TutorialManager::Existing(); t && GameSetup::IsTutorialBegin()) {
      BoardBattleRapBegin* talk = t->DialogBattleRap.get();
      if (t->StepTus == 4 && talk && talk->NextStep && talk->NextStep->gameObject().activeInHierarchy()) {
        click(centre(talk->NextStep->gameObject()));
        return true;
      }
      BaseObject* hero = t->MainHero ? t->MainHero->BaseObject.get() : nullptr;
      if (t->StepTus == 6 && hero && !hero->isForceMove && t->mapTus && t->mapTus->PointSpawnBoss) {
        drag(screenOf(hero->transform().position()), screenOf(t->mapTus->PointSpawnBoss->position()));
        return true;
      }
      eng::Vec2 at;
      if (t->StepTus == 8 && handTip(at)) {
        click(at);
        return true;
      }
      if (t->StepTus == 9 && world.time().timeScale == 0 && handTip(at) && t->SkillLessonEnemy()) {
        HeroManager* heroes = HeroManager::Instance();
        HeroSkillUI_SkillManager* button = heroes && t->MainHero ? heroes->HeroSkillUIs[t->MainHero->heroID].get() : nullptr;
        if (button) click(centre(button->gameObject()));
        click(screenOf(t->SkillLessonEnemy()->transform().position()));
        return true;
      }
      return false;
    }
    auto lessons = world.findObjectsOfType<TutorialMapTwo>();
    TutorialMapTwo* lesson = lessons.empty() ? nullptr : lessons.front();
    if (!lesson || lesson->Done()) return false;
    if (lesson->NextTalk && lesson->NextTalk->activeInHierarchy()) {
      click(centre(*lesson->NextTalk));
      return true;
    }
    eng::SceneObject* hand = lesson->HandObject.get();
    if (!hand || !hand->activeInHierarchy() || !lesson->HandRect) return false;
    const eng::Vec2 tip = TutorialManager::PivotOnScreen(*lesson->HandRect);
    if (world.time().timeScale > 0) {  // the tower hint
      click(tip);
      return true;
    }
    // A frozen skill hint: the hand slides from the button down to the enemy.
    for (HeroSkillUI_SkillManager* b : world.findObjectsOfType<HeroSkillUI_SkillManager>()) {
      if (!b->gameObject().activeInHierarchy() || b->count() <= 0) continue;
      click(centre(b->gameObject()));
      for (HeathObject* h : world.findObjectsOfType<HeathObject>())
        if (h->BaseObject && h->BaseObject->IsEnemy && !h->isDeath) {
          click(screenOf(h->transform().position()));
          return true;
        }
    }
    return false;
  }

  bool skillTaught = false;
};

}  // namespace stage_one
