/*
 * Drives popups through their manager in a world that is stepped by hand, and checks showing,
 * hiding, reuse of instances, queueing and opening by name. The fixture registers the templates
 * and the popup types that go with them, then loads a scene and steps once, so that the manager
 * exists when a test body starts. Popups and their callbacks write into a log reached through one
 * global pointer, which lets a test compare the order of events, while engine messages are
 * gathered in a second list. Animations are checked by running part of their time, looking, and
 * then running just past their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Popup.h"
#include "foundation/PopupController.h"
#include "foundation/PopupManager.h"

namespace {

// Points at the running fixture's log from SetUp to TearDown. At other times it is null and note()
// drops what it is given.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

// Writes what happens to it into the log; LoadData keeps the text it was given.
struct BoardPopup : Popup {
  int loads = 0;
  std::string shownText;
  void LoadData() override {
    ++loads;
    // A null result is turned into an empty text, so the log line of a popup shown without a text
    // is just "load:".
    const std::string* s = DataAs<std::string>();
    shownText = s ? *s : "";
    note("load:" + shownText);
  }
};
struct OtherPopup : Popup {
  void LoadData() override { note("other:load"); }
};
// SetUp neither lists this type nor adds a template for it, so tests can ask the manager for
// something it cannot build.
struct UnlistedPopup : Popup {
  void LoadData() override {}
};

constexpr float kPanelWidth = 400, kPanelHeight = 300;

// A popup template: a full-screen root with its canvas group and popup, and a
// 400 x 300 panel that the animations move.
template <class T>
void buildPopup(eng::SceneObject& o) {
  eng::rectTransformOf(o).stretchToParent();
  // The group has to sit on the same object as the popup: watch, alphaOf and interactable look it
  // up from the popup and use the pointer without a null check.
  o.addComponent<eng::CanvasGroup>();
  T& popup = o.addComponent<T>();
  eng::SceneObject& panel = eng::createUiObject("Panel", &o.transform());
  eng::RectTransform& rt = eng::rectTransformOf(panel);
  rt.setSizeDelta({kPanelWidth, kPanelHeight});
  // The panel must be handed over here, as scaleOf and the fly tests reach it through the popup.
  popup._popupPanel = rt;
}

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    eng::log::setConsoleEnabled(false);
    logToken = eng::log::subscribe([this](eng::LogLevel, const std::string& m) { messages.push_back(m); });
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().registerScene(2, "GamePlay", [](eng::World&, const eng::Scene&) {});
    // Has to come before the first load and step, which run the hook. manager() dereferences the
    // instance unchecked, so without it the first call in a test would go through a null pointer.
    world.addStartHook(&PopupManager::CreateInstance);
    world.templates().add(eng::Template("BoardPopup", &buildPopup<BoardPopup>, false));
    world.templates().add(eng::Template("OtherPopup", &buildPopup<OtherPopup>, false));
    // Ties the popup type to the name of its template, which is how a call such as
    // ShowImmediately<BoardPopup>() finds what to copy.
    PopupHolder::Register<BoardPopup>("BoardPopup");
    PopupHolder::Register<OtherPopup>("OtherPopup");
    world.scenes().loadScene(1);
    world.step();  // start hooks
  }
  void TearDown() override {
    // The listener captures this fixture, so it must be gone before the fixture is, or later
    // messages would be pushed into a destroyed vector.
    eng::log::unsubscribe(logToken);
    eng::log::setConsoleEnabled(true);
    g_log = nullptr;
  }

  PopupManager& manager() { return *PopupManager::Instance(); }
  // Turns seconds into whole frames at 60 to the second, rounded to the nearest: 0.1 gives 6, 0.12
  // gives 7 (from 7.2) and 0.25 gives 15. A default animation of 0.2 seconds is 12 frames, so 0.1
  // is half way and 0.1 followed by 0.12 ends one frame past it.
  void run(double seconds) { world.stepFrames(static_cast<int>(std::lround(seconds * 60))); }
  // Compares whole messages, so a text that is only part of a longer message does not count.
  bool logged(const std::string& m) const {
    for (const auto& s : messages)
      if (s == m) return true;
    return false;
  }
  // The load is asynchronous, so the world is stepped until the scene is active or the limit is
  // reached. A failed ASSERT leaves only this helper, and the calling test goes on.
  void loadScene(int index) {
    world.scenes().loadSceneAsync(index);
    ASSERT_TRUE(world.stepUntil([&] { return world.scenes().activeScene().buildIndex == index; }, 20));
  }
  // Notes every callback of a popup, with the interactable flag and the
  // active flag of the moment.
  void watch(Popup& p) {
    // Each call adds a further set of listeners, so a popup should be watched once per test, or
    // every event would be noted twice.
    eng::CanvasGroup* g = p.getComponent<eng::CanvasGroup>();
    p.OnShowStartAction.add([] { note("showStart"); });
    // The flag is read when the callback runs, not when watch() is called, so the log tells
    // whether input was on at that moment.
    p.OnShowCompleteAction.add([g] { note(std::string("showComplete interactable=") + (g->interactable ? "1" : "0")); });
    p.OnHideStartAction.add([] { note("hideStart"); });
    eng::SceneObject* o = &p.gameObject();
    p.OnHideCompleteAction.add([o] { note(std::string("hideComplete active=") + (o->activeSelf() ? "1" : "0")); });
  }
  static float scaleOf(Popup& p) { return p._popupPanel->transform().localScale().x; }
  static float alphaOf(Popup& p) { return p.getComponent<eng::CanvasGroup>()->alpha; }
  static bool interactable(Popup& p) { return p.getComponent<eng::CanvasGroup>()->interactable; }

  // Declared before log and therefore destroyed after it. Anything a popup notes while the world
  // goes down would hit a dead vector, had TearDown not reset g_log.
  eng::World world;
  std::vector<std::string> log, messages;
  int logToken = 0;
};

// ---------------------------------------------------------------- show and hide

TEST_F(PopupTest, ShowScalesUpAndFadesInOnRealTimeThenTakesInput) {
  BoardPopup* p = manager().ShowImmediately<BoardPopup>(std::string("first"));
  ASSERT_NE(p, nullptr);
  // The start values are applied at once and the data is loaded in the same frame.
  EXPECT_TRUE(p->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(scaleOf(*p), 0);
  EXPECT_FLOAT_EQ(alphaOf(*p), 0);
  EXPECT_EQ(p->loads, 1);
  EXPECT_EQ(p->shownText, "first");
  EXPECT_EQ(p->transform().parent(), &manager().transform());
  EXPECT_TRUE(p->IsShowing());

  run(0.1);  // half way, linear ease
  EXPECT_NEAR(scaleOf(*p), 0.5f, 0.02f);
  // Only loose bounds: at half time the alpha has to be on its way, but it is not held to 0.5 as
  // the scale is.
  EXPECT_GT(alphaOf(*p), 0.1f);
  EXPECT_LT(alphaOf(*p), 1.0f);
  run(0.12);
  EXPECT_FLOAT_EQ(scaleOf(*p), 1);
  EXPECT_FLOAT_EQ(alphaOf(*p), 1);
  EXPECT_FALSE(p->IsShowing());
  EXPECT_TRUE(interactable(*p));
}

TEST_F(PopupTest, ShowAndHideRunTheirCallbacksInOrder) {
  // Made ahead of the first show so that the listeners are in place for "showStart". The shows
  // below reuse this instance.
  BoardPopup* p = manager().InstantiatePopup<BoardPopup>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->gameObject().activeSelf());  // made inactive
  watch(*p);

  manager().ShowImmediately<BoardPopup>(std::string("a"));
  run(0.25);
  p->HidePopup();
  EXPECT_FALSE(interactable(*p));  // at once
  EXPECT_TRUE(p->gameObject().activeSelf());
  run(0.1);
  EXPECT_NEAR(scaleOf(*p), 0.5f, 0.02f);
  EXPECT_TRUE(p->gameObject().activeSelf());
  run(0.12);
  EXPECT_FALSE(p->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(scaleOf(*p), 0);

  // Shown again after the hide: input only once the entry animation is over.
  manager().ShowImmediately<BoardPopup>(std::string("b"));
  EXPECT_FALSE(interactable(*p));
  run(0.1);
  EXPECT_FALSE(interactable(*p));
  run(0.12);
  EXPECT_TRUE(interactable(*p));

  // The completion callback runs before the show switches input on. After a hide has cleared the
  // flag it therefore still reads 0, although input is on once the frame is over. The first show
  // reads 1 because no hide has cleared the flag yet.
  const std::vector<std::string> expected = {
      "showStart", "load:a", "showComplete interactable=1", "hideStart", "hideComplete active=0",
      "showStart", "load:b", "showComplete interactable=0"};
  EXPECT_EQ(log, expected);
}

TEST_F(PopupTest, AnimationsCompleteWhileTheGameIsPaused) {
  // At scale 0 game time stands still, so an animation tied to it would stay at its start values.
  // The usual 15 frames must still finish the show, and later the hide.
  world.setTimeScale(0);
  BoardPopup* p = manager().ShowImmediately<BoardPopup>(std::string("paused"));
  run(0.25);
  EXPECT_FLOAT_EQ(scaleOf(*p), 1);
  EXPECT_TRUE(interactable(*p));
  p->HidePopup();
  run(0.25);
  EXPECT_FALSE(p->gameObject().activeSelf());
}

// Where each mode puts the panel when it starts to come in, and where it
// leaves it when it has gone out.
TEST_F(PopupTest, FlyModesComeInFromTheirSideAndLeaveTowardsIt) {
  struct Case {
    PopupShowMode mode;
    eng::Vec2 outside;
  };
  // The horizontal modes are named after the direction of travel: FlyRight starts one panel width
  // to the left, at x = -400, and moves right to 0. The vertical ones are named after the side
  // they come from: FlyBot starts at y = -300 and rises to 0.
  const Case cases[] = {{PopupShowMode::FlyRight, {-kPanelWidth, 0}},
                        {PopupShowMode::FlyLeft, {kPanelWidth, 0}},
                        {PopupShowMode::FlyBot, {0, -kPanelHeight}},
                        {PopupShowMode::FlyTop, {0, kPanelHeight}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The same instance serves all four cases, so the mode is set anew and the panel put back to
    // the middle each time round.
    BoardPopup* p = manager().InstantiatePopup<BoardPopup>();
    p->ShowMode = c.mode;
    eng::RectTransform& panel = *p->_popupPanel;
    panel.setAnchoredPosition({0, 0});  // where the previous case left it
    manager().ShowImmediately<BoardPopup>();
    EXPECT_FLOAT_EQ(panel.anchoredPosition().x, c.outside.x);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, c.outside.y);
    run(0.25);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 0);
    EXPECT_TRUE(interactable(*p));
    p->HidePopup();
    run(0.25);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().x, c.outside.x);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, c.outside.y);
    EXPECT_FALSE(p->gameObject().activeSelf());
  }
}

TEST_F(PopupTest, BlackOutFadesTheGroupAndHidesInHalfTheTime) {
  BoardPopup* p = manager().InstantiatePopup<BoardPopup>();
  p->ShowMode = PopupShowMode::BlackOut;
  // With 0.4 seconds the entry is over after 0.2, or 12 frames, which the 13 frames of run(0.22)
  // just cover. The fade needs all 24 frames, and two such runs make 26.
  p->ANIM_TIME = 0.4f;
  manager().ShowImmediately<BoardPopup>();
  EXPECT_FLOAT_EQ(alphaOf(*p), 0);
  EXPECT_FLOAT_EQ(scaleOf(*p), 1);  // the panel is left alone
  run(0.22);
  EXPECT_TRUE(interactable(*p));  // the entry ends after half the time
  run(0.22);
  EXPECT_FLOAT_EQ(alphaOf(*p), 1);
  p->HidePopup();
  run(0.22);
  EXPECT_FALSE(p->gameObject().activeSelf());
  run(0.22);  // the background fade takes the whole time
  EXPECT_FLOAT_EQ(alphaOf(*p), 0);
}

// ---------------------------------------------------------------- instances

TEST_F(PopupTest, OneInstancePerTypeIsReusedAcrossASceneLoad) {
  BoardPopup* first = manager().ShowImmediately<BoardPopup>(std::string("menu"));
  OtherPopup* other = manager().ShowImmediately<OtherPopup>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(manager().CurentPopup.get(), other);
  run(0.25);
  first->HidePopup();
  run(0.25);

  // The popups are children of the manager, so they live through the scene load only if this very
  // object does. A rebuilt manager would leave first and other dangling.
  PopupManager* before = &manager();
  loadScene(2);
  ASSERT_EQ(PopupManager::Instance(), before);

  BoardPopup* again = manager().ShowImmediately<BoardPopup>(std::string("battle"));
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->shownText, "battle");
  // any_cast needs the exact type and throws on another. It works here because the payload was
  // passed as a std::string and not as a bare literal.
  EXPECT_EQ(std::any_cast<std::string>(again->Data()), "battle");
  EXPECT_EQ(manager().CurentPopup.get(), again);
  // Each popup is listed once, in order of first showing.
  ASSERT_EQ(manager().ListCurentPopup.size(), 2u);
  EXPECT_EQ(manager().ListCurentPopup[0].get(), first);
  EXPECT_EQ(manager().ListCurentPopup[1].get(), other);
  // Shown last, drawn on top.
  EXPECT_EQ(again->transform().siblingIndex(), manager().transform().childCount() - 1);
}

TEST_F(PopupTest, ASecondManagerDestroysItselfAndTheFirstStays) {
  PopupManager* first = &manager();
  eng::SceneObject& o = world.createObject("PopupManager (2)");
  o.addComponent<PopupManager>();
  PopupManager::CreateInstance();  // does nothing: there is one
  // By the end of this step the second object is gone. Its going must not clear or replace the
  // instance pointer, which the next check looks at.
  world.step();
  EXPECT_EQ(PopupManager::Instance(), first);
  EXPECT_EQ(world.find("PopupManager (2)"), nullptr);
  EXPECT_EQ(world.findObjectsOfType<PopupManager>().size(), 1u);
}

TEST_F(PopupTest, APopupTypeWithoutTemplateShowsNothing) {
  BoardPopup* p = manager().ShowImmediately<BoardPopup>();
  EXPECT_EQ(manager().ShowImmediately<UnlistedPopup>(std::string("x")), nullptr);
  EXPECT_TRUE(logged("Popup is not existed"));
  // A failed show leaves the records alone: the popup shown before stays the current one and the
  // list does not grow.
  EXPECT_EQ(manager().CurentPopup.get(), p);
  EXPECT_EQ(manager().ListCurentPopup.size(), 1u);
}

TEST_F(PopupTest, ATemplateWithoutThePopupTypeIsRefused) {
  world.templates().add(eng::Template("Wrong", &buildPopup<OtherPopup>, false));
  PopupManager& m = manager();
  // The name leads to a template that builds an OtherPopup. The lookup therefore succeeds and the
  // mismatch comes out only on the finished copy, which then has to be destroyed as well as
  // refused.
  m.popupHolder->Add<UnlistedPopup>("Wrong");
  EXPECT_EQ(m.ShowImmediately<UnlistedPopup>(), nullptr);
  world.step();
  EXPECT_EQ(world.findObjectsOfType<OtherPopup>(true).size(), 0u);  // the copy is thrown away
}

TEST_F(PopupTest, HideDestroyPopupDestroysAfterTheHideAnimation) {
  BoardPopup* p = manager().ShowImmediately<BoardPopup>();
  watch(*p);
  run(0.25);
  // Once the popup is destroyed p dangles, while the handle turns false, so the checks after the
  // hide go through h.
  eng::Handle<BoardPopup> h(p);
  p->HideDestroyPopup<BoardPopup>();
  run(0.1);
  ASSERT_TRUE(h);  // still there while it animates
  EXPECT_FALSE(h->isDestroying());
  EXPECT_TRUE(h->gameObject().activeSelf());
  run(0.15);
  EXPECT_FALSE(h);
  EXPECT_EQ(log.back(), "hideComplete active=0");  // its callbacks ran before it went

  // The destroyed popup must not be handed out again. The manager builds a new one, and the count
  // below shows that exactly one is left.
  BoardPopup* fresh = manager().ShowImmediately<BoardPopup>(std::string("new"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->shownText, "new");
  EXPECT_EQ(world.findObjectsOfType<BoardPopup>(true).size(), 1u);
}

TEST_F(PopupTest, ShowingAgainDuringTheHideKeepsThePopup) {
  BoardPopup* p = manager().ShowImmediately<BoardPopup>();
  watch(*p);
  run(0.25);
  eng::Handle<BoardPopup> h(p);
  p->HideDestroyPopup<BoardPopup>();
  run(0.1);
  manager().ShowImmediately<BoardPopup>(std::string("back"));
  EXPECT_FLOAT_EQ(scaleOf(*p), 0);  // restarted from the start values
  // 30 frames, far beyond the point where the interrupted hide would have ended, so a hide or
  // destruction that was still pending would show up in the checks below.
  run(0.5);
  ASSERT_TRUE(h);
  EXPECT_TRUE(p->gameObject().activeSelf());
  EXPECT_TRUE(interactable(*p));
  EXPECT_FLOAT_EQ(scaleOf(*p), 1);
  // An interrupted hide counts as never completed: its completion callback is dropped, not just
  // delayed.
  EXPECT_EQ(std::count(log.begin(), log.end(), "hideComplete active=0"), 0);
}

TEST_F(PopupTest, HideAllPopupSwitchesOffAtOnceWithoutCallbacks) {
  BoardPopup* p = manager().ShowImmediately<BoardPopup>(std::string("a"));
  OtherPopup* q = manager().ShowImmediately<OtherPopup>();
  run(0.25);
  // Leaves q in the middle of its hide while p is soon in the middle of a show, so both kinds of
  // animation are cut off below.
  q->HidePopup();
  watch(*p);
  watch(*q);
  manager().ShowImmediately<BoardPopup>(std::string("b"));  // mid-animation when switched off
  // Cleared after the show has noted its start and its load, so that whatever is found later was
  // written from here on.
  log.clear();
  run(0.05);

  manager().HideAllPopup();
  EXPECT_FALSE(p->gameObject().activeSelf());
  EXPECT_FALSE(q->gameObject().activeSelf());
  // Long enough for both animations to have ended, had they kept running, and to have noted their
  // completion.
  run(0.5);
  // The message is evaluated only if the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(manager().CurentPopup.get(), p);  // the record stays
  EXPECT_EQ(manager().ListCurentPopup.size(), 2u);

  manager().ShowImmediately<BoardPopup>(std::string("c"));
  run(0.25);
  EXPECT_TRUE(p->gameObject().activeSelf());
  EXPECT_TRUE(interactable(*p));
  EXPECT_EQ(log, (std::vector<std::string>{"showStart", "load:c", "showComplete interactable=1"}));
}

TEST_F(PopupTest, CloseCurentPopupsHidesTheCurrentOneAndForgetsIt) {
  manager().CloseCurentPopups();  // none: nothing happens
  BoardPopup* p = manager().ShowImmediately<BoardPopup>();
  run(0.25);
  // Goes through the normal animated hide: input is off at once and the object follows 0.2 seconds
  // later. The current popup is forgotten right away, whereas HideAllPopup keeps it.
  manager().CloseCurentPopups();
  EXPECT_FALSE(manager().CurentPopup);
  EXPECT_FALSE(interactable(*p));
  run(0.25);
  EXPECT_FALSE(p->gameObject().activeSelf());
}

// ---------------------------------------------------------------- queue

TEST_F(PopupTest, QueuedPopupsShowOneAfterAnother) {
  // Nothing is showing yet, so the first request is shown at once. The second waits, but its
  // instance is already made and returned, still inactive.
  BoardPopup* a = manager().ShowPopupInQueue<BoardPopup>(std::string("queued"));
  OtherPopup* b = manager().ShowPopupInQueue<OtherPopup>();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(a->shownText, "queued");
  EXPECT_FALSE(b->gameObject().activeSelf());
  // Counts the waiting popups only. The one on screen has left the queue, so two requests give 1.
  EXPECT_EQ(manager().QueueCount(), 1u);
  EXPECT_TRUE(logged("Popup Queue Count: 1"));
  EXPECT_TRUE(logged("Popup Show: BoardPopup"));

  run(0.25);
  a->HidePopup();
  // Six of the 12 frames of the hide: b has to wait for its end and not just for its start.
  run(0.1);
  EXPECT_FALSE(b->gameObject().activeSelf());  // not before a has gone
  run(0.15);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(manager().QueueCount(), 0u);

  // Showing and hiding a again later does not show anything twice.
  run(0.25);
  b->HidePopup();
  run(0.25);
  EXPECT_EQ(std::count(log.begin(), log.end(), "other:load"), 1);
  EXPECT_EQ(manager().ShowPopupInQueue<UnlistedPopup>(), nullptr);
}

TEST_F(PopupTest, AQueuedPopupSwitchedOffByHideAllPopupNoLongerHoldsTheQueue) {
  BoardPopup* a = manager().ShowPopupInQueue<BoardPopup>();
  // HideAllPopup works through this list, and showing from the queue does not enter a popup in it,
  // so a is put in by hand.
  manager().ListCurentPopup.emplace_back(a);  // as if it had also been shown directly
  manager().HideAllPopup();
  ASSERT_FALSE(a->gameObject().activeSelf());
  // No completion callback came from a, since HideAllPopup runs none. The queue must notice that a
  // is inactive, or b would wait for ever.
  OtherPopup* b = manager().ShowPopupInQueue<OtherPopup>();
  EXPECT_TRUE(b->gameObject().activeSelf());
}

// ---------------------------------------------------------------- controller

struct Part : eng::Component, IPopup {
  std::string tag;
  explicit Part(std::string t) : tag(std::move(t)) {}
  void InitPopup() override { note("init:" + tag); }
};

TEST_F(PopupTest, PopupControllerOpensItsChildrenByName) {
  eng::SceneObject& root = world.createObject("Boards");
  auto& shop = world.createObject("Shop", &root.transform());
  shop.addComponent<Part>("shop");
  auto& item = world.createObject("Item", &shop.transform());
  item.addComponent<Part>("item");
  // Switched off before the controller is added: inactive children, and parts nested inside them
  // such as "item", still have to be initialised.
  shop.setActive(false);
  auto& quests = world.createObject("Quests", &root.transform());
  quests.addComponent<Part>("quests");
  // Carries no Part on purpose. Had it replaced the first one, opening "Quests" would find no
  // component, and reading its tag would go through null.
  world.createObject("Quests", &root.transform());  // a second of the name: an error, the first stays
  // Added last, when all the children it collects exist. The expected log shows the order: each
  // child, then what is nested in it, then the next child.
  root.addComponent<PopupController>();
  world.step();

  EXPECT_EQ(log, (std::vector<std::string>{"init:shop", "init:item", "init:quests"}));
  Part* opened = PopupController::OpenPopup<Part>("Shop");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->tag, "shop");
  EXPECT_TRUE(shop.activeSelf());
  EXPECT_EQ(PopupController::OpenPopup<Part>("Quests")->tag, "quests");
  EXPECT_EQ(PopupController::OpenPopup<Part>("Missing"), nullptr);
}

}  // namespace
