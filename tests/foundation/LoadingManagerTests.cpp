/*
 * Drives the loader through a simulated game: a builder assembles a loading scene in code, the
 * world is stepped frame by frame, and the tests compare scene changes, overlay state and signals
 * with the game clock. Scene loads are recorded through the sceneLoaded event, so a test can check
 * order, mode and count. Most loader tests first run the intro to its tap prompt, and many then
 * tap so that the first load is finished before they ask for another. The remaining tests cover
 * the build tips, the tower graphics and a controller that changes scenes without the loader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageFixture.h"
#include "foundation/LoadingManager.h"
#include "foundation/Popup.h"
#include "foundation/PopupManager.h"

namespace {

struct PlainPopup : Popup {
  void LoadData() override {}
};

void buildPlainPopup(eng::SceneObject& o) {
  eng::rectTransformOf(o).stretchToParent();
  o.addComponent<eng::CanvasGroup>();
  o.addComponent<PlainPopup>();
}

// A loading scene like the game's, with every part the loader drives, and
// marker scenes 1, 2 and 4 (3 is not in the build).
class LoadingTest : public LanguageTest {
 protected:
  void SetUp() override {
    useTables({{"texts", "KEY\tEnglish\nversion\tBuild\n"}});
    // The popup manager is made by a start hook, so it exists only once the world has stepped
    // after a scene load; the reload test relies on it.
    world.addStartHook(&PopupManager::CreateInstance);
    world.templates().add(eng::Template("PlainPopup", &buildPlainPopup, false));
    PopupHolder::Register<PlainPopup>("PlainPopup");
    auto& s = world.scenes();
    s.registerScene(0, "Loading", [this](eng::World&, const eng::Scene&) { buildLoading(); });
    for (int i : {1, 2, 4}) {
      // The index is fixed in the derived fixture's constructor, which GoogleTest runs before
      // SetUp, so the scene is already known to be left out here.
      if (i == missingScene) continue;
      s.registerScene(i, "Scene" + std::to_string(i),
                      [](eng::World& w, const eng::Scene& sc) { w.createObject("Marker" + std::to_string(sc.buildIndex)); });
    }
    // Scene 0 is recorded too. After a first run the list therefore holds two entries, with the
    // battle at index 1.
    s.sceneLoaded.add([this](const eng::Scene& sc, eng::LoadSceneMode mode) {
      loads.push_back({sc.buildIndex, mode, world.time().time});
    });
  }

  void buildLoading() {
    eng::Canvas& c = eng::createCanvas("LoadingManager", 90);
    LoadingManager& m = c.gameObject().addComponent<LoadingManager>();
    // The timing checks count on this half second, for example between the idle animation and the
    // first load.
    m.waitingTime = 0.5f;
    auto ui = [&](const char* name, eng::Transform& parent) -> eng::SceneObject& {
      return eng::createUiObject(name, &parent);
    };
    eng::SceneObject& start = ui("LoadStart", c.transform());
    // Parts the loader has to reveal start inactive, so a test that sees one active knows the
    // loader switched it on.
    start.setActive(false);
    m.LoadStartObj = start;
    m.StarAnim = ui("StarAnim", start.transform()).addComponent<eng::SkeletonGraphic>("start_screen");
    eng::SceneObject& spinner = ui("Spinner", start.transform());
    m.imgloadStart = spinner.addComponent<eng::Image>();
    spinner.setActive(false);
    eng::SceneObject& tap = ui("Tap", start.transform());
    tap.addComponent<eng::Image>();
    m.buttonTapContinute = tap.addComponent<eng::Button>();
    m.imgContinute = ui("Prompt", tap.transform()).addComponent<eng::Image>();
    tap.setActive(false);
    eng::SceneObject& setting = ui("Setting", start.transform());
    setting.addComponent<eng::Image>();
    m.buttonSetting = setting.addComponent<eng::Button>();
    setting.setActive(false);
    m.verText = ui("Version", start.transform()).addComponent<eng::Text>();

    // The overlay has a canvas of its own, outside the loader's object. When the loading scene is
    // built twice, this second canvas has to disappear as well, which the duplicate loader test
    // counts by name.
    eng::Canvas& over = eng::createCanvas("Overlay", 200);
    eng::SceneObject& loader = ui("Loader", over.transform());
    m.loaderObj = loader.addComponent<eng::Image>();
    loader.setActive(false);
    eng::SceneObject& tips = ui("Tips", over.transform());
    BuildPoint& bp = tips.addComponent<BuildPoint>();
    for (int i = 0; i < 3; ++i) {
      eng::SceneObject& tip = ui("Tip", tips.transform());
      tip.setActive(false);
      bp.TipTowers.push_back(eng::Handle<eng::SceneObject>(tip));
    }
    tips.setActive(false);
    m.TipBuildTower = tips;
    m.buildPoint = bp;
  }

  // Loads the loading scene and runs the start hooks.
  void boot() {
    // Loading builds the objects at once, but the hooks need the following step. Tests that look
    // at the start screen before it appears use this instead of bootToPrompt().
    world.scenes().loadScene(0);
    world.step();
  }
  // Runs to the end of the intro: the first scene loaded, the tap prompt up.
  void bootToPrompt() {
    boot();
    // Waits for the tap button, not for a scene change, because the prompt also comes up when the
    // first scene fails to load. The helper returns void since ASSERT macros leave with a plain
    // return.
    ASSERT_TRUE(world.stepUntil([&] { return lm().buttonTapContinute->gameObject().activeSelf(); }, 1000));
    ASSERT_FALSE(lm().IsLoading());
  }
  // Counts 100 frames to a second. Rounding matters: 2.3 * 100 falls just under 230 in floating
  // point, and a plain cast would run 229 frames.
  void run(double seconds) { world.stepFrames(static_cast<int>(std::lround(seconds * 100))); }
  // Frames until `done` holds; the game time then.
  double timeWhen(const std::function<bool()>& done, int maxFrames = 2000) {
    // A timeout is reported without stopping the test, and the time returned is then simply that
    // of the last frame tried.
    EXPECT_TRUE(world.stepUntil(done, maxFrames));
    return world.time().time;
  }
  LoadingManager& lm() { return *LoadingManager::Instance(); }
  int activeScene() { return world.scenes().activeScene().buildIndex; }
  bool overlayShown() { return lm().loaderObj->gameObject().activeSelf(); }

  struct Load {
    int index;
    eng::LoadSceneMode mode;
    double at;
  };
  // -1 matches none of the marker scenes, so all three are registered unless a derived fixture
  // picks one.
  int missingScene = -1;
  eng::World world;
  std::vector<Load> loads;
};

// Walks one start without a stored "fistPlay" through its stages, each timed from the one before:
// start screen, intro animation, idle loop, load of scene 2, tap prompt. The done signal must wait
// for the tap.
TEST_F(LoadingTest, FirstRunPlaysTheIntroThenLoadsTheBattleAndWaitsForTheTap) {
  boot();
  EXPECT_EQ(world.time().targetFrameRate, LoadingManager::kTargetFrameRate);
  EXPECT_EQ(lm().verText->text(), "Build: " + eng::app::version());
  EXPECT_FALSE(lm().LoadStartObj->activeSelf());

  double shown = timeWhen([&] { return lm().LoadStartObj->activeSelf(); });
  // The tolerance is one and a half frames of 0.01 s, enough for a stage to be noticed one frame
  // late.
  EXPECT_NEAR(shown, 0.2, 0.015);
  EXPECT_EQ(lm().StarAnim->currentAnimation(0), "in game");
  EXPECT_FALSE(lm().StarAnim->state().current(0)->loop);

  double idle = timeWhen([&] { return lm().StarAnim->currentAnimation(0) == "idle"; });
  EXPECT_NEAR(idle - shown, 2.533, 0.015);
  EXPECT_TRUE(lm().StarAnim->state().current(0)->loop);
  EXPECT_TRUE(lm().imgloadStart->gameObject().activeSelf());
  // The key is still absent here and is 1 once scene 2 is active, so a start cut short during the
  // intro still counts as the first.
  EXPECT_FALSE(world.prefs().hasKey("fistPlay"));

  int raised = 0;
  lm().ActionLoadDone.add([&] { ++raised; });
  double loaded = timeWhen([&] { return activeScene() == 2; });
  EXPECT_NEAR(loaded - idle, 0.5, 0.05);  // waitingTime, then a load of a few frames
  EXPECT_EQ(world.prefs().getInt("fistPlay", -1), 1);
  EXPECT_EQ(lm()._currentSceneIndex, 2);
  // The start screen stays over the new scene.
  EXPECT_TRUE(lm().LoadStartObj->activeInHierarchy());

  double prompt = timeWhen([&] { return lm().buttonTapContinute->gameObject().activeSelf(); });
  // Two waits in a row after the load, half a second and then 0.6 s, before the spinner gives way
  // to the tap button.
  EXPECT_NEAR(prompt - loaded, 0.5 + 0.6, 0.05);
  EXPECT_FALSE(lm().imgloadStart->gameObject().activeSelf());
  EXPECT_TRUE(lm().buttonSetting->gameObject().activeSelf());
  run(0.3);
  EXPECT_GT(lm().imgContinute->transform().localScale().x, 1.0f);  // pulsing
  EXPECT_EQ(raised, 0);

  lm().TapToContinue();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(lm().LoadStartObj->activeSelf());
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1].mode, eng::LoadSceneMode::Single);
}

TEST_F(LoadingTest, LaterRunsOpenTheMenu) {
  // The stored 1 is what sends the start to scene 1 instead of scene 2.
  world.prefs().setInt("fistPlay", 1);
  bootToPrompt();
  EXPECT_EQ(activeScene(), 1);
  EXPECT_EQ(lm()._currentSceneIndex, 1);
  EXPECT_EQ(world.prefs().getInt("fistPlay"), 1);
}

// Checks the whole timeline of a transition, counted from the request: covered at once, loaded at
// about 1.5 s, signal at about 2.0 s with the cover still up, uncovered at about 2.9 s.
TEST_F(LoadingTest, TransitionCoversTheScreenLoadsThenSignalsAndFades) {
  bootToPrompt();
  lm().TapToContinue();
  int raised = 0;
  double raisedAt = 0;
  lm().ActionLoadDone.add([&] {
    ++raised;
    raisedAt = world.time().time;
    // Checked inside the handler because the tips must already be gone when listeners hear the
    // signal, while the black cover is still there.
    EXPECT_FALSE(lm().TipBuildTower->activeSelf());
  });
  world.setTimeScale(0);  // a paused battle
  const double asked = world.time().time;
  const size_t loadsBefore = loads.size();
  lm().LoadScene(1);
  // The request must restore the time scale itself. At 0 the game clock used for every measurement
  // below would stand still.
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(lm().loaderObj->color, eng::Color(0, 0, 0, 1));
  EXPECT_TRUE(lm().TipBuildTower->activeSelf());
  // The index changes at the request, long before the scene does; the failure test shows it being
  // put back.
  EXPECT_EQ(lm()._currentSceneIndex, 1);

  // Stops just short of the 1.5 s wait, to show that the old scene is still active under the
  // cover.
  run(1.45);
  EXPECT_EQ(activeScene(), 2);
  double loaded = timeWhen([&] { return activeScene() == 1; });
  EXPECT_NEAR(loaded - asked, 1.5, 0.06);
  EXPECT_EQ(raised, 0);
  timeWhen([&] { return raised == 1; });
  EXPECT_NEAR(raisedAt - loaded, 0.5, 0.02);
  EXPECT_TRUE(overlayShown());

  // Halfway through the 0.9 s fade. A linear fade would stand at an alpha of 0.5 here, so a lower
  // value shows the ease.
  run(0.45);
  float midAlpha = lm().loaderObj->color.a;
  EXPECT_GT(midAlpha, 0.0f);
  EXPECT_LT(midAlpha, 0.5f);  // the default ease starts fast
  double hidden = timeWhen([&] { return !overlayShown(); });
  EXPECT_NEAR(hidden - raisedAt, 0.9, 0.03);
  EXPECT_FALSE(lm().IsLoading());
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(loads.size(), loadsBefore + 1);
}

// While one transition runs, three other ways in are tried: a plain request, a reload and the
// routine started directly. None may change the index, load a scene or raise the signal again.
TEST_F(LoadingTest, ASecondRequestDuringATransitionIsRefused) {
  bootToPrompt();
  lm().TapToContinue();
  int raised = 0;
  lm().ActionLoadDone.add([&] { ++raised; });
  const size_t loadsBefore = loads.size();
  lm().LoadScene(1);
  run(0.5);
  lm().LoadScene(4, eng::LoadSceneMode::Additive);
  lm().ReLoadScene();
  // Starting the routine by hand skips LoadScene, so the refusal has to hold inside the routine as
  // well.
  lm().startRoutine(lm().LoadSceneAsynce(2, eng::LoadSceneMode::Single));  // as the end boards do
  EXPECT_EQ(lm()._currentSceneIndex, 1);
  world.stepUntil([&] { return !lm().IsLoading(); }, 1000);
  EXPECT_EQ(activeScene(), 1);
  EXPECT_EQ(raised, 1);
  ASSERT_EQ(loads.size(), loadsBefore + 1);
  EXPECT_EQ(loads.back().index, 1);
  // Once it is over, the next request runs.
  lm().LoadScene(2);
  world.stepUntil([&] { return !lm().IsLoading(); }, 1000);
  EXPECT_EQ(activeScene(), 2);
}

// A scene that cannot be loaded must still end the transition: the cover and tips go, the loader
// is free, and the done signal is not raised.
TEST_F(LoadingTest, AFailedLoadStaysInTheSceneAndUncoversIt) {
  bootToPrompt();
  lm().TapToContinue();
  int raised = 0;
  lm().ActionLoadDone.add([&] { ++raised; });
  lm().LoadScene(3);  // not in the build
  EXPECT_EQ(lm()._currentSceneIndex, 3);
  ASSERT_TRUE(world.stepUntil([&] { return !lm().IsLoading(); }, 1000));
  EXPECT_FALSE(overlayShown());
  EXPECT_FALSE(lm().TipBuildTower->activeSelf());
  EXPECT_EQ(activeScene(), 2);
  // The index went to 3 with the request and has to return to 2, or the reload below would ask for
  // the missing scene again.
  EXPECT_EQ(lm()._currentSceneIndex, 2);  // a reload reloads the scene the player is in
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(wasLogged("scene 3 could not be loaded"));
  lm().ReLoadScene();
  ASSERT_TRUE(world.stepUntil([&] { return !lm().IsLoading(); }, 1000));
  EXPECT_EQ(activeScene(), 2);
  EXPECT_EQ(raised, 1);
}

// Stands in for an end board: an object of the battle that starts the
// transition itself and hides right after.
struct BoardStandIn : eng::Component {};

// The routine is started on the board, which goes inactive after 0.5 s, about a second before the
// scene would load. The transition has to finish without its starter, raise its signal once and
// leave the loader ready for another request.
TEST_F(LoadingTest, ATransitionStartedByAnObjectThatHidesMidwayStillEnds) {
  bootToPrompt();
  lm().TapToContinue();
  int raised = 0;
  lm().ActionLoadDone.add([&] { ++raised; });
  eng::SceneObject& board = world.createObject("Board");
  board.addComponent<BoardStandIn>().startRoutine(lm().LoadSceneAsynce(1, eng::LoadSceneMode::Single));
  run(0.5);
  board.setActive(false);
  ASSERT_TRUE(world.stepUntil([&] { return !lm().IsLoading(); }, 1000)) << "the loader stays busy";
  EXPECT_EQ(activeScene(), 1);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(overlayShown());
  lm().LoadScene(2);
  ASSERT_TRUE(world.stepUntil([&] { return !lm().IsLoading(); }, 1000));
  EXPECT_EQ(activeScene(), 2);
}

TEST_F(LoadingTest, ALoaderSwitchedOffMidTransitionIsFreeAndUncovered) {
  bootToPrompt();
  lm().TapToContinue();
  // Against a load at about 1.5 s, a signal at 2.0 s and an end at 2.9 s, the three cuts fall
  // before the load, between load and signal, and 0.3 s into the fade.
  for (double cutAt : {0.5, 1.6, 2.3}) {  // waiting to load, loaded, fading out
    lm().LoadScene(1);
    run(cutAt);
    ASSERT_TRUE(lm().IsLoading()) << cutAt;
    lm().gameObject().setActive(false);
    // Read with no step in between: switching the object off must itself clear the busy state, the
    // cover and the tips. Otherwise the next LoadScene would be refused.
    EXPECT_FALSE(lm().IsLoading()) << cutAt;
    EXPECT_FALSE(overlayShown()) << cutAt;
    EXPECT_FALSE(lm().TipBuildTower->activeSelf()) << cutAt;
    lm().gameObject().setActive(true);
    world.step();
  }
  lm().LoadScene(4);
  ASSERT_TRUE(world.stepUntil([&] { return !lm().IsLoading(); }, 1000));
  EXPECT_EQ(activeScene(), 4);
  EXPECT_FALSE(overlayShown());
}

class LoadingWithoutBattleTest : public LoadingTest {
 protected:
  // Leaves scene 2, the one a first start opens, out of the registered scenes.
  LoadingWithoutBattleTest() { missingScene = 2; }
};

TEST_F(LoadingWithoutBattleTest, AFirstSceneThatFailsKeepsTheStartScreenAndTheFirstPlay) {
  bootToPrompt();
  EXPECT_EQ(activeScene(), 0);
  EXPECT_EQ(lm()._currentSceneIndex, 0);
  // The default of -1 separates a stored 0 from an absent key. Here the key exists but is 0, so
  // the failed start has not used up the first play.
  EXPECT_EQ(world.prefs().getInt("fistPlay", -1), 0);
  EXPECT_TRUE(wasLogged("could not be loaded"));
  EXPECT_TRUE(lm().LoadStartObj->activeSelf());
}

TEST_F(LoadingTest, ReLoadHidesPopupsAtOnceAndReloadsTheCurrentSceneInSingleMode) {
  bootToPrompt();
  lm().TapToContinue();
  PlainPopup* popup = PopupManager::Instance()->ShowImmediately<PlainPopup>();
  ASSERT_TRUE(popup);
  // Loading scene 4 additively keeps the popup up and scene 2 loaded, so the reload has both a
  // popup to hide and a second scene to drop.
  lm().LoadScene(4, eng::LoadSceneMode::Additive);
  world.stepUntil([&] { return !lm().IsLoading(); }, 1000);
  ASSERT_EQ(loads.back().index, 4);
  EXPECT_EQ(loads.back().mode, eng::LoadSceneMode::Additive);
  EXPECT_TRUE(popup->gameObject().activeSelf());

  lm().ReLoadScene();
  // No step has run since the request, so the popup is hidden inside the call itself.
  EXPECT_FALSE(popup->gameObject().activeSelf());  // before the overlay's first frame
  world.stepUntil([&] { return !lm().IsLoading(); }, 1000);
  EXPECT_EQ(loads.back().index, 4);
  EXPECT_EQ(loads.back().mode, eng::LoadSceneMode::Single);
  // Scenes 2 and 4 were both loaded; reloading 4 in Single mode leaves only that one.
  EXPECT_EQ(world.scenes().loadedScenes().size(), 1u);
}

// Loading scene 0 again builds a second loader and a second overlay canvas. The existing loader
// must stay the instance, and the newcomers must both be gone after two steps.
TEST_F(LoadingTest, TheFirstLoaderStaysWhenTheLoadingSceneLoadsAgain) {
  bootToPrompt();
  LoadingManager* first = &lm();
  world.scenes().loadScene(0);
  world.step();
  world.step();
  EXPECT_EQ(&lm(), first);
  EXPECT_EQ(world.findObjectsOfType<LoadingManager>(true).size(), 1u);
  int overlays = 0;
  // Adds one for each canvas with the name, since the comparison gives 0 or 1.
  for (eng::Canvas* c : world.findObjectsOfType<eng::Canvas>(true)) overlays += c->gameObject().name() == "Overlay";
  EXPECT_EQ(overlays, 1);
}

TEST_F(LoadingTest, TipsShowInOrderEachWithinAFifthOfASecond) {
  boot();
  BuildPoint& bp = *lm().buildPoint;
  // The object holding the tips is built inactive, so it is switched on before they are shown.
  lm().TipBuildTower->setActive(true);
  bp.Show();
  auto shown = [&](size_t i) { return bp.TipTowers[i]->activeSelf(); };
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  double t0 = world.time().time;
  double t1 = timeWhen([&] { return shown(1); });
  EXPECT_FALSE(shown(2));
  double t2 = timeWhen([&] { return shown(2); });
  // The gap is at most 0.2 s; the extra 0.011 covers one 0.01 s frame and rounding.
  EXPECT_LE(t1 - t0, 0.2 + 0.011);
  EXPECT_LE(t2 - t1, 0.2 + 0.011);
  bp.Hide();
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(shown(i));
}

TEST_F(LoadingTest, TowersTakeSkeletonsFromTheListAndPlayBuild) {
  boot();
  eng::SceneObject& o = eng::createUiObject("Towers");
  TowerLoading& t = o.addComponent<TowerLoading>();
  t.towerBot = o.addComponent<eng::SkeletonGraphic>();
  eng::SceneObject& up = eng::createUiObject("Up", &o.transform());
  t.towerUp = up.addComponent<eng::SkeletonGraphic>();
  t.SkeletonDataAssets = {"loading_tower_archer", "loading_tower_mage"};
  // The choice is random, so ten rounds check only that both graphics get a skeleton from the
  // list. Nothing here demands that the two differ.
  for (int i = 0; i < 10; ++i) {
    t.RandomTower();
    for (eng::SkeletonGraphic* g : {t.towerBot.get(), t.towerUp.get()}) {
      ASSERT_TRUE(g->skeletonData());
      const std::string& name = g->skeletonData()->name();
      EXPECT_TRUE(name == "loading_tower_archer" || name == "loading_tower_mage") << name;
    }
  }
  t.PlayAnimBuidTowerBot();
  EXPECT_EQ(t.towerBot->currentAnimation(0), "build");
  // The lower tower's call must leave the upper one idle; each has its own.
  EXPECT_EQ(t.towerUp->currentAnimation(0), "");
  t.PlayAnimBuidTowerUp();
  EXPECT_EQ(t.towerUp->currentAnimation(0), "build");
}

// The loading scene is not loaded here, so no loader is built and the controller has to change
// scenes by itself.
TEST_F(LoadingTest, SceneControllerLoadsDirectlyWithoutTheOverlay) {
  world.scenes().loadScene(1);
  LoadSceneController& c = world.createObject("Controller").addComponent<LoadSceneController>();
  c.NextScene();
  world.stepFrames(5);
  EXPECT_EQ(activeScene(), 2);
  // A fresh controller is needed for each call, because the Single load destroys the one that
  // belonged to the old scene.
  LoadSceneController& c2 = world.createObject("Controller").addComponent<LoadSceneController>();
  c2.ResetScene();
  world.stepFrames(5);
  EXPECT_EQ(activeScene(), 2);
  // The direct load of scene 1, the step on to scene 2 and the reset of scene 2.
  EXPECT_EQ(loads.size(), 3u);
  LoadSceneController& c3 = world.createObject("Controller").addComponent<LoadSceneController>();
  c3.Index = 4;
  c3.OnPlayScene();
  world.stepFrames(5);
  EXPECT_EQ(activeScene(), 4);
  EXPECT_EQ(loads.back().mode, eng::LoadSceneMode::Single);
}

}  // namespace
