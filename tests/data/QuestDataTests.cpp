/*
 * Checks that quests are built from the registry as the class their kind names, and that progress
 * is computed from saved game state on demand. Star, hero and pet quests read what the player has
 * reached or owns, while gem, item and win quests read counters in QuestValue. Quests of the same
 * counting kind share one counter, so resetting one affects the others.
 */
#include "data/QuestData.h"

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/GameDatas.h"
#include "data/QuestValue.h"
#include "foundation/SavePrefs.h"

namespace {

class QuestDataTest : public DataTest {
 protected:
  QuestDataTest() {
    // The heroes and pets cover the ways to own one: Arden from stage 1, Crogi at stage 4 and
    // angel at stage 3, while Nonja and bats need an explicit unlock. Tests address quests by
    // position, so new entries belong at the end.
    useRegistry(R"({
        "heroDatabases": [{"name": "Arden", "heroID": "Arden", "unlockAwake": true, "stageOpen": 1},
                          {"name": "Crogi", "heroID": "Crogi", "unlockAwake": true, "stageOpen": 4},
                          {"name": "Nonja", "heroID": "Nonja"}],
        "petDatabases": [{"name": "angel", "petID": "angel", "unlockAwake": true, "stageRequire": 3},
                         {"name": "bats", "petID": "bats"}],
        "questdatas": [
          {"kind": "Quest3StarStageData", "name": "QuestData4", "questType": "battle", "max": 3,
           "stage": 2, "gameLevel": "hard", "giftPacks": [{"gift": {"kind": "GemGift", "name": "Gem"}, "count": 50}]},
          {"kind": "QuestEarnGemData", "name": "gems100", "questType": "daily", "max": 100, "duration": 1},
          {"kind": "QuestEarnGemData", "name": "gems500", "questType": "daily", "max": 500, "duration": 1},
          {"kind": "QuestOwnHeroData", "name": "heroes", "questType": "heroes", "max": 3},
          {"kind": "QuestOwnPetData", "name": "pets", "questType": "pets", "max": 2},
          {"kind": "QuestUseItemData", "name": "items", "questType": "daily", "max": 5, "duration": 1},
          {"kind": "QuestWinStageData", "name": "wins", "questType": "daily", "max": 3, "duration": 1}]})");
  }
  static QuestData& quest(size_t i) { return *ResourcesData::GetQuestDatas().at(i); }
};

}  // namespace

TEST_F(QuestDataTest, QuestsAreReadWithTheirKindAndFields) {
  ASSERT_EQ(ResourcesData::GetQuestDatas().size(), 7u);
  // The cast succeeds only if the kind text selected the right class.
  auto* stars = dynamic_cast<Quest3StarStageData*>(&quest(0));
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->stage, 2);
  EXPECT_EQ(stars->gameLevel, GameLevel::hard);
  EXPECT_EQ(stars->questType, QuestType::battle);
  EXPECT_EQ(stars->duration, -1);  // never resets unless authored
  ASSERT_EQ(stars->giftPacks.size(), 1u);
  EXPECT_EQ(stars->giftPacks[0].count, 50);
  EXPECT_EQ(quest(1).duration, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(QuestDataTest, ProgressIsReadFromTheStoreAtEachCall) {
  EXPECT_EQ(quest(0).current(), 0);
  GameDatas::SetStarsStage(2, GameLevel::hard, 3);
  EXPECT_EQ(quest(0).current(), 3);
  EXPECT_EQ(quest(3).current(), 1);  // Arden from the start
  GameDatas::StageCurrent(4);
  GameDatas::UnlockHero(HeroID::Nonja);
  // Arden, Crogi through stage 4 and the unlocked Nonja make three.
  EXPECT_EQ(quest(3).current(), 3);
  EXPECT_EQ(quest(4).current(), 1);  // angel from stage 3
  GameDatas::UnlockPet(PetID::bats);
  EXPECT_EQ(quest(4).current(), 2);
  QuestValue::countUseItem(4);
  QuestValue::countStageWin(2);
  EXPECT_EQ(quest(5).current(), 4);
  EXPECT_EQ(quest(6).current(), 2);
}

TEST_F(QuestDataTest, CountingQuestsShareTheirCounterAndItsReset) {
  GameDatas::Gem(120);
  EXPECT_EQ(quest(1).current(), 120);
  EXPECT_EQ(quest(2).current(), 120);
  // Reset through the 500-gem quest, then read through the 100-gem one, which shows that they
  // share a counter.
  quest(2).OnResetQuest();
  EXPECT_EQ(quest(1).current(), 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(SavePrefs::GetInt("CountEarnGemQuest", -1), 0);
  QuestValue::countUseItem(3);
  quest(5).OnResetQuest();
  EXPECT_EQ(SavePrefs::GetInt("CountUseItemQuest", -1), 0);
  QuestValue::countStageWin(3);
  quest(6).OnResetQuest();
  EXPECT_EQ(SavePrefs::GetInt("CountStageWinQuest", -1), 0);
  GameDatas::SetStarsStage(2, GameLevel::hard, 3);
  quest(0).OnResetQuest();  // stars are progress, never reset
  EXPECT_EQ(quest(0).current(), 3);
}
