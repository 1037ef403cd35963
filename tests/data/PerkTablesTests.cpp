/*
 * Checks the path of a perk's parameters from sheet rows or authored JSON into typed tables, and
 * from there to getters, listed values and description texts. A value's kind follows from how it
 * is written, so the same parameter may be an int in one record and a float in another. Rows that
 * cannot be understood fail with an error text, and reads of missing values log and return an
 * empty value. The last tests cover ConfigTypeValue, a process-wide cache of parsed values.
 */
#include <gtest/gtest.h>

#include <thread>

#include "DataFixture.h"
#include "data/PerkCloudData.h"

namespace {

class PerkTablesTest : public DataTest {};

using Configs = Dictionary<std::string, std::string>;

TEST_F(PerkTablesTest, TheWritingDecidesEachValuesKind) {
  PerkDatas datas;
  // Names match whatever their case, so "size" fills Size, and the value " TRUE " is trimmed
  // before it is read as a bool. The decimal point alone makes "5.0" a float.
  ASSERT_TRUE(datas.ApplyData(Configs{{"Damage", "10"}, {"CritDamage", "0.5"}, {"size", " TRUE "}, {"Ratio", "1"},
                                      {"Quantity", "5.0"}, {"Targets", "many"}, {"HP", "-3"}}));
  EXPECT_EQ(datas.IntDatas.size(), 3u);  // Damage, Ratio, HP
  EXPECT_EQ(datas.IntDatas.at(ParameterPerk::Damage), 10);
  EXPECT_EQ(datas.IntDatas.at(ParameterPerk::Ratio), 1);  // 1 is a number, not true
  EXPECT_EQ(datas.IntDatas.at(ParameterPerk::HP), -3);
  EXPECT_FLOAT_EQ(datas.FloatDatas.at(ParameterPerk::CritDamage), 0.5f);
  EXPECT_FLOAT_EQ(datas.FloatDatas.at(ParameterPerk::Quantity), 5.f);
  EXPECT_TRUE(datas.BoolDatas.at(ParameterPerk::Size));
  EXPECT_EQ(datas.StringDatas.at(ParameterPerk::Targets), "many");
}

TEST_F(PerkTablesTest, GettersOfMissingValuesLogAndReadAsEmpty) {
  PerkDatas datas;
  datas.ApplyData(Configs{{"Damage", "10"}, {"CritDamage", "0.5"}});
  EXPECT_EQ(datas.GetFloatData(ParameterPerk::Damage), 0);  // written as an int
  // GetNumber looks among both ints and floats, so callers that don't know how a value was written
  // should use it rather than a typed getter.
  EXPECT_EQ(datas.GetNumber(ParameterPerk::Damage), 10);
  EXPECT_FLOAT_EQ(datas.GetNumber(ParameterPerk::CritDamage), 0.5f);
  EXPECT_EQ(datas.GetIntData(ParameterPerk::GoldEarn), 0);
  EXPECT_EQ(datas.GetStringData(ParameterPerk::Targets), "");
  EXPECT_FALSE(datas.GetBoolData(ParameterPerk::Size));
  // Four typed reads failed and left four messages in call order; the successful GetNumber calls
  // between them added none.
  EXPECT_EQ(errors, (std::vector<std::string>{"Failed Get Float Data: Damage", "Failed Get Float Data: GoldEarn",
                                              "Failed Get Float Data: Targets", "Failed Get Float Data: Size"}));
  errors.clear();
  EXPECT_EQ(datas.GetNumber(ParameterPerk::HP), 0);
  EXPECT_EQ(errors, std::vector<std::string>{"Failed Get Number Data: HP"});
}

TEST_F(PerkTablesTest, ValuesListIntsThenFloatsWithRatiosAsPercentages) {
  PerkDatas datas;
  datas.ApplyData(Configs{{"Damage", "10"}, {"CritDamage", "0.5"}});
  // CritDamage is in the ratio list, so 0.5 becomes 50; Damage is not and stays 10.
  EXPECT_EQ(datas.GetValues(), (std::vector<float>{10, 50}));
  PerkDatas mixed;
  mixed.ApplyData(Configs{{"DurationLife", "2.5"}, {"Size", "2"}, {"SpeedAtk", "0.25"}, {"CDR", "true"}});
  // Size comes first because it is an int, and it is scaled as well: 2 becomes 200. CDR is also a
  // ratio, but it was written as a bool and so is not listed.
  EXPECT_EQ(mixed.GetValues(), (std::vector<float>{200, 2.5f, 25}));
  EXPECT_EQ(PerkDatas().perksRatio,
            (std::vector<ParameterPerk>{ParameterPerk::Size, ParameterPerk::Ratio, ParameterPerk::SpeedAtk,
                                        ParameterPerk::CDR, ParameterPerk::IncreasesRaio, ParameterPerk::RatioDamge,
                                        ParameterPerk::CritDamage}));
}

TEST_F(PerkTablesTest, BadParametersStopTheRow) {
  PerkDatas datas;
  std::string error;
  // Entries are applied in order, and the unknown name ends the work: HP comes after it and is
  // never stored.
  EXPECT_FALSE(datas.ApplyData(Configs{{"Damage", "1"}, {"Reach", "2"}, {"HP", "3"}}, &error));
  EXPECT_NE(error.find("Reach"), std::string::npos);
  EXPECT_FALSE(datas.IntDatas.contains(ParameterPerk::HP));
  PerkDatas twice;
  // Both names mean the same parameter once case is ignored. The second is refused although it
  // would land in another table, as 1 is an int and 2.0 a float.
  EXPECT_FALSE(twice.ApplyData(Configs{{"Damage", "1"}, {"damage", "2.0"}}, &error));
  EXPECT_NE(error.find("twice"), std::string::npos);
}

TEST_F(PerkTablesTest, DescriptionShowsTheValuesAtALevelInGreen) {
  useTexts("Storm\tHits for {0} and {1}!\n");
  PerkCloudData perk;
  perk.perkId = PerkID::Storm;
  perk.ValueBase.ApplyData(Configs{{"Damage", "10"}, {"CritDamage", "0.5"}});
  perk.ValueLevel.ApplyData(Configs{{"Damage", "2"}, {"CritDamage", "0.05"}});
  // A shown value is base plus level times step: 10 + 3 * 2 = 16, and 0.5 + 3 * 0.05 = 0.65, shown
  // as 65 because CritDamage is a ratio.
  EXPECT_EQ(perk.GetDescribe(3), "Hits for <color=#00FF00FF>16</color> and <color=#00FF00FF>65</color>!");
  perk.ValueLevel = PerkDatas();
  // Without step values the placeholders are filled with nothing, even though the base values
  // exist.
  EXPECT_EQ(perk.GetDescribe(3), "Hits for  and !");
}

TEST_F(PerkTablesTest, SheetRowFillsTheRecord) {
  PerkCloud row;
  row.perkName = "bombstun";
  row.Owner = "turret";
  row.TypePerk = "tower";
  row.Weight = 8;
  row.CanUse = true;
  row.LevelMax = 3;
  row.ValueBase = Configs{{"Ratio", "0.5"}, {"Damage", "30"}};
  row.ValueLevel = Configs{{"Damage", "15"}};
  PerkCloudData perk;
  ASSERT_TRUE(perk.UpdateData(row));
  // The perk name and type are matched without regard to case, so the lower-case sheet text finds
  // BombStun and Tower.
  EXPECT_EQ(perk.perkId, PerkID::BombStun);
  EXPECT_EQ(perk.typePerk, PerkCloudData::TypePerk::Tower);
  EXPECT_EQ(perk.Onwer, "turret");
  EXPECT_EQ(perk.Weight, 8);
  EXPECT_EQ(perk.LevelMax, 3);
  EXPECT_TRUE(perk.CanUse);
  // Base 30 plus two steps of 15 gives 60.
  EXPECT_EQ(perk.ValueBase.GetNumber(ParameterPerk::Damage) + perk.ValueLevel.GetNumber(ParameterPerk::Damage) * 2, 60);

  // The row is reused with two unknown names. The perk name becomes NONE, while the error text
  // reports the type.
  row.perkName = "Unknown";
  row.TypePerk = "Pet";
  std::string error;
  EXPECT_FALSE(perk.UpdateData(row, &error));
  EXPECT_EQ(perk.perkId, PerkID::NONE);
  EXPECT_NE(error.find("Pet"), std::string::npos);
}

TEST_F(PerkTablesTest, AuthoredValuesAreTypedAsTheyAreWritten) {
  Json j = Json::parse(R"({"perkId": "FireZone", "typePerk": "Tower", "Onwer": "wizard", "CanUse": true,
      "ValueBase": {"Ratio": 0.2, "Damage": 20, "DurationLife": 3.0, "Size": "2", "Targets": false}})");
  ContentReader r(j, "test");
  PerkCloudData perk;
  perk.Read(r);
  EXPECT_EQ(perk.perkId, PerkID::FireZone);
  // JSON numbers keep their written form: 20 is an int and 3.0 a float. The quoted "2" is parsed
  // like sheet text and becomes an int.
  EXPECT_EQ(perk.ValueBase.IntDatas.at(ParameterPerk::Damage), 20);
  EXPECT_EQ(perk.ValueBase.IntDatas.at(ParameterPerk::Size), 2);
  EXPECT_FLOAT_EQ(perk.ValueBase.FloatDatas.at(ParameterPerk::DurationLife), 3.f);
  EXPECT_FALSE(perk.ValueBase.BoolDatas.at(ParameterPerk::Targets));
  EXPECT_TRUE(errors.empty());
}

TEST(ConfigTypeValue, TheFirstValueOfAKeyWins) {
  EXPECT_EQ(ConfigTypeValue::GetIntCached("perk-tests-int", "5"), 5);
  // The cache is looked up by key before the text is considered, so "7" is ignored. The keys here
  // carry a prefix of their own because entries outlast the test.
  EXPECT_EQ(ConfigTypeValue::GetIntCached("perk-tests-int", "7"), 5);
  EXPECT_FLOAT_EQ(ConfigTypeValue::GetFloatCached("perk-tests-float", "0.5"), 0.5f);
  EXPECT_TRUE(ConfigTypeValue::GetBoolCached("perk-tests-bool", "True"));
  EXPECT_EQ(ConfigTypeValue::GetStringCached("perk-tests-text", "a"), "a");
  EXPECT_EQ(ConfigTypeValue::GetStringCached("perk-tests-text", "b"), "a");
  EXPECT_THROW(ConfigTypeValue::GetIntCached("perk-tests-bad", "five"), std::invalid_argument);
  EXPECT_EQ(ConfigTypeValue::GetIntCached("perk-tests-bad", "6"), 6);  // a failed parse is not kept
}

TEST(ConfigTypeValue, SafeFromSeveralThreads) {
  std::vector<std::thread> threads;
  // Sized before the threads start, so each thread writes its own element and the vector never
  // moves.
  std::vector<int> seen(8);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &seen] { seen[t] = ConfigTypeValue::GetIntCached("perk-tests-race", std::to_string(t)); });
  // All threads must finish before the results are read.
  for (auto& t : threads) t.join();
  // Which thread gets in first is open, so the test asks for agreement and not for a particular
  // number.
  for (int v : seen) EXPECT_EQ(v, seen[0]);
}

}  // namespace
