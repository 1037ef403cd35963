// Quest claim flags, periods and lines as the store keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "DataFixture.h"
#include "data/GameDatas.h"
#include "data/QuestData.h"
#include "data/QuestValue.h"
#include "engine/core/Clock.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/JsonParse.h"
#include "foundation/SavePrefs.h"
#include "foundation/TextIcon.h"

using namespace std::chrono;

namespace {

// Supplies a manual clock and a registry with one quest or more of each kind. The clock starts one
// minute before local midnight, so a small step crosses a day. The two gem quests share a counter
// but have different targets, and the two win quests differ in period, 1 day against 7.
class QuestStateTest : public DataTest {
 protected:
  QuestStateTest() {
    setFoundationClock(&clock);
    useRegistry(R"({
        "heroDatabases": [{"name": "Arden", "heroID": "Arden", "unlockAwake": true},
                          {"name": "Crogi", "heroID": "Crogi"}],
        "petDatabases": [{"name": "angel", "petID": "angel", "unlockAwake": true},
                         {"name": "bats", "petID": "bats"}],
        "questdatas": [
          {"kind": "Quest3StarStageData", "name": "QuestData5", "questType": "battle", "max": 3,
           "stage": 2, "gameLevel": "hard"},
          {"kind": "QuestEarnGemData", "name": "QuestEarnGem1", "questType": "daily", "max": 100, "duration": 1},
          {"kind": "QuestEarnGemData", "name": "QuestEarnGem2", "questType": "daily", "max": 500, "duration": 1},
          {"kind": "QuestOwnHeroData", "name": "QuestOwnHero1", "questType": "heroes", "max": 2},
          {"kind": "QuestOwnPetData", "name": "QuestOwnPet1", "questType": "pets", "max": 2},
          {"kind": "QuestUseItemData", "name": "QuestUseItem1", "questType": "daily", "max": 5, "duration": 1},
          {"kind": "QuestWinStageData", "name": "QuestWinStage1", "questType": "daily", "max": 3, "duration": 1},
          {"kind": "QuestWinStageData", "name": "QuestWinWeek", "questType": "daily", "max": 9, "duration": 7}]})");
    // The hook is static and may still hold a callback from elsewhere, so each test starts without
    // one.
    QuestData::hooks().rewardReady = nullptr;
  }
  // The test's hook captures local variables and the clock is a member of this fixture. Both must
  // be detached here, before anything can call or read them after they are gone.
  ~QuestStateTest() override {
    QuestData::hooks().rewardReady = nullptr;
    setFoundationClock(nullptr);
  }
  // The named accessors below depend on the order of questdatas above: inserting an entry in the
  // middle would shift them without a compile error.
  static const QuestData& quest(size_t i) { return *ResourcesData::GetQuestDatas().at(i); }
  static const QuestData& stars() { return quest(0); }
  static const QuestData& gems100() { return quest(1); }
  static const QuestData& gems500() { return quest(2); }
  static const QuestData& heroes() { return quest(3); }
  static const QuestData& pets() { return quest(4); }
  static const QuestData& items() { return quest(5); }
  static const QuestData& wins() { return quest(6); }
  static const QuestData& weekly() { return quest(7); }

  // Local time = UTC + 7 h; the clock starts on 2026-12-26 23:59 local.
  eng::ManualClock clock{sys_days(year(2026) / 12 / 26) + hours(16) + minutes(59), hours(7)};
};

}  // namespace

TEST_F(QuestStateTest, ProgressAndClaimabilityFollowEachKindsCounter) {
  struct Case {
    const char* what;
    const QuestData* quest;
    // Writes the given number as the new count and does not add to the old one, so the steps below
    // can jump to exact values.
    std::function<void(int)> raise;
    int max;
  };
  const Case cases[] = {
      {"three stars", &stars(), [](int v) { GameDatas::SetStarsStage(2, GameLevel::hard, v); }, 3},
      {"gems earned", &gems100(), [](int v) { QuestValue::countEarnGemQuest(v); }, 100},
      {"items used", &items(), [](int v) { QuestValue::countUseItem(v); }, 5},
      {"stages won", &wins(), [](int v) { QuestValue::countStageWin(v); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.raise(0);
    EXPECT_FLOAT_EQ(c.quest->progress(), 0.0f);
    EXPECT_FALSE(c.quest->canClaim());
    // One short of the target: 99 of 100 gems gives 0.99, 2 of 3 wins gives about 0.67, and
    // neither may be claimed.
    c.raise(c.max - 1);
    EXPECT_FLOAT_EQ(c.quest->progress(), static_cast<float>(c.max - 1) / c.max);
    EXPECT_FALSE(c.quest->canClaim());
    c.raise(c.max);
    EXPECT_FLOAT_EQ(c.quest->progress(), 1.0f);
    EXPECT_TRUE(c.quest->canClaim());
    c.raise(c.max * 4);  // above the target: still full, still claimable once
    EXPECT_FLOAT_EQ(c.quest->progress(), 1.0f);
    EXPECT_TRUE(c.quest->canClaim());
    // Claiming blocks a second claim although the count is still far above the target.
    c.quest->claimed(true);
    EXPECT_FALSE(c.quest->canClaim());
    // The flag is stored outside the quest object, so it is cleared once the row is done.
    c.quest->claimed(false);
  }
}

TEST_F(QuestStateTest, OwnedHeroesAndPetsCountTowardsTheirQuests) {
  // One owned out of a target of two gives 0.5. Nothing is counted up here: ownership is looked up
  // when progress is asked for.
  EXPECT_FLOAT_EQ(heroes().progress(), 0.5f);  // Arden from the start
  EXPECT_FALSE(heroes().canClaim());
  GameDatas::UnlockHero(HeroID::Crogi);
  EXPECT_TRUE(heroes().canClaim());
  EXPECT_FLOAT_EQ(pets().progress(), 0.5f);
  GameDatas::UnlockPet(PetID::bats);
  EXPECT_TRUE(pets().canClaim());
}

TEST_F(QuestStateTest, AStageAlreadyAtThreeStarsIsClaimableAtOnce) {
  GameDatas::SetStarsStage(2, GameLevel::normal, 3);  // another difficulty does not count
  GameDatas::SetStarsStage(2, GameLevel::hard, 2);
  EXPECT_FALSE(stars().canClaim());
  GameDatas::SetStarsStage(2, GameLevel::hard, 3);
  // This quest has no period, so the check leaves its progress alone and the stars earned earlier
  // remain claimable.
  stars().CheckQuest();
  EXPECT_TRUE(stars().canClaim());
  EXPECT_TRUE(stars().activate());
}

TEST_F(QuestStateTest, FlagsAndResetTimeLiveUnderTheTypeAndNameJoined) {
  gems100().claimed(true);
  stars().claimedByAds(true);
  // The key is a prefix, the quest type and the name run together: "ClaimedQuest" + "daily" +
  // "QuestEarnGem1". Renaming a quest or changing its type would therefore lose its saved claim.
  EXPECT_EQ(SavePrefs::GetInt("ClaimedQuestdailyQuestEarnGem1", 0), 1);
  EXPECT_EQ(SavePrefs::GetInt("ClaimedByAdsQuestbattleQuestData5", 0), 1);
  EXPECT_TRUE(gems100().claimed());
  // The flag belongs to one quest, even where the counter behind it is shared.
  EXPECT_FALSE(gems500().claimed());
  EXPECT_TRUE(stars().claimedByAds());
  gems100().claimed(false);
  // With -1 as the default, this shows that clearing writes a 0 and doesn't just leave the key
  // unset.
  EXPECT_EQ(SavePrefs::GetInt("ClaimedQuestdailyQuestEarnGem1", -1), 0);

  // The first check saves the next local midnight as JSON text.
  EXPECT_EQ(SavePrefs::GetString("DateTimeTargetdailyQuestEarnGem1", ""), "");
  gems100().CheckQuest();
  std::string saved = SavePrefs::GetString("DateTimeTargetdailyQuestEarnGem1", "");
  auto target = JsonParse::TryFromJson<DateTime>(saved);
  ASSERT_TRUE(target) << saved;
  // The check runs on 26 December at 23:59 with a period of one day. The target is the start of
  // the 27th, a minute later, not 24 hours on.
  EXPECT_EQ(*target, *DateTime::fromParts(2026, 12, 27));
  EXPECT_EQ(gems100().resetTime(), *target);
}

TEST_F(QuestStateTest, ADailyQuestClaimedBeforeMidnightIsOpenAgainAfterIt) {
  GameDatas::Gem(150);  // earns 150 towards both gem quests
  ASSERT_EQ(QuestValue::countEarnGemQuest(), 150);
  // A quest's first check only starts its period. Both are checked before midnight so that both
  // have a target to pass.
  gems100().CheckQuest();
  gems500().CheckQuest();
  ASSERT_TRUE(gems100().canClaim());
  gems100().claimed(true);
  gems100().claimedByAds(true);
  EXPECT_EQ(gems500().current(), 150);  // claiming one leaves the shared counter
  EXPECT_FALSE(gems100().activate());

  clock.advance(seconds(30));  // 23:59:30, the same day
  // The target is still half a minute away, so checking again changes neither the flag nor the
  // counter.
  gems100().CheckQuest();
  EXPECT_TRUE(gems100().claimed());
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 150);

  clock.advance(minutes(1));  // past midnight
  EXPECT_TRUE(gems100().claimed());  // nothing happens until the next check
  // It is now 00:00:30 on the 27th. This check clears both claim flags, zeroes the counter and
  // saves the next target, the start of the 28th.
  gems100().CheckQuest();
  EXPECT_FALSE(gems100().claimed());
  EXPECT_FALSE(gems100().claimedByAds());
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 0);
  EXPECT_EQ(gems500().current(), 0);  // the reset of either zeroes it for both
  EXPECT_FALSE(gems100().canClaim());
  EXPECT_TRUE(gems100().activate());
  EXPECT_EQ(gems100().resetTime(), *DateTime::fromParts(2026, 12, 28));

  // New gems after the reset show whether a later check wipes them.
  QuestValue::countEarnGemQuest(20);
  gems500().CheckQuest();  // its own period ended too, and it zeroes the counter again
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 0);
  // Its target is now the 28th, so this check and the one after the next count must leave the
  // counter alone.
  gems100().CheckQuest();  // already reset in this period
  QuestValue::countEarnGemQuest(20);
  gems100().CheckQuest();
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 20);
}

TEST_F(QuestStateTest, PeriodsFollowTheLocalClockAndTheirLength) {
  weekly().CheckQuest();
  EXPECT_EQ(weekly().resetTime(), *DateTime::fromParts(2027, 1, 2));  // 26 Dec + 7 days
  weekly().claimed(true);
  // Six days after 26 December 23:59 is 1 January 23:59, one minute short of the target.
  clock.advance(hours(24 * 6));  // 1 Jan 23:59 local
  weekly().CheckQuest();
  EXPECT_TRUE(weekly().claimed());
  // The device moves two time zones west: 1 Jan 21:59 local, still before the target.
  clock.setOffset(hours(5));
  // The target is kept as local time, so moving west puts the reset two hours further off instead
  // of bringing it on.
  weekly().CheckQuest();
  EXPECT_TRUE(weekly().claimed());
  // The clock is set forward to 3 Jan 01:00 local: past it.
  clock.set(sys_days(year(2027) / 1 / 2) + hours(20));
  weekly().CheckQuest();
  EXPECT_FALSE(weekly().claimed());
  // The new period counts from the day of the check: 3 January plus 7 days is the 10th. Counting
  // from the old target, 2 January, would have given the 9th.
  EXPECT_EQ(weekly().resetTime(), *DateTime::fromParts(2027, 1, 10));
  // Set back a day, the claim waits for the new target.
  weekly().claimed(true);
  // Local time is now 2 January 01:00. Moving the clock back neither restores the old target nor
  // reopens the quest.
  clock.set(sys_days(year(2027) / 1 / 1) + hours(20));
  weekly().CheckQuest();
  EXPECT_TRUE(weekly().claimed());

  // The reset comes only once the target has passed, not at it.
  SavePrefs::SetString("DateTimeTargetdailyQuestWinWeek", JsonParse::ToJson(DateTime::now()));
  // The manual clock stands still, so the check sees exactly the moment just saved as the target.
  // The comparison has to be strict for the claim to survive.
  weekly().claimed(true);
  weekly().CheckQuest();
  EXPECT_TRUE(weekly().claimed());
}

TEST_F(QuestStateTest, NeverResettingQuestsStayClaimed) {
  GameDatas::SetStarsStage(2, GameLevel::hard, 3);
  stars().claimed(true);
  // Far longer than any period in the registry, so a reset by time would certainly show.
  clock.advance(hours(24 * 400));
  stars().CheckQuest();
  EXPECT_TRUE(stars().claimed());
  EXPECT_FALSE(stars().canClaim());
  // A quest without a period saves no target at all, and resetTime answers with the greatest date
  // in its place.
  EXPECT_EQ(SavePrefs::GetString("DateTimeTargetbattleQuestData5", ""), "");
  EXPECT_EQ(stars().resetTime(), DateTime::maxValue());
}

TEST_F(QuestStateTest, ADamagedResetTimeIsDueAtOnce) {
  // Three ways to fail: text that is not JSON, a JSON string with an impossible month and hour,
  // and valid JSON of the wrong kind.
  for (const char* damaged : {"not a date", "\"2026-13-45T99:00:00\"", "{}"}) {
    SCOPED_TRACE(damaged);
    // Progress and claim are set anew for each text, so every round shows a real reset. The clock
    // is not moved: the unreadable target alone makes the reset due.
    QuestValue::countStageWin(2);
    wins().claimed(true);
    SavePrefs::SetString("DateTimeTargetdailyQuestWinStage1", damaged);
    wins().CheckQuest();
    EXPECT_FALSE(wins().claimed());
    EXPECT_EQ(QuestValue::countStageWin(), 0);
    // The bad text has been replaced by a proper target, so the next check follows the normal
    // rules again.
    EXPECT_EQ(wins().resetTime(), *DateTime::fromParts(2026, 12, 27));
  }
  EXPECT_TRUE(errors.empty());  // a warning, not an error: the player loses nothing
}

TEST_F(QuestStateTest, TheAdClaimAsksTheHookQuietly) {
  // A notice with no board to show it is logged, so a quiet query logs nothing.
  std::vector<std::string> logged;
  // The subscriber writes into a local vector, so it has to be removed before the test ends.
  int token = eng::log::subscribe([&](eng::LogLevel, const std::string& m) { logged.push_back(m); });
  // Three wins reach the target, so from here on the answers depend on the claim flags and the
  // hook alone.
  QuestValue::countStageWin(3);

  int asked = 0;
  bool ready = false;
  EXPECT_FALSE(wins().canClaimByAds());  // no hook: no ad
  wins().claimed(true);
  EXPECT_FALSE(wins().canClaimByAds());
  EXPECT_FALSE(wins().activate());  // claimed and nothing more to get: not listed

  // The lambda refers to the locals, so changing ready below alters the answer without installing
  // a new hook.
  QuestData::hooks().rewardReady = [&] {
    ++asked;
    return ready;
  };
  EXPECT_FALSE(wins().canClaimByAds());
  // A claimed quest stays listed only while an ad reward can still be had, and the hook says that
  // none is ready.
  EXPECT_FALSE(wins().activate());
  ready = true;
  EXPECT_TRUE(wins().canClaimByAds());
  // The ad claim alone now keeps the quest active, since the ordinary claim is already used.
  EXPECT_TRUE(wins().activate());
  EXPECT_FALSE(wins().canClaim());
  wins().claimedByAds(true);
  // Counting the calls shows that the flags are examined before the hook, which a plain false
  // result could not show.
  int before = asked;
  EXPECT_FALSE(wins().canClaimByAds());
  EXPECT_FALSE(wins().activate());
  EXPECT_EQ(asked, before);  // nothing left to claim: the ads are not even asked
  wins().claimed(false);
  wins().claimedByAds(false);
  EXPECT_FALSE(wins().canClaimByAds());  // unclaimed: the ordinary claim comes first
  EXPECT_TRUE(wins().activate());

  // Guards the next line: an empty log proves something only if the hook was really asked.
  EXPECT_GT(asked, 0);
  EXPECT_TRUE(logged.empty());
  eng::log::unsubscribe(token);
}

TEST_F(QuestStateTest, LinesFillTheirTexts) {
  useTexts(
      "describe_quest_3starStage\tThree stars on stage {0} ({1})\n"
      "describe_quest_countEarnGem\tEarn {0} {1}\n"
      "describe_quest_countOwnHero\tOwn heroes: {0}\n"
      "describe_quest_countOwnPet\tOwn pets: {0}\n"
      "describe_quest_countUseItem\tUse items: {0}\n"
      "describe_quest_countWinStage\tWin new stages: {0}\n"
      "hard\tHARD\n");
  // The difficulty appears as its key, "hard", although the table has a translation, "HARD".
  EXPECT_EQ(stars().describe(), "Three stars on stage 2 (hard)");
  // The first placeholder takes the target and the second the gem icon, so the line does not
  // depend on progress.
  EXPECT_EQ(gems500().describe(), "Earn 500 " + TextIcon::gem);
  EXPECT_EQ(heroes().describe(), "Own heroes: 2");
  EXPECT_EQ(pets().describe(), "Own pets: 2");
  EXPECT_EQ(items().describe(), "Use items: 5");
  EXPECT_EQ(wins().describe(), "Win new stages: 3");
  EXPECT_EQ(weekly().describe(), "Win new stages: 9");
}

TEST(QuestStageNumbering, ThreeQuestsAStageFromTheRunningNumber) {
  struct Case {
    const char* name;
    int stage;
  };
  // Three quests belong to a stage, so the stage is (number - 1) / 3 + 1 in whole numbers: 4 and 6
  // give 2, 7 gives 3 and 30 gives 10.
  const Case cases[] = {{"QuestData1", 1}, {"QuestData3", 1}, {"QuestData4", 2},
                        {"QuestData6", 2}, {"QuestData7", 3}, {"QuestData30", 10}};
  for (const Case& c : cases) {
    Quest3StarStageData q;
    q.name = c.name;
    q.GetStage();
    EXPECT_EQ(q.stage, c.stage) << c.name;
  }
  // No number, a number of zero, a letter in its place and another prefix. The stage is preset to
  // 7 so that an unwanted write would show.
  for (const char* odd : {"QuestData", "QuestData0", "QuestDataX", "Other5"}) {
    Quest3StarStageData q;
    q.name = odd;
    q.stage = 7;
    q.GetStage();
    EXPECT_EQ(q.stage, 7) << odd;  // not a running-number name: left as authored
  }
}

namespace {
// Installs no registry of its own, so these tests read the quests that ship with the game.
class ShippedQuestsTest : public DataTest {};
}  // namespace

TEST_F(ShippedQuestsTest, EveryStageWithAMapHasItsThreeStarQuestsUnderTheirRunningNumbers) {
  const auto& quests = ResourcesData::GetQuestDatas();
  ASSERT_FALSE(quests.empty());
  std::set<std::string> names;
  std::map<std::pair<int, GameLevel>, int> starQuests;
  for (const auto& quest : quests) {
    // insert reports false for a name already present. The keys also contain the type, so unique
    // names are a stricter rule than the store needs.
    EXPECT_TRUE(names.insert(quest->name).second) << "two quests share the store keys of " << quest->name;
    EXPECT_FALSE(dynamic_cast<QuestUseItemData*>(quest.get())) << "nothing counts items used: " << quest->name;
    EXPECT_FALSE(quest->giftPacks.empty()) << quest->name;
    if (auto* stars = dynamic_cast<Quest3StarStageData*>(quest.get())) {
      EXPECT_EQ(stars->questType, QuestType::battle) << stars->name;
      // A separate object derives the stage from the name alone, which is then compared with the
      // authored stage without changing the shipped quest.
      Quest3StarStageData numbered;
      numbered.name = stars->name;
      numbered.GetStage();
      EXPECT_EQ(numbered.stage, stars->stage) << stars->name;
      // A new pair starts at 0, so the map ends up holding how many star quests each stage and
      // difficulty has.
      ++starQuests[{stars->stage, stars->gameLevel}];
    }
  }
  int stagesWithMaps = 0;
  // Counting stops at the first missing map file, so maps numbered after a gap would not be
  // checked.
  for (int stage = 1; shipped.exists(fmt::format("MapDatas/MapData{}.json", stage)); ++stage) {
    ++stagesWithMaps;
    // A pair that no quest filled reads as 0 here and fails the test, just as a duplicate does
    // with 2.
    for (GameLevel level : {GameLevel::normal, GameLevel::hard, GameLevel::veryHard})
      EXPECT_EQ((starQuests[{stage, level}]), 1) << "stage " << stage << " " << GameLevelText::Key(level);
  }
  // Without a lower limit, the loop above would pass unnoticed if no map file were found.
  EXPECT_GE(stagesWithMaps, 10);
  for (QuestType type : {QuestType::daily, QuestType::heroes, QuestType::pets})
    EXPECT_TRUE(std::any_of(quests.begin(), quests.end(), [&](const auto& q) { return q->questType == type; }))
        << ExtensionMethods::ToStringCached(type);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ShippedQuestsTest, EveryQuestLineHasItsTextInBothLanguages) {
  for (const auto& quest : ResourcesData::GetQuestDatas()) {
    for (const char* language : {"English", "French"}) {
      // The language is switched between calls on the same quest, so describe has to look its text
      // up afresh and not keep the first one.
      language::LanguageManager::language(language);
      std::string line = quest->describe();
      EXPECT_FALSE(line.empty()) << quest->name << " " << language;
      // A key showing in the line means that the text was not found in this language.
      EXPECT_EQ(line.find("describe_quest"), std::string::npos) << quest->name << " " << language << ": " << line;
      // A remaining placeholder means that the text was found but not filled in.
      EXPECT_EQ(line.find("{0}"), std::string::npos) << quest->name << " " << language << ": " << line;
    }
  }
  // The language is a process-wide setting, so it is put back to English for the tests that
  // follow.
  language::LanguageManager::language("English");
}
