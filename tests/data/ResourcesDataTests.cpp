/*
 * Pins how content identifiers map to names and numbers, and how ResourcesData finds records. The
 * first two tests convert enum values to text and back and need no fixture. The fixture tests read
 * either the shipped registry or a small JSON one, set before the first lookup. They then ask by
 * id, asset name, stage number or list position, and use the shared errors list to check what was
 * logged beside what was returned.
 */
#include "data/ResourcesData.h"

#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "data/GameSetup.h"
#include "foundation/ExtensionMethods.h"

namespace {

class ResourcesDataTest : public DataTest {};

// Checks each pair in both directions: {"ice", 6} must print as "ice" and parse back to 6. Only
// the listed pairs are compared, so a new enumerator is covered once it is added to its list.
template <class E>
void expectMembers(std::initializer_list<std::pair<const char*, int>> members) {
  for (auto [name, value] : members) {
    EXPECT_EQ(ExtensionMethods::ToStringCached(static_cast<E>(value)), name) << value;
    EXPECT_EQ(static_cast<int>(ExtensionMethods::ToEnum<E>(name)), value) << name;
  }
}

}  // namespace

TEST(ContentIDs, EveryIdentifierHasItsNameAndNumber) {
  expectMembers<HeroID>({{"none", 0}, {"Arden", 1}, {"fariosArcher", 2}, {"Arden_Tut", 3}, {"RedDeath", 4},
                         {"MoonFang", 5}, {"MoonFangAds", 6}, {"AhShi", 7}, {"Crogi", 8}, {"DarKight", 9},
                         {"Nonja", 10}, {"Gregron", 11}, {"Pitcher", 12}, {"TechMan", 13}, {"Newturn", 14},
                         {"RichMan", 15}, {"Stickman", 16}});
  // none is 0 in HeroID, EquipmentID and GameMode but -1 in TowerID and PetID, where 0 is a real
  // member (trooper, angel). A zeroed TowerID therefore means trooper.
  expectMembers<TowerID>({{"none", -1}, {"trooper", 0}, {"archer", 1}, {"wizard", 2}, {"turret", 3}, {"golem", 4},
                          {"electric", 5}, {"ice", 6}, {"alien", 7}, {"fridge", 8}});
  expectMembers<PetID>({{"none", -1}, {"angel", 0}, {"servant", 1}, {"bunny", 2}, {"frozen", 3}, {"flame", 4},
                        {"bats", 5}, {"boxer", 6}, {"shaker", 7}, {"ducky", 8}, {"buddy", 9}, {"gobest", 10}});
  expectMembers<ItemID>({{"hellfire", 0}, {"dynamicBox", 1}, {"magicHand", 2}, {"stuny", 3}, {"energyBox", 4},
                         {"item_quorn", 5}, {"item_vesk", 6}});
  expectMembers<EquipmentID>({{"none", 0}, {"armor", 1}, {"shoes", 2}, {"energyDrink", 3}, {"chickenThighs", 4},
                              {"greenVegetables", 5}, {"clock", 6}, {"ring", 7}, {"skull", 8}, {"gold", 9},
                              {"stun", 10}});
  expectMembers<MovementType>({{"road", 0}, {"air", 1}, {"sea", 2}, {"underground", 3}, {"swamp", 4}, {"snow", 5},
                               {"underSea", 6}});
  expectMembers<WayType>({{"normal", 0}, {"special", 1}});
  expectMembers<GameLevel>({{"normal", 0}, {"hard", 1}, {"veryHard", 2}});
  expectMembers<GameMode>({{"none", 0}, {"normal", 1}, {"tournament", 2}, {"arena", 3}});
  expectMembers<TypeMergeBuff>({{"Range", 0}, {"Dmg", 1}, {"Speed", 2}, {"Crit", 3}});
}

TEST(ContentIDs, EnemiesRunFromEnemy0ToEnemy86) {
  EXPECT_EQ(ExtensionMethods::ToStringCached(EnemyID::none), "none");
  EXPECT_EQ(static_cast<int>(EnemyID::none), -1);
  for (int n = 0; n <= 86; ++n) {
    std::string name = "enemy" + std::to_string(n);
    EXPECT_EQ(ExtensionMethods::ToStringCached(static_cast<EnemyID>(n)), name);
    EXPECT_EQ(ExtensionMethods::ToEnum<EnemyID>(name), static_cast<EnemyID>(n));
  }
  // An unknown name falls back to none in an enum that has that member; ItemID lacks it, so the
  // same kind of miss throws EnumParseError below.
  EXPECT_EQ(ExtensionMethods::ToEnum<EnemyID>("enemy87"), EnemyID::none);
  EXPECT_EQ(ExtensionMethods::ToStringCached(static_cast<EnemyID>(87)), "87");  // unnamed values key by number
  EXPECT_THROW(ExtensionMethods::ToEnum<ItemID>("sword"), EnumParseError);  // items have no none
}

TEST_F(ResourcesDataTest, TheShippedRegistryLoadsCleanAndCoversTheContent) {
  ASSERT_EQ(ResourcesData::GetCountStage(), 30);
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (int stage = 1; stage <= 30; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_NE(ResourcesData::GetMapDatabases(stage), nullptr);
    auto victory = ResourcesData::GetRewardsVictory(stage);
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->giftForLevels.size(), 3u);  // one per difficulty
    for (const auto& level : victory->giftForLevels) EXPECT_FALSE(level.giftVictories.empty());
    EXPECT_NE(ResourcesData::GetRewardsDefeats(stage), nullptr);
    // The two blanks before Map belong to the asset name; names are compared exactly, so a single
    // blank would find nothing.
    EXPECT_NE(ResourcesData::GetDataSpawnEnemyNormal("Data Spawn Enemy  Map " + std::to_string(stage)), nullptr);
  }
  // Worlds of five stages: each world's first stage exists.
  for (int first : GameSetup::FistStageInWorld) EXPECT_NE(ResourcesData::GetMapDatabases(first), nullptr);
  for (int id = 1; id <= 16; ++id) {
    auto hero = ResourcesData::GetHeroDatabase(static_cast<HeroID>(id));
    ASSERT_NE(hero, nullptr) << id;
    // Heroes are matched by asset name, not by heroID, so a record named Arden that carries
    // another hero's id would still be found; this line catches it.
    EXPECT_EQ(hero->heroID, static_cast<HeroID>(id));
    EXPECT_EQ(hero->Name, hero->name);
  }
  EXPECT_FALSE(ResourcesData::GetHeroDatabase(HeroID::Arden_Tut)->Playable);
  EXPECT_TRUE(ResourcesData::GetHeroDatabase(HeroID::Arden)->unlocked());  // owned from the start
  for (int id = 0; id <= 7; ++id) EXPECT_NE(ResourcesData::GetTowerDatabase(static_cast<TowerID>(id)), nullptr) << id;
  EXPECT_EQ(ResourcesData::GetTowerDatabase(TowerID::fridge), nullptr);  // no tower of its own: not shipped
  for (TowerID t : {TowerID::turret, TowerID::trooper, TowerID::archer, TowerID::wizard})
    EXPECT_TRUE(ResourcesData::GetTowerDatabase(t)->unlockAwake);  // the default deck is owned
  for (int id = 0; id <= 10; ++id) EXPECT_NE(ResourcesData::GetPetDatabase(static_cast<PetID>(id)), nullptr) << id;
  for (int id = 0; id <= 6; ++id) EXPECT_NE(ResourcesData::GetItemDatabase(static_cast<ItemID>(id)), nullptr) << id;
  for (int id = 1; id <= 10; ++id)
    EXPECT_NE(ResourcesData::GetEquipmentDatabase(static_cast<EquipmentID>(id)), nullptr) << id;
  // 87 entries, together with every id from 0 to 86 being found next, leave no room for a
  // duplicate or an extra record.
  EXPECT_EQ(ResourcesData::GetEnemyDatabases().size(), 87u);
  for (int id = 0; id <= 86; ++id) EXPECT_NE(ResourcesData::GetEnemyDatabase(static_cast<EnemyID>(id)), nullptr);
  EXPECT_GT(ResourcesData::GetCountStageTournament(), 0);
  for (int stage = 1; stage <= ResourcesData::GetCountStageTournament(); ++stage)
    EXPECT_NE(ResourcesData::GetDataSpawnEnemyTournament(stage), nullptr);
  EXPECT_FALSE(ResourcesData::GetQuestDatas().empty());
  for (const auto& quest : ResourcesData::GetQuestDatas()) {
    EXPECT_NE(quest->questType, QuestType::none) << quest->name;
    EXPECT_GT(quest->max, 0) << quest->name;
    for (const auto& pack : quest->giftPacks) EXPECT_GT(pack.count, 0) << quest->name;
  }
  // The earlier check covers loading, this one the lookups since. The absent fridge tower is among
  // them, so an id lookup that finds nothing must stay silent.
  EXPECT_TRUE(errors.empty());
}

// MoonFang is the beginning of MoonFangAds, so matching part of a name could return the wrong
// hero. ArdenOld has the right heroID but the wrong name: no id reaches it, yet it counts among
// the three.
TEST_F(ResourcesDataTest, HeroesAreFoundByTheirAssetNameExactly) {
  useRegistry(R"({"heroDatabases": [
      {"name": "MoonFang", "heroID": "MoonFang"},
      {"name": "MoonFangAds", "heroID": "MoonFangAds"},
      {"name": "ArdenOld", "heroID": "Arden"}]})");
  EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::MoonFangAds)->name, "MoonFangAds");
  EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::MoonFang)->name, "MoonFang");
  EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::Arden), nullptr);  // its name is not "Arden"
  EXPECT_EQ(ResourcesData::GetHeroDatabases().size(), 3u);
}

// Where an id occurs twice, the entry listed first wins, so reordering a list can change which
// record is used. The tower pair also shows that an id may be written as number or name: 3 and
// "turret" are one tower, and "a" wins.
TEST_F(ResourcesDataTest, LookupsReturnTheFirstMatchInListOrder) {
  useRegistry(R"({
      "petDatabases": [{"name": "first", "petID": "bunny"}, {"name": "second", "petID": "bunny"}],
      "towerDatabases": [{"name": "a", "towerID": 3}, {"name": "b", "towerID": "turret"}],
      "itemDatabases": [{"name": "x", "itemID": "stuny", "maxUsed": 2}, {"name": "y", "itemID": "stuny"}],
      "equipmentDatabases": [{"name": "r1", "equipmentID": "ring"}, {"name": "r2", "equipmentID": "ring"}],
      "enemyDatabases": [{"name": "e", "enemyID": "enemy40", "data": {"maxHp": 900, "price": 12}}]})");
  EXPECT_EQ(ResourcesData::GetPetDatabase(PetID::bunny)->name, "first");
  EXPECT_EQ(ResourcesData::GetTowerDatabase(TowerID::turret)->name, "a");
  EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::stuny)->maxUsed, 2);
  EXPECT_EQ(ResourcesData::GetEquipmentDatabase(EquipmentID::ring)->name, "r1");
  auto enemy = ResourcesData::GetEnemyDatabase(EnemyID::enemy40);
  ASSERT_NE(enemy, nullptr);
  auto stats = std::dynamic_pointer_cast<EnemyData>(enemy->data);
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->maxHp, 900);
  EXPECT_EQ(stats->price, 12);
  EXPECT_EQ(ResourcesData::GetPetDatabase(PetID::angel), nullptr);
  EXPECT_EQ(ResourcesData::GetEnemyDatabase(EnemyID::enemy1), nullptr);
}

TEST_F(ResourcesDataTest, StagesAreCountedByEntryAndFoundByNumber) {
  std::string maps;
  // Stage numbers start at 30 and drop by 2 per entry, down to -28 for i = 29. Stage 8 is i = 11
  // (30 - 22), hence index 11 below, and odd stages such as 7 never occur.
  for (int i = 0; i < 30; ++i) maps += (i ? "," : "") + std::string(R"({"stage": )") + std::to_string(30 - i * 2) + "}";
  useRegistry(("{\"mapDatabases\": [" + maps + "], \"mapTournamentDatabases\": [{\"stage\": 2}]}").c_str());
  EXPECT_EQ(ResourcesData::GetCountStage(), 30);  // numbers with gaps and below 1 still count
  EXPECT_EQ(ResourcesData::GetMapDatabases(8), ResourcesData::GetMapDatabases()[11]);
  EXPECT_EQ(ResourcesData::GetMapDatabases(7), nullptr);
  // The count is the number of entries, not the highest stage: one entry for stage 2 gives 1, and
  // stage 1 finds nothing.
  EXPECT_EQ(ResourcesData::GetCountStageTournament(), 1);
  EXPECT_NE(ResourcesData::GetMapTournamentDatabase(2), nullptr);
  EXPECT_EQ(ResourcesData::GetMapTournamentDatabase(1), nullptr);
}

TEST_F(ResourcesDataTest, WaveDataIsFoundByItsExactAssetName) {
  useRegistry(R"({"dataSpawnEnemiesNormal": [{"name": "Data Spawn Enemy  Map 3", "maxWave": 12}],
                  "dataSpawnEnemiesTournament": [{"name": "t1"}, {"name": "t2"}]})");
  EXPECT_EQ(ResourcesData::GetDataSpawnEnemyNormal("Data Spawn Enemy  Map 3")->maxWave, 12);
  EXPECT_EQ(ResourcesData::GetDataSpawnEnemyNormal("Data Spawn Enemy Map 3"), nullptr);  // one blank
  EXPECT_EQ(ResourcesData::GetDataSpawnEnemyNormal("data spawn enemy  map 3"), nullptr);
  // Tournament waves are found by position counted from 1, so 2 is the second entry whatever its
  // name.
  EXPECT_EQ(ResourcesData::GetDataSpawnEnemyTournament(2)->name, "t2");
}

// Positions count from 1, so stage 0 is already outside. The values tried are zero, a negative,
// the first position past the end (3 for two entries, 2 for one) and one far beyond.
TEST_F(ResourcesDataTest, PositionalLookupsOutsideTheListFindNothing) {
  useRegistry(R"({"rewardsVictories": [{"name": "v1"}, {"name": "v2"}], "rewardsDefeats": [{"name": "d1"}],
                  "dataSpawnEnemiesTournament": [{"name": "t1"}]})");
  EXPECT_EQ(ResourcesData::GetRewardsVictory(1)->name, "v1");
  EXPECT_EQ(ResourcesData::GetRewardsVictory(2)->name, "v2");
  for (int stage : {0, -1, 3, 1000}) EXPECT_EQ(ResourcesData::GetRewardsVictory(stage), nullptr) << stage;
  for (int stage : {0, -1, 2, 1000}) {
    EXPECT_EQ(ResourcesData::GetRewardsDefeats(stage), nullptr) << stage;
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemyTournament(stage), nullptr) << stage;
  }
  // Four misses on the victories, then four stages times two lookups: 4 + 8 = 12. The two lookups
  // that succeed add none.
  EXPECT_EQ(errors.size(), 12u);  // each miss is logged
}

TEST_F(ResourcesDataTest, AMissingRegistryIsLoggedOnceAndFindsNothing) {
  eng::Assets empty(testing::TempDir() + "/no-such-assets");
  setFoundationAssets(&empty);
  EXPECT_EQ(ResourcesData::GetCountStage(), 0);
  EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::Arden), nullptr);
  EXPECT_TRUE(ResourcesData::GetQuestDatas().empty());
  EXPECT_EQ(ResourcesData::GetRewardsVictory(1), nullptr);
  // Counts only the load message, because the positional lookup of stage 1 can log a miss of its
  // own. Four lookups but one message mean a failed load is not reported again on each call.
  auto loadErrors = std::count_if(errors.begin(), errors.end(),
                                  [](const std::string& e) { return e.find("could not be loaded") != std::string::npos; });
  EXPECT_EQ(loadErrors, 1);
}

// Only the smallest bad part is lost. The heroes null and 7 go, while Arden stays with just
// levelMax at its default; a tower table that isn't a list reads as empty; the unknown kind
// Diamond and the pack without a gift go, leaving one pack.
TEST_F(ResourcesDataTest, BadEntriesAndMembersAreLoggedAndLeftOut) {
  useRegistry(R"({
      "heroDatabases": [null, {"name": "Arden", "heroID": "Arden", "levelMax": "many", "priceUnlock": 300}, 7],
      "towerDatabases": {"not": "a list"},
      "rewardsVictories": [null, {"name": "v2", "giftForLevels": [
          {"giftVictories": [{"gift": {"kind": "GemGift", "name": "Gem"}, "count": 40},
                             {"gift": {"kind": "Diamond"}, "count": 1}, {"count": 2}]}]}],
      "questdatas": [{"kind": "QuestWinStageData", "name": "w", "questType": "daily", "max": 3},
                     {"kind": "QuestFlyData", "name": "f"}, null]})");
  ASSERT_EQ(ResourcesData::GetHeroDatabases().size(), 1u);
  auto arden = ResourcesData::GetHeroDatabase(HeroID::Arden);
  EXPECT_EQ(arden->levelMax, 1);  // unreadable: the default
  EXPECT_EQ(arden->priceUnlock, 300);
  EXPECT_TRUE(ResourcesData::GetTowerDatabases().empty());
  // The null first stage keeps its place, so stage 2 stays stage 2.
  ASSERT_NE(ResourcesData::GetRewardsVictory(1), nullptr);
  // A null reward becomes an empty record, unlike a null hero, which is removed: heroes are found
  // by name, so nothing shifts.
  EXPECT_TRUE(ResourcesData::GetRewardsVictory(1)->giftForLevels.empty());
  auto v2 = ResourcesData::GetRewardsVictory(2);
  ASSERT_EQ(v2->giftForLevels.size(), 1u);
  ASSERT_EQ(v2->giftForLevels[0].giftVictories.size(), 1u);
  // GetGift returns a gift carrying the pack's count of 40, separate from the stored one.
  EXPECT_EQ(v2->giftForLevels[0].giftVictories[0].GetGift()->count, 40);
  EXPECT_EQ(v2->giftForLevels[0].giftVictories[0].gift->count, 0);  // the authored gift is untouched
  ASSERT_EQ(ResourcesData::GetQuestDatas().size(), 1u);
  EXPECT_EQ(ResourcesData::GetQuestDatas()[0]->name, "w");
  // A lower bound, not an exact count: the JSON has nine bad spots (two heroes, levelMax, the
  // tower table, the null reward, two gift packs, two quests).
  EXPECT_GE(errors.size(), 8u);
}

// kind selects the gift class and with it the identifier that is read: itemID, petID or heroID.
// The type text ends in that identifier's name, as in Item + stuny = Itemstuny; CrystalGift has
// none and gives Crystal alone.
TEST_F(ResourcesDataTest, GiftKindsReadTheirOwnIdentifier) {
  useRegistry(R"({"rewardsDefeats": [{"giftDefeats": [
      {"gift": {"kind": "ItemGift", "name": "Item", "itemID": "stuny"}, "count": 2},
      {"gift": {"kind": "PetGift", "name": "Pet", "petID": "ducky"}, "count": 1},
      {"gift": {"kind": "HeroGift", "name": "Hero", "heroID": "Crogi"}, "count": 1},
      {"gift": {"kind": "CrystalGift", "name": "Crystal"}, "count": 9}]}]})");
  const auto& packs = ResourcesData::GetRewardsDefeats(1)->giftDefeats;
  ASSERT_EQ(packs.size(), 4u);
  EXPECT_EQ(packs[0].gift->GetGiftType(), "Itemstuny");
  EXPECT_EQ(packs[1].gift->GetGiftType(), "Petducky");
  EXPECT_EQ(packs[2].gift->GetGiftType(), "HeroCrogi");
  EXPECT_EQ(packs[3].gift->GetGiftType(), "Crystal");
  EXPECT_NE(std::dynamic_pointer_cast<CrystalGift>(packs[3].GetGift()), nullptr);  // copies keep their kind
}
