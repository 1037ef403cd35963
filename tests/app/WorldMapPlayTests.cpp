// The world map in the whole game: the first battle won and left for home,
// the map then fills in the new stars one by one, grows its path to stage 2
// and breaks its lock, under the arrival popups; the menu music plays and
// the mouse wheel moves the list on to the next world.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameBoot.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle_ui/EndBoards.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/AudioManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/widgets/ScrollRectFixed.h"
#include "menu/worldmap/BoardSelectWorldMap.h"
#include "menu/worldmap/WorldMap.h"
#include "BattleWins.h"
#include "support/LogCapture.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"

namespace {

// A single fixture boots a headless game and carries one scripted run through it: tap prompt,
// battle, victory board, menu map. Each stage is reached by stepping the world in fixed
// 0.05-second ticks until a condition holds, and input is injected as mouse events into those
// ticks. The steps build on each other, since the map's star and lock replay is checked right
// after the win that feeds it, so their order matters.
constexpr double kDt = 0.05;

class WorldMapPlay : public ::testing::Test {
 protected:
  WorldMapPlay() {
    eng::Renderer& renderer = world.service<eng::Renderer>();
    EXPECT_TRUE(renderer.open(world, true, 1280, 720));
    // The 1280x720 view stays open with drawing off; the mouse points injected later are positions
    // in that view.
    renderer.setDrawing(false);
    GameSetup::stageSelect(1);  // as a fresh process starts
  }
  // The default budget of 400 frames is 20 simulated seconds. A condition that stays false simply
  // lets time pass, so 40 frames give 2 seconds and the result is ignored.
  bool wait(const std::function<bool()>& done, int frames = 400) { return game_boot::run(world, done, frames, kDt); }
  // The events go in between beginFrame and step, so they belong to the frame that the step then
  // runs.
  void frame(const std::function<void()>& inject = {}) {
    eng::input().beginFrame();
    if (inject) inject();
    world.step(kDt);
  }
  // Press and release fall in separate frames, and a third frame without input lets the click's
  // effects run. The centre is measured once, before the press.
  void click(eng::SceneObject& o) {
    const eng::Rect box = eng::rectTransformOf(o).worldRect();
    const eng::Vec2 p{box.x + box.width / 2, box.y + box.height / 2};
    frame([&] {
      eng::input().injectMouseMove(p);
      eng::input().injectMouseButton(eng::MouseButton::Left, true, p);
    });
    frame([&] { eng::input().injectMouseButton(eng::MouseButton::Left, false, p); });
    frame();
  }
  bool winBattle() { return battle_wins::winBattle(world); }
  StageTarget* marker(int stage) {
    for (StageTarget* t : world.findObjectsOfType<StageTarget>())
      if (t->stage == stage) return t;
    return nullptr;
  }

  // Declared before the world, so it is destroyed after it and still exists during the world's
  // teardown.
  testing_support::LogCapture log;
  eng::World world;
  LoadingManager* lm = nullptr;
};

TEST_F(WorldMapPlay, AFirstWinReplaysOnTheMapAndTheWheelMovesItOn) {
  lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  eng::SceneObject* tap = &lm->buttonTapContinute->gameObject();
  click(*tap);
  ASSERT_TRUE(wait([&] { return TutorialManager::Existing() && !lm->IsLoading(); }));
  ASSERT_TRUE(winBattle());
  wait([] { return false; }, 40);
  PopupVictory* victory = test_support::shownPopup<PopupVictory>();
  ASSERT_TRUE(victory);
  EXPECT_EQ(victory->star, 3);
  EXPECT_EQ(MenuReturnState::_curentShowType, ShowStageType::Win);
  // Used only for the failure message, to tell a hidden button from a missing one.
  eng::Transform* home = victory->transform().find("ButtonHome");
  std::vector<eng::Button*> buttons;
  victory->gameObject().getComponentsInChildren(buttons);
  eng::Button* homeButton = nullptr;
  for (eng::Button* b : buttons)
    if (b->gameObject().name() == "ButtonHome" && b->gameObject().activeInHierarchy()) homeButton = b;
  ASSERT_TRUE(homeButton) << (home ? "hidden" : "missing");
  bool ready = false;
  // Subscribed before the click, so the end of the load cannot be missed.
  lm->ActionLoadDone.add([&] { ready = true; }, lm);
  click(homeButton->gameObject());
  ASSERT_TRUE(wait([&] { return ready; }, 600));
  ASSERT_EQ(world.scenes().activeScene().buildIndex, 1);

  // Stage 1's three stars fill in one by one; stage 2's lock breaks open.
  StageTarget* first = marker(1);
  StageTarget* second = marker(2);
  ASSERT_TRUE(first && second);
  Stars& stars = *first->stars[0];
  EXPECT_EQ(stars.Shown(), 0);
  // Only changes are recorded, so a jump from 0 straight to 3 would leave {0, 3} and fail the
  // comparison below.
  std::vector<int> counts{0};
  bool locked = false;
  ASSERT_TRUE(wait(
      [&] {
        if (stars.Shown() != counts.back()) counts.push_back(stars.Shown());
        // Latched, because the lock is open again by the time the wait ends.
        locked |= second->lockObj->activeSelf();
        return counts.back() == 3 && !second->lockObj->activeSelf() && second->currentObj->activeSelf();
      },
      200));
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(locked) << "the lock closed before it broke";
  EXPECT_EQ(GameDatas::GetStarsOldStage(1, GameLevel::normal), 3);
  const AudioPackClip* music = AudioManager::Instance()->FindPack("music_menu");
  ASSERT_TRUE(music);
  ASSERT_TRUE(AudioManager::Instance()->oldAudioSourceMusic);
  EXPECT_EQ(AudioManager::Instance()->oldAudioSourceMusic->clip(), music->audioClip);

  // The wheel over the map, once the arrival popups are put away.
  PopupManager::Instance()->HideAllPopup();
  auto* view = world.findObjectOfType<ScrollRectFixed>();
  auto* board = world.findObjectOfType<BoardSelectWorldMap>();
  ASSERT_TRUE(view && board);
  EXPECT_EQ(board->item.get(), board->selectWorldItems[0].get());
  const float before = view->content->anchoredPosition().x;
  // Six notches move the content 6 * 360 = 2160 units towards negative x.
  for (int notch = 0; notch < 6; ++notch) {
    frame([] {
      eng::input().injectMouseMove({640, 300});
      eng::input().injectScroll({0, -1});
    });
  }
  frame();  // the wheel rests
  wait([] { return false; }, 20);
  EXPECT_NEAR(view->content->anchoredPosition().x, before - 6 * 360, 0.01f) << "a notch is 360 units";
  EXPECT_EQ(board->item.get(), board->selectWorldItems[1].get()) << "world 2 came to the middle";
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
