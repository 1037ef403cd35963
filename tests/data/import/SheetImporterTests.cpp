/*
 * Checks the sheet import from raw text up to the settings asset on disk. The splitting tests come
 * first, because record conversion rests on their two passes: text into lines, then a line into
 * fields. Record tests run those cells through the field table of SheetSample. The cloud tests
 * then feed text, a missing file or a loopback server into CloudTableImport and compare the JSON
 * file before and after. SheetImporter::settings() is shared by the whole process, so what one
 * test sets there stays until something resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/ContentIDs.h"
#include "data/import/CloudTableImport.h"
#include "data/import/SheetImporter.h"
#include "foundation/net/LoopbackServer.h"
#include "support/LogCapture.h"

// A row type with one field of every kind the importer converts.
struct SheetSample {
  std::string name = "default";
  // The default is not zero, so a row that keeps it can be told from one whose cell was converted
  // to 0.
  int32_t hp = 5;
  float speed = 0;
  bool boss = false;
  MovementType move = MovementType::road;
  eng::Vec3 offset;
  SheetColor tint;
  std::vector<int32_t> costs;
  std::vector<float> rates;
  std::vector<std::string> tags;
  std::vector<MovementType> moves;
  Dictionary<std::string, std::string> stats;
  SheetSprite avatar;
  std::vector<SheetSprite> frames;
};

// Ties each header text to a member pointer, and the member's type picks the conversion. A
// specialisation has to sit in a namespace that encloses the template, so it stands outside the
// unnamed one, and it must be declared before the first RecordsFromText<SheetSample> would
// instantiate the general form.
template <>
const SheetFields<SheetSample>& SheetFieldsOf<SheetSample>() {
  // Built once, on the first call. Later calls return a reference to the same table, which stays
  // valid until the program ends.
  static const SheetFields<SheetSample> fields = [] {
    SheetFields<SheetSample> f;
    f.add("name", &SheetSample::name)
        .add("hp", &SheetSample::hp)
        .add("speed", &SheetSample::speed)
        .add("boss", &SheetSample::boss)
        .add("move", &SheetSample::move)
        .add("offset", &SheetSample::offset)
        .add("tint", &SheetSample::tint)
        .add("costs", &SheetSample::costs)
        .add("rates", &SheetSample::rates)
        .add("tags", &SheetSample::tags)
        .add("moves", &SheetSample::moves)
        .add("stats", &SheetSample::stats)
        .add("avatar", &SheetSample::avatar)
        .add("frames", &SheetSample::frames);
    return f;
  }();
  return fields;
}

namespace {

using Lines = std::vector<std::string>;

// A carriage return outside quotes ends a line and takes a following line feed with it, while a
// line feed alone is ordinary text. Text that ends in a break yields one more empty line, so
// "a\rb\r" gives three. This pass also strips one level of quotes: the quoted "two\r\nlines" comes
// out bare, and a doubled quote becomes a single one.
TEST(SheetSplitting, LinesBreakOnCarriageReturnsOutsideQuotes) {
  struct Case {
    const char* text;
    Lines lines;
  };
  for (const Case& c : {
           Case{"name,hp\r\nBob,3", {"name,hp", "Bob,3"}},
           Case{"a\rb\r", {"a", "b", ""}},
           Case{"\"two\r\nlines\",x\r\ny", {"two\r\nlines,x", "y"}},
           Case{"\"say \"\"hi\"\"\"", {"say \"hi\""}},
           Case{"lone\nfeed", {"lone\nfeed"}},
           Case{"", {""}},
       })
    EXPECT_EQ(SheetImporter::SmartSplit(c.text), c.lines) << c.text;
}

// Empty fields are kept at the start and in the middle but dropped at the end, so "a,b," has two
// fields and an empty line has none. Commas are protected only by quotes, not by brackets: a bare
// (1,2,3) falls into three fields.
TEST(SheetSplitting, FieldsFollowTheQuotingConvention) {
  struct Case {
    const char* line;
    Lines fields;
  };
  for (const Case& c : {
           Case{"a,b,", {"a", "b"}},
           Case{"a,,b", {"a", "", "b"}},
           Case{"", {}},
           Case{",x", {"", "x"}},
           Case{"\"(1,2,3)\",next", {"(1,2,3)", "next"}},
           Case{"(1,2,3),next", {"(1", "2", "3)", "next"}},
           Case{"multi\nline,z", {"multi\nline", "z"}},
       })
    EXPECT_EQ(SheetImporter::SplitCsvLine(c.line), c.fields) << c.line;
}

TEST(SheetSplitting, RowsAreAsWideAsTheWidestLineAndWiderLinesAreWarned) {
  testing_support::LogCapture log;
  SheetTable t = SheetImporter::TableFromText("a,b\r\n1\r\n1,2,3");
  ASSERT_EQ(t.size(), 3u);
  for (const SheetRow& r : t) EXPECT_EQ(r.size(), 3u);
  EXPECT_FALSE(t[1][1].has_value());
  EXPECT_EQ(*t[2][2], "3");
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("line 3"), std::string::npos);
}

// Offers two sprite names and refuses the other asset kinds. The lambda captures nothing, so it
// may stay in the shared settings after the calling test has ended.
SheetImporter::Settings& withCatalogue() {
  auto& s = SheetImporter::settings();
  s.catalogue = [](SheetAssetKind kind, std::string_view) -> std::optional<std::vector<std::string>> {
    if (kind != SheetAssetKind::Sprite) return std::nullopt;
    return std::vector<std::string>{"hero_face", "hero_run"};
  };
  return s;
}

// The offset cell shows both quote passes at work. Its three quotes on each side become one after
// the line split, and that one then guards the commas in (1,2,3) during the field split. The
// "unknown" header matches no field and is passed over.
TEST(SheetRecords, CellsConvertByTheFieldsDeclaredType) {
  withCatalogue();
  // The vector is typed between quotes in the sheet, so the export doubles them.
  std::string csv =
      "name,hp,speed,boss,move,offset,tint,costs,rates,tags,moves,stats,avatar,frames,unknown\r\n"
      "ignored second line\r\n"
      "Bob,12,1.5,TRUE,air,\"\"\"(1,2,3)\"\"\",#ff000080,1;2;3,0.5;2,a;;b,road;air,\"hp: 10\nspeed:2\",hero_face,hero_run;nobody,x\r\n"
      "Ann,,,True,,,,,,,,,,,\r\n"
      ",99\r\n"
      "Late,1";
  // The first line names the fields, the second is skipped, and records run until a row whose
  // first cell is empty. The row ",99" therefore ends the reading and "Late" is never reached.
  auto rows = SheetImporter::RecordsFromText<SheetSample>(csv);
  ASSERT_EQ(rows.size(), 2u);  // the empty first cell ends the records
  const SheetSample& bob = rows[0];
  EXPECT_EQ(bob.name, "Bob");
  EXPECT_EQ(bob.hp, 12);
  EXPECT_FLOAT_EQ(bob.speed, 1.5f);
  EXPECT_TRUE(bob.boss);
  EXPECT_EQ(bob.move, MovementType::air);
  EXPECT_FLOAT_EQ(bob.offset.z, 3);
  EXPECT_FLOAT_EQ(bob.tint.r, 1);
  // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(bob.tint.a, 128 / 255.f, 1e-6f);
  EXPECT_EQ(bob.costs, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(bob.rates, (std::vector<float>{0.5f, 2}));
  // An empty part between separators is dropped from a list of strings. In a list of numbers the
  // same gap is an error, as the next test shows.
  EXPECT_EQ(bob.tags, (Lines{"a", "b"}));
  EXPECT_EQ(bob.moves, (std::vector<MovementType>{MovementType::road, MovementType::air}));
  ASSERT_EQ(bob.stats.size(), 2u);
  // Each line of the cell is one pair split at the colon, and the space after the colon is not
  // part of the value.
  EXPECT_EQ(bob.stats.at("hp"), "10");
  EXPECT_EQ(bob.stats.at("speed"), "2");
  EXPECT_EQ(bob.avatar.name, "hero_face");
  ASSERT_EQ(bob.frames.size(), 2u);
  EXPECT_EQ(bob.frames[0].name, "hero_run");
  // A name the catalogue lacks keeps its place in the list as an empty sprite, so the indexes of
  // its neighbours do not shift.
  EXPECT_TRUE(bob.frames[1].empty());
  const SheetSample& ann = rows[1];  // empty cells keep the defaults; True is not TRUE
  EXPECT_EQ(ann.hp, 5);
  EXPECT_FALSE(ann.boss);
  EXPECT_EQ(ann.name, "Ann");
}

TEST(SheetRecords, EachBadCellStopsTheImport) {
  withCatalogue();
  // Each case supplies the second header, the skipped line and one record, and "name," goes in
  // front to complete the header. Enum names are case-sensitive, a repeated key in stats is
  // refused, and a trailing separator in an enum list counts as a bad entry.
  for (const char* cell : {"hp\r\n-\r\nx,abc", "costs\r\n-\r\nx,1;;2", "move\r\n-\r\nx,Air", "offset\r\n-\r\nx,\"\"\"(1,2)\"\"\"",
                           "stats\r\n-\r\nx,\"a:1\na:2\"", "stats\r\n-\r\nx,nocolon", "tint\r\n-\r\nx,#12", "moves\r\n-\r\nx,road;"}) {
    std::string csv = std::string("name,") + cell;
    EXPECT_THROW(SheetImporter::RecordsFromText<SheetSample>(csv), SheetImportError) << cell;
  }
  // Asset cells need their catalogue.
  SheetImporter::settings().catalogue = {};
  EXPECT_THROW(SheetImporter::RecordsFromText<SheetSample>("name,avatar\r\n-\r\nx,hero_face"), SheetImportError);
  // A later column of the same field overwrites what an earlier one set.
  auto rows = SheetImporter::RecordsFromText<SheetSample>("name,hp,hp\r\n-\r\nx,1,2\r\ny,3,");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].hp, 2);
  // The second hp cell of this row is empty, so it sets nothing and the 3 from the earlier column
  // stays.
  EXPECT_EQ(rows[1].hp, 3);
}

// Five sprite names in two rows and two fields are resolved from a single catalogue call.
TEST(SheetRecords, AssetCataloguesAreFetchedOncePerImport) {
  int fetches = 0;
  SheetImporter::settings().catalogue = [&](SheetAssetKind, std::string_view folder) -> std::optional<std::vector<std::string>> {
    ++fetches;
    EXPECT_EQ(folder, "Assets");
    return std::vector<std::string>{"a", "b"};
  };
  SheetImporter::RecordsFromText<SheetSample>("name,avatar,frames\r\n-\r\nx,a,a;b\r\ny,b,b");
  EXPECT_EQ(fetches, 1);
  // The lambda holds a reference to the local counter, so it must leave the shared settings before
  // this function returns.
  SheetImporter::settings().catalogue = {};
}

// This reader splits cells on tabs and lines on line feeds only, so the carriage return stays at
// the end of cell B. Rows count from 1, and a row or column past the end throws instead of giving
// an empty string.
TEST(SheetCsvReader, TabsAndLineFeedsMakeTheCells) {
  CSVReader r = CSVReader::FromText("a\tb\r\nc\t\td");
  EXPECT_EQ(r.GetValue({1, SheetCollumns::A}), "a");
  EXPECT_EQ(r.GetValue({1, SheetCollumns::B}), "b\r");
  EXPECT_EQ(r.GetValue({2, SheetCollumns::C}), "d");
  EXPECT_THROW(r.GetValue({3, SheetCollumns::A}), std::out_of_range);
  EXPECT_THROW(r.GetValue({1, SheetCollumns::C}), std::out_of_range);
}

// ---- import into the cloud-settings asset

class CloudImportTest : public ::testing::Test {
 protected:
  // The directory carries the test's name, so the tests of this fixture do not write into each
  // other's files.
  CloudImportTest() {
    dir = std::filesystem::temp_directory_path() /
          ("sheet_import_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
    cloud = dir / "CloudSettings.json";
    // Member initialisers run before the constructor body, so the text is ready here although it
    // is declared further down.
    std::ofstream(cloud, std::ios::binary) << original;
  }
  ~CloudImportTest() override {
    std::filesystem::remove_all(dir);
    // Puts host, timeout, catalogue and the loopback permission back, so later tests do not
    // inherit them.
    SheetImporter::settings() = SheetImporter::Settings{};
  }
  std::string contents() const {
    std::ifstream in(cloud, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // A header, the line the importer skips, and two records for levels 4 and 9.
  static constexpr const char* kCurves =
      "Level,Note0,Note1,Note2,Note3,Note4,Val0,Val1,Val2,Val3,Val4\r\n"
      "stage,,,,,,,,,,\r\n"
      "4,0,0.25,0.5,0.75,1,0,0.1,0.2,0.4,0.8\r\n"
      "9,0,0.3,0.6,0.9,1,0,0.05,0.1,0.3,0.5";
  // The ids contain a slash, a space and an ampersand, which a URL can carry only in escaped form.
  std::string original =
      "{\n \"name\": \"CloudSettings\",\n \"SheetId\": \"sheet/1 x\",\n \"LevelProgressGridId\": \"7&8\",\n"
      " \"LevelProgressCustom\": [],\n \"EnemiesCloud\": []\n}\n";
  std::filesystem::path dir, cloud;
};

// The five Note columns and the five Val columns are gathered into one array each, and the
// record's name is built from its level, so level 4 becomes LevelProgress4.
TEST_F(CloudImportTest, ATabReplacesItsTableAndNothingElse) {
  std::string error;
  ASSERT_TRUE(CloudTableImport::ImportText("LevelProgressCustom", kCurves, cloud, &error)) << error;
  Json j = Json::parse(contents());
  ASSERT_EQ(j["LevelProgressCustom"].size(), 2u);
  EXPECT_EQ(j["LevelProgressCustom"][0].dump(),
            R"({"name":"LevelProgress4","Level":4,"Note":[0.0,0.25,0.5,0.75,1.0],"Val":[0.0,0.1,0.2,0.4,0.8]})");
  EXPECT_EQ(j["SheetId"], "sheet/1 x");
  EXPECT_TRUE(j["EnemiesCloud"].empty());
}

TEST_F(CloudImportTest, AFailedImportLeavesTheAssetByteForByte) {
  testing_support::LogCapture log;
  std::string error;
  struct Case {
    const char* table;
    std::string csv;
  };
  // The first case puts a bad number in a third row after two good ones, so a partial import would
  // show. The second has no records at all, and the third names a key that holds a string, not a
  // table.
  for (const Case& c : {Case{"LevelProgressCustom", std::string(kCurves) + "\r\n10,0,x,1,1,1,0,0,0,0,0"},
                        Case{"LevelProgressCustom", "Level\r\n-\r\n"},
                        Case{"SheetId", kCurves}}) {
    EXPECT_FALSE(CloudTableImport::ImportText(c.table, c.csv, cloud, &error)) << c.csv;
    EXPECT_EQ(contents(), original);
  }
  EXPECT_FALSE(CloudTableImport::ImportFile("LevelProgressCustom", dir / "missing.csv", cloud, &error));
  EXPECT_EQ(contents(), original);
  // No half-finished import file may remain beside the asset after a failure.
  EXPECT_FALSE(std::filesystem::exists(dir / "CloudSettings.json.import"));
}

// Empty id arguments make the import take both ids from the asset itself. In the request the slash
// becomes %2F, the space %20 and the ampersand %26, so the grid id cannot be read as a further
// parameter.
TEST_F(CloudImportTest, TabsAreFetchedOverHttpWithEscapedIdsAndAShortLog) {
  testing_support::LoopbackServer server([](const testing_support::SeenRequest&) {
    testing_support::CannedResponse r;
    r.chunks = {kCurves};
    return r;
  });
  ASSERT_TRUE(server.ok());
  auto& s = SheetImporter::settings();
  s.host = server.url("");
  s.timeoutSeconds = 5;

  std::string error;
  // Plain http is refused unless loopback http is allowed (test servers only).
  EXPECT_FALSE(CloudTableImport::ImportSheet("LevelProgressCustom", "", "", cloud, &error));
  EXPECT_NE(error.find("refused"), std::string::npos) << error;
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_EQ(contents(), original);

  s.allowLoopbackHttp = true;
  testing_support::LogCapture log;
  ASSERT_TRUE(CloudTableImport::ImportSheet("LevelProgressCustom", "", "", cloud, &error)) << error;
  ASSERT_EQ(server.requestCount(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/spreadsheet/ccc?key=sheet%2F1%20x&usp=sharing&output=csv&id=KEY&gid=7%268");
  EXPECT_EQ(Json::parse(contents())["LevelProgressCustom"].size(), 2u);
  // The searched text is part of the first curve row, so it would appear in a log line that quoted
  // the downloaded body.
  for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find("0,0.25,0.5"), std::string::npos) << "body logged: " << line;
}

// The server sends a body along with the 404, yet the status alone decides: the asset stays as it
// was and FillData returns false without calling its callback.
TEST_F(CloudImportTest, AFailedFetchNeverReachesTheTable) {
  testing_support::LoopbackServer server([](const testing_support::SeenRequest&) {
    testing_support::CannedResponse r;
    r.status = 404;
    r.chunks = {"Level\r\n-\r\n"};
    return r;
  });
  testing_support::LogCapture log;
  auto& s = SheetImporter::settings();
  s.host = server.url("");
  s.allowLoopbackHttp = true;
  std::string error;
  EXPECT_FALSE(CloudTableImport::ImportSheet("LevelProgressCustom", "id", "0", cloud, &error));
  EXPECT_NE(error.find("404"), std::string::npos) << error;
  EXPECT_EQ(contents(), original);
  bool called = false;
  EXPECT_FALSE(SheetImporter::FillData<RawLevelProgress>("id", "0", [&](std::vector<RawLevelProgress>) { called = true; }));
  EXPECT_FALSE(called);

  // Any address but https and loopback http is refused before a request.
  s.host = "http://10.1.2.3";
  // The permission for loopback http is still on here, and it does not extend to other hosts.
  EXPECT_FALSE(CloudTableImport::ImportSheet("LevelProgressCustom", "id", "0", cloud, &error));
  EXPECT_NE(error.find("refused"), std::string::npos);
}

}  // namespace
