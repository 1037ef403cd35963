#include "menu/Board_UIs.h"

#include <gtest/gtest.h>

#include "foundation/popups/PopupNotice.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/shell/MenuShellFixture.h"
#include "support/LogCapture.h"

namespace {

using testing_support::LogCapture;

bool logged(const LogCapture& log, const std::string& text) {
  for (const auto& [level, line] : log.lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// A board that writes down what the stack tells it.
class RecordingBoard : public eng::Component, public IBoard {
 public:
  std::vector<std::string>* calls = nullptr;
  void OnBegin() override { calls->push_back(gameObject().name() + ".OnBegin"); }
  void OnClose() override { calls->push_back(gameObject().name() + ".OnClose"); }
};

class BoardStackTest : public MenuShellTest {
 protected:
  // A stack of its own with boards A, B and C (and a child that is no board).
  Board_UIs& makeStack(std::vector<std::string> names = {"A", "B", "C"}) {
    eng::SceneObject& root = world->createObject("TestBoards");
    for (const std::string& n : names) {
      eng::SceneObject& b = world->createObject(n, &root.transform());
      b.setActive(false);
      b.addComponent<RecordingBoard>().calls = &calls;
    }
    world->createObject("NotABoard", &root.transform());
    return root.addComponent<Board_UIs>();
  }
  bool active(Board_UIs& s, const char* name) { return s.GetBoard(name)->activeSelf(); }
  std::vector<std::string> stack(Board_UIs& s) {
    std::vector<std::string> names;
    for (auto& h : s.boardsActive) names.push_back(h->name());
    return names;
  }
  std::vector<std::string> calls;
};

TEST_F(BoardStackTest, OpeningPutsABoardOnTopAndHidesTheOneBelow) {
  bootMenu();
  Board_UIs& s = makeStack();
  EXPECT_EQ(s.GetBoard("NotABoard"), nullptr);
  EXPECT_FALSE(s.IsBoardOpening());

  EXPECT_EQ(s.OpenAndReturnBoard("A"), s.GetBoard("A"));
  s.OpenBoard("B");
  EXPECT_EQ(stack(s), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(active(s, "A"));
  EXPECT_TRUE(active(s, "B"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A.OnBegin", "B.OnBegin", "A.OnClose"}));

  // The board on top opened again: it stays there and begins again; the one
  // below is told once more that it is covered.
  calls.clear();
  s.OpenBoard("B");
  EXPECT_EQ(stack(s), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"B.OnBegin", "A.OnClose"}));

  // A covered board opened again comes to the top.
  calls.clear();
  s.OpenBoard("A");
  EXPECT_EQ(stack(s), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(active(s, "A"));
  EXPECT_FALSE(active(s, "B"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A.OnBegin", "B.OnClose"}));
  EXPECT_TRUE(s.IsBoardOpening());
  EXPECT_TRUE(s.IsBoardOpening("B"));
  EXPECT_TRUE(s.IsBoardOpening(s.GetBoard("A")));
  EXPECT_FALSE(s.IsBoardOpening("C"));
  EXPECT_FALSE(s.IsBoardOpening("Nothing"));
}

TEST_F(BoardStackTest, ClosingShowsTheBoardBelowAndIgnoresClosedOrUnknownBoards) {
  bootMenu();
  Board_UIs& s = makeStack();
  s.OpenBoard("A");
  s.OpenBoard("B");
  s.OpenBoard("C");
  calls.clear();

  // Not on top: it leaves the stack; the top board is shown and begins again.
  s.CloseBoard("B");
  EXPECT_EQ(stack(s), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"B.OnClose", "C.OnBegin"}));
  EXPECT_TRUE(active(s, "C"));

  calls.clear();
  s.CloseBoard("B");
  s.CloseBoard("Nothing");
  EXPECT_TRUE(calls.empty());

  s.CloseBoard("C");
  EXPECT_EQ(stack(s), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(active(s, "A"));
  EXPECT_EQ(calls, (std::vector<std::string>{"C.OnClose", "A.OnBegin"}));
  s.CloseBoard("A");
  EXPECT_FALSE(s.IsBoardOpening());
  EXPECT_FALSE(active(s, "A"));
}

TEST_F(BoardStackTest, UnknownBoardOpensNothingAndSaysComingSoon) {
  bootMenu();
  LogCapture log;
  Board_UIs& s = makeStack();
  EXPECT_EQ(s.OpenAndReturnBoard("BoardArena"), nullptr);
  EXPECT_FALSE(s.IsBoardOpening());
  EXPECT_TRUE(logged(log, "BoardArena is not exits."));
  run(0.3);
  ASSERT_TRUE(isShown<PopupNotice>());
  EXPECT_EQ(live<PopupNotice>()->describeText->text(), "Coming soon!");
}

// Two boards of one name: the first is the one the name reaches, the second
// is reported and left out, and the stack works on.
TEST_F(BoardStackTest, DuplicateNameIsReportedAndSkipped) {
  bootMenu();
  LogCapture log;
  Board_UIs& s = makeStack({"A", "Twin", "Twin"});
  eng::SceneObject* first = s.transform().child(1) ? &s.transform().child(1)->gameObject() : nullptr;
  EXPECT_EQ(s.GetBoard("Twin"), first);
  EXPECT_EQ(s.dicBoards.size(), 2u);
  EXPECT_TRUE(logged(log, "a second board named \"Twin\""));
  s.OpenBoard("Twin");
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(s.transform().child(2)->gameObject().activeSelf());
  problems.clear();
}

// The menu's own stack reaches the hero board by name; the board leaves the
// stack when the popup has gone.
TEST_F(BoardStackTest, MenuStackOpensTheHeroBoardPopup) {
  bootMenu();
  Board_UIs* s = Board_UIs::Instance();
  ASSERT_NE(s, nullptr);
  eng::SceneObject* board = s->OpenAndReturnBoard("PopupHeroSetup");
  ASSERT_NE(board, nullptr);
  run(0.3);
  ASSERT_TRUE(isShown<PopupHeroSetup>());
  EXPECT_EQ(board->getComponent<PopupLinkBoard>()->popup(), live<PopupHeroSetup>());
  EXPECT_TRUE(s->IsBoardOpening("PopupHeroSetup"));
  click(named(*live<PopupHeroSetup>(), "ButtonClose"));
  run(0.3);
  EXPECT_FALSE(isShown<PopupHeroSetup>());
  EXPECT_FALSE(s->IsBoardOpening());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
