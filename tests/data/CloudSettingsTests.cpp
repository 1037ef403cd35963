/*
 * Tests the lookups, loading and cloning of the cloud settings tables. A fixture test installs a
 * small JSON table with useCloud, or lets Instance() load the shipped asset, then asks for records
 * by identifier or name and checks which one comes back. Bad input is judged by the value the
 * record ends up with and by the number of errors the fixture captured. Enemy lookups remember
 * their results, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/VardelCloudSetting.h"

namespace {

class CloudSettingsTest : public DataTest {};

constexpr const char* kEnemies = R"({"EnemiesCloud": [
    {"EnemyID": "enemy3", "maxHp": 300, "NormalAttacks": [12, 30]},
    {"EnemyID": "enemy5", "maxHp": 500},
    {"EnemyID": "enemy5", "maxHp": 999}]})";

// Each enemy key keeps the answer of its first lookup, hit or miss, and the identifier and the
// name keep separate memos.
TEST_F(CloudSettingsTest, EnemyLookupsTakeTheFirstRecordAndRememberEachKey) {
  useCloud(kEnemies);
  VardelCloudSetting& cloud = VardelCloudSetting::Instance();
  auto byId = cloud.GetEnemiesData(EnemyID::enemy5);
  ASSERT_NE(byId, nullptr);
  EXPECT_EQ(byId->maxHp, 500);
  EXPECT_EQ(cloud.GetEnemiesData(std::string("enemy5")), byId);

  // Remembered: a table changed after the first lookup is not searched again.
  auto replaced = std::make_shared<EnemyCloudData>();
  replaced->EnemyID = EnemyID::enemy5;
  // A new enemy5 now stands ahead of the old one, so a fresh search would return it and not byId.
  cloud.EnemiesCloud.insert(cloud.EnemiesCloud.begin(), replaced);
  cloud.EnemiesCloud.insert(cloud.EnemiesCloud.begin(), std::make_shared<EnemyCloudData>());  // enemy none
  EXPECT_EQ(cloud.GetEnemiesData(EnemyID::enemy5), byId);
  EXPECT_EQ(cloud.GetEnemiesData(std::string("enemy5")), byId);
  // Misses are remembered too.
  EXPECT_EQ(cloud.GetEnemiesData(EnemyID::enemy7), nullptr);
  auto late = std::make_shared<EnemyCloudData>();
  late->EnemyID = EnemyID::enemy7;
  // The record is in the table now, yet the miss stored for the identifier enemy7 still answers.
  cloud.EnemiesCloud.push_back(late);
  EXPECT_EQ(cloud.GetEnemiesData(EnemyID::enemy7), nullptr);
  // The name form fills its own memo and finds the record now there.
  EXPECT_EQ(cloud.GetEnemiesData(std::string("enemy7")), late);
}

TEST_F(CloudSettingsTest, EnemyNamesMatchInTheirExactCase) {
  useCloud(kEnemies);
  VardelCloudSetting& cloud = VardelCloudSetting::Instance();
  EXPECT_EQ(cloud.GetEnemiesData(std::string("Enemy3")), nullptr);
  EXPECT_EQ(cloud.GetEnemiesData(std::string("3")), nullptr);
  EXPECT_NE(cloud.GetEnemiesData(std::string("enemy3")), nullptr);
  EXPECT_EQ(cloud.GetEnemiesData(EnemyID::none), nullptr);
}

TEST_F(CloudSettingsTest, HeroLookupsByExactNameAndPlayableList) {
  useCloud(R"({"HeroesCloud": [
      {"Name": "Arden", "heroID": "Arden", "maxHp": 900},
      {"Name": "Template", "heroID": "none"},
      {"Name": "Arden", "heroID": "Arden", "maxHp": 1}]})");
  VardelCloudSetting& cloud = VardelCloudSetting::Instance();
  ASSERT_NE(cloud.GetHeroData("Arden"), nullptr);
  EXPECT_EQ(cloud.GetHeroData("Arden")->maxHp, 900);
  EXPECT_EQ(cloud.GetHeroData("arden"), nullptr);
  // Of the three records the Template one, whose heroID is none, is left out; the second Arden
  // still counts.
  auto heroes = cloud.GetDataHeros();
  ASSERT_EQ(heroes.size(), 2u);
  heroes.clear();  // the caller's own list
  EXPECT_EQ(cloud.HeroesCloud.size(), 3u);
}

TEST_F(CloudSettingsTest, PerksComeFromTheBattleTableBeforeTheLevelTable) {
  useCloud(R"({
      "perkBattleCloudDatas": [{"perkId": "BuffDmg", "Weight": 1}, {"perkId": "BuffDmg", "Weight": 2},
                               {"perkId": "NoSuchPerk"}],
      "perkLevelCloudDatas": [{"perkId": "BuffDmg", "Weight": 9}, {"perkId": "Legendary", "Weight": 4}]})");
  ASSERT_NE(VardelCloudSetting::GetPerkCloudData(PerkID::BuffDmg), nullptr);
  EXPECT_EQ(VardelCloudSetting::GetPerkCloudData(PerkID::BuffDmg)->Weight, 1);
  // Legendary is only in the level table, while BuffDmg is in both and gives the battle table's 1,
  // not 9.
  EXPECT_EQ(VardelCloudSetting::GetPerkCloudData(PerkID::Legendary)->Weight, 4);
  EXPECT_EQ(VardelCloudSetting::GetPerkCloudData(PerkID::Storm), nullptr);
  // Three battle records go in and one stays: the repeat of BuffDmg and the unknown name are
  // dropped.
  EXPECT_EQ(VardelCloudSetting::Instance().perkBattleCloudDatas.size(), 1u);
  EXPECT_EQ(errors.size(), 3u);  // the unknown name, its record left out, the second BuffDmg
}

TEST_F(CloudSettingsTest, ClonesAreIndependentOfTheTable) {
  useCloud(kEnemies);
  auto authored = VardelCloudSetting::Instance().GetEnemiesData(EnemyID::enemy3);
  std::shared_ptr<UnitCloudData> clone = authored->Clone();
  auto* enemy = dynamic_cast<EnemyCloudData*>(clone.get());
  ASSERT_NE(enemy, nullptr);  // of the most derived kind
  enemy->maxHp *= 2;
  // The list is changed in place, so a clone that shared it would alter the table's record as
  // well.
  enemy->NormalAttacks[0] = 99;
  EXPECT_EQ(authored->maxHp, 300);
  EXPECT_EQ(authored->NormalAttacks, (std::vector<float>{12, 30}));
  EXPECT_EQ(enemy->EnemyID, EnemyID::enemy3);
}

TEST(UnitCloudData, NormalDamageIsTheFirstAttack) {
  UnitCloudData unit;
  EXPECT_EQ(unit.GetNormalDamage(), 0);
  unit.NormalAttacks = {12, 30};
  EXPECT_EQ(unit.GetNormalDamage(), 12);
}

TEST(UnitCloudData, TargetClassesFromTexts) {
  UnitCloudData unit;
  unit.TypesTargetAtk = {MovingType::UnderGround};
  // The old UnderGround entry is replaced, not added to, and the result may hold a class twice.
  unit.SetTypesTargetAtk({"Walk", "fly", "2", " Fly", "Walk", "", "Swim"});
  EXPECT_EQ(unit.TypesTargetAtk, (std::vector<MovingType>{MovingType::Walk, MovingType::Fly, MovingType::Walk}));
}

TEST_F(CloudSettingsTest, LoadsByItsAssetNameAndStandsInEmptyWhenMissing) {
  EXPECT_EQ(VardelCloudSetting::Instance().name, "CloudSettings");
  EXPECT_FALSE(VardelCloudSetting::Instance().EnemiesCloud.empty());

  eng::Assets nowhere{"/nonexistent-asset-folder"};
  setFoundationAssets(&nowhere);
  // Dropping the instance makes the next Instance() load again, this time from a folder that does
  // not exist.
  VardelCloudSetting::SetInstance(nullptr);
  EXPECT_TRUE(VardelCloudSetting::Instance().EnemiesCloud.empty());
  EXPECT_EQ(VardelCloudSetting::GetPerkCloudData(PerkID::BuffDmg), nullptr);
  EXPECT_EQ(VardelCloudSetting::GetLevelProgress(4), nullptr);
  EXPECT_FALSE(errors.empty());
  // The replacement assets are local to this test, so the shipped ones go back before those are
  // destroyed.
  setFoundationAssets(&shipped);
}

TEST_F(CloudSettingsTest, BadMembersAreLoggedAndKeepTheirDefaults) {
  // Three parts are bad, one error each: the text for maxHp, the bare 5 in the list and the object
  // where a list belongs. The price beside the bad maxHp is still read.
  useCloud(R"({"EnemiesCloud": [{"EnemyID": "enemy1", "maxHp": "lots", "price": 7}, 5],
               "levelProgressDefault": {"not": "a list"}})");
  auto enemy = VardelCloudSetting::Instance().GetEnemiesData(EnemyID::enemy1);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->maxHp, 0);
  EXPECT_EQ(enemy->price, 7);
  EXPECT_EQ(VardelCloudSetting::Instance().EnemiesCloud.size(), 1u);
  EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
