/*
 * Checks what gifts credit to the player and how reward tables turn into lists of gifts. Single
 * gifts are parsed from JSON, used, and read back through the GameDatas balances. Table tests
 * start from one small hand-made victory table and compare name and count pairs, so the order of
 * the gifts counts as well. The last test walks the shipped tables of all stages.
 */
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/GameDatas.h"
#include "data/Gift.h"

namespace {

class GiftsTest : public DataTest {
 protected:
  static std::shared_ptr<Gift> gift(const char* json) { return Gift::Read(Json::parse(json), "test"); }
  // The index in giftForLevels is the difficulty: 0 is normal and 1 is hard. There is no third
  // entry, so veryHard has nothing to give. Each number is the amount before stars and doubling
  // are applied.
  static RewardsVictory victoryTable() {
    RewardsVictory table;
    table.name = "RewardsVictoryTest";
    table.giftForLevels.resize(2);
    table.giftForLevels[0].giftVictories = {{gift(R"({"kind": "GemGift", "name": "Gem"})"), 10},
                                            {gift(R"({"kind": "CrystalGift", "name": "Crystal"})"), 2},
                                            {gift(R"({"kind": "BadgesGift", "name": "Badges"})"), 1}};
    table.giftForLevels[0].giftVictoriesOneTime = {{gift(R"({"kind": "CrystalGift", "name": "Crystal"})"), 50}};
    table.giftForLevels[1].giftVictories = {{gift(R"({"kind": "CrystalGift", "name": "Crystal"})"), 6}};
    return table;
  }
  static std::vector<std::pair<std::string, int>> summary(const std::vector<std::shared_ptr<Gift>>& gifts) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& g : gifts) out.emplace_back(g->name, g->count);
    return out;
  }
  using Summary = std::vector<std::pair<std::string, int>>;
};

TEST_F(GiftsTest, EveryCountedKindCreditsItsBalance) {
  useRegistry(R"({"itemDatabases": [{"name": "stuny", "itemID": "stuny", "maxUsed": 3}]})");
  const char* kinds[] = {"GemGift", "CrystalGift", "BadgesGift", "QuestPointGift", "BattlePassPointGift", "ItemGift"};
  for (const char* kind : kinds) {
    // All kinds get the same JSON, and itemID matters only to the item gift. Each balance must end
    // at exactly 40, so a kind that credited another's balance would show up as a wrong sum.
    auto g = gift((std::string(R"({"name": "g", "itemID": "stuny", "kind": ")") + kind + "\"}").c_str());
    ASSERT_TRUE(g) << kind;
    g->count = 40;
    g->Use();
  }
  EXPECT_EQ(GameDatas::Gem(), 40);
  EXPECT_EQ(GameDatas::Crystal(), 40);
  EXPECT_EQ(GameDatas::Badges(), 40);
  EXPECT_EQ(GameDatas::QuestPoint(), 40);
  EXPECT_EQ(GameDatas::battlePassPoint(), 40);
  EXPECT_EQ(GameDatas::GetItemQuantity(ItemID::stuny), 40);

  auto vip = gift(R"({"kind": "VipPointGift", "name": "Vip", "count": 30})");
  vip->Use();
  EXPECT_EQ(GameDatas::playerLevel(), 0);  // VIP levels are capped at 0
}

// A negative count is stopped twice, once when the JSON is read and once in Use(). Two kinds with
// two refusals each make the four errors expected at the end, and the first of them comes from
// reading.
TEST_F(GiftsTest, AGiftOfNoCountNeverTakesFromThePlayer) {
  GameDatas::Gem(100);
  GameDatas::battlePassPoint(30);
  for (const char* kind : {"GemGift", "BattlePassPointGift"}) {
    // The authored negative count is refused where it is read...
    auto g = gift((std::string(R"({"name": "g", "count": -25, "kind": ")") + kind + "\"}").c_str());
    EXPECT_EQ(g->count, 0) << kind;
    // ...and one made negative in code credits nothing when used.
    g->count = -25;
    g->Use();
  }
  EXPECT_EQ(GameDatas::Gem(), 100);
  EXPECT_EQ(GameDatas::battlePassPoint(), 30);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[0].find("\"count\" is -25"), std::string::npos) << errors[0];
}

TEST_F(GiftsTest, PetAndHeroGiftsUnlockTheirContent) {
  useRegistry(R"({"petDatabases": [{"name": "bunny", "petID": "bunny", "data": {}}],
                  "heroDatabases": [{"name": "Crogi", "Name": "Crogi", "heroID": "Crogi"}]})");
  useCloud(R"({"HeroesCloud": [{"name": "Crogi", "Name": "Crogi", "heroID": "Crogi"}]})");
  auto& pets = listen(EventID::PetUnlocked);
  gift(R"({"kind": "PetGift", "name": "Pet", "petID": "bunny"})")->Use();
  EXPECT_TRUE(GameDatas::IsUnlockedPet(PetID::bunny));
  EXPECT_EQ(pets.size(), 1u);
  auto hero = gift(R"({"kind": "HeroGift", "name": "Hero", "heroID": "Crogi"})");
  // The type text joins the kind with the hero's id, so gifts for different heroes have different
  // types.
  EXPECT_EQ(hero->GetGiftType(), "HeroCrogi");
  hero->Use();
  EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::Crogi));
}

// Amounts are scaled by stars / 3 and rounded down, and a gift that reaches 0 is left out.
// Crystals are doubled after that. At one star 10 gems give 3, while 2 crystals give 0 and vanish.
// At two stars the crystals give 1, doubled to 2, and on hard 6 become 4, then 8.
TEST_F(GiftsTest, VictoryGiftsScaleByStarsAndDoubleCrystals) {
  RewardsVictory table = victoryTable();
  EXPECT_EQ(summary(table.GetGifts(GameLevel::normal, 1, false)), (Summary{{"Gem", 3}}));
  EXPECT_EQ(summary(table.GetGifts(GameLevel::normal, 2, false)), (Summary{{"Gem", 6}, {"Crystal", 2}}));
  // The last argument adds the one-time gifts. Their 50 crystals are doubled here as well, while
  // the direct query below returns the plain 50.
  EXPECT_EQ(summary(table.GetGifts(GameLevel::normal, 3, true)),
            (Summary{{"Gem", 10}, {"Crystal", 4}, {"Badges", 1}, {"Crystal", 100}}));
  EXPECT_EQ(summary(table.GetGifts(GameLevel::hard, 2, false)), (Summary{{"Crystal", 8}}));
  EXPECT_EQ(summary(table.GetGiftsVictoriesOneTime(GameLevel::normal)), (Summary{{"Crystal", 50}}));
}

// The amount lives in the table entry, and GetGift writes it into a fresh copy. Changing one copy
// must not reach the next one or the shared gift, whose own count stays 0.
TEST_F(GiftsTest, TablesHandOutCopiesAndMissingEntriesGiveNothing) {
  RewardsVictory table = victoryTable();
  auto first = table.giftForLevels[0].giftVictories[0].GetGift();
  auto second = table.giftForLevels[0].giftVictories[0].GetGift();
  first->count = 999;
  EXPECT_EQ(second->count, 10);
  EXPECT_EQ(table.giftForLevels[0].giftVictories[0].gift->count, 0);

  EXPECT_TRUE(table.GetGifts(GameLevel::veryHard, 3, true).empty());
  EXPECT_EQ(ResourcesData::GetRewardsVictory(999), nullptr);
  EXPECT_EQ(ResourcesData::GetRewardsVictory(0), nullptr);

  RewardTournament tournament;
  // Only the first place has a list of its own. Place 7 lies past the tops and gets the normal
  // reward, and place 0 is no place at all and gets nothing.
  tournament.rewardTops = {{{{gift(R"({"kind": "GemGift", "name": "Gem"})"), 500}}}};
  tournament.rewardNormal = {{gift(R"({"kind": "GemGift", "name": "Gem"})"), 20}};
  EXPECT_EQ(summary(tournament.GetGift(1)), (Summary{{"Gem", 500}}));
  EXPECT_EQ(summary(tournament.GetGift(7)), (Summary{{"Gem", 20}}));
  EXPECT_TRUE(tournament.GetGift(0).empty());
}

// The first argument is the best result before this battle, the second the stars just won. Passing
// a record already updated by this win would give 3 and 3, and the one-time gifts would never be
// paid.
TEST_F(GiftsTest, OneTimeGiftsGoToTheFirstThreeStarWinMeasuredBeforeThisBattle) {
  EXPECT_TRUE(RewardsVictory::IsFirstThreeStars(0, 3));
  EXPECT_TRUE(RewardsVictory::IsFirstThreeStars(2, 3));
  EXPECT_FALSE(RewardsVictory::IsFirstThreeStars(3, 3));
  EXPECT_FALSE(RewardsVictory::IsFirstThreeStars(1, 2));
}

TEST_F(GiftsTest, EveryShippedStageHasAVictoryTableForEachDifficultyAndADefeatTable) {
  int stages = ResourcesData::GetCountStage();
  ASSERT_GT(stages, 0);
  for (int stage = 1; stage <= stages; ++stage) {
    auto victory = ResourcesData::GetRewardsVictory(stage);
    ASSERT_TRUE(victory) << "stage " << stage;
    // One entry per difficulty. Without the third, a veryHard win would give an empty list.
    EXPECT_EQ(victory->giftForLevels.size(), 3u) << "stage " << stage;
    EXPECT_FALSE(victory->GetGifts(GameLevel::veryHard, 3, false).empty()) << "stage " << stage;
    ASSERT_TRUE(ResourcesData::GetRewardsDefeats(stage)) << "stage " << stage;
  }
  // Loading the tables of all stages must not have reported an error either.
  EXPECT_TRUE(errors.empty());
}

}  // namespace
