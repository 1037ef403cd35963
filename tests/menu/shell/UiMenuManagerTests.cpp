/*
 * Plays the booted menu through simulated clicks, raw pointer input and stepped time, and checks
 * how its buttons, popups and hint pointers answer. A test boots the menu first, then walks a
 * table of cases in that one world, so a case has to close its popup or wait out its pointer
 * before the next begins. Popups are looked up by type after the click and compared with the
 * manager's current one. Hint pointers are found as children of the menu's hint parent, the newest
 * last.
 */
#include "menu/UiMenuManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/AppServices.h"
#include "foundation/popups/PopupNotice.h"
#include "menu/HintBoard.h"
#include "menu/PointerAnimation.h"
#include "menu/PopupSettingsMenu.h"
#include "menu/boards/PopupAdsReward.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupShop.h"
#include "menu/boards/PopupStickman.h"
#include "menu/boards/PopupTower.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/stage/PopupSelectStage.h"

namespace {

using MenuButtonsTest = MenuShellTest;

// Every menu button, clicked at its place on the screen, opens its popup;
// closing it sends the hint pointer to the button it came from.
TEST_F(MenuButtonsTest, EachButtonOpensItsPopup) {
  struct Case {
    const char* button;
    // A function and not a pointer, because each row names another popup type and the lookup must
    // run after the click.
    std::function<Popup*(MenuButtonsTest&)> popup;
  } cases[] = {
      {"ButtonHero", [](MenuButtonsTest& t) { return t.live<PopupHeroSetup>(); }},
      {"ButtonTower", [](MenuButtonsTest& t) { return t.live<PopupTower>(); }},
      {"ButtonShop", [](MenuButtonsTest& t) { return t.live<PopupShop>(); }},
      {"ButtonSettings", [](MenuButtonsTest& t) { return t.live<PopupSettingsMenu>(); }},
      {"ButtonDailyGift", [](MenuButtonsTest& t) { return t.live<PopupDailyGift>(); }},
      {"ButtonFeedback", [](MenuButtonsTest& t) { return t.live<PopupFeedback>(); }},
      {"ButtonRate", [](MenuButtonsTest& t) { return t.live<PopupRate>(); }},
      {"ButtonAdsReward", [](MenuButtonsTest& t) { return t.live<PopupAdsReward>(); }},
      {"ButtonStickman", [](MenuButtonsTest& t) { return t.live<PopupStickman>(); }},
      {"ButtonPlay", [](MenuButtonsTest& t) { return t.live<PopupSelectStage>(); }},
  };
  bootMenu();
  // Set between two boots, so that the second one builds the menu with the stage already at 5.
  GameDatas::StageCurrent(5);
  bootMenu();  // at stage 5 every button is shown
  for (const Case& c : cases) {
    click(menuButton(c.button));
    run(0.3);
    Popup* p = c.popup(*this);
    ASSERT_NE(p, nullptr) << c.button;
    EXPECT_TRUE(p->gameObject().activeSelf()) << c.button;
    EXPECT_EQ(manager().CurentPopup.get(), p) << c.button;
    // Closed and given time to hide before the next round, which clicks a button at its place on
    // the same screen.
    p->HidePopup();
    run(0.3);
  }
  // Hidden popups can still be looked up and keep the values of their last showing: the shop
  // button asked for tab 1, and the stage popup took the current stage.
  EXPECT_EQ(live<PopupShop>()->_tab, 1);
  EXPECT_EQ(live<PopupSelectStage>()->_stage, 5);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MenuButtonsTest, PlayOnlineOnlyTellsWhenItOpens) {
  struct Case {
    int reachability;
    // The stage is the same in both rows, so the second shows that a missing connection is told
    // before the stage lock.
    const char* notice;
  } cases[] = {{1, "Unlocks at stage 30."}, {0, "No internet connection. Please try again."}};
  bootMenu();
  for (const Case& c : cases) {
    eng::app::forceReachability(c.reachability);
    click(menuButton("ButtonPlayOnline"));
    run(0.3);
    ASSERT_TRUE(isShown<PopupNotice>()) << c.reachability;
    EXPECT_EQ(live<PopupNotice>()->describeText->text(), c.notice);
    // The exact list proves that the click opened nothing besides the notice.
    EXPECT_EQ(shownPopups(), (std::vector<std::string>{"PopupNotice"}));
    live<PopupNotice>()->Close();
    run(0.3);
  }
  // The forced value belongs to the app services and not to this world, so it is set back for the
  // tests that follow.
  eng::app::forceReachability(-1);
}

// Held, the button shrinks; dragged off it grows back, dragged on again it
// shrinks again, and let go it grows back. On real time: a frozen game
// does not stop it.
TEST_F(MenuButtonsTest, PressAnimationFollowsThePointer) {
  bootMenu();
  world->setTimeScale(0);
  eng::Button& hero = menuButton("ButtonHero");
  PointerAnimation* anim = hero.gameObject().getComponent<PointerAnimation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_FLOAT_EQ(anim->pressedScale, 0.9f);
  EXPECT_FLOAT_EQ(anim->duration, 0.1f);
  eng::Rect r = eng::rectTransformOf(hero.gameObject()).worldRect();
  const eng::Vec2 on{r.x + r.width / 2, r.y + r.height / 2};
  // Three heights below the top edge, so two below the bottom one: a button 100 high at y 200 ends
  // at 300, and this point lies at 500.
  const eng::Vec2 off{r.x + r.width / 2, r.y + r.height * 3};
  eng::UiSystem& ui = world->service<eng::UiSystem>();
  auto scale = [&] { return hero.transform().localScale().x; };

  struct Step {
    eng::Vec2 at;
    bool held;
    float scale;
    // Stays true while the finger is held outside the button: the flag follows the hold, and only
    // the scale follows the position.
    bool pressed;
    const char* what;
  } steps[] = {
      {on, true, 0.9f, true, "pressed"},
      {off, true, 1.0f, true, "dragged off"},
      {on, true, 0.9f, true, "dragged back on"},
      {on, false, 1.0f, false, "let go"},
  };
  world->step();
  for (const Step& s : steps) {
    ui.submitPointer(0, s.at, s.held);
    // The submitted pointer takes effect in a step, so the animation has begun before its time is
    // measured.
    world->step();
    run(0.05);
    const float half = scale();
    // After 0.05 of the 0.1 seconds the scale is near 0.95. The strict bounds fail if it jumps
    // straight to its end or does not move.
    EXPECT_TRUE(half > 0.9f && half < 1.0f) << s.what << ": halfway, " << half;
    run(0.1);
    EXPECT_NEAR(scale(), s.scale, 1e-4) << s.what;
    EXPECT_EQ(anim->isPressed, s.pressed) << s.what;
  }
  // Hovering without a press changes nothing.
  ui.submitPointer(0, off, false);
  world->step();
  ui.submitPointer(0, on, false);
  run(0.2);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

// The pointer starts from the menu's middle at six times its size and ends
// on the button at its own size, then is gone two seconds later.
TEST_F(MenuButtonsTest, HintPointerFliesToTheButtonOfItsValue) {
  bootMenu();
  eng::Transform& hints = *menu().hintBoardParent;
  auto pointers = [&] {
    int n = 0;
    // Adds 1 for an active child and 0 for a hidden one, so a finished pointer still under the
    // parent does not count.
    for (eng::Transform* t : hints.children()) n += t->gameObject().activeSelf();
    return n;
  };
  // No entry for the value, or an entry whose button has gone: nothing.
  menu().ShowHintPopup(UiMenuReferenceButtton::Achievements);
  menu().ShowHintPopup(UiMenuReferenceButtton::BattlePass);
  EXPECT_EQ(pointers(), 0);

  struct Case {
    UiMenuReferenceButtton value;
    const char* button;
  } cases[] = {{UiMenuReferenceButtton::Hero, "ButtonHero"},
               {UiMenuReferenceButtton::Item, "ButtonShop"},
               {UiMenuReferenceButtton::Stickman, "ButtonStickman"},
               {UiMenuReferenceButtton::DailyQuest, "ButtonQuest"}};
  for (const Case& c : cases) {
    menu().ShowHintPopup(c.value);
    // Exactly one holds only because the round before waited until its own pointer had gone.
    ASSERT_EQ(pointers(), 1) << c.button;
    HintBoard* hint = hints.child(hints.childCount() - 1)->gameObject().getComponent<HintBoard>();
    ASSERT_NE(hint, nullptr);
    // The first step of the flight is taken at once.
    const float firstStep = HintBoard::kSpeed / 60 + 1;
    // Six less the little that one step of the flight takes off.
    EXPECT_GT(hint->transform().localScale().x, 5.5f) << c.button;
    // One frame's travel at 60 frames a second, with one unit of slack.
    EXPECT_LE(eng::Vec3::distance(hint->transform().position(), menu().transform().position()), firstStep) << c.button;
    run(1);
    const eng::Vec3 target = menuButton(c.button).transform().position();
    EXPECT_NEAR(hint->transform().position().x, target.x, 1) << c.button;
    EXPECT_NEAR(hint->transform().position().y, target.y, 1) << c.button;
    EXPECT_FLOAT_EQ(hint->transform().localScale().x, 1) << c.button;
    // The pointer landed within the second before, so 2.1 more seconds are sure to pass the end of
    // its two-second stay.
    run(2.1);
    EXPECT_EQ(pointers(), 0) << c.button;
  }

  // An entry with an empty target is passed over just as a missing entry is.
  menu().MenuHint.push_back({eng::Handle<eng::Transform>(), UiMenuReferenceButtton::Achievements});
  menu().ShowHintPopup(UiMenuReferenceButtton::Achievements);
  EXPECT_EQ(pointers(), 0);
}

// Boards point back at their own buttons once they have hidden; the shop at
// the items when it was on the items tab.
TEST_F(MenuButtonsTest, ClosedBoardsPointAtTheirButtons) {
  bootMenu();
  eng::Transform& hints = *menu().hintBoardParent;
  struct Case {
    // Opened through the manager and not by a click, so the hint can only come from the board's
    // own closing.
    std::function<Popup*(PopupManager&)> open;
    const char* button;
  } cases[] = {
      {[](PopupManager& m) { return m.ShowImmediately<PopupTower>(); }, "ButtonTower"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupShop>(std::any(4)); }, "ButtonShop"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupSettingsMenu>(); }, "ButtonSettings"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupFeedback>(); }, "ButtonFeedback"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupAdsReward>(); }, "ButtonAdsReward"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupDailyGift>(); }, "ButtonDailyGift"},
  };
  for (const Case& c : cases) {
    Popup* p = c.open(manager());
    run(0.3);
    p->HidePopup();
    // The hint is sent once the board has finished hiding, so looking for the pointer right after
    // the call would be too early.
    run(0.3);
    if (!c.button) continue;
    ASSERT_GT(hints.childCount(), 0) << c.button;
    eng::Transform& pointer = *hints.child(hints.childCount() - 1);
    ASSERT_TRUE(pointer.gameObject().activeSelf()) << c.button;
    run(1);
    EXPECT_NEAR(pointer.position().x, menuButton(c.button).transform().position().x, 1) << c.button;
    // Lets this pointer vanish, so that an active last child in the next round is that round's
    // own.
    run(2.1);
  }
}

}  // namespace
