/*
 * Checks how the consent question is asked, answered, stored and reset. Ask answers at once from a
 * stored answer; otherwise it shows a popup and calls back when the player has chosen. The fixture
 * supplies the world and the popup manager the dialog needs, and each step waits for the popup's
 * animation before looking at it. One test runs without the fixture, to see what happens when
 * there is no place to ask.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../support/LogCapture.h"
#include "engine/core/World.h"
#include "foundation/PopupManager.h"
#include "services/Consent.h"

namespace {

using consent::Answer;

class ConsentTest : public ::testing::Test {
 protected:
  ConsentTest() { PopupManager::CreateInstance(); }

  // Looks the dialog up afresh each time instead of keeping a pointer. The result is null when
  // there is none, since dynamic_cast passes null on.
  PopupConsent* dialog() {
    Popup* p = PopupManager::Instance()->FindInstance(typeid(PopupConsent));
    return dynamic_cast<PopupConsent*>(p);
  }
  bool dialogUp() {
    PopupConsent* d = dialog();
    // A dialog that was put away may still exist, so being found is not enough; its object must be
    // active too.
    return d && d->gameObject().activeSelf();
  }
  // Long enough for the dialog's entry or exit animation.
  void settle() { world.stepFrames(40); }

  eng::World world;
  std::vector<Answer> answers;
  // Ready to hand to Ask as often as needed; each call adds an entry, so the length of answers
  // shows how many callers were told.
  std::function<void(Answer)> record = [this](Answer a) { answers.push_back(a); };
};

TEST_F(ConsentTest, AStoredAnswerIsGivenAtOnceWithoutADialog) {
  for (Answer stored : {Answer::Accepted, Answer::Refused}) {
    consent::Store(stored);
    answers.clear();
    consent::Ask(record);
    EXPECT_EQ(answers, std::vector<Answer>{stored});
    EXPECT_FALSE(dialogUp());
  }
}

TEST_F(ConsentTest, TheFirstAskShowsTheDialogAndTheChosenAnswerIsSavedAndHandedOnOnce) {
  struct Case {
    // A pointer to the button handler, so both buttons run through the same steps.
    void (PopupConsent::*press)();
    Answer expected;
  };
  for (const Case& c : {Case{&PopupConsent::OnAccept, Answer::Accepted}, Case{&PopupConsent::OnRefuse, Answer::Refused}}) {
    // The answer stored in the previous round would otherwise be given at once and no dialog would
    // come.
    consent::Reset();
    answers.clear();
    consent::Ask(record);
    settle();
    ASSERT_TRUE(dialogUp());
    EXPECT_TRUE(answers.empty()) << "nothing is answered before the player does";
    EXPECT_EQ(consent::Stored(), Answer::Unknown);

    (dialog()->*c.press)();
    EXPECT_EQ(consent::Stored(), c.expected) << "saved at the press";
    (dialog()->*c.press)();  // a second press while it hides counts for nothing
    settle();
    EXPECT_FALSE(dialogUp());
    // A single entry despite two presses.
    EXPECT_EQ(answers, std::vector<Answer>{c.expected});
  }
}

TEST_F(ConsentTest, AskedTwiceWhileUpOneDialogAnswersBoth) {
  std::vector<Answer> other;
  consent::Ask(record);
  settle();
  // The second caller joins the open dialog, and one press then answers both.
  consent::Ask([&](Answer a) { other.push_back(a); });
  settle();
  EXPECT_EQ(world.findObjectsOfType<PopupConsent>().size(), 1u);
  dialog()->OnRefuse();
  settle();
  EXPECT_EQ(answers, std::vector<Answer>{Answer::Refused});
  EXPECT_EQ(other, std::vector<Answer>{Answer::Refused});
  // Later asks answer at once.
  consent::Ask(record);
  // One entry from the dialog and one from the stored answer.
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_FALSE(dialogUp());
}

TEST_F(ConsentTest, ResetForgetsTheAnswerSoTheDialogComesAgain) {
  consent::Store(Answer::Accepted);
  consent::Reset();
  EXPECT_EQ(consent::Stored(), Answer::Unknown);
  consent::Ask(record);
  settle();
  EXPECT_TRUE(dialogUp());
  EXPECT_TRUE(answers.empty());
}

TEST_F(ConsentTest, HiddenWithoutAnAnswerTheQuestionStaysOpen) {
  consent::Ask(record);
  settle();
  PopupManager::Instance()->HideAllPopup();  // a scene reload puts every popup away
  settle();
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(consent::Stored(), Answer::Unknown);
  // The first callback is still waiting, so this second ask makes two entries from a single press.
  consent::Ask(record);
  settle();
  ASSERT_TRUE(dialogUp());
  dialog()->OnAccept();
  settle();
  // Both callers hear the one answer.
  EXPECT_EQ(answers, (std::vector<Answer>{Answer::Accepted, Answer::Accepted}));
}

// Uses no fixture, because the fixture would create the popup manager. The caller is still told
// Unknown, so it is not left waiting, and nothing is stored, so the question stays open.
TEST(ConsentWithoutPopups, WithNowhereToAskTheAnswerStaysUnknownAndTheCallerGoesOn) {
  eng::World world;
  testing_support::LogCapture log;
  std::vector<Answer> answers;
  consent::Ask([&](Answer a) { answers.push_back(a); });
  EXPECT_EQ(answers, std::vector<Answer>{Answer::Unknown});
  EXPECT_EQ(consent::Stored(), Answer::Unknown);
  EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
