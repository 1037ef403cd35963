// The menu's small popups as the game builds them: rating, the feedback
// mail, the rate-on-store board and the thank-you gift with its reminder.
// Links are never opened here: the run is headless, so the opener only logs
// what it was given, and the tests read that line.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "menu/Board_UIs.h"
#include "menu/Link.h"
#include "menu/boards/BoardRateStore.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupThankYou.h"
#include "menu/shell/MenuShellFixture.h"
#include "services/NotificationDevice.h"
#include "services/ServiceSettings.h"
#include "support/LogCapture.h"

namespace {

// Must match the start of the opener's log line word for word, because opened() finds links by it.
// If that wording changes, change it here too.
constexpr const char* kOpened = "openUrl (headless, not opened): ";
// The link expected from links(): its store page, then "?id=" and its application id.
constexpr const char* kStore = "https://store.test/apps/details?id=com.vardel.torvale";

// The two default addresses are separated by a semicolon as in the settings; the finished mail
// link has a comma between them.
nlohmann::ordered_json links(const char* mail = "help@vardel.test;bugs@vardel.test") {
  return {{"storePage", "https://store.test/apps/details"},
          {"applicationId", "com.vardel.torvale"},
          {"supportMail", mail},
          {"productName", "Torvale"}};
}

// Puts a whole new settings object in place, so nothing from an earlier section remains, and only
// the link section is filled in.
void useLinks(const nlohmann::ordered_json& section) {
  auto settings = std::make_shared<ServiceSettings>();
  settings->linkSettings = section;
  ServiceSettings::SetInstance(settings);
}

// Undoes percent encoding byte by byte, so "%26" becomes "&" and "%C3%A9" becomes the two UTF-8
// bytes of "é". A percent sign without two hex digits behind it is kept as it stands.
std::string decoded(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // The length test makes sure both digits exist before they are read. The casts are needed
    // because isxdigit is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      // Skips the two digits; the loop's own step skips the percent sign.
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The parts of "mailto:<to>?subject=<s>&body=<b>", the values decoded.
struct Mail {
  std::string to, subject, body;
};
// Splits the link before decoding it. An ampersand inside a topic is still "%26" at that point, so
// it cannot be mistaken for the start of the body. On a malformed link the failure is recorded and
// an empty Mail returned, so the caller's comparisons fail as well instead of reading bad
// positions.
Mail parseMail(const std::string& link) {
  Mail m;
  const size_t q = link.find('?'), amp = link.find("&body=");
  if (link.rfind("mailto:", 0) != 0 || q == std::string::npos || amp == std::string::npos ||
      link.compare(q, 9, "?subject=") != 0) {
    ADD_FAILURE() << "not a mail link: " << link;
    return m;
  }
  // The numbers are the lengths of the fixed pieces: 7 for "mailto:", 9 for "?subject=" and 6 for
  // "&body=". The address is taken as it stands, without decoding.
  m.to = link.substr(7, q - 7);
  m.subject = decoded(link.substr(q + 9, amp - q - 9));
  m.body = decoded(link.substr(amp + 6));
  return m;
}

// Runs the popups on known link settings with a headless application, and reads what would have
// been opened from the captured log. Tests that look at one step at a time clear the captured
// lines before it.
class MenuPopupsTest : public MenuShellTest {
 protected:
  // The flag is saved before it is changed. The links are in place before any test boots the menu.
  MenuPopupsTest() {
    wasHeadless = eng::app::headless();
    eng::app::setHeadless(true);
    useLinks(links());
  }
  ~MenuPopupsTest() override {
    // The settings and the headless flag are shared by the whole process, so both are put back or
    // later tests would run with them.
    ServiceSettings::SetInstance(nullptr);
    eng::app::setHeadless(wasHeadless);
  }
  // The links handed to the opener since the capture began.
  std::vector<std::string> opened() const {
    std::vector<std::string> out;
    // Log lines of every level are searched, and the fixed prefix is cut off so that only the link
    // is left.
    for (const auto& [level, line] : log.lines)
      if (line.rfind(kOpened, 0) == 0) out.push_back(line.substr(std::string(kOpened).size()));
    return out;
  }

  bool wasHeadless = false;
  testing_support::LogCapture log{false};
};

TEST(LinkEncoding, EverythingButUnreservedCharactersIsPercentEncoded) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"Bug-report_1.0~", "Bug-report_1.0~"},
               {"a&b?c d#e", "a%26b%3Fc%20d%23e"},
               {"é;'\"$", "%C3%A9%3B%27%22%24"},
               {"100%", "100%25"}};
  // Encoding works on bytes: "é" is two in UTF-8 and gives two groups. The percent sign is encoded
  // too, otherwise "100%" could not be decoded again.
  for (const Case& c : cases) EXPECT_EQ(Link::PercentEncode(c.in), c.out) << c.in;
}

TEST_F(MenuPopupsTest, MailCarriesTheGameDetailsEncodedAndEndsWithTheRequest) {
  bootMenu();
  for (int stage = 1; stage <= 7; ++stage) GameDatas::StageCurrent(stage);
  // The second topic holds an ampersand, a question mark, a hash, spaces and a non-ASCII letter,
  // which would cut or split the link if they went in unencoded.
  for (const std::string topic : {"Bug report", "A&B? #1 idée"}) {
    const std::string link = Link::GetLinkMail(topic);
    ASSERT_TRUE(eng::app::openUrl(link)) << link << ": the opener must accept it";
    const Mail m = parseMail(link);
    EXPECT_EQ(m.to, "help@vardel.test,bugs@vardel.test");
    EXPECT_EQ(m.subject, "Torvale - " + topic);
    // Device, platform and version are asked from the same functions the mail uses, so the
    // expected text holds on any machine. The map number is the last stage set above.
    const std::string expected = " - Device: " + Link::DeviceName() + " - Platform: " + Link::PlatformName() +
                                 " - Language: English - Ver: " + eng::app::version() + " - ID: Test - Map: 7" +
                                 " - Your feedback: [Please write your feedback after this section]";
    EXPECT_EQ(m.body, expected);
  }
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A bad setting prepares no link and says why; nothing reaches the opener.
TEST_F(MenuPopupsTest, BadLinkSettingsOpenNothingAndAreLogged) {
  struct Case {
    nlohmann::ordered_json section;
    bool mail, store;
    const char* why;
  } cases[] = {
      {nlohmann::ordered_json::object(), false, false, "\"supportMail\" is not set"},
      {links(""), false, true, "names no address"},
      {links("help@vardel.test;me@x.test?cc=all@x.test"), false, true, "not a mail address"},
      {links("help@vardel.test;no-at-sign"), false, true, "not a mail address"},
      {{{"supportMail", 7}, {"storePage", "https://store.test/app"}, {"applicationId", "x"}}, false, true,
       "\"supportMail\" is not a text"},
      {{{"supportMail", "a@b.test"}, {"storePage", "http://store.test/app"}, {"applicationId", "x"}}, true, false,
       "not an https page address"},
      {{{"supportMail", "a@b.test"}, {"storePage", "https://store.test/app"}}, true, false,
       "\"applicationId\" is not set"},
  };
  bootMenu();
  // Both links are tried with every section, so a fault in the mail part must leave the store link
  // working, and the other way round.
  for (const Case& c : cases) {
    useLinks(c.section);
    // Emptied for each case, so that the count and the first error below belong to this section
    // alone.
    log.errors.clear();
    log.lines.clear();
    EXPECT_EQ(Link::OpenMail("Idea"), c.mail) << c.section.dump();
    EXPECT_EQ(Link::OpenGame(), c.store) << c.section.dump();
    EXPECT_EQ(opened().size(), size_t(c.mail) + size_t(c.store)) << c.section.dump();
    ASSERT_FALSE(log.errors.empty()) << c.section.dump();
    // The mail is opened first, so when both links fail, as with the empty section, the first
    // error is the one about the mail.
    EXPECT_NE(log.errors.front().find(c.why), std::string::npos) << log.errors.front();
  }
  // A player who rates with bad settings is not stopped: the mark is kept.
  useLinks(nlohmann::ordered_json::object());
  PopupRate* rate = manager().ShowImmediately<PopupRate>();
  run(0.3);
  rate->SetStar(5);
  rate->Rate();
  EXPECT_TRUE(GameDatas::rateOnStore());
}

TEST_F(MenuPopupsTest, FewStarsLeadToFeedbackManyOpenTheStore) {
  bootMenu();
  PopupRate* rate = manager().ShowImmediately<PopupRate>();
  run(0.3);
  // Three stars is the highest mark that leads to the feedback popup, and four below is the lowest
  // that opens the store; together they fix the border. Only the second sets the saved mark.
  click(named(*rate, "Star3"));
  click(*rate->buttonOK->getComponent<eng::Button>());
  run(0.3);
  EXPECT_TRUE(isShown<PopupFeedback>());
  EXPECT_FALSE(GameDatas::rateOnStore());
  EXPECT_TRUE(opened().empty());
  live<PopupFeedback>()->HidePopup();
  run(0.3);

  click(named(*rate, "Star4"));
  click(*rate->buttonOK->getComponent<eng::Button>());
  EXPECT_TRUE(GameDatas::rateOnStore());
  // Comparing the whole list also proves the store was opened exactly once.
  EXPECT_EQ(opened(), std::vector<std::string>{kStore});
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MenuPopupsTest, EachTopicButtonOpensTheMailOnItsTopic) {
  bootMenu();
  PopupFeedback* feedback = manager().ShowImmediately<PopupFeedback>();
  run(0.3);
  struct Case {
    const char* button;
    const char* label;
    const char* subject;
  } cases[] = {{"ButtonBug", "Report a bug", "Torvale - Bug report"},
               {"ButtonIdea", "Share an idea", "Torvale - Idea"},
               {"ButtonOther", "Something else", "Torvale - Other"}};
  for (const Case& c : cases) {
    // Forgets the links of the buttons before, so the single link expected below comes from this
    // one.
    log.lines.clear();
    // The label on the button and the topic in the subject are different texts, so both are
    // checked.
    EXPECT_EQ(textOf(*feedback, std::string("Panel/") + c.button), c.label);
    click(named(*feedback, c.button));
    ASSERT_EQ(opened().size(), 1u) << c.button;
    EXPECT_EQ(parseMail(opened().front()).subject, c.subject);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MenuPopupsTest, RateOnStoreBoardOpensTheStoreClosesAndRemembers) {
  bootMenu();
  Board_UIs* boards = Board_UIs::Instance();
  ASSERT_NE(boards, nullptr);
  // Closed from its corner: nothing saved, nothing opened.
  eng::SceneObject* board = boards->OpenAndReturnBoard(BoardRateStore::kBoardName);
  ASSERT_NE(board, nullptr);
  click(named(*board->getComponent<BoardRateStore>(), "ButtonClose"));
  EXPECT_FALSE(board->activeSelf());
  EXPECT_FALSE(GameDatas::rateOnStore());

  // The board is only switched off when closed, so the pointer taken from the first opening is
  // used again for the second.
  boards->OpenBoard(BoardRateStore::kBoardName);
  click(named(*board->getComponent<BoardRateStore>(), "ButtonStore"));
  EXPECT_FALSE(board->activeSelf());
  EXPECT_FALSE(boards->IsBoardOpening(BoardRateStore::kBoardName));
  EXPECT_TRUE(GameDatas::rateOnStore());
  EXPECT_EQ(opened(), std::vector<std::string>{kStore});
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MenuPopupsTest, ThankYouClaimSchedulesTheReminderAndCountsDownInRealTime) {
  bootMenu();
  std::vector<notify::LocalNotification> delivered;
  // The override keeps a reference to the local list, so it has to be cleared before the test
  // returns.
  NotificationDevice::deliverOverride = [&](const notify::LocalNotification& n) { delivered.push_back(n); };
  NotificationDevice::CreateInstance();
  world->step();
  ASSERT_NE(NotificationDevice::Instance(), nullptr);

  PopupThankYou* gift = manager().ShowImmediately<PopupThankYou>();
  run(0.3);
  // Read before the tap and compared for equality below, which works because the test's clock
  // moves only through advanceClock().
  const DateTime claimed = DateTime::utcNow();  // reminders wait in UTC
  // Reminders may already be waiting, so the claim is measured as one more than before.
  const size_t before = NotificationDevice::Instance()->pending().size();  // the device's own on a due gift
  click(named(*gift, "ButtonClaim"));
  ASSERT_EQ(NotificationDevice::Instance()->pending().size(), before + 1);
  const notify::LocalNotification& reminder = NotificationDevice::Instance()->pending().back();
  EXPECT_EQ(reminder.title, "Gift");
  EXPECT_EQ(reminder.text, "Claim Gift Thank You!");
  EXPECT_EQ(reminder.fireTime, claimed.addSeconds(1800));
  EXPECT_EQ(gift->timeText->text(), "Gift: 29':59''") << "the first text after a claim";

  // Real time: frozen game time does not stop it.
  world->setTimeScale(0);
  // 1800 seconds less 75 is 1725, which is 28 minutes and 45 seconds. The run after it adds
  // nothing to that clock; it gives the popup a little over a second to refresh its text.
  advanceClock(75);
  run(1.05);
  EXPECT_EQ(gift->timeText->text(), "Gift: 28':45''");
  world->setTimeScale(1);

  // Hidden: the countdown stops where it was.
  gift->HidePopup();
  run(0.3);
  // A countdown still running would have lost another minute by the check below.
  advanceClock(60);
  run(2);
  EXPECT_EQ(gift->timeText->text(), "Gift: 28':45''");
  NotificationDevice::deliverOverride = nullptr;
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
