// The tutorials in the whole game, played by the mouse: a fresh store's
// first run goes through stage 1's nine steps by clicking and dragging where
// the hands point, wins and reaches the menu; stage 2's lesson lends MoonFang,
// teaches the skills under its cut-out (saved as pictures) and MoonFang stays
// unlocked after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "app/GameBoot.h"
#include "battle/BuildTower.h"
#include "battle/DirectManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle_ui/EndBoards.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/HeroCloudData.h"
#include "data/ResourcesData.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "support/LogCapture.h"
#include "StageOneByTheHands.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/boards/BoardBattleRapBegin.h"
#include "tutorial/boards/BoardMove_Tus.h"
#include "tutorial/lesson/TutorialMapTwo.h"
#include "tutorial/opening/MapBeginTutorial.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/towers/BaseTower.h"
#include "units/skills/SkillActiveController.h"

namespace {

using test_support::shownPopup;

namespace fs = std::filesystem;
constexpr double kDt = 0.05;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

eng::Vec2 centre(const eng::SceneObject& o) {
  const eng::Rect box = eng::rectTransformOf(const_cast<eng::SceneObject&>(o)).worldRect();
  return {box.x + box.width / 2, box.y + box.height / 2};
}

eng::Vec2 screenOf(eng::Vec3 w) {
  const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(w);
  return {s.x, s.y};
}

// Where a UI hand points: its fingertip is its pivot.
eng::Vec2 tipOf(const eng::RectTransform& hand) { return TutorialManager::PivotOnScreen(hand); }

// Whether a hand's tip lies on a UI object.
bool pointsAt(const eng::RectTransform& hand, eng::SceneObject& target) {
  const eng::Vec2 tip = tipOf(hand);
  const eng::Rect box = eng::rectTransformOf(target).worldRect();
  return tip.x >= box.x && tip.x <= box.x + box.width && tip.y >= box.y && tip.y <= box.y + box.height;
}

SkillActiveController* skillOf(const BaseObject& hero) {
  auto* setup = dynamic_cast<Setup_Hero*>(hero.SetupData.get());
  return setup ? setup->skillActive.get() : nullptr;
}

class TutorialPlay : public ::testing::Test {
 protected:
  void open(eng::World& w) {
    eng::Renderer& renderer = w.service<eng::Renderer>();
    EXPECT_TRUE(renderer.open(w, true, 1280, 720));
    renderer.setDrawing(false);
  }
  // Frames of kDt; `keep` runs before each (what the test keeps true meanwhile).
  bool wait(eng::World& w, const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      frame(w);
    }
    return done();
  }
  void frame(eng::World& w, const std::function<void()>& inject = {}) {
    eng::input().beginFrame();
    if (inject) inject();
    if (keep) keep();
    w.step(kDt);
  }
  void press(eng::World& w, eng::Vec2 p) {
    frame(w, [&] {
      eng::input().injectMouseMove(p);
      eng::input().injectMouseButton(eng::MouseButton::Left, true, p);
    });
  }
  void release(eng::World& w, eng::Vec2 p) {
    frame(w, [&] { eng::input().injectMouseButton(eng::MouseButton::Left, false, p); });
  }
  void click(eng::World& w, eng::Vec2 p) {
    press(w, p);
    release(w, p);
    frame(w);
  }
  void drag(eng::World& w, eng::Vec2 from, eng::Vec2 to) {
    press(w, from);
    for (int k = 1; k <= 6; ++k) frame(w, [&] { eng::input().injectMouseMove(from + (to - from) * (k / 6.0f)); });
    release(w, to);
    frame(w);
  }
  static int step() {
    const TutorialManager* t = TutorialManager::Existing();
    return t ? t->StepTus : 0;
  }
  static bool uiHandShown() {
    const TutorialManager* t = TutorialManager::Existing();
    const eng::RectTransform* hand = t ? t->HandRect.get() : nullptr;
    return hand && hand->gameObject().activeInHierarchy();
  }

  std::function<void()> keep;
  testing_support::LogCapture log;
};

TEST_F(TutorialPlay, AFirstRunPlaysTheNineStepsByTheHandsWinsStageOneAndReachesTheMenu) {
  eng::World world;
  open(world);
  GameSetup::stageSelect(1);  // as a fresh process starts
  LoadingManager* lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  ASSERT_EQ(activeScene(world), 2) << "a first run leads into stage 1";
  test_support::Mouse{world}.click(lm->buttonTapContinute->gameObject());

  // Steps 1 to 5: the opening scene plays by itself; the map takes no orders.
  ASSERT_TRUE(wait(world, [] { return step() >= 1; }));
  TutorialManager* tutorial = TutorialManager::Existing();
  ASSERT_TRUE(tutorial);
  EXPECT_TRUE(tutorial->IsLockControll_TusBegin());
  EXPECT_FALSE(game_boot::waveWaitingForCall()) << "stage 1's waves wait for the tutorial";
  ASSERT_TRUE(wait(world, [] { return step() >= 2; }, 800)) << "step 1: the hero walks in";
  ASSERT_TRUE(tutorial->MainHero);
  ASSERT_TRUE(wait(world, [] { return step() >= 4; }, 1200)) << "steps 2 and 3: the boss comes out, the hero goes to it";
  ASSERT_TRUE(tutorial->mapTus && tutorial->mapTus->SpawnBossDone);

  // Step 4: the talk board waits for its two taps.
  BoardBattleRapBegin* talk = tutorial->DialogBattleRap.get();
  ASSERT_TRUE(talk);
  ASSERT_TRUE(wait(world, [&] { return talk->NextStep && talk->NextStep->gameObject().activeInHierarchy(); }));
  wait(world, [] { return false; }, 40);
  EXPECT_EQ(step(), 4) << "the talk waits for the player";
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(wait(world, [&] { return talk->NextStep->gameObject().activeInHierarchy(); }, 200));
    click(world, centre(talk->NextStep->gameObject()));
  }
  ASSERT_TRUE(wait(world, [] { return step() >= 6; }, 800)) << "step 4 ends with the talk, step 5 by itself";

  // Step 6: the drag lesson: the map hand slides from the hero to the boss.
  BaseObject* hero = tutorial->MainHero->BaseObject.get();
  ASSERT_TRUE(hero);
  EXPECT_FALSE(tutorial->IsLockControll_TusBegin());
  if (!hero->isForceMove) {
    ASSERT_TRUE(tutorial->BoardMoveTus && tutorial->BoardMoveTus->gameObject().activeInHierarchy());
    AnimatorForSkeleton* mapHand = tutorial->mapTus->Hand.get();
    ASSERT_TRUE(mapHand && mapHand->gameObject().activeInHierarchy());
    wait(world, [] { return false; }, 20);
    EXPECT_EQ(step(), 6) << "the lesson waits for the drag";
    drag(world, screenOf(hero->transform().position()), screenOf(tutorial->mapTus->PointSpawnBoss->position()));
    EXPECT_TRUE(hero->isForceMove) << "the drag ordered the hero";
    EXPECT_FALSE(mapHand->gameObject().activeInHierarchy());
  }
  ASSERT_TRUE(wait(world, [] { return GamePlay_Data::WaveCurrent() == 1; }, 200)) << "the boss walks, the first wave comes";
  EXPECT_TRUE(tutorial->mapTus->RunBoss);
  EXPECT_FALSE(GamePlay_SpawnEnemies::Instance()->canCallWave) << "no early calls before the build lesson";

  // Step 7: the first wave is fought out.
  stage_one::Player felling{world};
  keep = [&] { felling.fell(); };
  ASSERT_TRUE(wait(world, [] { return step() >= 8; }, 2400));

  // Step 8: the UI hand on the first slot; a tap there opens the panel.
  ASSERT_TRUE(wait(world, [] { return uiHandShown(); }, 200));
  Map* map = Map::Instance();
  ASSERT_TRUE(map && !map->buildObjects.empty());
  BuildTower* slot = map->buildObjects.front()->getComponentInChildren<BuildTower>(true);
  ASSERT_TRUE(slot);
  EXPECT_LT(eng::Vec2::distance(tipOf(*tutorial->HandRect), screenOf(slot->transform().position())), 2.0f)
      << "the hand points at the slot";
  click(world, tipOf(*tutorial->HandRect));
  ASSERT_TRUE(wait(world, [] { return UIUpgradeTower::Instance() && UIUpgradeTower::Instance()->gameObject().activeInHierarchy(); }, 40))
      << "the slot under the hand opens the panel";
  EXPECT_TRUE(UIUpgradeTower::Instance()->isLockUpgrade);
  // The hand moves to the panel's first build button; taps there build.
  ASSERT_TRUE(wait(world, [] { return uiHandShown(); }, 20));
  for (int tap = 0; tap < 3 && slot->Towers.empty(); ++tap) click(world, tipOf(*tutorial->HandRect));
  ASSERT_FALSE(slot->Towers.empty()) << "the button under the hand builds the tower";
  ASSERT_TRUE(wait(world, [] { return GamePlay_SpawnEnemies::Instance()->canCallWave; }, 20));
  EXPECT_FALSE(UIUpgradeTower::Instance()->gameObject().activeInHierarchy());
  // Then the hand on the next wave's marker, whose tap calls the wave early.
  ASSERT_TRUE(wait(world, [] { return uiHandShown(); }, 1200));
  DirectManager* markers = DirectManager::Instance();
  ASSERT_TRUE(markers && markers->GetFirstDirectObj());
  EXPECT_TRUE(pointsAt(*tutorial->HandRect, markers->GetFirstDirectObj()->gameObject()));
  EXPECT_EQ(step(), 8);
  // A first tap opens the marker's preview, a second calls the wave.
  for (int tap = 0; tap < 3 && step() < 9; ++tap) click(world, tipOf(*tutorial->HandRect));
  ASSERT_TRUE(wait(world, [] { return step() >= 9; }, 40)) << "the marker's taps call the wave and end step 8";

  // Step 9: the waves go on to the fourth; the lesson's enemy freezes the
  // game and the hand slides from the skill button to it.
  int frames = 0;
  ASSERT_TRUE(wait(world, [&] {
    if (++frames % 40 == 0 && game_boot::waveWaitingForCall() && GamePlay_Data::WaveCurrent() <= 3)
      GamePlay_SpawnEnemies::Instance()->ForceNextWave();  // the player calls the waves early
    return world.time().timeScale == 0 && uiHandShown();
  }, 8000)) << "the skill lesson freezes the game";
  SkillActiveController* skill = skillOf(*hero);
  ASSERT_TRUE(skill);
  EXPECT_GE(skill->currentStack, 1) << "a charge for the lesson";
  HeroSkillUI_SkillManager* button = HeroManager::Instance()->HeroSkillUIs[tutorial->MainHero->heroID].get();
  ASSERT_TRUE(button);
  HeathObject* unit9 = tutorial->SkillLessonEnemy();
  ASSERT_TRUE(unit9);
  EXPECT_FALSE(unit9->isDeath);
  // The hand's slide ends on the enemy.
  wait(world, [&] { return false; }, 50);
  const eng::Vec2 enemyAt = screenOf(unit9->transform().position());
  EXPECT_EQ(world.time().timeScale, 0);
  click(world, centre(button->gameObject()));
  click(world, enemyAt);
  ASSERT_TRUE(wait(world, [&] { return world.time().timeScale == 1; }, 40)) << "firing the skill lets the game run";
  EXPECT_FALSE(uiHandShown());
  felling.skillTaught = true;

  // The last wave cleared: the scripted end, the victory board, the menu.
  keep = [&] { felling.fell(); };
  frames = 0;
  ASSERT_TRUE(wait(world, [&] {
    if (++frames % 40 == 0 && game_boot::waveWaitingForCall()) GamePlay_SpawnEnemies::Instance()->ForceNextWave();
    return shownPopup<PopupVictory>() != nullptr;
  }, 20000));
  keep = nullptr;
  EXPECT_TRUE(tutorial->EndLevelOne);
  EXPECT_EQ(GameDatas::StageCurrent(), 2);
  EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), 3);
  PopupVictory* victory = shownPopup<PopupVictory>();
  ASSERT_TRUE(victory->confirmAction.has_value());
  EXPECT_EQ(victory->confirmAction->Description, "win");
  ASSERT_TRUE(test_support::Mouse{world}.click(victory->gameObject(), "ButtonHome"));
  ASSERT_TRUE(wait(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 600));
  EXPECT_EQ(TutorialManager::Existing(), nullptr) << "leaving the board ends the tutorial";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Stage 2 from a store past stage 1: the horse's hint adds a second tower, the
// game freezes on the lesson's enemy under the cut-out (saved as a picture),
// MoonFang asks for help, a hero skill is fired where the hand slides, MoonFang
// is lent and teaches its skill; after a restart MoonFang is still unlocked.
TEST_F(TutorialPlay, StageTwoLendsMoonFangTeachesItsSkillAndMoonFangStaysUnlockedAfterARestart) {
  const fs::path dir = fs::temp_directory_path() / ("vardel-lesson-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path shots = fs::temp_directory_path() / "vardel-lesson-shots";
  fs::create_directories(shots);
  {
    eng::World world;
    ASSERT_TRUE(world.prefs().open(dir));
    world.prefs().setInt(LoadingManager::kFirstPlayKey, 1);
    open(world);
    LoadingManager* lm = game_boot::bootToTapPrompt(world);
    ASSERT_TRUE(lm);
    lm->TapToContinue();
    ASSERT_TRUE(wait(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }));
    auto moonFang = ResourcesData::GetHeroDatabase(HeroID::MoonFang);
    ASSERT_TRUE(moonFang);
    ASSERT_FALSE(moonFang->unlocked()) << "a new player has no MoonFang";
    PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups, put away
    game_boot::launchBattle(*lm, 2);
    ASSERT_TRUE(wait(world, [&] { return activeScene(world) == 2 && !lm->IsLoading(); }));
    TutorialMapTwo* lesson = nullptr;
    ASSERT_TRUE(wait(world, [&] {
      auto all = world.findObjectsOfType<TutorialMapTwo>();
      lesson = all.empty() ? nullptr : all.front();
      return lesson && lesson->HandObject && lesson->HandObject->activeInHierarchy();
    })) << "the lesson builds a first tower and points at the panel";
    BuildTower* slot = lesson->buildTower.get();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Towers.size(), 1u);
    for (const auto& other : lesson->buildTowers) EXPECT_FALSE(other->gameObject().activeInHierarchy());
    UIUpgradeTower* panel = UIUpgradeTower::Instance();
    ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy() && panel->isLockUpgrade);
    // The hand on the add button, then on the trooper's icon: taps there add the tower.
    UIUpgradeTowerButton* add = panel->UpgradeBuild->TowerButtons.at(1).get();
    ASSERT_TRUE(add);
    wait(world, [] { return false; }, 10);  // the panel has opened
    ASSERT_TRUE(add->Bg_AddTower);
    EXPECT_TRUE(pointsAt(*lesson->HandRect, *add->Bg_AddTower)) << "on the add button";
    // A first tap picks the add button, a second opens the choice of towers.
    for (int tap = 0; tap < 3 && panel->UpgradeBuild->gameObject().activeInHierarchy(); ++tap)
      click(world, tipOf(*lesson->HandRect));
    ASSERT_FALSE(panel->UpgradeBuild->gameObject().activeInHierarchy()) << "the add button opens the choice";
    frame(world);
    ASSERT_TRUE(panel->IconBuyNewTowers.tryGet(TowerID::trooper));
    eng::Image* trooper = panel->IconBuyNewTowers.tryGet(TowerID::trooper)->get();
    ASSERT_TRUE(trooper);
    wait(world, [] { return false; }, 10);
    EXPECT_TRUE(pointsAt(*lesson->HandRect, trooper->gameObject()));
    for (int tap = 0; tap < 3 && slot->Towers.size() < 2; ++tap) click(world, tipOf(*lesson->HandRect));
    ASSERT_EQ(slot->Towers.size(), 2u) << "the trooper's icon under the hand adds the second tower";
    frame(world);
    EXPECT_FALSE(lesson->HandObject->activeInHierarchy());
    for (const auto& other : lesson->buildTowers) EXPECT_TRUE(other->gameObject().activeInHierarchy());

    // Wave 3: the game freezes on the lesson's enemy, the cut-out around it.
    keep = [&] {
      for (MoveFollowPath* walker : world.findObjectsOfType<MoveFollowPath>()) {
        BaseObject* unit = walker->BaseObject.get();
        HeathObject* heath = unit ? unit->Heath.get() : nullptr;
        if (heath && !heath->isDeath && !walker->isEndPath && GamePlay_Data::WaveCurrent() < 3) heath->KillUnit();
      }
    };
    int frames = 0;
    ASSERT_TRUE(wait(world, [&] {
      if (++frames % 40 == 0 && game_boot::waveWaitingForCall()) GamePlay_SpawnEnemies::Instance()->ForceNextWave();
      return world.time().timeScale == 0 && lesson->HighlightGroup->activeInHierarchy();
    }, 8000));
    keep = nullptr;
    HeathObject* enemy = lesson->LessonEnemy();
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->Immortal) << "held alive while MoonFang speaks";
    const eng::Vec2 enemyAt = screenOf(enemy->transform().position());
    EXPECT_LT(eng::Vec2::distance(tipOf(*lesson->CutoutRect), enemyAt), 2.0f) << "the cut-out sits on the enemy";
    ASSERT_TRUE(wait(world, [&] { return lesson->NextTalk->activeInHierarchy(); }, 200));
    EXPECT_EQ(lesson->Talk->text(), "Help Me!!!!!");
    eng::Renderer& renderer = world.service<eng::Renderer>();
    renderer.setDrawing(true);
    world.step(0.0);
    EXPECT_TRUE(renderer.saveScreenshot(shots / "help_me.png"));
    renderer.setDrawing(false);
    click(world, centre(*lesson->NextTalk));
    // The hand slides from a skill button to the enemy; a tap on the button
    // and one on the enemy fire the skill and the game runs again.
    ASSERT_TRUE(wait(world, [&] { return lesson->HandObject->activeInHierarchy(); }, 200));
    EXPECT_FALSE(enemy->Immortal) << "mortal again once the hint may strike it";
    auto buttons = world.findObjectsOfType<HeroSkillUI_SkillManager>();
    if (!buttons.empty()) {
      click(world, centre(buttons.front()->gameObject()));
      click(world, screenOf(enemy->transform().position()));
    }
    // MoonFang lent, its second speech under the cut-out.
    ASSERT_TRUE(wait(world, [&] { return lesson->MoonFangEndParent->activeInHierarchy() && lesson->NextTalk->activeInHierarchy(); }, 2000));
    EXPECT_EQ(lesson->Talk->text(), "Let Me Help You this battle");
    EXPECT_TRUE(moonFang->unlocked());
    EXPECT_TRUE(HeroManager::GetHero(HeroID::MoonFangAds)) << "MoonFang fights this battle";
    renderer.setDrawing(true);
    world.step(0.0);
    EXPECT_TRUE(renderer.saveScreenshot(shots / "let_me_help.png"));
    renderer.setDrawing(false);
    click(world, centre(*lesson->NextTalk));
    // Its skill on another enemy: the button has two charges.
    if (wait(world, [&] { return lesson->HandObject->activeInHierarchy(); }, 100)) {
      HeroSkillUI_SkillManager* lent = HeroManager::Instance()->HeroSkillUIs[HeroID::MoonFangAds].get();
      ASSERT_TRUE(lent);
      Setup_Hero* lentHero = HeroManager::GetHero(HeroID::MoonFangAds);
      ASSERT_TRUE(lentHero && lentHero->skillActive);
      EXPECT_TRUE(wait(world, [&] { return lentHero->skillActive->currentStack == 2; }, 20)) << "two charges for the lesson";
      HeathObject* other = nullptr;
      for (HeathObject* h : world.findObjectsOfType<HeathObject>())
        if (h->BaseObject && h->BaseObject->IsEnemy && !h->isDeath) other = h;
      ASSERT_TRUE(other);
      click(world, centre(lent->gameObject()));
      click(world, screenOf(other->transform().position()));
    }
    ASSERT_TRUE(wait(world, [&] { return world.time().timeScale == 1 && !lesson->HandObject->activeInHierarchy(); }, 100));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }
  // A restart: MoonFang is the player's for good.
  {
    eng::World world;
    ASSERT_TRUE(world.prefs().open(dir));
    open(world);
    LoadingManager* lm = game_boot::bootToTapPrompt(world);
    ASSERT_TRUE(lm);
    auto moonFang = ResourcesData::GetHeroDatabase(HeroID::MoonFang);
    ASSERT_TRUE(moonFang);
    EXPECT_TRUE(moonFang->unlocked());
  }
  fs::remove_all(dir);
}

}  // namespace
