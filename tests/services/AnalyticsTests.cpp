#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DataTrackLevel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/Analytics.h"

namespace {

using P = Analytics::Parameter;

struct Sent {
  std::string name;
  std::vector<P> parameters;
};

class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
    Analytics::SetBackend([this](std::string_view name, const std::vector<P>& p) {
      sent.push_back({std::string(name), p});
    });
  }
  ~AnalyticsTest() override {
    Analytics::SetBackend({});
    DataTrackLevel::onTrackingEnd = nullptr;
  }
  eng::World world;
  std::vector<Sent> sent;
};

TEST_F(AnalyticsTest, LevelEventsCarryDecimalTexts) {
  Analytics::LevelPassed(12, 0, 3);
  Analytics::LevelFailed(9, "4");
  Analytics::LevelRestart(9, "Lose");
  Analytics::LevelQuit(5, 2);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].name, "level_passed");
  EXPECT_EQ(sent[0].parameters, (std::vector<P>{{"level", "12"}, {"time_spent", "0"}, {"star", "3"}}));
  EXPECT_EQ(sent[1].name, "level_failed");
  EXPECT_EQ(sent[1].parameters, (std::vector<P>{{"level_failed", "9_4"}}));
  EXPECT_EQ(sent[2].parameters, (std::vector<P>{{"level_restart", "9"}, {"wave", "Lose"}}));
  EXPECT_EQ(sent[3].parameters, (std::vector<P>{{"level_quit", "5"}, {"wave_quit", "2"}}));
}

TEST_F(AnalyticsTest, BattleRecordEndsAsTwoSummaryEventsInOrder) {
  world.createObject("Analytics").addComponent<Analytics>();
  DataTrackLevel record;
  record.level = 7;
  record.Wave = 10;
  record.hp = 12;
  record.ForceCallWave = 2;
  record.Towers = {"Archer_1", "Mage_1"};
  record.Perk = {"GoldRush"};
  record.LoadHero({HeroID::Arden});
  record.AddHeroDie(HeroID::Arden);
  record.AddHeroDie(HeroID::Arden);
  record.TrackingEnd(StateEndLevel::Win);

  ASSERT_EQ(sent.size(), 2u);
  auto expected = [](const std::string& x) {
    return std::vector<P>{{x + "_State", x},        {x + "_waveEnd", int64_t{10}},  {x + "_hpEnd", int64_t{12}},
                          {x + "_ForceCallWave", int64_t{2}}, {x + "_Towers", "Archer_1"}, {x + "_Towers", "Mage_1"},
                          {x + "_Perks", "GoldRush"},   {x + "_Heroes", "Arden"},     {x + "_Heroes_Death", "Arden"},
                          {x + "_Heroes_Death", "Arden"}};
  };
  EXPECT_EQ(sent[0].name, "level_7");
  EXPECT_EQ(sent[0].parameters, expected("Total"));
  EXPECT_EQ(sent[1].name, "level_7");
  EXPECT_EQ(sent[1].parameters, expected("Win"));
}

TEST_F(AnalyticsTest, OnlyTheFirstAnalyticsObjectStays) {
  auto& first = world.createObject("Analytics").addComponent<Analytics>();
  auto& second = world.createObject("Analytics").addComponent<Analytics>();
  world.step();
  EXPECT_EQ(Analytics::instance(), &first);
  EXPECT_EQ(world.findObjectsOfType<Analytics>().size(), 1u);
  (void)second;
  EXPECT_EQ(first.gameObject().sceneHandle(), -1);  // kept across scene loads
}

}  // namespace
