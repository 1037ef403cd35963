// The quest-point milestone bar: which milestones the fill opens, claims
// that pay once, its content and how it looks. The picture stays in the
// temporary folder ("vardel-milestones-shots").
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/FoundationServices.h"
#include "foundation/SavePrefs.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/MenuPopupFixture.h"
#include "menu/quests/ProgressRewards.h"
#include "menu/quests/QuestBoardParts.h"
#include "menu/quests/RewardLocal.h"
#include "menu/rewards/BonusIconEffect.h"
#include "menu/rewards/IconMove.h"
#include "menu/shell/MenuShellFixture.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Puts the shipped milestone bar alone on a canvas, with a clock that moves only when a test
// advances it. Tests set the quest points, let the bar refresh itself, then compare mark, button
// and claim state.
class MilestoneTest : public MenuPopupTest {
 protected:
  MilestoneTest() { setFoundationClock(&clock); }
  // The order matters: the world goes first while the clock it may read is still there, then the
  // shared pointer is cleared before the clock member is destroyed.
  ~MilestoneTest() override {
    world.reset();
    setFoundationClock(nullptr);
  }

  // The shipped bar on a dark panel, at the size the quest board gives it.
  ProgressRewards& showBar(bool draw = false) {
    boot({1280, 720}, draw);
    eng::Canvas& canvas = eng::createCanvas("Canvas", 5);
    popup_layout::flat(canvas.transform(), "Back", {0, 0}, {1000, 240}, {0.15f, 0.18f, 0.28f, 1});
    ProgressRewards& bar = quest_board::BuildMilestoneBar(canvas.transform(), {0, 0}, {900, 150});
    world->step();
    return bar;
  }
  // Uses at(), so a bar with too few milestones throws and fails the test instead of reading past
  // the end.
  static RewardLocal& milestone(ProgressRewards& bar, size_t k) { return *bar.RewardLocals.at(k).get(); }
  static bool marked(RewardLocal& m) { return m.Noti->activeSelf(); }
  static bool pressable(RewardLocal& m) { return m.ClaimBnt->interactable; }

  // Starts a few days before the end of a year, so the 40-day jump in the claim test crosses both
  // a month and a year.
  eng::ManualClock clock{std::chrono::sys_days(std::chrono::year(2026) / 12 / 29) + std::chrono::hours(9)};
};

TEST_F(MilestoneTest, TheFillOpensEachMilestoneAtItsThreshold) {
  ProgressRewards& bar = showBar();
  ASSERT_EQ(bar.RewardLocals.size(), 5u);
  // The shipped maximum is 1000. With 100 the points read as percent and the five milestones open
  // at 20, 40, 60, 80 and 100. It is set before the points, because the change of points is what
  // refreshes the bar.
  bar.MaxQuestPoints = 100;
  struct Case {
    int points;
    size_t open;  // milestones reached, from the first
    float fill;
  };
  // Each border is taken from both sides where it matters: 19 opens none and 20 opens one, 99
  // leaves the last shut and 100 opens it. At 250 the fill stays at 1.
  const Case cases[] = {{0, 0, 0.0f},  {19, 0, 0.19f}, {20, 1, 0.2f},  {39, 1, 0.39f}, {40, 2, 0.4f},
                        {60, 3, 0.6f}, {80, 4, 0.8f},  {99, 4, 0.99f}, {100, 5, 1.0f}, {250, 5, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    GameDatas::QuestPoint(c.points);  // the bar hears the change itself
    EXPECT_FLOAT_EQ(bar.SliderUI->value(), c.fill);
    for (size_t k = 0; k < 5; ++k) {
      const bool open = k < c.open;
      // Mark, button and CanClaim() are checked side by side, since a shut milestone with a live
      // button, or the reverse, would mislead the player.
      EXPECT_EQ(marked(milestone(bar, k)), open) << "milestone " << k + 1;
      EXPECT_EQ(pressable(milestone(bar, k)), open) << "milestone " << k + 1;
      EXPECT_EQ(milestone(bar, k).CanClaim(), open) << "milestone " << k + 1;
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MilestoneTest, AClaimPaysOnceHoweverOftenTheBarRefreshes) {
  ProgressRewards& bar = showBar();
  bar.MaxQuestPoints = 100;
  GameDatas::QuestPoint(40);
  RewardLocal& first = milestone(bar, 0);  // 100 gems
  ASSERT_EQ(first.gifts.size(), 1u);
  // Balances are read before the first claim, so later checks compare with the start and catch a
  // second payment at any point.
  const int gems = GameDatas::Gem();
  const int crystals = GameDatas::Crystal();

  tap(*first.ClaimBnt);
  EXPECT_EQ(GameDatas::Gem(), gems + 100);
  // The key is spelled out because existing saves hold it; under another name, milestones already
  // paid could be claimed again.
  EXPECT_EQ(SavePrefs::GetInt("ClaimedQuestnoneMilestone1", 0), 1);
  EXPECT_FALSE(marked(first));
  EXPECT_FALSE(pressable(first));
  EXPECT_EQ(GameDatas::QuestPoint(), 40);  // the balance is never spent

  // Every round tries a rebuild, a change of points, a direct claim and a tap. The points only go
  // from 40 to 43, so no further milestone opens meanwhile.
  for (int i = 0; i < 3; ++i) {
    bar.Setup();
    GameDatas::QuestPoint(GameDatas::QuestPoint() + 1);
    // Calls the claim without the button, so the refusal has to come from the saved claim and not
    // only from the button being disabled.
    first.Claim();
    tap(*first.ClaimBnt);
  }
  clock.advance(std::chrono::hours(24 * 40));  // milestones never start a new period
  // Switching the bar off and on makes it appear afresh after the jump in time, when a claim
  // limited to a period would have run out.
  bar.gameObject().setActive(false);
  bar.gameObject().setActive(true);
  first.Claim();
  EXPECT_EQ(GameDatas::Gem(), gems + 100);
  EXPECT_FALSE(marked(first));
  EXPECT_FALSE(pressable(first));

  // The second milestone is still there to take, once.
  RewardLocal& second = milestone(bar, 1);  // 150 crystals
  EXPECT_TRUE(marked(second));
  tap(*second.ClaimBnt);
  // The second tap comes right after the first and must pay nothing.
  tap(*second.ClaimBnt);
  EXPECT_EQ(GameDatas::Crystal(), crystals + 150);
  EXPECT_EQ(GameDatas::Gem(), gems + 100);
}

TEST_F(MilestoneTest, BelowItsThresholdAMilestoneRefusesToPay) {
  ProgressRewards& bar = showBar();
  bar.MaxQuestPoints = 100;
  // One point below the second threshold of 40.
  GameDatas::QuestPoint(39);
  RewardLocal& second = milestone(bar, 1);
  const int crystals = GameDatas::Crystal();
  // Claimed directly and then by tap, so neither way may skip the threshold.
  second.Claim();
  tap(*second.ClaimBnt);
  EXPECT_EQ(GameDatas::Crystal(), crystals);
  EXPECT_FALSE(second.data->claimed());

  // A full bar opens the last one, and it pays.
  RewardLocal& last = milestone(bar, 4);  // 500 gems
  EXPECT_FALSE(last.CanClaim());
  GameDatas::QuestPoint(100);
  EXPECT_TRUE(marked(last));
  const int gems = GameDatas::Gem();
  tap(*last.ClaimBnt);
  EXPECT_EQ(GameDatas::Gem(), gems + 500);
  EXPECT_TRUE(last.data->claimed());
}

TEST_F(MilestoneTest, ShippedMilestonesStayOffTheQuestTabs) {
  MilestoneContent content = MilestoneContent::Load();
  EXPECT_EQ(content.MaxQuestPoints, 1000);
  ASSERT_EQ(content.milestones.size(), 5u);
  std::set<std::string> listed;
  for (const auto& q : ResourcesData::GetQuestDatas()) listed.insert(q->name);
  std::set<std::string> names;
  for (const auto& m : content.milestones) {
    // insert() reports false for a name already in the set, so two milestones sharing a name fail
    // here.
    EXPECT_TRUE(names.insert(m->name).second) << m->name;
    EXPECT_EQ(listed.count(m->name), 0u) << m->name;
    EXPECT_EQ(m->duration, -1) << m->name;  // the balance never drops, so the path is walked once
    ASSERT_EQ(m->giftPacks.size(), 1u) << m->name;
    EXPECT_GT(m->giftPacks[0].count, 0) << m->name;
  }
}

TEST_F(MilestoneTest, DamagedContentIsLoggedAndLeavesAnEmptyOrShorterBar) {
  // An empty optional means the content was not found at all, which is different from content of
  // the wrong shape.
  struct Case {
    const char* what;
    std::optional<Json> json;
    size_t milestones;
  };
  auto milestoneJson = [](int i) {
    return Json{{"name", "M" + std::to_string(i)},
                {"giftPacks", Json::array({{{"gift", {{"kind", "GemGift"}, {"name", "Gem"}}}, {"count", 5}}})}};
  };
  // One more than the bar takes: the expected count shows that the list is cut to five rather than
  // refused.
  Json six = Json::array();
  for (int i = 1; i <= 6; ++i) six.push_back(milestoneJson(i));
  const Case cases[] = {
      {"missing", std::nullopt, 0},
      {"not an object", Json::array({1, 2}), 0},
      {"no maximum", Json{{"milestones", six}}, 0},
      {"a zero maximum", Json{{"MaxQuestPoints", 0}, {"milestones", six}}, 0},
      {"no list", Json{{"MaxQuestPoints", 100}}, 0},
      {"six milestones", Json{{"MaxQuestPoints", 100}, {"milestones", six}}, 5},
      {"a nameless and a bad entry",
       Json{{"MaxQuestPoints", 100}, {"milestones", Json::array({milestoneJson(1), Json{{"duration", -1}}, 7})}}, 1},
  };
  // Damaged content must never throw: entries that can be read are kept, so one good entry beside
  // a nameless one and a bare number leaves a bar of one. Each case must also log an error, even
  // the one that merely has too many.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Created anew for each case, so an error logged by an earlier one cannot satisfy the check
    // below.
    testing_support::LogCapture log;
    MilestoneContent content = MilestoneContent::FromJson(c.json, "QuestMilestones");
    EXPECT_EQ(content.milestones.size(), c.milestones);
    EXPECT_FALSE(log.errors.empty());
  }

  // An empty bar still shows and refreshes.
  boot({1280, 720});
  eng::Canvas& canvas = eng::createCanvas("Canvas", 5);
  testing_support::LogCapture log;
  ProgressRewards& bar =
      ProgressRewards::Build(canvas.transform(), {0, 0}, {900, 150}, MilestoneContent::FromJson(std::nullopt, "x"));
  // The change of points reaches a bar with no milestones, and the fill must stay at zero rather
  // than divide by a missing maximum.
  GameDatas::QuestPoint(50);
  bar.Setup();
  EXPECT_TRUE(bar.RewardLocals.empty());
  EXPECT_FLOAT_EQ(bar.fill(), 0.0f);
}

TEST_F(MilestoneTest, ShotOfTheBarHalfWay) {
  const fs::path out = fs::temp_directory_path() / "vardel-milestones-shots";
  fs::create_directories(out);
  ProgressRewards& bar = showBar(true);
  // With 1000 as the maximum the thresholds are 200, 400 and so on, so 450 reaches two. The first
  // is claimed next, which leaves only the second marked.
  GameDatas::QuestPoint(450);
  milestone(bar, 0).Claim();
  // A few frames pass so that the claim shows in the picture.
  world->stepFrames(3);
  EXPECT_FALSE(marked(milestone(bar, 0)));
  EXPECT_TRUE(marked(milestone(bar, 1)));
  EXPECT_FALSE(marked(milestone(bar, 2)));
  EXPECT_EQ(bar.pointsText->text(), "450/1000");
  EXPECT_EQ(milestone(bar, 4).Value->text(), "500");
  ASSERT_TRUE(world->service<eng::Renderer>().saveScreenshot(out / "milestone_bar.png"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// On the menu, with its wallet and reward flights.
using MilestoneOnMenuTest = MenuShellTest;

TEST_F(MilestoneOnMenuTest, AClaimCreditsTheRewardThenFliesItToTheWallet) {
  // Emptied before the menu boots, so no milestone counts as claimed from an earlier run.
  freshStore();
  bootMenu();
  run(0.5);
  eng::Canvas& canvas = eng::createCanvas("Canvas", 5);
  ProgressRewards& bar = quest_board::BuildMilestoneBar(canvas.transform(), {0, 0}, {900, 150});
  GameDatas::QuestPoint(400);  // two milestones of 1000 points
  RewardLocal& crystals = *bar.RewardLocals.at(1).get();
  ASSERT_TRUE(crystals.CanClaim());
  BE::BonusIconEffect* effect = BE::BonusIconEffect::Instance();
  ASSERT_NE(effect, nullptr);
  const int before = GameDatas::Crystal();
  click(*crystals.ClaimBnt);
  // Checked straight after the click, before any time passes: the reward is credited at once and
  // the flying icons are only for show, so leaving the menu early cannot lose it.
  EXPECT_EQ(GameDatas::Crystal(), before + 150);
  std::vector<IconMove*> icons;
  effect->gameObject().getComponentsInChildren(icons);
  // Needed before the loop, which would pass without checking anything if no icon had been
  // launched.
  ASSERT_FALSE(icons.empty());
  for (IconMove* m : icons) EXPECT_EQ(m->Icon(), effect->crystalIcon);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
