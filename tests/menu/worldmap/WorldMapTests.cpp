// The world map as the player meets it: arrivals in the menu through the
// loader, with the store as a battle left it, and the map read on screen
// (locks, marks, badges, stars, the path) and touched through the input
// layer (taps, drags, the wheel, fingers).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/PopupNotice.h"
#include "menu/worldmap/WorldMapFixture.h"

namespace {

using eng::Vec2;

constexpr GameLevel kNormal = GameLevel::normal, kHard = GameLevel::hard, kVeryHard = GameLevel::veryHard;

// Stars won at a stage and difficulty, of which `shown` the map showed before.
void won(int stage, GameLevel level, int stars, int shown = -1) {
  // The default of -1 leaves the count shown before as the store has it, so on a fresh store every
  // star counts as new. won(4, kNormal, 3, 1) leaves 3 stars won and 1 shown, so two remain to be
  // replayed. Inside this function the parameter hides the fixture's shown() helpers.
  if (shown >= 0) {
    GameDatas::SetStarsStage(stage, level, shown);
    GameDatas::SetStarsOldStage(stage, level, shown);
  }
  GameDatas::SetStarsStage(stage, level, stars);
}

// Compares each channel within 0.01 and ignores alpha, so a fade that has just ended still counts
// as having reached its colour.
bool near(eng::Color a, eng::Color b) {
  return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
}

// The names are joined rather than returned at the first match: two badges visible together give
// "normalhell", which equals no expected value. Each comparison therefore also checks that a
// single badge shows.
std::string badgeOf(const StageTarget& t) {
  std::string out;
  if (shown(t.normalObj)) out += "normal";
  if (shown(t.hellObj)) out += "hell";
  if (shown(t.nightmareObj)) out += "nightmare";
  return out.empty() ? "none" : out;
}

// The value falls as the list moves on to later worlds and rises as it comes back, so a drag to
// the left makes it smaller.
float contentX(const ScrollRectFixed& view) { return view.content->anchoredPosition().x; }

// ---------------------------------------------------------------- a fresh store

TEST_F(WorldMapTest, AFreshStoreShowsWorldOneWithOnlyItsFirstStageOpenAndOpensTheWorld) {
  boot();
  step();  // the world's unlock starts after the frame that made the scene ready
  EXPECT_TRUE(shown(item(1).Lock));
  EXPECT_EQ(item(1).LockAnim->Current(), "lock");
  // Timed checks come in pairs around a change, here the half second at which the lock starts to
  // open. until() stops on the first frame at or after the time asked for, and an earlier time
  // than the present steps nothing, so the times must rise through a test.
  until(0.45);
  EXPECT_EQ(item(1).LockAnim->Current(), "lock");
  until(0.55);
  EXPECT_EQ(item(1).LockAnim->Current(), "unlock");
  until(1.55);
  EXPECT_TRUE(shown(item(1).Lock));
  until(1.65);
  EXPECT_FALSE(shown(item(1).Lock));
  EXPECT_TRUE(shown(item(1).State)) << "world 1 asks for no stars";

  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    EXPECT_EQ(shown(marker(s).currentObj), s == 1);
    EXPECT_EQ(shown(marker(s).lockObj), s > 1);
    EXPECT_EQ(badgeOf(marker(s)), "none");
    EXPECT_EQ(marker(s).stars[0]->Shown(), 0);
    EXPECT_EQ(marker(s).stageTexts->text(), std::to_string(s));
  }
  // A fill is indexed by the stage's place in its world, so stage 1 uses entry 0. The next line
  // ties that entry to the marker's x, so moving the marker without the fill would end the lit
  // path beside it.
  EXPECT_FLOAT_EQ(map(1).Fill(), map(1).stageFills[0]);
  EXPECT_FLOAT_EQ(map(1).stageFills[0], WorldMapLayout::kMarkerSpots[0].x) << "the lit path ends at marker 1";
  for (int w = 2; w <= 6; ++w) {
    SCOPED_TRACE("world " + std::to_string(w));
    EXPECT_FLOAT_EQ(map(w).Fill(), 0);
    // The first stage by hand: world 3 starts at 5 * 2 + 1 = 11.
    EXPECT_EQ(map(w).StageStart, 5 * (w - 1) + 1);
    EXPECT_TRUE(shown(marker(map(w).StageStart).lockObj));
    // Grey until its first stage is reached; its card asks for its stars.
    EXPECT_FLOAT_EQ(item(w).Preview->GetFloat(eng::Image::kEffectAmount), 1);
    EXPECT_EQ(item(w).starRequireText->text(), "0/" + std::to_string(item(w).starRequire) + " " + TextIcon::star);
    EXPECT_TRUE(shown(item(w).Lock));
    EXPECT_FALSE(shown(item(w).State));
  }
  EXPECT_FLOAT_EQ(item(1).Preview->GetFloat(eng::Image::kEffectAmount), 0);
  EXPECT_EQ(board().selectWorldItems.size(), 6u) << "30 stages of five a world";

  // The list needs time to settle before positions and colours are read. The 960 below is half of
  // boot()'s default width of 1920.
  run(3);
  EXPECT_EQ(board().item.get(), &item(1));
  EXPECT_NEAR(centreOf(item(1)).x, 960, 1) << "world 1 sits in the middle of the screen";
  EXPECT_TRUE(near(board().cameraColor->backgroundColor, item(1).ColorCam));
  EXPECT_TRUE(near(board().GlowColor->color, item(1).ColorBg));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// ---------------------------------------------------------------- progress

TEST_F(WorldMapTest, WorldOfAStageIsFivesOfStages) {
  // The pairs stand on both sides of a boundary, such as 5 and 6 or 10 and 11. Stage 31 gives
  // world 7, one more than the six the board holds, so the result must be checked before it is
  // used as an index.
  const std::pair<int, int> cases[] = {{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {25, 5}, {26, 6}, {30, 6}, {31, 7}};
  for (auto [stage, world] : cases) EXPECT_EQ(BoardSelectWorldMap::WorldOfStage(stage), world) << "stage " << stage;
}

TEST_F(WorldMapTest, LocksMarksPathAndBossesFollowTheHighestUnlockedStage) {
  boot();
  // The values cover the middle of a world, a world's last stage, a world's first stage, the last
  // stage of all and one past it. At 31 every lock is gone, every path is full and no marker
  // carries the current mark.
  for (int s : {3, 5, 6, 12, 30, 31}) {
    SCOPED_TRACE("highest stage " + std::to_string(s));
    GameDatas::StageCurrent(s);
    // This loads the menu scene again, so the map's objects are looked up afresh in each round
    // instead of being held over from the one before.
    arrive();
    step();
    EXPECT_EQ(board().GetCurrentWorldIndex(), BoardSelectWorldMap::WorldOfStage(s));
    for (int w = 1; w <= 6; ++w) {
      const WorldMap& m = map(w);
      // Before the world the path is empty, past it full, and inside it ends at the highest
      // stage's marker. With s = 12, worlds 1 and 2 expect 1, world 3 expects stageFills[12 - 11],
      // the second entry, and worlds 4 to 6 expect 0.
      const float expected = s < m.StageStart ? 0 : s > m.LastStage() ? 1 : m.stageFills[static_cast<size_t>(s - m.StageStart)];
      EXPECT_FLOAT_EQ(m.Fill(), expected) << "world " << w;
      EXPECT_EQ(item(w).open(), s >= m.StageStart) << "world " << w;
      EXPECT_FLOAT_EQ(item(w).Preview->GetFloat(eng::Image::kEffectAmount), s >= m.StageStart ? 0 : 1) << "world " << w;
    }
    for (int stage = 1; stage <= 30; ++stage) {
      EXPECT_EQ(shown(marker(stage).lockObj), stage > s) << "stage " << stage;
      EXPECT_EQ(shown(marker(stage).currentObj), stage == s) << "stage " << stage;
    }
    // The boss of world 1 waits until stage 5 is reached and is beaten past it.
    const BossTarget* boss = map(1).gameObject().getComponentInChildren<BossTarget>();
    ASSERT_NE(boss, nullptr);
    // With the highest stage exactly 5, both comparisons are false and neither of the boss's two
    // objects may show.
    EXPECT_EQ(shown(boss->nextObj), s < 5);
    EXPECT_EQ(shown(boss->previosObj), s > 5);
    // Stage 31 belongs to world 7, and item(7) would ask for a seventh entry of six, where at()
    // throws.
    if (s <= 30) {
      run(3);
      EXPECT_EQ(board().item.get(), &item(BoardSelectWorldMap::WorldOfStage(s)));
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(WorldMapTest, PassedStagesWearTheBadgeOfTheHardestDifficultyWithStars) {
  boot();
  // A stage counts as passed when it lies below the highest one, whatever its stars: stage 1 has
  // none and still wears "normal". Stages 11 and 12 have stars at hard but are not below 11, so
  // they wear nothing.
  struct Case {
    int stage, normal, hard, veryHard;
    const char* badge;
  };
  // The normal stars never change the badge.
  const Case cases[] = {{1, 0, 0, 0, "normal"}, {2, 3, 0, 0, "normal"},    {3, 0, 1, 0, "hell"},
                        {4, 2, 3, 0, "hell"},   {5, 0, 0, 1, "nightmare"}, {6, 1, 2, 3, "nightmare"},
                        {11, 2, 2, 0, "none"},  {12, 0, 3, 3, "none"}};
  GameDatas::StageCurrent(11);
  for (const Case& c : cases) {
    // Equal numbers for won and shown leave no new stars, so the rows can be compared right away
    // without a replay running.
    won(c.stage, kNormal, c.normal, c.normal);
    won(c.stage, kHard, c.hard, c.hard);
    won(c.stage, kVeryHard, c.veryHard, c.veryHard);
  }
  arrive();
  // Total stars over the reached stages against each world's goal.
  const int total = GameDatas::GetStars();
  // Stages 1 to 6 give 0 + 3 + 1 + 5 + 1 + 6 = 16 over the three difficulties, and stage 11 adds
  // 4. The 6 stars stored for stage 12 lie past the highest stage and stay out; with them the
  // total would be 26.
  EXPECT_EQ(total, 20);
  for (int w = 1; w <= 6; ++w) {
    EXPECT_EQ(item(w).starRequireText->text(),
              std::to_string(total) + "/" + std::to_string(item(w).starRequire) + " " + TextIcon::star);
    // World 3's lock shows for its opening: its first stage is the highest.
    if (w != 3) EXPECT_EQ(shown(item(w).Lock), total < item(w).starRequire) << "world " << w;
    EXPECT_EQ(shown(item(w).State), total >= item(w).starRequire) << "world " << w;
  }
  step();
  for (const Case& c : cases) {
    EXPECT_EQ(badgeOf(marker(c.stage)), c.badge) << "stage " << c.stage;
    // Only the normal stars show under a marker.
    EXPECT_EQ(marker(c.stage).stars[0]->Shown(), c.normal) << "stage " << c.stage;
    // The rows for the other two difficulties stay hidden even where the store holds stars for
    // them, as at stage 6.
    EXPECT_FALSE(shown(marker(c.stage).stars[1]->gameObject()));
    EXPECT_FALSE(shown(marker(c.stage).stars[2]->gameObject()));
  }
}

// ---------------------------------------------------------------- replays

TEST_F(WorldMapTest, AFirstWinOnTheFrontierFillsItsStarsThenGrowsThePathAndOpensTheNextStage) {
  boot();
  // Stage 3 won for the first time with 2 stars at normal.
  GameDatas::StageCurrent(4);
  // No shown count is given, so both stars are new and the row starts empty on arrival.
  won(3, kNormal, 2);
  arrive(ShowStageType::Win);
  AudioManager& audio = *AudioManager::Instance();
  Stars& row = *marker(3).stars[0];
  EXPECT_EQ(row.Shown(), 0);
  // The store is brought up to date before the animation has played, while the row on screen still
  // shows 0. What is left to replay therefore cannot be read from the store once the map is set
  // up.
  EXPECT_EQ(GameDatas::GetStarsOldStage(3, kNormal), 2) << "counted as shown from the first set-up";
  step();
  // The next stage's lock closes again, the path goes back to the won stage.
  EXPECT_TRUE(shown(marker(4).lockObj));
  EXPECT_FALSE(shown(marker(4).currentObj));
  // Entry 2 belongs to stage 3, the stage just won, although the store already has stage 4 as the
  // highest.
  EXPECT_FLOAT_EQ(map(1).Fill(), map(1).stageFills[2]);

  until(0.95);
  EXPECT_EQ(row.Shown(), 0);
  // The blocked state serves as the trace of a played sound: false before the first star appears,
  // true once it has.
  EXPECT_FALSE(audio.IsSoundBlocked("star"));
  until(1.05);
  EXPECT_EQ(row.Shown(), 1);
  EXPECT_TRUE(audio.IsSoundBlocked("star"));
  // The second star follows the first by about 0.2 s: still one at 1.15, two at 1.25.
  until(1.15);
  EXPECT_EQ(row.Shown(), 1);
  until(1.25);
  EXPECT_EQ(row.Shown(), 2);
  until(1.6);
  EXPECT_FALSE(audio.IsSoundBlocked("stage_target_apear"));
  until(1.7);
  EXPECT_TRUE(audio.IsSoundBlocked("stage_target_apear"));

  const float f0 = map(1).stageFills[2], f1 = map(1).stageFills[3];
  until(1.95);
  EXPECT_FLOAT_EQ(map(1).Fill(), f0) << "two seconds' pause before the path grows";
  until(2.4);
  // The band from 30 to 70 percent shows that the path grows gradually instead of jumping, and
  // leaves room for frame timing. Growth starts after 1.95 and is complete by 2.8.
  EXPECT_GT(map(1).Fill(), f0 + (f1 - f0) * 0.3f);
  EXPECT_LT(map(1).Fill(), f0 + (f1 - f0) * 0.7f);
  until(2.8);
  EXPECT_FLOAT_EQ(map(1).Fill(), f1);
  // The lock breaks open, then the stage is the current one.
  EXPECT_TRUE(shown(marker(4).LockAnim->gameObject()));
  EXPECT_EQ(marker(4).LockAnim->Current(), "unlock");
  EXPECT_TRUE(shown(marker(4).lockObj));
  // The breaking lock holds back the current mark: it is still missing at 3.8 and replaces the
  // lock by 3.95.
  until(3.8);
  EXPECT_FALSE(shown(marker(4).currentObj));
  until(3.95);
  EXPECT_FALSE(shown(marker(4).LockAnim->gameObject()));
  EXPECT_FALSE(shown(marker(4).lockObj));
  EXPECT_TRUE(shown(marker(4).currentObj));

  // Coming back after a lost or an ordinary battle replays nothing.
  for (ShowStageType type : {ShowStageType::Lose, ShowStageType::Normal}) {
    arrive(type);
    step();
    EXPECT_EQ(marker(3).stars[0]->Shown(), 2);
    // Gathered over every frame, because a replay that started and finished within the loop would
    // leave the same final state as none at all.
    bool replayed = false;
    for (int i = 0; i < 400; ++i, step())
      replayed |= shown(marker(4).lockObj) || !shown(marker(4).currentObj) || map(1).Fill() != f1;
    EXPECT_FALSE(replayed);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(WorldMapTest, AFirstWinOfAWorldsLastStageOpensTheNextWorld) {
  boot();
  GameDatas::StageCurrent(6);
  won(5, kNormal, 3);
  arrive(ShowStageType::Win);
  step();
  EXPECT_EQ(board().GetCurrentWorldIndex(), 2);
  // The won stage was the last of world 1, so that path is full at once and world 2's already
  // stands at its first marker. Neither has a stretch to grow, and both are checked again at the
  // end of the replay.
  EXPECT_FLOAT_EQ(map(1).Fill(), 1);
  EXPECT_FLOAT_EQ(map(2).Fill(), map(2).stageFills[0]);
  // Two different locks are involved: this one on the marker of stage 6, and the one on world 2's
  // card. The card's lock is gone by 1.7, while the marker's is still breaking at 2.8.
  EXPECT_TRUE(shown(marker(6).lockObj));
  EXPECT_TRUE(shown(item(2).Lock)) << "world 2 opens";
  until(0.6);
  EXPECT_EQ(item(2).LockAnim->Current(), "unlock");
  // Three new stars, starting near 1.0 and 0.2 s apart, are complete by about 1.4.
  until(1.45);
  EXPECT_EQ(marker(5).stars[0]->Shown(), 3);
  until(1.7);
  EXPECT_FALSE(shown(item(2).Lock));
  until(2.8);
  EXPECT_TRUE(shown(marker(6).LockAnim->gameObject()));
  until(4);
  EXPECT_FALSE(shown(marker(6).lockObj));
  EXPECT_TRUE(shown(marker(6).currentObj));
  EXPECT_FLOAT_EQ(map(2).Fill(), map(2).stageFills[0]);
  EXPECT_FLOAT_EQ(map(1).Fill(), 1);
  run(2);
  EXPECT_EQ(board().item.get(), &item(2));
  EXPECT_TRUE(near(board().cameraColor->backgroundColor, item(2).ColorCam));
}

TEST_F(WorldMapTest, StarsGainedAwayFromTheFrontierShowAtOnceAndReplayOnlyOnce) {
  boot();
  GameDatas::StageCurrent(5);
  won(2, kNormal, 3, 1);    // an older stage replayed: no animation
  won(2, kHard, 2, 0);      // hard stars only change its badge
  won(4, kNormal, 3, 1);    // the stage below the highest improved
  arrive(ShowStageType::Win);
  // Read straight after arrive(), without another step, so this is what the set-up alone puts on
  // screen. Stage 2 shows its 3 stars at once; stage 4, just below the highest stage 5, keeps its
  // old one for the replay.
  EXPECT_EQ(marker(2).stars[0]->Shown(), 3);
  EXPECT_EQ(badgeOf(marker(2)), "hell");
  EXPECT_EQ(marker(4).stars[0]->Shown(), 1) << "the stars shown before stay while the new ones wait";
  // The replay continues from the star already there, so the second star takes the first place in
  // the timing and the third comes 0.2 s later.
  until(1.05);
  EXPECT_EQ(marker(4).stars[0]->Shown(), 2);
  until(1.25);
  EXPECT_EQ(marker(4).stars[0]->Shown(), 3);
  until(2.8);
  EXPECT_TRUE(shown(marker(5).LockAnim->gameObject())) << "the path to stage 5 is replayed";
  // The shown counts catch up for stage 2 as well, at both difficulties, although nothing was
  // animated there.
  for (GameLevel level : {kNormal, kHard}) EXPECT_EQ(GameDatas::GetStarsOldStage(2, level), GameDatas::GetStarsStage(2, level));

  // Another arrival as a win, with no star gained since: the full row stands at once and stage 5's
  // lock does not come back.
  arrive(ShowStageType::Win);
  EXPECT_EQ(marker(4).stars[0]->Shown(), 3);
  step();
  EXPECT_FALSE(shown(marker(5).lockObj));
}

// ---------------------------------------------------------------- the list

TEST_F(WorldMapTest, TheCentredWorldTintsTheCameraAndTheGlow) {
  boot();
  run(3);
  eng::Transform& root = board().transform();
  eng::Component& next = *root.find("ButtonNext")->gameObject().getComponent<eng::Button>();
  click(centreOf(next));
  // The second click does not wait for the list to settle on world 2, so quick taps must add up to
  // world 3.
  click(centreOf(next));
  run(3);
  EXPECT_EQ(board().item.get(), &item(3));
  EXPECT_NEAR(centreOf(item(3)).x, 960, 1);
  EXPECT_TRUE(near(board().cameraColor->backgroundColor, item(3).ColorCam));
  EXPECT_TRUE(near(board().GlowColor->color, item(3).ColorBg));
  EXPECT_TRUE(item(3).anim->isInState(SelectWorldItem::kShowState));
  EXPECT_TRUE(item(1).anim->isInState(SelectWorldItem::kHideState));
  // An open world's lock rests in "idle", while a world not yet reached keeps "lock".
  EXPECT_EQ(item(1).LockAnim->Current(), "idle");
  EXPECT_EQ(item(3).LockAnim->Current(), "lock");

  // Back by the other arrow: the colour follows within half a second.
  eng::Component& previous = *root.find("ButtonPrevios")->gameObject().getComponent<eng::Button>();
  click(centreOf(previous));
  // The fade is timed from the frame in which the centred world changes, so the starting colour
  // has to be taken right there. If the world does not change within 300 steps, the later checks
  // would measure nothing, hence the assertion.
  ASSERT_TRUE(world->stepUntil([&] { return board().item.get() == &item(2); }, 300));
  const eng::Color from = board().cameraColor->backgroundColor;
  // At 0.25 s the colour must match neither end, which proves a blend; after 0.55 s in all it must
  // have arrived.
  run(0.25);
  EXPECT_FALSE(near(board().cameraColor->backgroundColor, from));
  EXPECT_FALSE(near(board().cameraColor->backgroundColor, item(2).ColorCam));
  run(0.3);
  EXPECT_TRUE(near(board().cameraColor->backgroundColor, item(2).ColorCam));
  EXPECT_TRUE(near(board().GlowColor->color, item(2).ColorBg));
}

TEST_F(WorldMapTest, TheListScrollsByMouseDragWheelAndTouch) {
  boot();
  run(3);
  ScrollRectFixed& view = list();
  eng::Input& in = eng::input();
  const float start = contentX(view);

  // A mouse drag of 1500 pixels to the left, held still before the release.
  in.injectMouseButton(eng::MouseButton::Left, true, {1700, 500});
  step();
  for (int i = 1; i <= 75; ++i) {
    in.injectMouseMove({1700.0f - 20 * i, 500});
    step();
  }
  // The pointer travels 75 * 20 = 1500 pixels but the list 1480: the first step of 20 is used up
  // in starting the drag. The finger below loses the same amount, 400 against 380.
  EXPECT_NEAR(contentX(view), start - 1480, 1);
  for (int i = 0; i < 60; ++i) step();
  in.injectMouseButton(eng::MouseButton::Left, false, {200, 500});
  run(2);
  // The limit leaves 80 pixels of the 1480 for the list to settle in after the release.
  EXPECT_LT(contentX(view), start - 1400);
  EXPECT_EQ(board().item.get(), &item(2)) << "world 2 came to the middle";

  // The wheel: a notch down moves on, two up come back further.
  const float dragged = contentX(view);
  in.injectMouseMove({960, 540});
  in.injectScroll({0, -1});
  step();
  // One notch is 360 units and takes effect within a single step. Two notches back from dragged -
  // 360 then give dragged - 360 + 720 = dragged + 360.
  EXPECT_NEAR(contentX(view), dragged - 360, 0.01f);
  in.injectScroll({0, 2});
  step();
  EXPECT_NEAR(contentX(view), dragged + 360, 0.01f);
  // Lets the list come to rest, so that the finger's drag is measured from a steady position.
  run(1);

  // A finger drags the list.
  const float before = contentX(view);
  in.injectTouch(0, eng::TouchPhase::Began, {400, 600});
  step();
  for (int i = 1; i <= 20; ++i) {
    in.injectTouch(0, eng::TouchPhase::Moved, {400.0f + 20 * i, 600});
    step();
  }
  EXPECT_NEAR(contentX(view), before + 380, 1);
  in.injectTouch(0, eng::TouchPhase::Ended, {800, 600});
  step();

  // Past the first world the list springs back to it.
  board().View(1);
  run(4);
  const float first = contentX(view);
  in.injectMouseButton(eng::MouseButton::Left, true, {600, 500});
  step();
  for (int i = 1; i <= 20; ++i) {
    in.injectMouseMove({600.0f + 20 * i, 500});
    step();
  }
  // Beyond the first world the list still follows the pointer, so the pull must show before the
  // release can prove the return. The bound is loose: 100 units for a pointer path of 400 pixels.
  EXPECT_GT(contentX(view), first + 100);
  in.injectMouseButton(eng::MouseButton::Left, false, {1000, 500});
  run(2);
  EXPECT_NEAR(contentX(view), first, 1);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// ---------------------------------------------------------------- taps

TEST_F(WorldMapTest, ATapOnAReachedStageOpensItsPopupAndOnALockedOneNothing) {
  boot();
  GameDatas::StageCurrent(6);
  arrive();
  // Clicks go to screen positions, so the list must have come to rest before a plate's centre is
  // taken.
  run(4);
  PopupManager& popups = *PopupManager::Instance();
  auto plate = [&](int stage) -> eng::Component& {
    return *marker(stage).transform().find("Plate")->gameObject().getComponent<eng::Image>();
  };
  auto stagePopup = [&] { return dynamic_cast<PopupSelectStage*>(popups.FindInstance(typeid(PopupSelectStage))); };

  click(centreOf(plate(6)));
  PopupSelectStage* popup = stagePopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  // The data is reached through a typed pointer, which has to be checked before the stage number
  // is read from it.
  ASSERT_NE(popup->DataAs<int>(), nullptr);
  EXPECT_EQ(*popup->DataAs<int>(), 6);
  popups.HideAllPopup();
  step();

  click(centreOf(plate(7)));  // locked
  EXPECT_FALSE(popup->gameObject().activeSelf());
  // The popup stays hidden and also keeps the 6 of the earlier tap, so the locked stage was not
  // even handed to it.
  EXPECT_EQ(*popup->DataAs<int>(), 6);

  // A reached stage of world 1, after scrolling back to it.
  board().View(1);
  run(3);
  click(centreOf(plate(2)));
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(*popup->DataAs<int>(), 2);
  popups.HideAllPopup();
  step();

  // The world's card selects the world while it is open.
  auto cardPoint = [&](int w) {
    // A point in the lower left part of the card: 30 percent across and 12 percent up from its
    // bottom edge.
    eng::Rect r = eng::rectTransformOf(item(w).Preview->gameObject()).worldRect();
    return Vec2{r.x + r.width * 0.3f, r.y + r.height * 0.12f};
  };
  board().View(2);
  run(3);
  click(cardPoint(2));
  EXPECT_EQ(GameDatas::WorldMapIndex(), 2);
  board().View(3);
  run(3);
  click(cardPoint(3));
  // With stage 6 the highest, world 3 would need stage 11, so the tap leaves the selection from
  // world 2's card in place.
  EXPECT_EQ(GameDatas::WorldMapIndex(), 2) << "world 3 is not open yet";
  EXPECT_FALSE(popup->gameObject().activeSelf());

  // A stage the registry has no map for is only announced.
  StageTarget& beyond = world->createObject("Beyond").addComponent<StageTarget>();
  // The last stage on the map is 30, so no marker can stand for 40; a bare target is made and
  // handed to the manager directly instead of being clicked.
  beyond.stage = 40;
  LevelSelectManager::Instance()->SelectStage(beyond);
  auto* notice = dynamic_cast<PopupNotice*>(popups.FindInstance(typeid(PopupNotice)));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject().activeSelf());
  EXPECT_EQ(notice->desText, "Comming soon!");
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// ---------------------------------------------------------------- zoom, music, decorations

TEST_F(WorldMapTest, TheCameraZoomsBackOutAndTheMenuMusicPlaysWhenTheMenuIsReady) {
  boot();
  eng::Camera& camera = *board().cameraColor;
  // Taken before the next step, which puts the camera at 0.7 of this size; read any later, it
  // would no longer be the size to return to.
  const float size = camera.orthographicSize;
  WorldMap_StartZoom& zoom = *WorldMap_StartZoom::Instance();
  step();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 0.7f * size);
  EXPECT_NEAR(zoom.view->localScale().x, 1 / 0.7f, 1e-4f) << "the map shows the zoom";
  const float speed = 3.0f;
  // The camera has 0.3 of its size to regain at 3 units a second. A size of 5 would start at 3.5
  // and take 1.5 / 3 = 0.5 s. The checks stand 0.05 s to either side of that moment.
  until((0.3f * size) / speed - 0.05);
  EXPECT_LT(camera.orthographicSize, size);
  EXPECT_GT(zoom.view->localScale().x, 1.0f);
  until((0.3f * size) / speed + 0.05);
  // Compared exactly, so the zoom has to end on the stored size itself and not merely close to it.
  EXPECT_EQ(camera.orthographicSize, size);
  EXPECT_FLOAT_EQ(zoom.view->localScale().x, 1);
  EXPECT_TRUE(zoom.ZoomDone());

  AudioManager& audio = *AudioManager::Instance();
  eng::AudioSource* music = audio.oldAudioSourceMusic.get();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip(), audio.FindPack("music_menu")->audioClip);
  EXPECT_TRUE(music->isPlaying());
  // The map's sounds are in the shipped packs.
  for (const char* key : {"star", "equipment_pop_3", "stage_target_apear"}) {
    const AudioPackClip* pack = audio.FindPack(key);
    ASSERT_NE(pack, nullptr) << key;
    EXPECT_GT(pack->audioClip->length(), 0) << key;
  }

  // Once a scene: a later signal does not zoom again.
  loader->ActionLoadDone.invoke();
  step();
  EXPECT_EQ(camera.orthographicSize, size);
}

TEST_F(WorldMapTest, MarksAndBannersPlayTheirAnimations) {
  boot();
  GameDatas::StageCurrent(2);
  arrive();
  // The current mark pops in over its bounce when it shows.
  eng::SkeletonGraphic* mark = marker(2).currentObj->getComponent<eng::SkeletonGraphic>();
  ASSERT_NE(mark, nullptr);
  // The two animations run on separate tracks: "appear" plays once on track 1 over the "idle" of
  // track 0, and track 1 is empty again when it ends.
  EXPECT_EQ(mark->currentAnimation(1), "appear");
  EXPECT_EQ(mark->currentAnimation(0), "idle");
  until(mark->animationDuration("appear") + 0.05);
  EXPECT_EQ(mark->currentAnimation(1), "");

  // The banner waves, now and then flutters, and waves again: 5 to 10 s of
  // waving between two flutters.
  eng::SkeletonGraphic* banner = map(1).gameObject().getComponentInChildren<WorldMapElement>()->skeleton.get();
  ASSERT_NE(banner, nullptr);
  std::vector<double> flutters, calm;
  std::string last(banner->currentAnimation(0));
  // Ends at the second flutter; the frame limit keeps a banner that stops fluttering from hanging
  // the test, and the count below then fails.
  for (int i = 0; i < 2600 && flutters.size() < 2; ++i) {
    step();
    std::string now(banner->currentAnimation(0));
    // Records the moment of each change of animation, not every frame: changes to "action" go to
    // flutters, all others to calm.
    if (now != last) (now == "action" ? flutters : calm).push_back(world->time().time);
    last = now;
  }
  ASSERT_EQ(flutters.size(), 2u);
  ASSERT_GE(calm.size(), 1u);
  const double flutter = banner->animationDuration("action");
  // The banner is waving when the watch starts, so the first entry in calm is the end of the first
  // flutter and the difference is that flutter's length.
  EXPECT_NEAR(calm[0] - flutters[0], flutter, 0.02);
  // From start to start, the gap holds one whole flutter plus the waving after it. A flutter of 1
  // s allows 6 to 11 s, and 0.02 s covers the frame in which a change is noticed.
  EXPECT_GE(flutters[1] - flutters[0], flutter + 5 - 0.02);
  EXPECT_LE(flutters[1] - flutters[0], flutter + 10 + 0.02);
}

}  // namespace
