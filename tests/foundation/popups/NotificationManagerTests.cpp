/*
 * Checks the notice and confirm dialogs that NotificationManager puts up, from the push call
 * through real taps to the chosen action. A push fills a popup that the manager keeps and reuses,
 * so the helpers can fetch the same dialog again at any time. A button first hides the dialog, and
 * its action runs once the hide has finished, so the tests step frames between a tap and its
 * result. The shortage dialogs go through the shared openShop hook, and with no popup manager the
 * text goes to the log instead.
 */
#include "foundation/popups/NotificationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupFixture.h"
#include "foundation/popups/PopupNotice.h"

namespace {

class NoticeTest : public PopupScene {
 protected:
  // The hook is static and may hold a lambda over a test's local variables, so it must be emptied
  // before the next test.
  ~NoticeTest() override { NotificationManager::openShop = nullptr; }
  // Returns the existing dialog rather than a new one, so it can be called before and after a
  // push.
  PopupConfirm& confirm() { return *manager().InstantiatePopup<PopupConfirm>(); }
  eng::Button& ok() { return buttonNamed(confirm().gameObject(), "ButtonConfirm"); }
  eng::Button& cancel() { return buttonNamed(confirm().gameObject(), "ButtonCancel"); }
  // Reads the popup object's own active flag, which stays on during the hide animation and goes
  // off at its end.
  bool visible(const Popup& p) const { return p.gameObject().activeSelf(); }
};

TEST_F(NoticeTest, NoticeShowsItsTextAndATapAnywhereClosesIt) {
  NotificationManager::PushNotice("Saved.");
  PopupNotice* notice = manager().InstantiatePopup<PopupNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(manager().CurentPopup.get(), notice);
  EXPECT_EQ(notice->describeText->text(), "Saved.");
  EXPECT_EQ(notice->desText, "Saved.");
  EXPECT_EQ(manager().QueueCount(), 0u);  // shown at once, never queued
  // At 60 frames a second this is 18 frames, enough for a show or hide to finish before the next
  // tap.
  run(0.3);

  // A second notice replaces the first on the same popup.
  NotificationManager::PushNotice("Again.");
  EXPECT_EQ(manager().InstantiatePopup<PopupNotice>(), notice);
  EXPECT_EQ(notice->describeText->text(), "Again.");
  run(0.3);
  tap(*notice->describeText);  // on the panel, not only the backdrop
  run(0.3);
  EXPECT_FALSE(visible(*notice));

  // Shown without data, the label keeps its text.
  manager().ShowImmediately<PopupNotice>();
  EXPECT_EQ(notice->describeText->text(), "Again.");
}

// The action records whether the dialog is still visible when it runs. The expected order is the
// hide event first, then the action with visible=0, which lets an action open another popup
// without meeting the old one.
TEST_F(NoticeTest, ConfirmRunsTheChosenActionOnlyAfterTheDialogHasGone) {
  std::vector<std::string> order;
  NotificationManager::PushConfirm("Sell it?", "Sell", "Yes", "No", [&] {
    order.push_back(std::string("ok visible=") + (visible(confirm()) ? "1" : "0"));
  }, [&] { order.push_back("cancel"); });
  // Added once to the reused dialog, so it fires again for the later questions, and "hidden"
  // appears in their expected lists too.
  confirm().OnHideCompleteAction.add([&] { order.push_back("hidden"); });
  EXPECT_EQ(confirm().describeText->text(), "Sell it?");
  EXPECT_EQ(confirm().TitleText->text(), "Sell");
  EXPECT_EQ(confirm().callbackText->text(), "Yes");
  EXPECT_EQ(confirm().cancelText->text(), "No");

  run(0.3);
  tap(ok());
  EXPECT_TRUE(order.empty());  // still hiding
  tap(ok());                   // no input while it hides: one action only
  run(0.3);
  EXPECT_EQ(order, (std::vector<std::string>{"hidden", "ok visible=0"}));

  // Cancel runs the other action; a cancel without one just closes.
  order.clear();
  NotificationManager::PushConfirm("Quit?", "Quit", "Yes", "No", [&] { order.push_back("ok"); },
                                   [&] { order.push_back("cancel"); });
  run(0.3);
  tap(cancel());
  run(0.3);
  EXPECT_EQ(order, (std::vector<std::string>{"hidden", "cancel"}));
  order.clear();
  // No cancel action is given here, so a tap on cancel leaves just the hide event.
  NotificationManager::PushConfirm("Quit?", "Quit", "Yes", "No", [&] { order.push_back("ok"); });
  run(0.3);
  tap(cancel());
  run(0.3);
  EXPECT_FALSE(visible(confirm()));
  EXPECT_EQ(order, (std::vector<std::string>{"hidden"}));
}

TEST_F(NoticeTest, ConfirmClosedByHideAllRunsNothingAndAnActionMayAskAgain) {
  int runs = 0;
  NotificationManager::PushConfirm("A?", "T", "Yes", "No", [&] { ++runs; }, [&] { ++runs; });
  run(0.3);
  // Hides the dialog at once, without frames in between. The run that follows would expose an
  // action still waiting for the end of a hide.
  manager().HideAllPopup();
  EXPECT_FALSE(visible(confirm()));
  run(0.3);
  EXPECT_EQ(runs, 0);

  // The action shows the dialog again with a new question and actions: the
  // new ones stand, and the first runs only once.
  std::vector<std::string> heard;
  // The inner push happens while the first action is running. If the dialog cleared its stored
  // actions after the call instead of before it, the second question would lose its own.
  NotificationManager::PushConfirm("First?", "T", "Yes", "No", [&] {
    heard.push_back("first");
    NotificationManager::PushConfirm("Second?", "T", "Yes", "No", [&] { heard.push_back("second"); });
  });
  run(0.3);
  confirm().OnOk();
  // These frames cover the end of the first hide, the action and the start of the second show, so
  // the dialog is visible again with the new text.
  run(0.3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(visible(confirm()));
  EXPECT_EQ(confirm().describeText->text(), "Second?");
  run(0.3);
  confirm().OnOk();
  run(0.3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

// One row of the shortage test: the call that opens the dialog, its expected English text and the
// shop tab that confirming should open.
struct Shortage {
  void (*push)();
  const char* english;
  int tab;
};

TEST_F(NoticeTest, ShortageDialogsOfferTheShopOnTheirTab) {
  // The {0} in the language table is replaced by the icon tag, so "Not enough {0}." becomes the
  // text with the gem sprite inside.
  const Shortage cases[] = {
      {&NotificationManager::PushNoticeNotEnoughGem, "Not enough <sprite name=\"gem\">.", 1},
      {&NotificationManager::PushNoticeNotEnoughCrystal, "No <sprite name=\"crystal\"> left.", 2},
  };
  std::vector<int> opened;
  NotificationManager::openShop = [&](int tab) { opened.push_back(tab); };
  // Each dialog is pushed twice, first to cancel and then to confirm, so the shop is seen to stay
  // shut in one case and to open once on the right tab in the other.
  for (const Shortage& c : cases) {
    opened.clear();
    c.push();
    EXPECT_EQ(confirm().describeText->text(), c.english);
    EXPECT_EQ(confirm().TitleText->text(), "Notice");
    EXPECT_EQ(confirm().callbackText->text(), "Confirm");
    EXPECT_EQ(confirm().cancelText->text(), "Continue");
    run(0.3);
    tap(cancel());  // "continue" only closes
    run(0.3);
    EXPECT_TRUE(opened.empty()) << c.english;
    c.push();
    run(0.3);
    tap(ok());
    run(0.3);
    EXPECT_EQ(opened, std::vector<int>{c.tab}) << c.english;
  }

  // In French, the icon sits inside the French sentence.
  language::LanguageManager::language("French");
  NotificationManager::PushNoticeNotEnoughGem();
  EXPECT_EQ(confirm().describeText->text(), "Pas assez de " + TextIcon::gem + ".");
  EXPECT_EQ(confirm().cancelText->text(), "Continuer");
}

// No hook is installed in this test. Confirming must still close the dialog and log the tab it
// would have opened.
TEST_F(NoticeTest, WithoutAShopTheDialogStillShowsAndConfirmClosesIt) {
  NotificationManager::PushNoticeNotEnoughGem();
  run(0.3);
  tap(ok());
  run(0.3);
  EXPECT_FALSE(visible(confirm()));
  EXPECT_TRUE(wasLogged("no shop is installed to open on tab 1"));
}

TEST_F(NoticeTest, WatchAdsAsksFirstAndRunsTheCallbackOnConfirm) {
  int watched = 0;
  // The callback is tied to confirm alone, so cancelling must leave the count at zero.
  NotificationManager::PushConfirmWatchAds([&] { ++watched; });
  EXPECT_EQ(confirm().describeText->text(), "Watch a video?");
  run(0.3);
  tap(cancel());
  run(0.3);
  EXPECT_EQ(watched, 0);
  NotificationManager::PushConfirmWatchAds([&] { ++watched; });
  run(0.3);
  tap(ok());
  run(0.3);
  EXPECT_EQ(watched, 1);
}

TEST_F(NoticeTest, WithoutAPopupManagerNothingIsShownAndTheTextIsLogged) {
  // Destroyed immediately, since an ordinary destroy would leave the manager in place until the
  // next step. The check below makes sure the pushes really find none.
  world.destroyImmediate(&manager().gameObject());
  ASSERT_EQ(PopupManager::Instance(), nullptr);
  NotificationManager::PushNotice("Lost?");
  // The confirm action fails the test if it runs: a question nobody saw must not count as
  // answered.
  NotificationManager::PushConfirm("Sure?", "T", "Yes", "No", [] { FAIL(); });
  EXPECT_TRUE(wasLogged("no popup manager to show \"Lost?\""));
  EXPECT_TRUE(wasLogged("no popup manager to show \"Sure?\""));
}

}  // namespace
