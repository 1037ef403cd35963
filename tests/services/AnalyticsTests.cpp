/*
 * Checks the exact event names, parameters and user properties that Analytics hands to its
 * backends. The fixture replaces both backends with recorders, so the static calls can be tested
 * without any object. Battle summaries take a longer way: an Analytics component in the world must
 * exist before DataTrackLevel::TrackingEnd is called, and the record then goes out as two events.
 * Parameters are compared as ordered lists, so a changed order fails just like a changed name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/DataTrackLevel.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/Analytics.h"
#include "support/LogCapture.h"
#include "units/UnitHooks.h"
#include "units/combat/PerkManager.h"

namespace {

using P = Analytics::Parameter;
using Params = std::vector<P>;

// One recorded event. Name and parameters are copied, because the backend gets only a view and a
// reference.
struct Sent {
  std::string name;
  Params parameters;
};

// Records events and properties in the order they are sent. The backends capture the fixture,
// which ties them to its lifetime.
class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
    Analytics::SetBackend([this](std::string_view name, const Params& p) { sent.push_back({std::string(name), p}); });
    Analytics::SetPropertyBackend([this](std::string_view name, std::string_view value) {
      properties.emplace_back(std::string(name), std::string(value));
    });
  }
  // Members are destroyed after this body, the recording vectors before the world. Clearing the
  // backends and hooks here keeps anything sent during the world's teardown from reaching a dead
  // vector.
  ~AnalyticsTest() override {
    Analytics::SetBackend({});
    Analytics::SetPropertyBackend({});
    DataTrackLevel::onTrackingEnd = nullptr;
    UnitHooks::Clear();
  }
  eng::World world;
  std::vector<Sent> sent;
  std::vector<std::pair<std::string, std::string>> properties;
};

TEST_F(AnalyticsTest, LevelEventsCarryDecimalTexts) {
  Analytics::LevelPlayStart(3);
  Analytics::LevelPassed(12, 0, 3);
  // Level and wave are joined into one value, 9 and "4" to "9_4", while the restart and quit
  // events carry them as two parameters.
  Analytics::LevelFailed(9, "4");
  Analytics::LevelRestart(9, "Lose");
  Analytics::LevelQuit(5, 2);
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0].name, "level_Play_Choose");
  // The level is expected as the text "3" and not as an integer; of the catalogue below, only
  // start_mode sends a number.
  EXPECT_EQ(sent[0].parameters, (Params{{"level_Start", "3"}}));
  EXPECT_EQ(sent[1].name, "level_passed");
  EXPECT_EQ(sent[1].parameters, (Params{{"level", "12"}, {"time_spent", "0"}, {"star", "3"}}));
  EXPECT_EQ(sent[2].name, "level_failed");
  EXPECT_EQ(sent[2].parameters, (Params{{"level_failed", "9_4"}}));
  EXPECT_EQ(sent[3].name, "level_restart");
  EXPECT_EQ(sent[3].parameters, (Params{{"level_restart", "9"}, {"wave", "Lose"}}));
  EXPECT_EQ(sent[4].name, "level_quit");
  EXPECT_EQ(sent[4].parameters, (Params{{"level_quit", "5"}, {"wave_quit", "2"}}));
}

// Every other event of the catalogue: its name, its parameters in order,
// texts as texts and the one integer as an integer.
TEST_F(AnalyticsTest, TheCatalogueSendsEachEventWithItsExactNameAndParameters) {
  struct Case {
    // Held as a function so that the loop can clear the recorder first and then run exactly one
    // call.
    std::function<void()> call;
    std::string name;
    Params parameters;
  };
  // The spellings are part of the event names, so a single changed letter would be a different
  // event to the backend. Argument order is not always parameter order: UnlockDoor("door2", 6, 14)
  // sends the level first and then the door. MoreGames uses its first argument as the parameter's
  // name and the second as its value.
  const std::vector<Case> cases = {
      {[] { Analytics::PerkTotal("Storm"); }, "Item", {{"Perks", "Storm"}}},
      {[] { Analytics::MoreGames("Tiles", "menu_left"); }, "moreGames", {{"Tiles", "menu_left"}}},
      {[] { Analytics::StartMode(4); }, "start_mode", {{"mapId", int64_t{4}}}},
      {[] { Analytics::DropItemTrack("Bomb"); }, "drop_item", {{"item_name", "Bomb"}}},
      {[] { Analytics::PickupItem("Bomb"); }, "pickup_item", {{"item_name", "Bomb"}}},
      {[] { Analytics::UsedByUser("Bomb"); }, "usedByUser", {{"item_name", "Bomb"}}},
      {[] { Analytics::ClickButton("play"); }, "button_click", {{"buttonName", "play"}}},
      {[] { Analytics::ButtonClicked("shop"); }, "buttonClicked", {{"buttonName", "shop"}}},
      {[] { Analytics::ClickTabMenu("heroes"); }, "Tab_Click", {{"TabClick", "heroes"}}},
      {[] { Analytics::UIAppear("menu", "PopupShop"); }, "ui_appear", {{"screen_name", "menu"}, {"name", "PopupShop"}}},
      {[] { Analytics::UnlockDoor("door2", 6, 14); },
       "UnlockDoor",
       {{"level_Unlock", "6"}, {"doorID", "door2"}, {"star_Unlock", "14"}}},
      {[] { Analytics::ItemUnlocked("Sword", "3", "Sword_3"); },
       "ItemUnlocked",
       {{"itemName", "Sword"}, {"itemlevel", "3"}, {"itemLevelName", "Sword_3"}}},
      {[] { Analytics::UesBoosterType("Freeze", 8); }, "UesBooster", {{"BoosterName", "Freeze"}, {"level_use", "8"}}},
      {[] { Analytics::TrackingNormal("open_forge"); }, "open_forge", {}},
      {[] { Analytics::NativeApiCall(); }, "NativeApiCall", {}},
      {[] { Analytics::NativeFailed("n1"); }, "NativeFailed", {{"loadFaile", "n1"}}},
      {[] { Analytics::NativeClicked("n1"); }, "NativeClicked", {{"Click", "n1"}}},
      {[] { Analytics::NativeApiSuccess("n1"); }, "NativeApiSuccess", {{"Success", "n1"}}},
      {[] { Analytics::ShowReward("gem_shop_video"); }, "show_rewarded_ads", {{"show_rewarded_ads", "gem_shop_video"}}},
      {[] { Analytics::RewardSuccess("quest_claim_ads"); },
       "show_rewarded_ads_sucess",
       {{"show_rewarded_ads_sucess", "quest_claim_ads"}}},
      {[] { Analytics::RewardClicked("play_battle_x3"); },
       "show_rewarded_ads_click",
       {{"show_rewarded_ads_click", "play_battle_x3"}}},
      {[] { Analytics::RewardFaild("play_battle_x3"); },
       "show_rewarded_ads_Faild",
       {{"show_rewarded_ads_Faild", "play_battle_x3"}}},
      {[] { Analytics::ShowIntersial("victory"); }, "show_interstitial_ads", {{"show_interstitial_ads", "victory"}}},
      {[] { Analytics::ShowIntersialSucess("victory"); },
       "interstitial_ads_success",
       {{"interstitial_ads_success", "victory"}}},
      {[] { Analytics::ShowIntersialFailded("victory"); }, "interstitial_ads_failded", {{"placement", "victory"}}},
      {[] { Analytics::ShowIntersialAdsClick("victory"); },
       "show_rewarded_ads_click",
       {{"show_rewarded_ads_click", "victory"}}},
      {[] { Analytics::ShowAoa("open"); }, "show_aoa_ads", {{"show_aoa_ads", "open"}}},
      {[] { Analytics::ShowAoaSucess("open"); }, "show_aoa_ads_sucess", {{"show_aoa_ads_sucess", "open"}}},
      {[] { Analytics::ShowAoaClick("open"); }, "show_aoa_ads_click", {{"show_aoa_ads_click", "open"}}},
  };
  for (const Case& c : cases) {
    sent.clear();
    c.call();
    // Stops at the first call that sends nothing or more than one event, since sent[0] is read
    // next; the name in the message tells which case it was.
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].name, c.name);
    EXPECT_EQ(sent[0].parameters, c.parameters) << c.name;
  }
}

// Covers the ways a caller can leave the placement out: no argument, an empty optional, a null
// pointer and nullopt. The parameter is still sent under its name, so the event keeps its shape.
TEST_F(AnalyticsTest, AnAbsentPlacementIsSentAsTheEmptyText) {
  const std::optional<std::string> none;
  // Building a std::string from a null pointer is undefined behaviour, so the null has to be
  // caught before any conversion.
  const char* null = nullptr;
  Analytics::ShowReward();
  Analytics::ShowIntersialFailded(none);
  Analytics::ShowAoa(null);
  Analytics::RewardSuccess(std::nullopt);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].parameters, (Params{{"show_rewarded_ads", ""}}));
  EXPECT_EQ(sent[1].parameters, (Params{{"placement", ""}}));
  EXPECT_EQ(sent[2].parameters, (Params{{"show_aoa_ads", ""}}));
  EXPECT_EQ(sent[3].parameters, (Params{{"show_rewarded_ads_sucess", ""}}));
}

TEST_F(AnalyticsTest, UserPropertiesAreSetAndLoggedAndTheIdleOperationsSendNothing) {
  // Each property is also reported in the log, which is read further down.
  testing_support::LogCapture log;
  Analytics::setMaxLevel(12);
  Analytics::setLastLevel(7);
  Analytics::lastPlacement("gem_shop_video");
  Analytics::totalIntertisal(5);
  Analytics::total_rewarded_ads(9);
  Analytics::SetUserProperty("vip", "2");
  // These four calls must leave no trace in either recorder; the two checks below would show an
  // extra property or event.
  Analytics::LogAdjustRevenueEvent(0.25, "local", "USD");
  Analytics::Tracking5Min();
  Analytics::Tracking10Min();
  Analytics::Tracking15Min();
  // The whole list is compared, so order and count matter as well as the values. Numbers arrive as
  // decimal texts.
  EXPECT_EQ(properties, (std::vector<std::pair<std::string, std::string>>{{"level_max", "12"},
                                                                          {"level_max", "7"},
                                                                          {"last_placement", "gem_shop_video"},
                                                                          {"total_interstitial_ads", "5"},
                                                                          {"total_rewarded_ads", "9"},
                                                                          {"vip", "2"}}));
  EXPECT_TRUE(sent.empty());
  std::vector<std::string> said;
  // Other lines may be in the log too. rfind with position 0 matches only at the start of a line,
  // so it works as a prefix test.
  for (const auto& [level, line] : log.lines)
    if (line.rfind("User property", 0) == 0) said.push_back(line);
  // Must hold before said[5] is read.
  ASSERT_EQ(said.size(), 6u);
  EXPECT_EQ(said[0], "User property 'level_max' set to '12'.");
  EXPECT_EQ(said[5], "User property 'vip' set to '2'.");
}

// A battle won on stage 7 with 12 lives left, 2 early calls, two towers,
// one perk gained and owned at level 1 and a hero that died twice.
TEST_F(AnalyticsTest, AWonBattleEndsAsTwoSummaryEventsWithTheOwnedPerksLevels) {
  // The settings are static and not reset by the fixture, so the test takes them away again at its
  // end.
  VardelCloudSetting::SetInstance(std::make_shared<VardelCloudSetting>());
  auto definition = std::make_shared<PerkCloudData>();
  definition->perkId = PerkID::BuffSpeedAtk;
  definition->LevelMax = 3;
  {
    testing_support::LogCapture log;  // the plain perk object is logged
    // The component is what turns the end of a record into events, so it must be there before
    // TrackingEnd.
    world.createObject("Analytics").addComponent<Analytics>();
    auto& perks = world.createObject("PerkManager").addComponent<PerkManager>();
    // One frame lets both new components start before the perk is given.
    world.step(0.02);
    // The level comes from the perk manager and not from the record; it becomes the "_1" in
    // "BuffSpeedAtk_1".
    ASSERT_TRUE(perks.OwnPerk(definition, 1));

    DataTrackLevel record;
    record.level = 7;
    record.Wave = 10;
    record.hp = 12;
    record.ForceCallWave = 2;
    record.Towers = {"Archer_1", "Mage_1"};
    // The names gained during the battle. They are sent as they are, ahead of the owned perks with
    // their levels.
    record.Perk = {"BuffSpeedAtk"};
    record.LoadHero({HeroID::Arden});
    // Each death is an entry of its own, so a hero that died twice appears twice in the event.
    record.AddHeroDie(HeroID::Arden);
    record.AddHeroDie(HeroID::Arden);
    record.TrackingEnd(StateEndLevel::Win);

    ASSERT_EQ(sent.size(), 2u);
    // Both events carry the same list and differ only in the prefix, so it is built once for any
    // prefix x. A list is sent as one parameter per entry under a repeated key, not as a joined
    // text: two towers give two Total_Towers entries.
    auto expected = [](const std::string& x) {
      return Params{{x + "_State", x},
                    {x + "_waveEnd", int64_t{10}},
                    {x + "_hpEnd", int64_t{12}},
                    {x + "_ForceCallWave", int64_t{2}},
                    {x + "_Towers", "Archer_1"},
                    {x + "_Towers", "Mage_1"},
                    {x + "_Perks", "BuffSpeedAtk"},
                    {x + "_Perks", "BuffSpeedAtk_1"},
                    {x + "_Heroes", "Arden"},
                    {x + "_Heroes_Death", "Arden"},
                    {x + "_Heroes_Death", "Arden"}};
    };
    // Both events share the name level_7. The first is prefixed Total whatever the result, the
    // second after the way the battle ended.
    EXPECT_EQ(sent[0].name, "level_7");
    EXPECT_EQ(sent[0].parameters, expected("Total"));
    EXPECT_EQ(sent[1].name, "level_7");
    EXPECT_EQ(sent[1].parameters, expected("Win"));
  }
  VardelCloudSetting::SetInstance(nullptr);
}

// A record with nothing in it still says how the battle ended; the sold
// towers' list is sent (empty) and the stacked towers' is not.
TEST_F(AnalyticsTest, EachEndStateNamesItsPrefix) {
  world.createObject("Analytics").addComponent<Analytics>();
  for (StateEndLevel state : {StateEndLevel::Lose, StateEndLevel::Reset, StateEndLevel::Break}) {
    // The recorder is emptied for each state, so the count of two below belongs to one record.
    sent.clear();
    DataTrackLevel record;
    record.level = 4;
    // Filled on purpose: nothing of it may show up in the expected parameters, while the sold
    // tower below does.
    record.StackTowerVollum = {"Archer_2"};
    record.sellTowerVollum = {"Mage_1"};
    record.TrackingEnd(state);
    const std::string x = state == StateEndLevel::Lose ? "Lose" : state == StateEndLevel::Reset ? "Reset" : "Break";
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].name, "level_4");
    // The state and the three numbers are sent even when they are zero, whereas empty lists for
    // towers, perks and heroes add no parameter.
    EXPECT_EQ(sent[1].parameters, (Params{{x + "_State", x},
                                          {x + "_waveEnd", int64_t{0}},
                                          {x + "_hpEnd", int64_t{0}},
                                          {x + "_ForceCallWave", int64_t{0}},
                                          {x + "_sellTower", "Mage_1"}}));
  }
}

// The record of one battle is sent once: a second end in the same battle
// (a defeat's play again after the lost record went out, the pause board's
// play again in the moments after a win) neither sends nor changes the end.
TEST_F(AnalyticsTest, ABattlesRecordIsSentAtMostOnce) {
  world.createObject("Analytics").addComponent<Analytics>();
  DataTrackLevel record;
  record.level = 5;
  record.Perk = {"Storm"};
  record.TrackingEnd(StateEndLevel::Lose);
  // Neither a repeated state nor a different one may send again after the first end.
  record.TrackingEnd(StateEndLevel::Lose);
  record.TrackingEnd(StateEndLevel::Reset);
  // Three ends but two events, which is what a single record sends.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].parameters.front(), (P{"Lose_State", "Lose"}));
  // The first end wins; the later Reset does not overwrite it.
  EXPECT_EQ(record.StateEnd, StateEndLevel::Lose);
  // The list still has its one entry, so the refused ends appended nothing to it.
  EXPECT_EQ(record.Perk, (std::vector<std::string>{"Storm"}));
  EXPECT_TRUE(record.Ended());

  // The next battle's record is a new one and is sent again.
  record = DataTrackLevel{};
  record.TrackingEnd(StateEndLevel::Win);
  // The fresh record no longer counts as ended, so its two events come on top of the first two.
  EXPECT_EQ(sent.size(), 4u);
}

TEST_F(AnalyticsTest, OnlyTheFirstAnalyticsObjectStays) {
  auto& first = world.createObject("Analytics").addComponent<Analytics>();
  auto& second = world.createObject("Analytics").addComponent<Analytics>();
  // The surplus object is gone after one frame, so the count is taken only then.
  world.step();
  EXPECT_EQ(Analytics::instance(), &first);
  EXPECT_EQ(world.findObjectsOfType<Analytics>().size(), 1u);
  (void)second;
  EXPECT_EQ(first.gameObject().sceneHandle(), -1);  // kept across scene loads
}

}  // namespace
