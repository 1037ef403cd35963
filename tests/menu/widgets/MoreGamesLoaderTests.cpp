/*
 * Checks that a press on the "more games" button opens the link set for its target game and
 * reports the press to analytics. The fixture replaces the analytics backend with one that stores
 * events, and switches the app to headless so that links end up in the log. The tests then read
 * the stored events and the captured log lines. Both settings are global, so the destructor puts
 * them back.
 */
#include "menu/widgets/MoreGamesLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "services/Analytics.h"
#include "support/LogCapture.h"

namespace {

class MoreGamesTest : public ::testing::Test {
 protected:
  // The old flag is read before setHeadless(true) changes it, so the destructor can restore the
  // real value.
  MoreGamesTest() : wasHeadless(eng::app::headless()) {
    eng::app::setHeadless(true);  // links are logged, never opened
    Analytics::SetBackend([this](std::string_view name, const std::vector<Analytics::Parameter>& p) {
      // The name arrives as a string_view and is copied, since the text behind it need not outlive
      // the call.
      events.push_back({std::string(name), p});
    });
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    button = &world.createObject("MoreGames").addComponent<MoreGamesLoader>();
  }
  ~MoreGamesTest() override {
    // The backend holds this fixture's pointer and writes to events, so it must be removed before
    // the members are destroyed.
    Analytics::SetBackend({});
    eng::app::setHeadless(wasHeadless);
  }
  struct Sent {
    std::string name;
    std::vector<Analytics::Parameter> parameters;
  };
  bool wasHeadless;
  eng::World world;
  MoreGamesLoader* button = nullptr;
  std::vector<Sent> events;
};

TEST_F(MoreGamesTest, OpensTheTargetsLinkAndSendsItsNameWithTheButtonsPlace) {
  EXPECT_EQ(button->links.size(), 3u) << "one entry per game from the start";
  button->links[MoreGamesLoader::MoreGamesName::GameTwo] = "https://store.example.com/apps/details?id=two";
  button->TargetMoreGamesName = MoreGamesLoader::MoreGamesName::GameTwo;
  button->pos = "menu_left";
  testing_support::LogCapture log;
  EXPECT_TRUE(button->OpenWebsite());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "moreGames");
  ASSERT_EQ(events[0].parameters.size(), 1u);
  // The parameter's name is the game and its value is the button's place, not the other way round.
  EXPECT_EQ(events[0].parameters[0], (Analytics::Parameter{"GameTwo", std::string("menu_left")}));
  bool opened = false;
  // In headless mode the log is the one trace of an opened link, so the captured lines of every
  // level are searched.
  for (auto& [level, line] : log.lines) opened |= line.find("https://store.example.com/apps/details?id=two") != std::string::npos;
  EXPECT_TRUE(opened);
}

TEST_F(MoreGamesTest, AMissingOrUnsafeLinkIsRefusedAndLoggedButThePressStillCounts) {
  testing_support::LogCapture log;
  for (const char* link : {"", "javascript:alert(1)", "file:///etc/passwd", "https://x.example.com/$(reboot)"}) {
    // Both lists are emptied for each link, so the counts of one below mean one error and one
    // event per press.
    events.clear();
    log.errors.clear();
    button->links[MoreGamesLoader::MoreGamesName::GameOne] = link;
    EXPECT_FALSE(button->OpenWebsite()) << link;
    EXPECT_EQ(log.errors.size(), 1u) << link;
    ASSERT_EQ(events.size(), 1u) << link;
    EXPECT_EQ(events[0].parameters[0].name, "GameOne");
  }
}

}  // namespace
