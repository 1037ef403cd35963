// The small pieces of the tutorials' screen: the bubble fader, the
// typewriter dialogue, the highlight frame, the animation listener, the talk
// boards and the pointing hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_Zoom.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AnimatorForSkeleton.h"
#include "tutorial/boards/BoardMove_Tus.h"
#include "tutorial/boards/ClickHighlightTutorial.h"
#include "tutorial/boards/DialogSkeletonListention.h"
#include "tutorial/boards/DialogueSytems.h"
#include "tutorial/boards/FadeDialog.h"
#include "tutorial/boards/Hand.h"

namespace {

// Tries each small piece of the tutorials' screen alone in a bare world, with figures whose
// animations have lengths but no pictures. BoardsTest holds the world and steps it; DialogueTest
// and HandTest build on it and add the objects their tests share. Pieces are created and given
// their references first and then switched on, called or stepped, because several of them act the
// moment they are enabled. The waits are chosen to fall just before and just after the moment at
// which a change is due.
std::shared_ptr<const eng::SkeletonData> figureData() {
  // The lengths matter to the tests: the hand's cycle is 0.4 s of "click" followed by 0.6 s of
  // "upp". Looping animations go on until another one is called.
  auto j = nlohmann::ordered_json::parse(R"({"animations": {
    "xuat hien": {"duration": 0.5, "frames": []},
    "idle": {"duration": 1.0, "loop": true, "frames": []},
    "bien mat": {"duration": 0.5, "frames": []},
    "noi chuyen": {"duration": 0.3, "loop": true, "frames": []},
    "click": {"duration": 0.4, "frames": []},
    "upp": {"duration": 0.6, "frames": []}}})");
  return eng::SkeletonData::fromJson("test_figure", j);
}

class BoardsTest : public ::testing::Test {
 protected:
  // Steps the world for `seconds` in frames of 0.02 s.
  void run(double seconds) {
    // Without the allowance, rounding could add a frame and blur the narrow windows used below,
    // such as 0.66 s (33 frames) against 0.72 s (36 frames).
    for (double t = 0; t < seconds - 1e-9; t += 0.02) world.step(0.02);
  }
  AnimatorUIForSkeleton& figure(eng::SceneObject& o) {
    auto& g = o.addComponent<eng::SkeletonGraphic>();
    g.state().setData(figureData());
    auto& a = o.addComponent<AnimatorUIForSkeleton>();
    a.Graphic = &g;
    // The flag given with each name says whether it loops and matches the data above.
    for (const char* n : {"xuat hien", "bien mat", "click", "upp"}) a.KeyAnims.set(n, false);
    for (const char* n : {"idle", "noi chuyen"}) a.KeyAnims.set(n, true);
    return a;
  }
  // What a UI figure plays now.
  static std::string playing(const AnimatorUIForSkeleton* a) {
    return a && a->Graphic ? std::string(a->Graphic->currentAnimation(0)) : std::string();
  }
  eng::World world;
};

// ---------------------------------------------------------------- FadeDialog

TEST_F(BoardsTest, OlderBubblesFadeByHalvesAndFromTheEighthOnAreInvisible) {
  auto& column = eng::createUiObject("Column");
  std::vector<eng::Image*> bgs;
  std::vector<eng::Text*> texts;
  for (int i = 0; i < 9; ++i) {
    auto& bubble = eng::createUiObject("Bubble" + std::to_string(i), &column.transform());
    auto& fade = bubble.addComponent<FadeDialog>();
    bgs.push_back(&bubble.addComponent<eng::Image>());
    texts.push_back(&eng::createUiObject("Text", &bubble.transform()).addComponent<eng::Text>());
    fade.Bg = bgs.back();
    fade.text = texts.back();
  }
  // One without a picture or a label of its own still takes its place.
  eng::createUiObject("Bare", &column.transform()).addComponent<FadeDialog>();
  world.step(0.02);
  // Each place back halves the alpha: index 1 has 0.5 and index 6 has 1/64, or 0.015625. From
  // index 7 on it is plain zero and not 1/128.
  const float expected[] = {1, 0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f, 0.015625f, 0, 0};
  for (int i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(bgs[i]->color.a, expected[i]) << "bubble at index " << i;
    EXPECT_FLOAT_EQ(texts[i]->color.a, expected[i]) << "label at index " << i;
  }
  // A new bubble put first pushes every other one a step further back.
  bgs[8]->transform().setAsFirstSibling();
  world.step(0.02);
  EXPECT_FLOAT_EQ(bgs[8]->color.a, 1);
  EXPECT_FLOAT_EQ(bgs[0]->color.a, 0.5f);
  EXPECT_FLOAT_EQ(bgs[6]->color.a, 0) << "now the eighth";
}

// ---------------------------------------------------------------- DialogueSytems

class DialogueTest : public BoardsTest {
 protected:
  DialogueTest() {
    auto& o = eng::createUiObject("Dialogue");
    label = &o.addComponent<eng::Text>();
    dialogue = &o.addComponent<DialogueSytems>();
    dialogue->tmp_Text = label;
    // Seconds per letter, the base of the times in the tests below.
    dialogue->textSpeed = 0.1f;
    dialogue->EndDialogue.add({}, [this] { ++ended; });
    // Put in before the first frame, so that the first test can see the dialogue clear it.
    label->setText("left over");
    world.step(0.02);
  }
  std::string shown() const { return label->text(); }
  eng::Text* label = nullptr;
  DialogueSytems* dialogue = nullptr;
  int ended = 0;
};

TEST_F(DialogueTest, TypesEachLineHoldsItThreeSecondsThenGoesOnAndEndsAfterTheLast) {
  EXPECT_EQ(shown(), "") << "emptied when it starts";
  dialogue->Lines = {"abc", "de"};
  dialogue->StartDialogue();
  // The first letter comes with the call itself, the others 0.1 s apart.
  EXPECT_EQ(shown(), "a");
  run(0.11);
  EXPECT_EQ(shown(), "ab");
  run(0.1);
  EXPECT_EQ(shown(), "abc");
  run(2.9);  // the hold: 0.1 s after the last letter, then 3 s
  EXPECT_EQ(shown(), "abc");
  // The letters of "abc" come at 0, 0.1 and 0.2 s, so the next line is due at about 3.3 s. The
  // runs so far add up to 3.12 s, and this one brings them to 3.32 s.
  run(0.2);
  EXPECT_EQ(dialogue->_index, 1);
  // Looks at the first letter alone, so it doesn't matter whether the second has been typed yet.
  EXPECT_EQ(shown().substr(0, 1), "d");
  run(3.4);
  EXPECT_EQ(ended, 1) << "after the last line's hold";
  EXPECT_EQ(dialogue->_index, 1);
}

TEST_F(DialogueTest, ASkipCompletesTheLineBeingTypedTheNextMovesOnAndPastTheEndEachSkipEndsIt) {
  dialogue->Lines = {"hello there", "bye"};
  dialogue->StartDialogue();
  // Three of the eleven characters are typed by now, so the skip finds the line unfinished and
  // completes it.
  run(0.25);
  dialogue->OnClickSkip();
  EXPECT_EQ(shown(), "hello there");
  // Typing that still ran would overwrite the full line with a shorter one during this time.
  run(1.5);
  EXPECT_EQ(shown(), "hello there") << "a completed line stays; its typing was stopped";
  dialogue->OnClickSkip();
  EXPECT_EQ(dialogue->_index, 1);
  EXPECT_EQ(shown(), "b");
  dialogue->OnClickSkip();
  EXPECT_EQ(shown(), "bye");
  EXPECT_EQ(ended, 0);
  // The last line is already complete, so both of these skips go past the end, and each raises the
  // event.
  dialogue->OnClickSkip();
  dialogue->OnClickSkip();
  EXPECT_EQ(ended, 2) << "raised once per skip past the last line";
}

// A skip during the hold moves on at once; when the old hold runs out it
// completes the new line early, and that line then waits for a skip.
TEST_F(DialogueTest, ASkipDuringTheHoldLeavesTheNextLineCompletedEarlyAndWaitingForASkip) {
  const std::string longLine(40, 'x');  // 4 s of typing, longer than the hold
  dialogue->Lines = {"hi", longLine, "end"};
  dialogue->StartDialogue();
  // Typing "hi" takes until about 0.2 s, and its hold would run until about 3.2 s. The skip at 1.2
  // s leaves that hold running.
  run(1.2);  // "hi" typed, holding
  dialogue->OnClickSkip();
  EXPECT_EQ(dialogue->_index, 1);
  run(1.0);
  EXPECT_LT(shown().size(), longLine.size()) << "still typing";
  // Brings the time to 3.4 s, past the old hold. Typing alone would have put up about 22 of the 40
  // letters by then.
  run(1.2);  // the first line's hold has ended
  EXPECT_EQ(shown(), longLine);
  // Left alone, the long line would have been typed and held until about 8.2 s. The time is now
  // 9.4 s, so staying on it shows that the advance was cancelled.
  run(6);
  EXPECT_EQ(dialogue->_index, 1) << "no automatic advance any more";
  EXPECT_EQ(shown(), longLine);
  dialogue->OnClickSkip();
  EXPECT_EQ(dialogue->_index, 2);
}

// ---------------------------------------------------------------- ClickHighlightTutorial

TEST_F(BoardsTest, TheHighlightSitsOnItsTargetAndPassesClicksOnlyOnceSetUp) {
  auto& canvas = eng::createCanvas("Canvas");
  auto& target = eng::rectTransformOf(eng::createUiObject("Target", &canvas.transform()));
  auto& frame = eng::createUiObject("Highlight", &canvas.transform());
  auto& highlight = frame.addComponent<ClickHighlightTutorial>();
  highlight.thisRect = &eng::rectTransformOf(frame);
  highlight.targetRect = &target;
  highlight.Click();  // nothing set: nothing happens

  target.setAnchoredPosition({120, -40});
  // The frame takes over the target's place during a step, not when the target is moved.
  world.step(0.02);
  EXPECT_EQ(eng::rectTransformOf(frame).anchoredPosition(), (eng::Vec2{120, -40}));
  highlight.SetSize(200);
  EXPECT_FLOAT_EQ(eng::rectTransformOf(frame).sizeDelta().x, 200);
  // The height follows from the width given: 200 comes out 30 lower.
  EXPECT_FLOAT_EQ(eng::rectTransformOf(frame).sizeDelta().y, 170);

  int clicks = 0;
  highlight.Setup([&] { ++clicks; });
  highlight.Click();
  // Just one: the click made before Setup() was dropped, not kept for later.
  EXPECT_EQ(clicks, 1);
}

// ---------------------------------------------------------------- DialogSkeletonListention

TEST_F(BoardsTest, TheListenerShowsItsTargetOnlyWhileTheNamedAnimationPlays) {
  auto& portrait = eng::createUiObject("Portrait");
  AnimatorUIForSkeleton& anim = figure(portrait);
  auto& bubble = eng::createUiObject("Bubble");
  auto& listenerObj = eng::createUiObject("Listener");
  // Kept off while its animator, name and target are set, so that all three are there when it is
  // enabled.
  listenerObj.setActive(false);
  auto& listener = listenerObj.addComponent<DialogSkeletonListention>();
  listener.AnimatorForSkeleton = &anim;
  listener.targetAnimName = "noi chuyen";
  listener.target = &bubble;
  listenerObj.setActive(true);
  world.step(0.02);
  anim.CallAnime("idle");
  EXPECT_FALSE(bubble.activeSelf()) << "another animation hides it";

  anim.CallAnime("noi chuyen");
  EXPECT_TRUE(bubble.activeSelf());
  anim.CallAnime("idle");
  EXPECT_FALSE(bubble.activeSelf());
  anim.CallAnime("noi chuyen");
  EXPECT_TRUE(bubble.activeSelf());
  // The bubble stays as it was left, shown, because disabling stops the listening and changes
  // nothing else.
  listener.setEnabled(false);
  anim.CallAnime("idle");
  EXPECT_TRUE(bubble.activeSelf()) << "a disabled listener no longer hears";
}

// ---------------------------------------------------------------- talk boards

TEST_F(BoardsTest, ATalkBoardBringsItsPortraitInThenTheSpeechAndLeavesTheSameWay) {
  auto& boardObj = eng::createUiObject("Board");
  boardObj.setActive(false);
  auto& board = boardObj.addComponent<BoardMove_Tus>();
  auto& portrait = eng::createUiObject("Portrait", &boardObj.transform());
  board.HeroAnimator = &figure(portrait);
  auto& talk = eng::createUiObject("Talk", &boardObj.transform());
  board.TalkPopup = &talk;

  boardObj.setActive(true);
  // The speech object was created active, so the board itself has to hide it when it is shown.
  EXPECT_FALSE(talk.activeSelf());
  EXPECT_EQ(playing(board.HeroAnimator.get()), "xuat hien");
  // The speech is due about 0.7 s after the board is shown: not yet at 0.66 s, there at 0.72 s.
  // Leaving is checked with the same two waits.
  run(0.66);
  EXPECT_FALSE(talk.activeSelf());
  run(0.06);
  EXPECT_TRUE(talk.activeSelf());
  EXPECT_EQ(playing(board.HeroAnimator.get()), "idle");

  board.EndTus();
  EXPECT_EQ(playing(board.HeroAnimator.get()), "bien mat");
  run(0.66);
  EXPECT_TRUE(boardObj.activeSelf());
  run(0.06);
  EXPECT_FALSE(boardObj.activeSelf());
  EXPECT_FALSE(talk.activeSelf());

  // Shown again by its user, it plays again from the start.
  boardObj.setActive(true);
  EXPECT_FALSE(talk.activeSelf());
  run(0.72);
  EXPECT_TRUE(talk.activeSelf());

  // Closed while it is still coming in, its speech never shows.
  boardObj.setActive(false);
  boardObj.setActive(true);
  run(0.1);
  // The entrance is 0.1 s old here, so its speech would be due about 0.6 s from now, within the
  // next wait. That it stays hidden shows that closing cancels the entrance.
  board.startRoutine(board.CloseDone());
  run(0.66);
  EXPECT_FALSE(talk.activeSelf());
  EXPECT_EQ(playing(board.HeroAnimator.get()), "bien mat");
  // Counted from the start of the closing, not of the entrance: 0.72 s in all.
  run(0.06);
  EXPECT_FALSE(boardObj.activeSelf());
}

// ---------------------------------------------------------------- Hand

class HandTest : public BoardsTest {
 protected:
  HandTest() {
    movement = &world.createObject("CameraMovement").addComponent<Camera_Movement>();
    zoom = &world.createObject("CameraZoom").addComponent<Camera_Zoom>();
    auto& canvas = eng::createCanvas("Canvas");
    handObj = &eng::createUiObject("Hand", &canvas.transform());
    auto& figureObj = eng::createUiObject("Figure", &handObj->transform());
    figure(figureObj);
    lineObj = &eng::createUiObject("Line", &canvas.transform());
    hand = &handObj->addComponent<Hand>();
    hand->line = &eng::rectTransformOf(*lineObj);
    hand->cameraMovement = movement;
    hand->cameraZoom = zoom;
    hand->stateDown = "click";
    hand->stateUp = "upp";
    // Hidden once everything is wired, so each test begins with a hidden hand and decides itself
    // when it appears.
    handObj->setActive(false);
    world.step(0.02);
  }
  static bool all(const std::vector<std::function<bool()>>& tests) {
    for (const auto& t : tests)
      if (!t()) return false;
    return true;
  }
  bool cameraFree() const {
    // The camera can be held in three ways: dragging, zooming and sliding at the screen's edge. An
    // empty list of conditions, or a canSlide that isn't set, holds nothing back.
    return all(movement->conditions) && all(zoom->conditions) && (!movement->canSlide || movement->canSlide());
  }
  Camera_Movement* movement = nullptr;
  Camera_Zoom* zoom = nullptr;
  eng::SceneObject* handObj = nullptr;
  eng::SceneObject* lineObj = nullptr;
  Hand* hand = nullptr;
};

TEST_F(HandTest, WhileShownTheHandHoldsTheCameraStillAndTapsOnTheSpot) {
  EXPECT_TRUE(cameraFree()) << "a hidden hand holds nothing back";
  hand->Hint("main", {300, 200, 0});  // no such camera here: the point stays as given
  EXPECT_TRUE(handObj->activeSelf());
  EXPECT_FALSE(all(movement->conditions)) << "no dragging";
  EXPECT_FALSE(movement->canSlide()) << "no edge sliding";
  EXPECT_FALSE(all(zoom->conditions)) << "no zooming";
  EXPECT_FLOAT_EQ(handObj->transform().position().x, 300);
  EXPECT_FLOAT_EQ(eng::rectTransformOf(*lineObj).sizeDelta().x, 0) << "a tap has no line";

  auto* anim = handObj->getComponentInChildren<AnimatorUIForSkeleton>();
  EXPECT_EQ(playing(anim), "click");
  // "click" lasts 0.4 s and "upp" 0.6 s, so 0.42 s and then 0.62 s each land just after a change.
  run(0.42);
  EXPECT_EQ(playing(anim), "upp");
  run(0.62);
  EXPECT_EQ(playing(anim), "click") << "and round again";

  hand->TurnOff();
  EXPECT_FALSE(handObj->activeSelf());
  // Released at once, without a frame in between.
  EXPECT_TRUE(cameraFree());
  EXPECT_EQ(eng::rectTransformOf(*lineObj).sizeDelta(), (eng::Vec2{0, 0}));
  // The two-point hint only shows it.
  hand->Hint("main", {0, 0, 0}, {10, 10, 0});
  EXPECT_TRUE(handObj->activeSelf());
  EXPECT_FALSE(cameraFree());
}

TEST_F(HandTest, TheLineStartsAtTheHandAndReachesItsTarget) {
  handObj->setActive(true);
  // The hand's depth of 5 is dropped: it is put at z 0, on the plane of the canvas.
  hand->SetHandPosition({100, 100, 5}, {100, 300, 0});
  EXPECT_EQ(handObj->transform().position(), (eng::Vec3{100, 100, 0}));
  const eng::RectTransform& line = eng::rectTransformOf(*lineObj);
  const float scale = line.transform().lossyScale().x;
  // The line's size is in canvas units, so it is multiplied by the scale before it is compared
  // with pixels. From y 100 to y 300 is 200 pixels; at a scale of 0.5 the size itself would be
  // 400.
  EXPECT_NEAR(line.sizeDelta().x * scale, 200, 0.01f) << "as long as the way to the target on the screen";
  EXPECT_FLOAT_EQ(line.sizeDelta().y, Hand::kLineHeight);
  // Its left points at the target: straight up here.
  const eng::Vec3 left = line.transform().right() * -1.0f;
  EXPECT_NEAR(left.x, 0, 1e-4f) << "left is (" << left.x << ", " << left.y << ")";
  EXPECT_NEAR(left.y, 1, 1e-4f) << "left is (" << left.x << ", " << left.y << ")";
}

}  // namespace
