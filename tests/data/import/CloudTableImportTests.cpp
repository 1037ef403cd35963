/*
 * Runs spreadsheet tables through the importers and checks what ends up in the JSON assets. The
 * tests work on copies in a temporary folder, serve CSV from a loopback server or pass it as text,
 * and then load the written file back through the asset's reader. Failed imports are held to a
 * strict rule: the asset keeps its exact bytes. The importer settings are shared by the whole
 * process, so the fixtures reset them on the way out. The last tests run the Python table script
 * and check that it respects imported tables.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "data/import/AssetCatalogue.h"
#include "data/import/CloudTableImport.h"
#include "data/import/ExampleCloudList.h"
#include "foundation/net/LoopbackServer.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// The folder above the tests, from which assets/ and tools/ are reached.
const fs::path kRoot = fs::path(VARDEL_TEST_DIR).parent_path();

// Opened in binary so that comparisons see the exact bytes, line ends included. A file that cannot
// be opened gives an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
// Replaces the whole file. The temporary stream is destroyed at the end of the statement, which
// flushes and closes it, so a slurp on the next line sees the new text.
void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Must be called while a test is running, because the folder is named after that test. Whatever an
// earlier run left there is removed first.
fs::path freshDir() {
  fs::path dir = fs::temp_directory_path() /
                 ("cloud_import_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The grid id a request asked for.
std::string gridOf(const std::string& path) {
  // The 5 is the length of "&gid=". All the text after it is taken, which works because gid is the
  // last parameter of the request.
  size_t at = path.find("&gid=");
  return at == std::string::npos ? std::string() : path.substr(at + 5);
}

// ---- One small tab per table kind, as the spreadsheet exports them.

constexpr const char* kUnitHeader =
    "Name,VisualName,Describe,MoveType,TypesTarget,maxHp,Armor,MDef,speedMove,CanAttack,NormalAttacks,range,"
    "rangeExtent,timeAttack,UnChaos,UnStun,UnSlow,UnFreeze";

// The second row is a notes row that the import skips, so this tab yields two enemies. enemy3
// fills the columns, while enemy4 leaves cells empty to show the defaults, and the last row has no
// line end.
const std::string kEnemies = std::string(kUnitHeader) +
                             ",Boss,price,Soul,timeSpawn,BonusPower,TotalPower\r\n"
                             "code,shown,,,,,,,,,,,,,,,,,,,,,,\r\n"
                             "enemy3,Orc,enemy_describe_3,UnderGround,Walk;fly;2,250,4.5,1,0.9,TRUE,12;30,0.8,0,1.2,"
                             "FALSE,TRUE,FALSE,FALSE,TRUE,15,2,0.8,0,2.5\r\n"
                             "enemy4,Wolf,enemy_describe_4,,Walk,80,0,0,1.6,TRUE,5,0.8,0,1,,,,,,4,1,0.5,0,0.8";

// The quoted UpgradeBase cell contains a real line break: one cell carries several name:value
// pairs, one on each line, and a space after the colon is accepted.
const std::string kHeroes = std::string(kUnitHeader) +
                            ",timeReborn,timeMainSkill,timeLoadMainSkill,stackSkill,damageSkill,AmountSkin,"
                            "UpgradeBase,Playable,PassiveLvs\r\n"
                            "-\r\n"
                            "Arden,Arden,hero_Arden_describe,Walk,Walk;UnderGround,900,12,6,1.6,TRUE,32;60,1,0.3,1,,,,"
                            ",15,3,30,2,120,1,\"Damage:2.5\nHP: 30\",TRUE,ArdenRegen;ArdenShield";

// A tower has one row for each level, and Level is three numbers joined by semicolons. The two
// archer rows become one entry with two levels.
constexpr const char* kTowers =
    "Name,Level,price,maxHp,NormalAttacks,range,timeAttack,TypesTarget,ValueBase\r\n"
    "-\r\n"
    "archer,1;0;0,70,0,10,3.2,0.8,Walk;Fly,Damage:3\r\n"
    "archer,4;0;2,160,0,35,4.5,0.55,Walk;Fly,\r\n"
    "wizard,1;0;0,100,0,22,2.8,1.5,Walk,";

// Has fewer columns than the unit header. Missing columns bring a warning and do not stop the
// import.
constexpr const char* kSoldiers =
    "Name,Level,maxHp,Armor,NormalAttacks,range,timeAttack,MoveType\r\n"
    "-\r\n"
    "trooper,1;0;0,220,2,8,0.8,1,Walk\r\n"
    "trooper,4;1;0,380,6,20,0.8,0.9,Walk";

// BuffDmg writes its ratio as 10 and ArdenSkill as 0.2, so that both ways of writing a ratio are
// covered.
constexpr const char* kBattlePerks =
    "perkName,Owner,TypePerk,VisualName,Describe,Weight,CanUse,isPeakCanEarn,LevelMax,ValueBase,ValueLevel,"
    "ValueUpgrade\r\n"
    "-\r\n"
    "BuffDmg,,Generic,perk_name_BuffDmg,BuffDmg,10,TRUE,FALSE,3,RatioDamge:10,RatioDamge:5,\r\n"
    "ArdenSkill,Arden,Hero,perk_name_ArdenSkill,ArdenSkill,8,TRUE,FALSE,3,\"RatioDamge:0.2\nCDR:0.1\","
    "\"RatioDamge:0.1\nCDR:0.05\",";

// The tab has no Weight, CanUse or text columns, so it also shows that a perk can be imported
// without them.
constexpr const char* kLevelPerks =
    "perkName,Owner,TypePerk,LevelMax,ValueBase\r\n"
    "-\r\n"
    "Legendary,,Generic,1,\"Damage:0.1\nIncreasesRaio:0.2\"\r\n"
    "ArdenRegen,Arden,Hero,1,RegenHp:2.0";

constexpr const char* kCurves =
    "Level,Note0,Note1,Note2,Note3,Note4,Val0,Val1,Val2,Val3,Val4\r\n"
    "-\r\n"
    "4,0,0.25,0.5,0.75,1,0,0.1,0.2,0.4,0.8";

// The asset before the import: ids as settings, and old records whose
// icons, templates and hero rules the sheet does not carry.
constexpr const char* kCloud = R"({
 "name": "CloudSettings",
 "SheetId": "book 1",
 "EnemyGridId": "11",
 "HeroGridId": "12",
 "TowerGridId": "13",
 "SoldierGridId": "14",
 "PerkBattleGridId": "15",
 "PerkLevelGridId": "16",
 "LevelProgressGridId": "17",
 "EnemiesCloud": [{"name": "enemy3", "Name": "enemy3", "Icon": "icon_enemy3", "Source": "Enemy_enemy3", "maxHp": 1.0, "EnemyID": "enemy3"}],
 "HeroesCloud": [{"name": "Arden", "Name": "Arden", "heroID": "Arden", "Icon": "icon_hero_Arden", "levelMax": 30, "sources": ["Hero_Arden"], "timeReborn": 1.0}],
 "TowersCloud": [{"name": "archer", "TowerID": "archer", "Levels": [{"Level": [1, 0, 0], "Icon": "icon_archer_1", "price": 1}]}],
 "perkBattleCloudDatas": [{"name": "BuffDmg", "perkId": "BuffDmg", "typePerk": "Generic", "Source": "Perk_BuffDmg", "IconPerk": "icon_perk_BuffDmg"}],
 "perkLevelCloudDatas": []
}
)";

// Gives each test its own asset file holding kCloud, so that no test touches the real assets.
class CloudTablesTest : public ::testing::Test {
 protected:
  CloudTablesTest() : dir(freshDir()), cloud(dir / "CloudSettings.json") { spit(cloud, kCloud); }
  ~CloudTablesTest() override {
    fs::remove_all(dir);
    // The settings are one shared object; without this reset the loopback host and the permission
    // for plain HTTP would carry over into later tests.
    SheetImporter::settings() = SheetImporter::Settings{};
  }
  // The order matters: members are initialised as declared, and the path in cloud is built from
  // dir.
  fs::path dir, cloud;
};

TEST_F(CloudTablesTest, EveryTableKindImportsOverHttpAndLoadsBackThroughTheGamesReader) {
  // The keys are the grid ids that kCloud sets, so a table that asks for the wrong tab gets the
  // wrong columns or a 404.
  const std::map<std::string, std::string> tabs = {{"11", kEnemies},     {"12", kHeroes},      {"13", kTowers},
                                                   {"14", kSoldiers},    {"15", kBattlePerks}, {"16", kLevelPerks},
                                                   {"17", kCurves}};
  // The handler refers to tabs, which is declared before the server and therefore outlives it.
  testing_support::LoopbackServer server([&](const testing_support::SeenRequest& r) {
    testing_support::CannedResponse out;
    auto it = tabs.find(gridOf(r.path));
    if (it == tabs.end()) out.status = 404;
    else out.chunks = {it->second};
    return out;
  });
  ASSERT_TRUE(server.ok());
  auto& s = SheetImporter::settings();
  // The server's address is known only once it is running, so the host is set here and not in the
  // fixture.
  s.host = server.url("");
  s.allowLoopbackHttp = true;
  s.timeoutSeconds = 5;

  testing_support::LogCapture log;
  std::vector<std::string> names;
  for (const CloudTableImport::Table& t : CloudTableImport::Tables()) {
    std::string error;
    // The empty sheet and grid ids make the import use those stored in the asset. Each pass
    // rewrites the same file, so later tables must preserve what earlier ones imported.
    ASSERT_TRUE(CloudTableImport::ImportSheet(t.name, "", "", cloud, &error)) << t.name << ": " << error;
    names.emplace_back(t.name);
  }
  // Each table was fetched from the tab its setting names, in the sheet of SheetId.
  ASSERT_EQ(server.requestCount(), names.size());
  // The space in "book 1" has to arrive percent-encoded.
  for (const auto& r : server.requests()) EXPECT_NE(r.path.find("key=book%201&"), std::string::npos) << r.path;
  // Requests follow the order of Tables(): the enemies come first and the soldiers fourth.
  EXPECT_EQ(gridOf(server.requests()[0].path), "11");
  EXPECT_EQ(gridOf(server.requests()[3].path), "14");
  // The new record of a row without an old one is pointed out.
  EXPECT_TRUE(std::any_of(log.warnings.begin(), log.warnings.end(),
                          [](const std::string& w) { return w.find("enemy enemy4 is new") != std::string::npos; }));
  EXPECT_TRUE(std::any_of(log.warnings.begin(), log.warnings.end(),
                          [](const std::string& w) { return w.find("target classes") != std::string::npos; }));
  // So is a column the tab lacks (the soldiers' tab has no VisualName).
  EXPECT_TRUE(std::any_of(log.warnings.begin(), log.warnings.end(), [](const std::string& w) {
    return w.find("no column") != std::string::npos && w.find("VisualName") != std::string::npos;
  }));

  Json file = Json::parse(slurp(cloud));
  // The asset records which tables were imported, in the order of the imports. The table script
  // tests below depend on imported tables being told apart from authored ones.
  EXPECT_EQ(file["ImportedTables"], Json(names));
  EXPECT_EQ(file["SheetId"], "book 1");

  // Drops what the imports logged, so that the next check covers loading alone.
  log.errors.clear();
  auto setting = VardelCloudSetting::FromJson(file);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();

  ASSERT_EQ(setting->EnemiesCloud.size(), 2u);
  auto orc = setting->GetEnemiesData(EnemyID::enemy3);
  ASSERT_TRUE(orc);
  EXPECT_EQ(orc->VisualName, "Orc");
  EXPECT_FLOAT_EQ(orc->maxHp, 250);
  EXPECT_FLOAT_EQ(orc->armor, 4.5f);
  EXPECT_EQ(orc->movingType, MovingType::UnderGround);
  // The cell is "Walk;fly;2": names match whatever their case, and the three entries come back as
  // two classes.
  EXPECT_EQ(orc->TypesTargetAtk, (std::vector<MovingType>{MovingType::Walk, MovingType::Fly}));
  EXPECT_EQ(orc->NormalAttacks, (std::vector<float>{12, 30}));
  EXPECT_TRUE(orc->Boss);
  EXPECT_TRUE(orc->UnStun);
  EXPECT_EQ(orc->price, 15);
  EXPECT_FLOAT_EQ(orc->TotalPower, 2.5f);
  EXPECT_EQ(orc->Icon, "icon_enemy3");  // kept: the sheet has no icons
  EXPECT_EQ(orc->Source, "Enemy_enemy3");
  auto wolf = setting->GetEnemiesData(EnemyID::enemy4);
  ASSERT_TRUE(wolf);
  // The MoveType cell of enemy4 is empty, which reads as Walk.
  EXPECT_EQ(wolf->movingType, MovingType::Walk);
  // There was no old record to take a Source from, so it stays empty; this is the case the "is
  // new" warning points out.
  EXPECT_TRUE(wolf->Source.empty());

  ASSERT_EQ(setting->HeroesCloud.size(), 1u);
  auto arden = setting->GetHeroData("Arden");
  ASSERT_TRUE(arden);
  EXPECT_EQ(arden->heroID, HeroID::Arden);
  // The sheet wins where it has a column: 15 replaces the 1.0 of the old record.
  EXPECT_FLOAT_EQ(arden->timeReborn, 15);
  EXPECT_FLOAT_EQ(arden->timeLoadMainSkill, 30);
  EXPECT_EQ(arden->stackSkill, 2);
  EXPECT_FLOAT_EQ(arden->damageSkill, 120);
  EXPECT_TRUE(arden->Playable);
  EXPECT_EQ(arden->UpgradeBase.IntDatas.at(ParameterPerk::HP), 30);  // written 30: an int
  EXPECT_FLOAT_EQ(arden->UpgradeBase.FloatDatas.at(ParameterPerk::Damage), 2.5f);
  EXPECT_EQ(arden->PassiveLvs, (std::vector<PerkID>{PerkID::ArdenRegen, PerkID::ArdenShield}));
  EXPECT_EQ(arden->levelMax, 30);  // kept: the unlock rule and skins are not in the sheet
  EXPECT_EQ(arden->sources, (std::vector<std::string>{"Hero_Arden"}));

  ASSERT_EQ(setting->perkBattleCloudDatas.size(), 2u);
  const auto& buff = setting->perkBattleCloudDatas.at(PerkID::BuffDmg);
  EXPECT_EQ(buff->typePerk, PerkCloudData::TypePerk::Generic);
  EXPECT_EQ(buff->Weight, 10);
  EXPECT_EQ(buff->LevelMax, 3);
  EXPECT_TRUE(buff->CanUse);
  // A ratio written as a whole number is kept as it is: 10 stays 10.
  EXPECT_EQ(buff->ValueBase.IntDatas.at(ParameterPerk::RatioDamge), 10);
  EXPECT_EQ(buff->ValueLevel.IntDatas.at(ParameterPerk::RatioDamge), 5);
  EXPECT_EQ(buff->Source, "Perk_BuffDmg");
  const auto& skill = setting->perkBattleCloudDatas.at(PerkID::ArdenSkill);
  EXPECT_EQ(skill->Onwer, "Arden");
  // Ratios written as fractions become whole percentages: 0.2 and 0.1 read back as 20 and 10.
  EXPECT_EQ(skill->ValueBase.GetValues(), (std::vector<float>{20, 10}));  // both ratios, in the cell's order
  ASSERT_EQ(setting->perkLevelCloudDatas.size(), 2u);
  // The cell says 2.0, and the decimal point makes it a float although the value is whole. The HP
  // of 30 above went to IntDatas.
  EXPECT_FLOAT_EQ(setting->perkLevelCloudDatas.at(PerkID::ArdenRegen)->ValueBase.FloatDatas.at(ParameterPerk::RegenHp), 2);

  ASSERT_EQ(setting->LevelProgressCustom.size(), 1u);
  EXPECT_EQ(setting->LevelProgressCustom[0]->Level, 4);
  EXPECT_EQ(setting->levelProgressDefault.size(), 1u);

  // Tower and soldier levels: one entry per tower, one record per level.
  log.errors.clear();
  // Towers and soldiers share one layout, so the same reader serves both, given the name of the
  // table.
  auto towers = CloudTableImport::ReadTowerTable(file, "TowersCloud");
  EXPECT_TRUE(log.errors.empty());
  // Three rows give two towers, since rows with the same name are gathered into one entry.
  ASSERT_EQ(towers.size(), 2u);
  EXPECT_EQ(towers[0]->TowerID, TowerID::archer);
  ASSERT_EQ(towers[0]->Levels.size(), 2u);
  const auto& first = towers[0]->Levels.at(TowerLevel(1, 0, 0));
  EXPECT_EQ(first->price, 70);
  EXPECT_EQ(first->NormalAttacks, (std::vector<float>{10}));
  EXPECT_FLOAT_EQ(first->range, 3.2f);
  EXPECT_EQ(first->TypesTargetAtk, (std::vector<MovingType>{MovingType::Walk, MovingType::Fly}));
  EXPECT_EQ(first->ValueBase.IntDatas.at(ParameterPerk::Damage), 3);
  // The old record is matched by level as well as by tower: archer 1;0;0 keeps its icon, while its
  // price changes from 1 to 70.
  EXPECT_EQ(first->Icon, "icon_archer_1");
  EXPECT_EQ(towers[0]->Levels.at(TowerLevel(4, 0, 2))->price, 160);
  EXPECT_EQ(towers[1]->TowerID, TowerID::wizard);
  auto soldiers = CloudTableImport::ReadTowerTable(file, "SoldiersCloud");
  ASSERT_EQ(soldiers.size(), 1u);
  EXPECT_EQ(soldiers[0]->TowerID, TowerID::trooper);
  EXPECT_FLOAT_EQ(soldiers[0]->Levels.at(TowerLevel(4, 1, 0))->maxHp, 380);
  EXPECT_FLOAT_EQ(soldiers[0]->Levels.at(TowerLevel(1, 0, 0))->armor, 2);
}

// Each case breaks one rule, and the message must contain the given piece, so that the author of
// the sheet can find the bad cell or row.
TEST_F(CloudTablesTest, AFailedImportLeavesTheAssetByteForByte) {
  struct Case {
    const char* table;
    const char* csv;
    const char* error;  // a piece of the message
  };
  // Some neighbours of these cases are valid, which shows where the limits are: archer 4;0;2
  // imports above but 4;0;0 is refused, and 1;0 lacks its third number. A maxHp of -5 is a proper
  // number and is turned down only by the reader. SoldierGridId is a key of the asset but not a
  // table.
  const Case cases[] = {
      {"EnemiesCloud", "Name\r\n-\r\nenemy999", "enemy999"},
      {"EnemiesCloud", "Name\r\n-\r\nnone", "names no enemy"},
      {"EnemiesCloud", "Name\r\n-\r\nenemy1\r\nenemy1", "a second row"},
      {"EnemiesCloud", "Name,MoveType\r\n-\r\nenemy1,Swim", "MoveType"},
      {"EnemiesCloud", "Name,maxHp\r\n-\r\nenemy1,-5", "reader refuses"},
      {"EnemiesCloud", "Name,price\r\n-\r\nenemy1,12.5", "whole number"},
      {"HeroesCloud", "Name,PassiveLvs\r\n-\r\nArden,ArdenRegen;Nope", "Nope"},
      {"HeroesCloud", "Name,UpgradeBase\r\n-\r\nArden,Nonsense:1", "Nonsense"},
      {"HeroesCloud", "Name\r\n-\r\n", "no rows"},
      {"TowersCloud", "Name,Level\r\n-\r\narcher,4;0;0", "Level"},
      {"TowersCloud", "Name,Level\r\n-\r\narcher,1;0", "Level"},
      {"TowersCloud", "Name,Level\r\n-\r\narcher,1;0;0\r\narcher,1;0;0", "a second row"},
      {"SoldiersCloud", "Name,Level\r\n-\r\nknight,1;0;0", "knight"},
      {"perkBattleCloudDatas", "perkName,TypePerk\r\n-\r\nBuffDmg,Weird", "Weird"},
      {"perkLevelCloudDatas", "perkName,TypePerk\r\n-\r\nNotAPerk,Generic", "NotAPerk"},
      {"perkBattleCloudDatas", "perkName,TypePerk,ValueBase\r\n-\r\nBuffDmg,Generic,Dammage:1", "Dammage"},
      {"SoldierGridId", "Name\r\n-\r\nx", "not a table"},
  };
  testing_support::LogCapture log;
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(CloudTableImport::ImportText(c.table, c.csv, cloud, &error)) << c.table << ": " << c.csv;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.csv << " -> " << error;
    // Checked after each case, so damage done by one failure is not blamed on a later one.
    EXPECT_EQ(slurp(cloud), kCloud) << c.csv;
  }
  // No file with the added .import ending may stay behind next to the asset after a failure.
  EXPECT_FALSE(fs::exists(dir / "CloudSettings.json.import"));

  // A tab that cannot be fetched, or ids that are not set.
  Json noIds = Json::parse(kCloud);
  // Only the grid id is emptied; SheetId is still set, so the message has to name the setting that
  // is missing.
  noIds["HeroGridId"] = "";
  spit(cloud, noIds.dump(1) + "\n");
  std::string before = slurp(cloud), error;
  // The .invalid domain is reserved and never resolves, so this case cannot reach a real server.
  // The message checked below is about the id, not about the connection.
  SheetImporter::settings().host = "https://sheets.invalid";
  EXPECT_FALSE(CloudTableImport::ImportSheet("HeroesCloud", "", "", cloud, &error));
  EXPECT_NE(error.find("HeroGridId"), std::string::npos) << error;
  EXPECT_EQ(slurp(cloud), before);
}

// ---- The sample list asset

TEST(ExampleCloudList, TheShippedSampleLoadsInTheFormASyncWrites) {
  const fs::path file = kRoot / "assets" / "ExampleCloudList.json";
  testing_support::LogCapture log;
  auto list = ExampleCloudList::FromJson(Json::parse(slurp(file)));
  ASSERT_TRUE(list);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_TRUE(list->sheetId.empty());  // ids are the author's settings, none shipped
  ASSERT_EQ(list->characters.size(), 2u);
  EXPECT_EQ(list->characters[1].unlockType, UnlockType::Gem);
  EXPECT_EQ(list->characters[0].upgradeCost, (std::vector<int32_t>{100, 200, 400}));
  // Loading and writing again must give the same bytes, so the sample has to keep the key order,
  // the one-space indent and the final line end that a sync produces.
  EXPECT_EQ(list->ToJson().dump(1) + "\n", slurp(file));
  // Its avatars name sprites the game has.
  auto sprites = AssetCatalogue::FromAssetsFolder(kRoot / "assets")(SheetAssetKind::Sprite, "Assets");
  ASSERT_TRUE(sprites);
  for (const CharacterConfig& c : list->characters)
    EXPECT_NE(std::find(sprites->begin(), sprites->end(), c.characterAvatar.name), sprites->end()) << c.characterAvatar.name;
}

// Works on a copy of the sample list. The shipped file has no ids, so the fixture fills them in to
// make a sync possible.
class ExampleSyncTest : public ::testing::Test {
 protected:
  ExampleSyncTest() : dir(freshDir()), file(dir / "ExampleCloudList.json") {
    Json asset = Json::parse(slurp(kRoot / "assets" / "ExampleCloudList.json"));
    asset["sheetId"] = "sample sheet";
    asset["gridId"] = "42";
    // Written in the same form as a sync writes, and kept so that a failed sync can be compared
    // byte for byte.
    original = asset.dump(1) + "\n";
    spit(file, original);
    auto& s = SheetImporter::settings();
    s.allowLoopbackHttp = true;
    s.timeoutSeconds = 5;
    // Avatar names are looked up in this catalogue, so it has to be set before a sync can resolve
    // a sprite.
    s.catalogue = AssetCatalogue::FromAssetsFolder(kRoot / "assets");
  }
  ~ExampleSyncTest() override {
    fs::remove_all(dir);
    SheetImporter::settings() = SheetImporter::Settings{};
  }
  // dir has to stay ahead of file, whose path is built from it.
  fs::path dir, file;
  std::string original;
};

TEST_F(ExampleSyncTest, SyncReplacesTheCharactersWithTheTabsRows) {
  testing_support::LoopbackServer server([](const testing_support::SeenRequest&) {
    testing_support::CannedResponse r;
    // The row after the header is skipped, and the row of empty cells ends the table: Ignored
    // comes after it and is not read, which leaves Knight and Mage.
    r.chunks = {"characterName,characterAvatar,hp,damage,unlockLevel,unlockType,unlockCost,upgradeCost\r\n"
                "name,sprite,,,,,,\r\n"
                "Knight,hero_knight_idle_0,950,34,1,Free,0,100;200\r\n"
                "Mage,nobody,500,40,8,Ads,3,50;75;125\r\n"
                ",,,,,,,\r\n"
                "Ignored,,,,,,,"};
    return r;
  });
  SheetImporter::settings().host = server.url("");
  std::string error;
  ASSERT_TRUE(ExampleCloudList::SyncFile(file, "", "", &error)) << error;
  ASSERT_EQ(server.requestCount(), 1u);
  // The path is compared whole, so a change in the order or encoding of the parameters shows up
  // here. id=KEY is sent as literal text.
  EXPECT_EQ(server.requests()[0].path,
            "/spreadsheet/ccc?key=sample%20sheet&usp=sharing&output=csv&id=KEY&gid=42");

  auto list = ExampleCloudList::FromJson(Json::parse(slurp(file)));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->sheetId, "sample sheet");
  // The link for people uses the same host and ids as the download but has another path, with the
  // grid id after the #.
  EXPECT_EQ(list->OpenSheet(), server.url("/spreadsheets/d/sample%20sheet/edit#gid=42"));
  ASSERT_EQ(list->characters.size(), 2u);
  const CharacterConfig& mage = list->characters[1];
  EXPECT_EQ(list->characters[0].characterAvatar.name, "hero_knight_idle_0");
  // hp and unlockCost are kept as text, unlike upgradeCost, which is split into integers.
  EXPECT_EQ(list->characters[0].hp, "950");
  EXPECT_EQ(mage.characterName, "Mage");
  EXPECT_TRUE(mage.characterAvatar.empty());  // no sprite of that name
  EXPECT_EQ(mage.unlockType, UnlockType::Ads);
  EXPECT_EQ(mage.unlockCost, "3");
  EXPECT_EQ(mage.upgradeCost, (std::vector<int32_t>{50, 75, 125}));
}

TEST_F(ExampleSyncTest, AFailedSyncKeepsTheAssetAndItsCharacters) {
  struct Case {
    int status;
    const char* body;
  };
  // An unknown unlock type, a gap in a number list, and a body that could be read but comes with
  // status 500. In each case the reason to refuse lies in a different step.
  for (const Case& c : {Case{200, "characterName,unlockType\r\n-\r\nKnight,Diamond"},
                        Case{200, "characterName,upgradeCost\r\n-\r\nKnight,1;;2"},
                        Case{500, "characterName\r\n-\r\nKnight"}}) {
    // A new server for each case; it ends with the loop pass, before the case that its handler
    // refers to goes away.
    testing_support::LoopbackServer server([&](const testing_support::SeenRequest&) {
      testing_support::CannedResponse r;
      r.status = c.status;
      r.chunks = {c.body};
      return r;
    });
    SheetImporter::settings().host = server.url("");
    testing_support::LogCapture log;
    std::string error;
    EXPECT_FALSE(ExampleCloudList::SyncFile(file, "", "", &error)) << c.body;
    // SyncFile works on the asset file, so the file's bytes are what must survive.
    EXPECT_EQ(slurp(file), original) << c.body;

    auto list = ExampleCloudList::FromJson(Json::parse(original));
    // Sync() works on the list in memory: on failure it returns false, logs an error and leaves
    // the two loaded characters in place.
    EXPECT_FALSE(list->Sync()) << c.body;
    EXPECT_EQ(list->characters.size(), 2u);
    EXPECT_FALSE(log.errors.empty());
  }
  // Without ids nothing is fetched.
  testing_support::LogCapture log;
  ExampleCloudList empty;
  // A single blank character is enough to show that a refused sync does not clear the list.
  empty.characters.resize(1);
  EXPECT_FALSE(empty.Sync());
  EXPECT_EQ(empty.characters.size(), 1u);
}

TEST(SheetAssetCatalogue, NamesComeFromTheAssetsFolder) {
  auto catalogue = AssetCatalogue::FromAssetsFolder(kRoot / "assets");
  // The lookup can come back with no list at all, so that is tested before the names are searched.
  auto has = [&](SheetAssetKind kind, const std::string& name) {
    auto names = catalogue(kind, "Assets");
    return names && std::find(names->begin(), names->end(), name) != names->end();
  };
  EXPECT_TRUE(has(SheetAssetKind::Sprite, "hero_knight_idle_0"));  // a sprite of a sheet
  EXPECT_TRUE(has(SheetAssetKind::Sprite, "coin"));                // an alias
  EXPECT_TRUE(has(SheetAssetKind::Texture, "units"));
  EXPECT_TRUE(has(SheetAssetKind::AudioClip, "click"));
  // Materials have no list here, which is a different answer from an empty list.
  EXPECT_FALSE(catalogue(SheetAssetKind::Material, "Assets"));
  testing_support::LogCapture log;
  // A missing folder is not refused when the catalogue is made; the lookup is what comes back
  // without a list.
  EXPECT_FALSE(AssetCatalogue::FromAssetsFolder(kRoot / "no_such_folder")(SheetAssetKind::Sprite, "Assets"));
}

// ---- The table script and imported tables

// Runs the table script; its exit status, with what it printed.
int makeTables(const std::string& arguments, std::string* output) {
  // The quotes keep a path with spaces in one piece, and 2>&1 adds the script's error text to the
  // output shown when a check fails.
  std::string command = "python3 '" + (kRoot / "tools" / "content" / "make_tables.py").string() + "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output->append(buf, n);
  int status = ::pclose(pipe);
  // An exit status can be read only after a normal exit. A script ended by a signal gives -1, the
  // same as a pipe that could not be opened.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MakeTables, TheCommittedAssetsAreWhatTheScriptWrites) {
  std::string output;
  // With --check, status 0 means that the committed files already match what the script would
  // write.
  EXPECT_EQ(makeTables("--check", &output), 0) << output;
}

TEST(MakeTables, ARunAfterAnImportKeepsTheImportedTablesAndTheSheetIds) {
  fs::path dir = freshDir();
  fs::path assets = dir / "assets";
  fs::create_directories(assets);
  // The script is pointed at this folder with --assets, so the real assets stay as they are.
  for (const char* name : {"ResourcesData.json", "CloudSettings.json"}) fs::copy_file(kRoot / "assets" / name, assets / name);
  const fs::path cloud = assets / "CloudSettings.json";
  const std::string registry = slurp(assets / "ResourcesData.json");

  Json withIds = Json::parse(slurp(cloud));
  withIds["SheetId"] = "book";
  withIds["EnemyGridId"] = "3";
  // Saved in the one-space form with a final line end, since whole files are compared further
  // down.
  spit(cloud, withIds.dump(1) + "\n");
  testing_support::LogCapture log;
  std::string error;
  // Imports from text, so no server is needed. From here on EnemiesCloud counts as imported, while
  // the other tables still belong to the script.
  ASSERT_TRUE(CloudTableImport::ImportText("EnemiesCloud", kEnemies, cloud, &error)) << error;
  const std::string imported = slurp(cloud);

  // A table the script authors, changed by hand, is written again.
  Json edited = Json::parse(imported);
  // The curves were not imported in this test, so the script owns them and has to restore them.
  edited["LevelProgressCustom"] = Json::array();
  spit(cloud, edited.dump(1) + "\n");

  std::string output;
  const std::string tampered = slurp(cloud);
  // Status 1 reports a difference, and the output must name the file concerned.
  EXPECT_EQ(makeTables("--check --assets '" + assets.string() + "'", &output), 1) << output;
  EXPECT_NE(output.find("CloudSettings.json would change"), std::string::npos) << output;
  EXPECT_EQ(slurp(cloud), tampered);  // a check writes nothing
  ASSERT_EQ(makeTables("--assets '" + assets.string() + "'", &output), 0) << output;
  // Comparing the whole file covers both sides at once: the emptied curves are back, and the
  // imported enemies and the ids are untouched.
  EXPECT_EQ(slurp(cloud), imported);  // imported enemies, ids and the curves as authored
  EXPECT_EQ(Json::parse(slurp(cloud))["EnemiesCloud"].size(), 2u);
  EXPECT_EQ(slurp(assets / "ResourcesData.json"), registry);
  // A second look finds nothing left to change, so repeated runs are stable.
  EXPECT_EQ(makeTables("--check --assets '" + assets.string() + "'", &output), 0) << output;

  // An asset the script cannot read may hold imported tables: it is left alone.
  spit(cloud, "{broken");
  // Any status other than 0 will do here; what counts is that the unreadable file is not
  // overwritten.
  EXPECT_NE(makeTables("--assets '" + assets.string() + "'", &output), 0);
  EXPECT_EQ(slurp(cloud), "{broken");
  // There is no fixture to clean up after this test. If an ASSERT ends it early, freshDir clears
  // the folder on the next run.
  fs::remove_all(dir);
}

}  // namespace
