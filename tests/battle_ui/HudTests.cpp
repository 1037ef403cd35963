// The battle HUD on a real battle of stage 2 (the shipped content, the scene
// and the interface as the game builds them), pressed through the input
// layer: the early call and its one-time warning, the speed rules, the wave
// counter and banner, the end-of-path warning, the talent meters, the
// next-wave preview's rows, the pickups and the small widgets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/BattleScene.h"
#include "battle/DirectManager.h"
#include "battle/GameMotionItem.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle/WaveHooks.h"
#include "battle_ui/BattleInterface.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/hud/EnemyInfor.h"
#include "battle_ui/hud/HudHooks.h"
#include "battle_ui/hud/HudLayout.h"
#include "battle_ui/hud/HudWidgets.h"
#include "battle_ui/hud/SpawnNoti.h"
#include "battle_ui/hud/TailentLoad.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/UnitCloudData.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "support/OffscreenWorld.h"
#include "support/LogCapture.h"
#include "support/Readability.h"
#include "units/UnitHooks.h"

namespace {

namespace fs = std::filesystem;

// Labels a language and screen width, such as "English 1280", for the log checks that cover a
// whole battle and not one drawn state.
std::string where_of(eng::Vec2 size, const char* lang) { return std::string(lang) + " " + std::to_string(int(size.x)); }

// Holds what a test shares: a preference store on its own folder, one world at a time, and
// borrowed pointers into that world. The constructor prepares the process-wide state and hooks but
// builds no battle; a test first stores the preferences it wants the battle to wake with, then
// calls startBattle.
class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    // The process id and the test name keep test processes that run side by side out of one
    // another's folders.
    dir = fs::temp_directory_path() / ("vardel-hud-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so leftovers under the same name are dropped first; a
    // stored key from them would spoil the tests that expect a fresh installation.
    fs::remove_all(dir);
    fs::create_directories(dir);
    openStore();
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    GameSetup::stageSelect(2);
    GameDatas::StageCurrent(2);
    GamePlay_Data::IsEndBattle = false;
    // The hooks are process-wide, so callbacks left by an earlier test are dropped before this one
    // installs its own.
    WaveHooks::Clear();
    UnitHooks::Clear();
    HudHooks::Clear();
    // The end boards do nothing here, while the talent and pause boards below are recorded in the
    // fixture, so tests can check that they were asked for without building them.
    BattleHooks::showDefeatBoard = [](std::any) {};
    BattleHooks::showVictoryBoard = [](std::any) {};
    HudHooks::showTalentBoard = [this] { ++talentBoards; };
    HudHooks::showPauseBoard = [this](std::any data) { pauseBoards.push_back(std::move(data)); };
    language::LanguageManager::language("English");
  }
  ~HudTest() override {
    // The world goes first, while the hooks and the store it may still use exist. The hooks go
    // next, because two of them capture this fixture.
    world.reset();
    WaveHooks::Clear();
    UnitHooks::Clear();
    HudHooks::Clear();
    GameMotionItemHooks::TailentUpdateKey = nullptr;
    GameMotionItemHooks::SoulTailent = nullptr;
    GameMotionItemHooks::ShowEFXCoinGEt = nullptr;
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::showVictoryBoard = nullptr;
    // The global pointer is cleared before the store it points to is destroyed, and the folder is
    // removed once the store is gone.
    setFoundationPrefs(nullptr);
    store.reset();
    fs::remove_all(dir);
  }
  // The player's preference store in a data folder of the test's own, so
  // that a new store on it reads what the game wrote for good.
  void openStore() {
    // Detached first, since the next line destroys any earlier store. That also means the old
    // store is gone before the new one opens the same folder.
    setFoundationPrefs(nullptr);
    store = std::make_unique<eng::Prefs>();
    store->open(dir);
    setFoundationPrefs(store.get());
  }
  // A battle scene as the game builds one, with its interface, screen `size`.
  void startBattle(eng::Vec2 size = {1920, 1080}) {
    // The old world is destroyed on its own line because the assignment below would build the new
    // one first, and two worlds would then exist at once.
    world.reset();
    world = test_support::OffscreenWorld(size);
    ASSERT_TRUE(world);
    BattleScene::Build(*world);
    BattleInterface::Build(*world);
    world->step(0.02);
    // Both pointers are looked up again for every battle, as those from the battle before died
    // with its world.
    hud = GamePlay_UIControll::Instance();
    ASSERT_NE(hud, nullptr);
    spawner = GamePlay_SpawnEnemies::Instance();
    ASSERT_NE(spawner, nullptr);
    spawner->Setup();
  }
  // Tests the condition before each step and once more after the last, so one met by the final
  // step still counts. With 5 seconds at 0.1 it makes at most 50 steps. The seconds are those
  // handed to the world, not game seconds: at a time scale of 0 the steps go by while the battle
  // stands still.
  bool run(const std::function<bool()>& done, double seconds, double dt = 0.1) {
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
      if (done()) return true;
      world->step(dt);
    }
    return done();
  }
  // The condition is never true, so the full length is stepped. The finer step of 0.05 suits
  // checks made close to a time limit.
  void runFor(double seconds, double dt = 0.05) {
    run([] { return false; }, seconds, dt);
  }
  // Gives up after 60 seconds and returns false, so callers wrap it in an ASSERT.
  bool waitForCall() { return run([&] { return spawner->IsWaitingForCall(); }, 60); }
  // A mouse press and release on the centre of `o` as laid out, one frame each.
  void click(eng::SceneObject& o) {
    // Steps of zero length let the interface lay itself out and see the input while no time goes
    // by. A click therefore uses up none of a wave's countdown or a banner's time.
    world->step(0);
    const eng::Rect r = eng::rectTransformOf(o).worldRect();
    const eng::Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
    auto& in = eng::input();
    // Press and release are handled in separate frames, with beginFrame closing each, so that the
    // second frame sees the release alone.
    in.injectMouseButton(eng::MouseButton::Left, true, p);
    world->step(0);
    in.beginFrame();
    in.injectMouseButton(eng::MouseButton::Left, false, p);
    world->step(0);
    in.beginFrame();
  }
  eng::SceneObject& named(const char* path) {
    // The path starts below the HUD's own transform, as in "PopupWarringAllWave/Panel/Close".
    eng::Transform* t = hud->transform().find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }
  // An empty handle counts as not shown, and so does an object that is active itself under an
  // inactive parent.
  bool shown(const eng::Handle<eng::SceneObject>& h) const { return h && h->activeInHierarchy(); }
  float timeScale() const { return world->time().timeScale; }

  fs::path dir;
  std::unique_ptr<eng::Prefs> store;
  std::unique_ptr<eng::World> world;
  // Neither pointer is owned. Both dangle once the world is reset, until startBattle sets them
  // again.
  GamePlay_UIControll* hud = nullptr;
  GamePlay_SpawnEnemies* spawner = nullptr;
  // The counter and the list below carry on across startBattle, so a test with several battles has
  // to clear them itself.
  int talentBoards = 0;
  std::vector<std::any> pauseBoards;
};

// ------------------------------------------------------------ early call

TEST_F(HudTest, EarlyCallAsksOnceForGoodThenPaysOneHundredGoldAtEachPress) {
  // Captured before the battle is built, so that errors logged while building count too.
  testing_support::LogCapture log;
  startBattle();
  ASSERT_TRUE(waitForCall());
  const int gold = GamePlay_Data::Money();
  eng::SceneObject& button = *hud->ForceSpawnWave;
  ASSERT_TRUE(button.activeInHierarchy());

  // Fresh installation: the warning, the battle frozen, nothing called.
  click(button);
  EXPECT_TRUE(shown(hud->PopupWarringAllWave));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(GamePlay_Data::WaveCurrent(), 0);
  // Closing calls nothing and asks again on the next press.
  click(named("PopupWarringAllWave/Panel/Close"));
  EXPECT_FALSE(shown(hud->PopupWarringAllWave));
  EXPECT_EQ(timeScale(), 1.0f);
  // Half a second at normal speed gives a call that was merely delayed the time to show up in the
  // wave counter.
  runFor(0.5);
  EXPECT_EQ(GamePlay_Data::WaveCurrent(), 0);
  EXPECT_EQ(GamePlay_Data::Money(), gold);
  // Closing must not store the answer, or the next press would skip the warning.
  EXPECT_FALSE(store->hasKey(GamePlay_UIControll::kOffWaringKey));
  click(button);
  ASSERT_TRUE(shown(hud->PopupWarringAllWave));

  // Accepting calls the wave with its 100 gold and is stored at once.
  click(named("PopupWarringAllWave/Panel/Accept"));
  EXPECT_FALSE(shown(hud->PopupWarringAllWave));
  EXPECT_EQ(GamePlay_Data::Money(), gold + 100);
  EXPECT_EQ(store->getString(GamePlay_UIControll::kOffWaringKey, ""), "Check");
  // One forced call is tracked although the button was pressed twice: the press whose warning was
  // closed does not count.
  EXPECT_EQ(GamePlay_Data::Instance()->DataTrackLevel.ForceCallWave, 1);
  ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == 1; }, 5));

  // The next press calls at once, no warning.
  ASSERT_TRUE(waitForCall());
  // Read again after the wait, since gold may have changed during the wave; the 100 is measured
  // from just before the press.
  const int before = GamePlay_Data::Money();
  click(button);
  EXPECT_FALSE(shown(hud->PopupWarringAllWave));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(GamePlay_Data::Money(), before + 100);
  // The message after << is evaluated on failure alone, so front() is not reached with an empty
  // list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(HudTest, TheAcceptedWarningNeverShowsAgainAfterARestart) {
  // The handlers are called directly here: the first call raises the warning, and accepting it
  // stores the answer.
  startBattle();
  ASSERT_TRUE(waitForCall());
  hud->CallAllWave();
  hud->AcceptAllWave();
  // The game restarts: a new store on the same folder, a new battle.
  world.reset();
  // The new store holds nothing from the old one's memory, so the answer is found again only if it
  // was written to the folder.
  openStore();
  startBattle();
  ASSERT_TRUE(waitForCall());
  const int gold = GamePlay_Data::Money();
  click(*hud->ForceSpawnWave);
  EXPECT_FALSE(shown(hud->PopupWarringAllWave));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(GamePlay_Data::Money(), gold + 100);
}

TEST_F(HudTest, AfterTheLastWaveTheButtonIsGoneAndACallPaysNothing) {
  startBattle();
  // The same value that accepting the warning stores, so the calls below go straight through.
  store->setString(GamePlay_UIControll::kOffWaringKey, "Check");
  // Calls the waves one by one, waiting for the counter after each: the call at w = 0 must bring
  // wave 1 before the loop goes on. The wait also ends when the last wave is reached, after which
  // no further call is offered.
  for (int w = 0; w < GamePlay_Data::MaxWave(); ++w) {
    ASSERT_TRUE(run([&] { return spawner->IsWaitingForCall() || GamePlay_Data::WaveCurrent() == GamePlay_Data::MaxWave(); }, 200));
    if (GamePlay_Data::WaveCurrent() == GamePlay_Data::MaxWave()) break;
    hud->CallAllWave();
    ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == w + 1; }, 5));
  }
  // One more step gives the HUD a frame in which to react to the last wave.
  world->step(0.1);
  EXPECT_FALSE(shown(hud->ForceSpawnWave));
  const int gold = GamePlay_Data::Money();
  // Called directly, as a hidden button cannot be clicked.
  hud->CallAllWave();
  EXPECT_EQ(GamePlay_Data::Money(), gold);
}

// ------------------------------------------------------------ speed

TEST_F(HudTest, SpeedToggleRunsAtTwoAndAHalfAndTheWarningLeavesOneXOnTheToggleToo) {
  startBattle();
  // The warning can be raised only while a wave waits for its call, and the loop below needs it
  // twice. Its clicks take no time, so the same wave is still waiting in the second round.
  ASSERT_TRUE(waitForCall());
  eng::SceneObject& speed = *hud->Speed;
  // Wakes at 1x.
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(hud->SpeedLabel->text(), "1x");
  click(speed);
  EXPECT_EQ(timeScale(), 2.5f);
  EXPECT_TRUE(hud->SpeedToggle->isOn());
  EXPECT_EQ(hud->SpeedLabel->text(), "2.5x");
  click(speed);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(hud->SpeedLabel->text(), "1x");

  // Closing or accepting the warning leaves the battle at 1x, and the
  // toggle says so; a press then takes it to 2.5x again.
  for (const char* answer : {"PopupWarringAllWave/Panel/Close", "PopupWarringAllWave/Panel/Accept"}) {
    // Close has to come before Accept. Accepting stores the answer, and a later press would then
    // call the wave without freezing the battle.
    click(speed);
    ASSERT_EQ(timeScale(), 2.5f) << answer;
    click(*hud->ForceSpawnWave);
    EXPECT_EQ(timeScale(), 0.0f) << answer;
    click(named(answer));
    EXPECT_EQ(timeScale(), 1.0f) << answer;
    EXPECT_FALSE(hud->SpeedToggle->isOn()) << answer;
    EXPECT_EQ(hud->SpeedLabel->text(), "1x") << answer;
    click(speed);
    EXPECT_EQ(timeScale(), 2.5f) << answer;
    // Back to 1x, so that the first press of the next round goes to 2.5x again.
    click(speed);
  }
}

// ------------------------------------------------------------ counters and banners

TEST_F(HudTest, CountersFollowLivesGoldAndEveryCalledWave) {
  startBattle();
  EXPECT_EQ(hud->Heath->text(), std::to_string(GamePlay_Data::Healthy()));
  EXPECT_EQ(hud->Coin->text(), std::to_string(GamePlay_Data::Money()));
  GamePlay_Data::Healthy(7);
  GamePlay_Data::Money(345);
  // No step lies between the setters and these checks, so the labels must follow the change itself
  // and not the next frame.
  EXPECT_EQ(hud->Heath->text(), "7");
  EXPECT_EQ(hud->Coin->text(), "345");

  store->setString(GamePlay_UIControll::kOffWaringKey, "Check");
  // The first wave by its marker's countdown, the second early.
  ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == 1; }, 200));
  ASSERT_GE(GamePlay_Data::MaxWave(), 2);
  // The part both labels share: with ten waves it would be "/10", giving "1/10" on the counter and
  // "Wave 1/10" on the banner.
  const std::string of = "/" + std::to_string(GamePlay_Data::MaxWave());
  EXPECT_EQ(hud->Wave->text(), "1" + of);
  EXPECT_EQ(hud->WaveText->text(), "Wave 1" + of);
  EXPECT_TRUE(shown(hud->NotiGotoWave));
  runFor(3);
  EXPECT_FALSE(shown(hud->NotiGotoWave)) << "the banner goes after a moment";
  ASSERT_TRUE(waitForCall());
  language::LanguageManager::language("French");
  // The language changed after the first banner, so the word must be looked up when this wave is
  // called. The counter holds numbers alone and reads the same in both languages.
  hud->CallAllWave();
  EXPECT_EQ(hud->Wave->text(), "2" + of);
  EXPECT_EQ(hud->WaveText->text(), "Vague 2" + of);
}

TEST_F(HudTest, NewEnemyBannerShowsFiveSecondsAndASecondEnemyRestartsThem) {
  startBattle();
  // Records made by hand with nothing but an icon; the two icons differ so that the avatar tells
  // which enemy is shown.
  auto first = std::make_shared<EnemyCloudData>();
  first->Icon = "hud_coin";
  auto second = std::make_shared<EnemyCloudData>();
  second->Icon = "hud_key";
  EnemyInfor& banner = *hud->EnemyInfor;
  eng::SceneObject& graphic = banner.graphic->gameObject();
  ASSERT_TRUE(WaveHooks::showEnemyInfor);
  WaveHooks::showEnemyInfor(first);
  EXPECT_TRUE(graphic.activeSelf());
  EXPECT_TRUE(banner._isShow);
  EXPECT_EQ(banner.Avatar->sprite()->name, "hud_coin");
  runFor(3);
  WaveHooks::showEnemyInfor(second);
  EXPECT_EQ(banner.Avatar->sprite()->name, "hud_key");
  runFor(4);  // 7 s after the first, 4 after the second
  EXPECT_TRUE(banner._isShow);
  // Now 8.1 s after the first enemy and 5.1 after the second, just past the restarted five
  // seconds.
  runFor(1.1);
  EXPECT_FALSE(banner._isShow);
  // The flag drops first; the graphic is given another 0.3 s to go.
  runFor(0.3);
  EXPECT_FALSE(graphic.activeSelf());
  // Its press opens the pause board on the enemy last shown.
  hud->OpenEnemyInforSetting();
  hud->OpenSetting();
  ASSERT_EQ(pauseBoards.size(), 2u);
  // The pointer form of any_cast returns null on another type instead of throwing, and it needs
  // the exact type, shared pointer included.
  auto* record = std::any_cast<std::shared_ptr<EnemyCloudData>>(&pauseBoards[0]);
  ASSERT_TRUE(record);
  // Compares the pointers, so it must be the very record passed to the banner.
  EXPECT_EQ(*record, second);
  EXPECT_FALSE(pauseBoards[1].has_value());
}

TEST_F(HudTest, EndOfPathWarningStaysTwoAndAHalfGameSecondsAfterTheLastReport) {
  startBattle();
  ASSERT_TRUE(UnitHooks::updateFxWaring);
  // A report of no enemy near the end must not raise the warning by itself.
  UnitHooks::updateFxWaring(false);
  world->step(0.05);
  EXPECT_FALSE(shown(hud->FX_Warning));
  UnitHooks::updateFxWaring(true);
  world->step(0.05);
  EXPECT_TRUE(shown(hud->FX_Warning));
  runFor(1.0);
  UnitHooks::updateFxWaring(true);  // a second enemy, a second later
  // A negative report right after a positive one must not cut the warning short.
  UnitHooks::updateFxWaring(false);
  // Now 3.3 s after the first report but 2.3 after the second, so the warning is still up only if
  // the second one restarted the 2.5 s.
  runFor(2.3);
  EXPECT_TRUE(shown(hud->FX_Warning));
  // Paused, it stays on for as long as the pause lasts.
  world->setTimeScale(0);
  runFor(5);
  EXPECT_TRUE(shown(hud->FX_Warning));
  world->setTimeScale(1);
  // With the pause left out, 2.7 game seconds have passed since the last report.
  runFor(0.4);
  EXPECT_FALSE(shown(hud->FX_Warning));
}

// ------------------------------------------------------------ talent meters

TEST_F(HudTest, KeyMeterStartsFromTheStoredKeysAndFillsWithEachNewKey) {
  // Stored before the battle is built, because the meter takes its starting count from the store.
  store->setInt(GameMotionItem::kCurrentKeyTailent, 1);
  startBattle();
  TailentLoad& meter = *hud->TailentLoad;
  EXPECT_TRUE(shown(meter.tailentLoadObj));
  EXPECT_EQ(meter.fillText->text(), "1/3");
  EXPECT_NEAR(meter.fillTailent->fillAmount(), 1 / 3.0f, 1e-4);
  ASSERT_TRUE(GameMotionItemHooks::TailentUpdateKey);
  GameMotionItemHooks::TailentUpdateKey();
  EXPECT_TRUE(shown(meter.KeyLoaded));
  // Stops just short of the half second the marker stays up before the meter moves on.
  runFor(0.45);
  EXPECT_TRUE(shown(meter.KeyLoaded)) << "the marker shows half a second first";
  runFor(2);
  EXPECT_FALSE(shown(meter.KeyLoaded));
  EXPECT_EQ(meter.fillText->text(), "2/3");
  EXPECT_GE(meter.fillTailent->fillAmount(), 2 / 3.0f);
  GameMotionItemHooks::TailentUpdateKey();
  runFor(2);
  EXPECT_TRUE(meter.done());
  EXPECT_FALSE(shown(meter.tailentLoadObj)) << "a full key meter goes away";
}

TEST_F(HudTest, StoredKeyCountsOutsideTheMeterAreClampedWithAnErrorAndAFourthKeyChangesNothing) {
  // A stored count, the count the meter should take, and whether an error is expected. 3 is a
  // valid full meter, 7 comes down to 3 and -2 goes up to 0, the last two with an error.
  struct Case {
    int stored, shown;
    bool error;
  };
  for (Case c : {Case{3, 3, false}, Case{7, 3, true}, Case{-2, 0, true}}) {
    // A new capture for each case keeps one case's error from being counted in the next.
    testing_support::LogCapture log;
    store->setInt(GameMotionItem::kCurrentKeyTailent, c.stored);
    startBattle();
    TailentLoad& meter = *hud->TailentLoad;
    EXPECT_EQ(meter._currentKey, c.shown) << c.stored;
    EXPECT_EQ(shown(meter.tailentLoadObj), c.shown < 3) << c.stored;
    EXPECT_EQ(!log.errors.empty(), c.error) << c.stored;
    EXPECT_EQ(store->getInt(GameMotionItem::kCurrentKeyTailent, 0), c.stored) << "the stored count is left alone";
    if (c.shown == 3) {
      meter.UpdateKey();
      runFor(1);
      EXPECT_EQ(meter._currentKey, 3);
      EXPECT_FALSE(shown(meter.KeyLoaded));
    }
  }
}

TEST_F(HudTest, FullSoulMeterOpensTheTalentBoardHalfARealSecondLaterFromStageThree) {
  for (int stage : {3, 2}) {
    // Without this, the board opened on stage 3 would be counted again on stage 2.
    talentBoards = 0;
    GameSetup::stageSelect(stage);
    store->setInt(GameMotionItem::kCurrentKeyTailent, 3);
    startBattle();
    TailentLoad& meter = *hud->TailentLoad;
    ASSERT_TRUE(GameMotionItemHooks::SoulTailent);
    GameMotionItemHooks::SoulTailent(0);
    GameMotionItemHooks::SoulTailent(-40);  // bad data, ignored
    GameMotionItemHooks::SoulTailent(250);
    // 0 and -40 leave the meter alone, so it holds 250 of 300.
    EXPECT_NEAR(meter.fillSoul->fillAmount(), 250 / 300.0f, 1e-4) << stage;
    EXPECT_FALSE(shown(meter.soulLoadedObj));
    world->setTimeScale(0);  // the board comes even while the battle is frozen
    GameMotionItemHooks::SoulTailent(100);
    // 250 + 100 = 350 passes the top of 300: the meter goes back to 0 and the extra 50 is not
    // carried over.
    EXPECT_EQ(meter._currentSoulFill, 0.0f) << "what lies above the top is lost";
    EXPECT_EQ(meter.fillSoul->fillAmount(), 0.0f);
    EXPECT_TRUE(shown(meter.soulLoadedObj));
    runFor(0.4);
    EXPECT_EQ(talentBoards, 0) << stage;
    // 0.6 s have been stepped since the meter filled, past the half second, with the time scale
    // still 0.
    runFor(0.2);
    EXPECT_EQ(talentBoards, stage > 2 ? 1 : 0) << stage;
    // On stage 3 the marker goes when the board opens; on stage 2 no board comes and the marker
    // stays.
    EXPECT_EQ(shown(meter.soulLoadedObj), stage <= 2) << stage;
    // Two more seconds show that one full meter opens the board no more than once.
    runFor(2);
    EXPECT_EQ(talentBoards, stage > 2 ? 1 : 0) << stage;
  }
}

// ------------------------------------------------------------ preview and pickups

TEST_F(HudTest, NextWavePreviewListsItsEnemiesByHitPointsWithIconsAndCounts) {
  testing_support::LogCapture log;
  startBattle();
  ASSERT_TRUE(waitForCall());
  DirectManager* markers = DirectManager::Instance();
  ASSERT_TRUE(markers && !markers->directObjs.empty());
  Direct* marker = nullptr;
  // Takes the marker with the most kinds of enemy, which gives the order check the most rows to
  // compare.
  for (auto& h : markers->directObjs)
    if (h && (!marker || h->getComponent<Direct>()->enemyDatas.size() > marker->enemyDatas.size()))
      marker = h->getComponent<Direct>();
  ASSERT_NE(marker, nullptr);
  DirectShowEnemiesController::Show(marker);
  DirectShowEnemiesController* preview = DirectShowEnemiesController::Instance();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->_enemyItems.size(), marker->enemyDatas.size());
  float lastHp = -1;
  for (size_t i = 0; i < preview->_enemyItems.size(); ++i) {
    // shownEnemies runs parallel to the rows: entry i holds the enemy and count that row i
    // displays.
    const auto& [enemy, count] = preview->shownEnemies[i];
    auto* row = preview->_enemyItems[i]->getComponent<EnemyPreviewElement>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->countText->text(), std::to_string(count)) << i;
    EXPECT_FALSE(row->icon->sprite() == nullptr) << i;
    EXPECT_GE(enemy->data->maxHp, lastHp) << "rows go by hit points, lowest first";
    lastHp = enemy->data->maxHp;
    EXPECT_EQ(row->transform().parent(), preview->enemyListTrans.get());
  }
  // A second look fills the rows again, the old ones back in the pool.
  DirectShowEnemiesController::Show(nullptr);
  DirectShowEnemiesController::Show(marker);
  EXPECT_EQ(preview->_enemyItems.size(), marker->enemyDatas.size());
  // Counts active rows in the whole world, not just in the list, so a row left showing from the
  // first look would push the sum over.
  int shownRows = 0;
  for (EnemyPreviewElement* r : world->findObjectsOfType<EnemyPreviewElement>())
    shownRows += r->gameObject().activeInHierarchy();
  EXPECT_EQ(shownRows, static_cast<int>(marker->enemyDatas.size()));
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(HudTest, CoinsFlyToTheGoldCounterAndPlayItsEffectKeysToTheKeyMeter) {
  startBattle();
  GameMotionItem* pickups = GameMotionItem::Instance();
  ASSERT_NE(pickups, nullptr);
  ASSERT_TRUE(pickups->itemCoin && pickups->itemKey && pickups->itemSoul);
  runFor(0.1);
  // The targets sit where the counters are drawn.
  const eng::Camera* cam = eng::Camera::main();
  ASSERT_NE(cam, nullptr);
  // The pickup targets sit in the world and the icons on the screen, so the targets are projected
  // through the camera before the two are compared, to within 2 pixels.
  auto screenOf = [&](eng::Transform* t) { return cam->worldToScreenPoint(t->position()).xy(); };
  const eng::Vec2 coinIcon = hud->Coin->transform().parent()->find("Icon")->position().xy();
  EXPECT_LT(eng::Vec2::distance(screenOf(pickups->coinRecTrans.get()), coinIcon), 2.0f);
  const eng::Vec2 keyIcon = hud->TailentLoad->transform().find("Key/Icon")->position().xy();
  EXPECT_LT(eng::Vec2::distance(screenOf(pickups->keyRecTrans.get()), keyIcon), 2.0f);

  const int gold = GamePlay_Data::Money();
  eng::SceneObject& from = world->createObject("Body");
  pickups->GetCoin(&from.transform(), 5, 40);
  EXPECT_FALSE(shown(hud->efx));
  // Stops at the step in which the full 40 has arrived, so the effect is checked as it starts; a
  // second later it has already gone.
  ASSERT_TRUE(run([&] { return GamePlay_Data::Money() == gold + 40; }, 6, 0.05));
  EXPECT_TRUE(shown(hud->efx)) << "the coin-gain effect plays when the coins land";
  runFor(1);
  EXPECT_FALSE(shown(hud->efx));
}

// ------------------------------------------------------------ small widgets

TEST_F(HudTest, CoinShortNoticesSpawnOncePerRateAndFadeAway) {
  startBattle();
  // Hides the fixture's member of the same name, which is the enemy spawner.
  SpawnNoti* spawner = world->findObjectOfType<SpawnNoti>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->notiObj, nullptr);
  auto notices = [&] { return world->findObjectsOfType<Noti_CantBuy>().size(); };
  spawner->Spawn();
  // Comes within the same rate period as the first, so it must add no notice.
  spawner->Spawn();
  world->step(0.05);
  EXPECT_EQ(notices(), 1u);
  Noti_CantBuy* n = world->findObjectOfType<Noti_CantBuy>();
  EXPECT_EQ(n->texts.front()->text(), "Not enough gold");
  runFor(spawner->rate);
  spawner->Spawn();
  world->step(0.05);
  EXPECT_EQ(notices(), 2u);
  // The first notice has outlived its time by now, while the second may still be there or fading.
  runFor(n->liveTime + 0.1);
  EXPECT_LE(notices(), 1u);
  runFor(2);
  EXPECT_EQ(notices(), 0u);
}

TEST_F(HudTest, StageHiderAndAspectScalerFollowStageAndScreen) {
  startBattle({2400, 1080});
  eng::SceneObject& a = eng::createUiObject("OnStageTwo", hud->MainUICanvas.get());
  // The stages listed are those where the object is hidden: the battle is on stage 2, so this one
  // goes and the next, with 1 and 5, stays.
  a.addComponent<BlockObjInStage>().stages = {1, 2};
  eng::SceneObject& b = eng::createUiObject("NotOnStageTwo", hud->MainUICanvas.get());
  b.addComponent<BlockObjInStage>().stages = {1, 5};
  eng::SceneObject& c = eng::createUiObject("Bar", hud->MainUICanvas.get());
  c.transform().setLocalScale({2, 1, 1});
  c.addComponent<DirectBoundScaler>().resolution = {1920, 1080};
  world->step(0.05);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  // The scale set beforehand is multiplied, not replaced: 2 x 2400 / 1920 = 2.5.
  EXPECT_NEAR(c.transform().localScale().x, 2 * 2400.0f / 1920.0f, 1e-4);
  EXPECT_EQ(c.transform().localScale().y, 1.0f);
}

TEST_F(HudTest, LockListsAndUnlocksSwitchTheirParts) {
  startBattle();
  // The argument says whether the parts are shown: false hides them and true brings them back.
  hud->LockUI(false);
  EXPECT_FALSE(hud->ParentHeroMove->gameObject().activeSelf());
  for (auto& o : hud->UIGameobjs) EXPECT_FALSE(o->activeSelf());
  hud->LockUI(true);
  EXPECT_TRUE(hud->ParentHeroMove->gameObject().activeSelf());
  for (auto& o : hud->UIGameobjs) EXPECT_TRUE(o->activeSelf());
  // LockUI(true) has just run, so the row is hidden by hand to let UnlockSkill prove that it turns
  // it on.
  hud->ParentHeroSkill->gameObject().setActive(false);
  hud->UnlockSkill();
  EXPECT_TRUE(hud->ParentHeroSkill->gameObject().activeSelf());
  EXPECT_FALSE(shown(hud->UIEnd));
  GamePlay_UIControll::CallEndGame();
  EXPECT_TRUE(shown(hud->UIEnd));
}


// ------------------------------------------------------------ the HUD drawn

using test_support::contrast;
using test_support::luminance;

// The HUD in mid-battle (wave banner, new-enemy banner, the warning at the
// map's edges), then the early-call warning over it, at the two screen sizes
// the game is laid out for, in English and French. Every text shown is drawn
// inside the screen, fits its box and stands out from what is behind it;
// every icon is one of ours, not the missing-picture stand-in. The pictures
// stay in the temporary folder ("vardel-hud-shots") for a look.
TEST_F(HudTest, HudIsDrawnReadablyAtBothScreenSizesInBothLanguages) {
  // Outside the test's own folder, which the destructor deletes; later runs write over the same
  // file names.
  const fs::path out = fs::temp_directory_path() / "vardel-hud-shots";
  fs::create_directories(out);
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    for (const char* lang : {"English", "French"}) {
      testing_support::LogCapture log;
      language::LanguageManager::language(lang);
      // Two of three keys keep the key meter on screen, as a full one goes away and its text would
      // not be checked.
      store->setInt(GameMotionItem::kCurrentKeyTailent, 2);
      startBattle(size);
      eng::Renderer& r = world->service<eng::Renderer>();
      ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == 1; }, 200));
      auto enemy = std::make_shared<EnemyCloudData>();
      enemy->Icon = "hud_enemy";
      hud->ShowEnemyInfor(enemy);
      UnitHooks::updateFxWaring(true);
      GamePlay_Data::Money(1250);
      // Long enough for the banners to come in, and short enough that they are still up when the
      // picture is taken.
      runFor(0.5);
      for (const char* state : {"battle", "warning"}) {
        if (std::string(state) == "warning") {
          // With the answer stored, the call would go straight through and there would be no
          // warning to draw.
          store->deleteKey(GamePlay_UIControll::kOffWaringKey);
          hud->CallAllWave();
        }
        // Drawing is on for a single frame of zero length, so the long waits run undrawn and the
        // picture shows the moment just reached.
        r.setDrawing(true);
        world->step(0);
        r.setDrawing(false);
        const std::string where = std::string(state) + "_" + lang + "_" + std::to_string(int(size.x));
        ASSERT_TRUE(r.saveScreenshot(out / (where + ".png"))) << where;

        std::vector<eng::Text*> labels;
        hud->gameObject().getComponentsInChildren(labels);
        int checked = 0;
        for (eng::Text* t : labels) {
          if (t->text().empty() || !t->gameObject().activeInHierarchy()) continue;
          if (std::string(state) == "warning" && !t->transform().isChildOf(&hud->PopupWarringAllWave->transform()))
            continue;  // under the shade
          const eng::Rect box = t->rectTransform().worldRect();
          EXPECT_GE(box.x, 0) << where << ": " << t->text();
          EXPECT_LE(box.x + box.width, size.x) << where << ": " << t->text();
          EXPECT_GE(box.y, 0) << where << ": " << t->text();
          EXPECT_LE(box.y + box.height, size.y) << where << ": " << t->text();
          // Screen pixels per layout unit, to turn text measures into pixels. A box 300 units wide
          // drawn over 200 pixels gives k = 2/3, so a font needs 24 units to reach the 16 pixels
          // asked for below.
          const float k = box.width / t->rectTransform().rect().width;
          // A wrapping text must fit in its height; a single line in its width.
          if (!t->wrap()) {
            EXPECT_LE(t->preferredWidth() * k, box.width + 1) << where << ": \"" << t->text() << "\" runs past its box";
          }
          EXPECT_LE(t->preferredHeight() * k, box.height + 1) << where << ": \"" << t->text() << "\" is too tall";
          // The lightest ink against the box's darkest corner.
          const auto [dark, light, inked] = test_support::inkIn(r, box, 0.75f);
          // Checked ahead of the contrast, which says little about a box with hardly any ink in
          // it.
          EXPECT_GT(inked, 10) << where << ": \"" << t->text() << "\" is not drawn";
          EXPECT_GE(contrast(light, dark), 4.5f) << where << ": \"" << t->text() << "\" reads poorly";
          // Text at least 16 pixels tall on screen: readable on a phone.
          EXPECT_GE(t->fontSize() * k, 16.0f) << where << ": \"" << t->text() << "\"";
          ++checked;
        }
        // Keeps the loop from passing when nearly all labels were skipped as empty, hidden or
        // under the shade.
        EXPECT_GE(checked, 4) << where;
      }
      EXPECT_TRUE(log.errors.empty()) << where_of(size, lang) << ": " << log.errors.front();
      EXPECT_TRUE(log.warnings.empty()) << where_of(size, lang) << ": " << log.warnings.front();
    }
  }
}

#ifdef VARDEL_DEV
TEST_F(HudTest, SpaceDropsTheTestUnitOnTheMapInDevelopmentBuilds) {
  startBattle();
  int built = 0;
  // The template's builder just counts, so built tells how many units were dropped.
  const eng::Template* unit = world->templates().add(eng::Template("HudTestUnit", [&](eng::SceneObject&) { ++built; }));
  hud->TestObj = unit;
  eng::input().injectKey(SDLK_SPACE, true);
  world->step(0.05);
  eng::input().beginFrame();
  // Pressing the key does nothing yet; the unit comes when it is released.
  EXPECT_EQ(built, 0);
  eng::input().injectKey(SDLK_SPACE, false);
  world->step(0.05);
  eng::input().beginFrame();
  EXPECT_EQ(built, 1);
  ASSERT_NE(Map::Instance(), nullptr);
}
#endif

}  // namespace
