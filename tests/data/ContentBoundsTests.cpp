// Hostile numbers in the content tables: each is checked against its field's
// sane range where it is read, logged naming the asset and the field, and the
// record keeps its default; the values the game gives meaning stay valid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "DataFixture.h"
#include "data/PerkCloudData.h"

namespace {

class ContentBoundsTest : public DataTest {
 protected:
  // Exactly one error must have been logged, naming both the record's path and the member in
  // quotes. A second error fails it, so a bad value that also upsets its neighbours is noticed.
  // The quotes keep a short name such as range from matching inside rangeExtent.
  bool oneErrorNaming(const std::string& where, const std::string& member) const {
    return errors.size() == 1 && errors[0].find(where) != std::string::npos &&
           errors[0].find("\"" + member + "\"") != std::string::npos;
  }
};

// One member of an otherwise good record, set to a bad value.
struct BadMember {
  const char* member;
  Json value;
  // Called only after the damaged table is installed, so it has to fetch the record anew on each
  // call.
  std::function<double()> read;  // the member as the record holds it afterwards
  double expected;               // its default
};

// Takes the record by value, so the good one stays as it was for the next case.
Json withMember(Json record, const BadMember& c) {
  record[c.member] = c.value;
  return record;
}

TEST_F(ContentBoundsTest, CloudUnitNumbersOutsideTheirRangesKeepTheirDefaults) {
  const Json enemy = Json::parse(R"({"name": "enemy3", "EnemyID": "enemy3", "maxHp": 500, "speedMove": 1,
                                    "NormalAttacks": [20], "price": 30})");
  // Looks the record up at call time. Each case installs a new table, and a pointer taken earlier
  // would still show the old record.
  auto first = [] { return VardelCloudSetting::Instance().EnemiesCloud.at(0); };
  // JSON text cannot express NaN, so the tables here are built as Json values and given to
  // FromJson without parsing.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A list is all or nothing: NormalAttacks [10, -5] ends with size 0, not with the good 10 kept.
  const std::vector<BadMember> cases{
      {"maxHp", -1, [&] { return first()->maxHp; }, 0},
      {"maxHp", nan, [&] { return first()->maxHp; }, 0},
      {"armor", -100, [&] { return first()->armor; }, 0},  // would divide by zero in the defence formula
      {"MDef", 1e39, [&] { return first()->MDef; }, 0},    // past the float range: never cast
      {"speedMove", 1e9, [&] { return first()->speedMove; }, 0},
      {"NormalAttacks", Json::array({10, -5}), [&] { return static_cast<double>(first()->NormalAttacks.size()); }, 0},
      {"range", -0.5, [&] { return first()->range; }, 0},
      {"rangeExtent", 5000, [&] { return first()->rangeExtent; }, 0},
      {"timeAttack", -1, [&] { return first()->timeAttack; }, 0},
      {"price", -30, [&] { return first()->price; }, 0},
      {"price", 1e10, [&] { return first()->price; }, 0},  // past the int range
      {"Soul", 2e9, [&] { return first()->Soul; }, 0},
      {"timeSpawn", 1e5, [&] { return first()->timeSpawn; }, 0},
      {"TotalPower", -1, [&] { return first()->TotalPower; }, 0},
  };
  for (const BadMember& c : cases) {
    // Each case counts from zero, since oneErrorNaming wants exactly one error.
    errors.clear();
    VardelCloudSetting::SetInstance(
        VardelCloudSetting::FromJson({{"EnemiesCloud", Json::array({withMember(enemy, c)})}}));
    // The record itself must survive and only its bad member fall back. The test stops here
    // otherwise, because the getters read element 0.
    ASSERT_EQ(VardelCloudSetting::Instance().EnemiesCloud.size(), 1u) << c.member;
    EXPECT_EQ(c.read(), c.expected) << c.member << " = " << c.value.dump();
    EXPECT_TRUE(oneErrorNaming("CloudSettings.EnemiesCloud[0]", c.member))
        << c.member << ": " << ::testing::PrintToString(errors);
    // In the maxHp cases maxHp itself falls back to 0, so the 500 can only be looked for in the
    // others.
    if (std::string(c.member) != "maxHp") {
      EXPECT_FLOAT_EQ(first()->maxHp, 500) << "the rest of the record reads";
    }
  }
  // A wave-difficulty curve's progress points lie within the battle (0..1).
  errors.clear();
  // Only the 7 lies outside 0 to 1, but the whole Note is dropped, the good 0 and 0.5 with it.
  useCloud(R"({"LevelProgressCustom": [{"Level": 3, "Note": [0, 0.5, 7]}]})");
  EXPECT_TRUE(VardelCloudSetting::Instance().LevelProgressCustom.at(0)->Note.empty());
  EXPECT_TRUE(oneErrorNaming("CloudSettings.LevelProgressCustom[0]", "Note")) << ::testing::PrintToString(errors);
}

TEST_F(ContentBoundsTest, HeroAndRegistryNumbersOutsideTheirRangesKeepTheirDefaults) {
  const Json hero = Json::parse(R"({"name": "Crogi", "Name": "Crogi", "heroID": "Crogi", "maxHp": 700})");
  auto cloudHero = [] { return VardelCloudSetting::Instance().HeroesCloud.at(0); };
  // levelMax falls back to 1 rather than 0, and a single negative entry empties a list:
  // levelToUnlockIntrinsic [1, 5, -20] gives size 0.
  for (const BadMember& c : std::vector<BadMember>{
           {"timeReborn", -5, [&] { return cloudHero()->timeReborn; }, 0},
           {"timeLoadMainSkill", 1e7, [&] { return cloudHero()->timeLoadMainSkill; }, 0},
           {"stackSkill", 1000000, [&] { return cloudHero()->stackSkill; }, 0},
           {"levelMax", 0, [&] { return cloudHero()->levelMax; }, 1},
           {"priceUnlock", -1800, [&] { return cloudHero()->priceUnlock; }, 0},
           {"priceUnlockSkins", Json::array({0, -1}),
            [&] { return static_cast<double>(cloudHero()->priceUnlockSkins.size()); }, 0},
           {"levelToUnlockIntrinsic", Json::array({1, 5, -20}),
            [&] { return static_cast<double>(cloudHero()->levelToUnlockIntrinsic.size()); }, 0},
       }) {
    errors.clear();
    VardelCloudSetting::SetInstance(
        VardelCloudSetting::FromJson({{"HeroesCloud", Json::array({withMember(hero, c)})}}));
    EXPECT_EQ(c.read(), c.expected) << c.member << " = " << c.value.dump();
    EXPECT_TRUE(oneErrorNaming("CloudSettings.HeroesCloud[0]", c.member))
        << c.member << ": " << ::testing::PrintToString(errors);
  }

  // The registry's records: stats of a tower level, prices, counts and stages.
  struct RegistryCase {
    const char* json;
    // The full path to the record that holds the bad member, so a nested one names its parent too,
    // as in petDatabases[0].data.
    const char* where;
    const char* member;
    std::function<double()> read;
    // Not 0 throughout: timeFreeze and countLife fall back to 1, and duration to -1.
    double expected;
  };
  auto archer = [] { return ResourcesData::GetTowerDatabase(TowerID::archer); };
  // The levels {1, 0, 0} pick the first dataNormals record, which the price and timeAttack cases
  // damage; the cast opens the members of TowerData.
  auto archerLevel1 = [&] { return std::dynamic_pointer_cast<TowerData>(archer()->GetData({1, 0, 0})); };
  // The soldier count is read through TrooperDatabase, so the general tower record is cast down
  // first.
  auto trooper = [] {
    return std::dynamic_pointer_cast<TrooperDatabase>(ResourcesData::GetTowerDatabase(TowerID::trooper));
  };
  auto frozen = [] {
    return std::dynamic_pointer_cast<FrozenData>(ResourcesData::GetPetDatabase(PetID::frozen)->data);
  };
  auto quest = [] { return ResourcesData::GetQuestDatas().at(0); };
  // Each text holds one bad member; what stands beside it is valid and must log nothing. The list
  // [10, -20, 30, 40] again goes as a whole, leaving size 0 and not three prices.
  for (const RegistryCase& c : std::vector<RegistryCase>{
           {R"({"towerDatabases": [{"towerID": "archer", "dataNormals": [{"price": -70, "damage": 8}]}]})",
            "ResourcesData.towerDatabases[0].dataNormals[0]", "price", [&] { return archerLevel1()->price; }, 0},
           {R"({"towerDatabases": [{"towerID": "archer", "dataNormals": [{"timeAttack": -1, "damage": 8}]}]})",
            "ResourcesData.towerDatabases[0].dataNormals[0]", "timeAttack", [&] { return archerLevel1()->timeAttack; },
            0},
           {R"({"towerDatabases": [{"towerID": "archer", "priceUpgradeAbilities": [10, -20, 30, 40]}]})",
            "ResourcesData.towerDatabases[0]", "priceUpgradeAbilities",
            [&] { return static_cast<double>(archer()->priceUpgradeAbilities.size()); }, 0},
           {R"({"towerDatabases": [{"towerID": "trooper", "countSoldierAbility1": 100000}]})",
            "ResourcesData.towerDatabases[0]", "countSoldierAbility1", [&] { return trooper()->countSoldierAbility1; },
            0},
           {R"({"petDatabases": [{"petID": "bunny", "priceUnlock": -200}]})", "ResourcesData.petDatabases[0]",
            "priceUnlock", [] { return ResourcesData::GetPetDatabase(PetID::bunny)->priceUnlock; }, 0},
           {R"({"petDatabases": [{"petID": "frozen", "data": {"timeFreeze": -3}}]})",
            "ResourcesData.petDatabases[0].data", "timeFreeze", [&] { return frozen()->timeFreeze; }, 1},
           {R"({"itemDatabases": [{"itemID": "stuny", "maxUsed": -3}]})", "ResourcesData.itemDatabases[0]", "maxUsed",
            [] { return ResourcesData::GetItemDatabase(ItemID::stuny)->maxUsed; }, 0},
           {R"({"mapDatabases": [{"name": "m", "stage": -4}]})", "ResourcesData.mapDatabases[0]", "stage",
            [] { return ResourcesData::GetMapDatabases().at(0)->stage; }, 0},
           {R"({"enemyDatabases": [{"enemyID": "enemy2", "countLife": -1}]})", "ResourcesData.enemyDatabases[0]",
            "countLife", [] { return ResourcesData::GetEnemyDatabase(EnemyID::enemy2)->countLife; }, 1},
           {R"({"questdatas": [{"kind": "QuestWinStageData", "max": 3, "duration": -2}]})",
            "ResourcesData.questdatas[0]", "duration", [&] { return quest()->duration; }, -1},
           {R"({"questdatas": [{"kind": "QuestWinStageData",
                                "giftPacks": [{"gift": {"kind": "GemGift"}, "count": -5}]}]})",
            "ResourcesData.questdatas[0].giftPacks[0]", "count", [&] { return quest()->giftPacks.at(0).count; }, 0},
           {R"({"dataSpawnEnemiesNormal": [{"name": "w", "maxWave": 1000000000}]})",
            "ResourcesData.dataSpawnEnemiesNormal[0]", "maxWave",
            [] { return ResourcesData::GetDataSpawnEnemyNormal("w")->maxWave; }, 0},
       }) {
    errors.clear();
    // The getters read the installed instance, so the registry goes in before the case's read
    // function runs.
    useRegistry(c.json);
    EXPECT_EQ(c.read(), c.expected) << c.json;
    EXPECT_TRUE(oneErrorNaming(c.where, c.member)) << c.json << ": " << ::testing::PrintToString(errors);
  }
}

// The counterpart of the range tests: edge and special values that must pass without an error. A
// tower's timeAttack of 0 passes where -1 is refused, and Targets takes -1 while -2 is refused.
TEST_F(ContentBoundsTest, ValuesTheGameGivesMeaningStayValid) {
  useRegistry(R"({"questdatas": [{"kind": "QuestWinStageData", "duration": -1}], "petDatabases": [{"petID": -1}],
                  "towerDatabases": [{"towerID": "archer", "dataNormals": [{"timeAttack": 0}]}]})");
  // ValueLevel holds changes per level and so admits negatives such as Damage -5; the next test
  // refuses DamageSkill -5 in ValueBase.
  useCloud(R"({"perkBattleCloudDatas": [{"perkId": "Storm",
      "ValueBase": {"DurationLife": 0, "DurationEffect": -1, "Targets": -1},
      "ValueLevel": {"DurationLife": -0.5, "Damage": -5}}]})");
  EXPECT_EQ(ResourcesData::GetQuestDatas().at(0)->duration, -1);  // never resets
  EXPECT_EQ(ResourcesData::GetPetDatabases().at(0)->petID, PetID::none);
  auto archer = ResourcesData::GetTowerDatabase(TowerID::archer);
  EXPECT_EQ(std::dynamic_pointer_cast<TowerData>(archer->GetData({1, 0, 0}))->timeAttack, 0);  // the template's
  auto storm = VardelCloudSetting::GetPerkCloudData(PerkID::Storm);
  ASSERT_NE(storm, nullptr);
  EXPECT_EQ(storm->ValueBase.GetNumber(ParameterPerk::DurationLife), 0);  // an instant effect
  EXPECT_EQ(storm->ValueBase.GetNumber(ParameterPerk::DurationEffect), -1);
  EXPECT_EQ(storm->ValueBase.GetNumber(ParameterPerk::Targets), -1);  // every target in reach
  EXPECT_FLOAT_EQ(storm->ValueLevel.GetNumber(ParameterPerk::DurationLife), -0.5f);
  EXPECT_EQ(storm->ValueLevel.GetNumber(ParameterPerk::Damage), -5);  // a value per level may lower it
  // The message is built only when the check fails, so front() is not called on an empty list. One
  // check at the end covers both tables, since errors is not cleared in between.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A refused perk parameter is left out of its value table, where a refused member of a record
// would be kept at its default.
TEST_F(ContentBoundsTest, PerkValuesOutsideTheirParametersRangeAreLeftOut) {
  // Numbers written as text go through the same check: the text 1e50 is too large, and -2 with
  // blanks around it is still read as a negative number.
  for (const char* table : {
           R"({"DurationLife": 1e6})", R"({"Targets": -2})", R"({"CDR": 1.5})", R"({"DamageSkill": -5})",
           R"({"Quantity": 1e12})", R"({"HP": "1e50"})", R"({"ReloadRate": " -2 "})", R"({"RangeAOE": 2000})"}) {
    errors.clear();
    Json perk = {{"perkId", "Storm"}, {"ValueBase", Json::parse(table)}};
    VardelCloudSetting::SetInstance(VardelCloudSetting::FromJson({{"perkBattleCloudDatas", Json::array({perk})}}));
    auto storm = VardelCloudSetting::GetPerkCloudData(PerkID::Storm);
    ASSERT_NE(storm, nullptr) << table;
    // Each table has one parameter, so an empty ValueBase means that the bad one is gone.
    EXPECT_TRUE(storm->ValueBase.empty()) << table;
    // A wrong count has to stop the test here, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u) << table << ": " << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("CloudSettings.perkBattleCloudDatas[0].ValueBase"), std::string::npos) << errors[0];
  }
  // The perk's own counts, too.
  errors.clear();
  // Both members are bad and each logs its own error, so the first does not end the reading of the
  // record.
  useCloud(R"({"perkBattleCloudDatas": [{"perkId": "Storm", "LevelMax": -1, "Weight": -10}]})");
  EXPECT_EQ(VardelCloudSetting::GetPerkCloudData(PerkID::Storm)->LevelMax, 0);
  EXPECT_EQ(VardelCloudSetting::GetPerkCloudData(PerkID::Storm)->Weight, 0);
  EXPECT_EQ(errors.size(), 2u);
}

// Identifiers given as numbers must match a member of their enumeration. What happens otherwise
// depends on the record: the pet and the item stay with a default, the tower is dropped whole.
TEST_F(ContentBoundsTest, IdentifiersNoMemberHasKeepTheirDefaults) {
  useRegistry(R"({"petDatabases": [{"name": "p", "petID": 42, "movementType": 99}],
                  "towerDatabases": [{"towerID": 77}],
                  "itemDatabases": [{"name": "i", "itemID": -9}]})");
  const auto& pets = ResourcesData::GetPetDatabases();
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_EQ(pets[0]->petID, PetID::none);
  EXPECT_EQ(pets[0]->movementType, MovementType::road);
  EXPECT_TRUE(ResourcesData::GetTowerDatabases().empty());  // a tower of no kind is left out
  // ItemID falls back to hellfire and not to a none value, so a bad item reads as that item.
  EXPECT_EQ(ResourcesData::GetItemDatabases().at(0)->itemID, ItemID::hellfire);
  // Four identifiers are bad, and the dropped tower record adds the fifth error.
  EXPECT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
  errors.clear();
  // The 0 in TypesTargetAtk is valid, but the 9 beside it empties the list. Together with
  // movingType 3 that makes two errors.
  useCloud(R"({"EnemiesCloud": [{"EnemyID": "enemy4", "movingType": 3, "TypesTargetAtk": [0, 9]}]})");
  auto enemy = VardelCloudSetting::Instance().GetEnemiesData(EnemyID::enemy4);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->movingType, MovingType::Walk);
  EXPECT_TRUE(enemy->TypesTargetAtk.empty());
  EXPECT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
}

}  // namespace
