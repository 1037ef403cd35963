#include "engine/core/Assets.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    base_ = fs::temp_directory_path() /
            (std::string("vardel-assets-") + info->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    root_ = base_ / "assets";
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  void write(const fs::path& relative, const std::string& text) {
    fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  fs::path base_, root_;
};

using ErrorLog = testing_support::LogCapture;

std::vector<std::string> keysOf(const nlohmann::ordered_json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST_F(AssetsTest, LoadsJsonInAuthoredKeyOrderFromNamesWithSpacesAndSlashes) {
  write("Normal/Data Spawn Enemy  Map 3.json", R"({"zeta": 1, "alpha": {"b": 2, "a": 1}, "mid": [3, 2, 1]})");
  eng::Assets assets(root_);
  ErrorLog log;
  auto j = assets.loadJson("Normal/Data Spawn Enemy  Map 3");
  ASSERT_TRUE(j.has_value());
  EXPECT_EQ(keysOf(*j), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(keysOf((*j)["alpha"]), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ((*j)["mid"][0], 3);
  EXPECT_EQ(j->dump(), R"({"zeta":1,"alpha":{"b":2,"a":1},"mid":[3,2,1]})");
  // The single-blank spelling is another asset.
  EXPECT_FALSE(assets.loadJson("Normal/Data Spawn Enemy Map 3").has_value());
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(AssetsTest, MissingAssetLogsOneErrorNamingTheFile) {
  eng::Assets assets(root_);
  ErrorLog log;
  EXPECT_FALSE(assets.loadJson("MapDatas/MapData99").has_value());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("MapData99.json"), std::string::npos) << log.errors[0];
  EXPECT_FALSE(assets.loadText("Nope").has_value());
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(AssetsTest, MalformedJsonLogsOneErrorNamingTheFileAndNeverThrows) {
  write("Bad.json", "{\"a\": 1,, }");
  write("Empty.json", "");
  write("BadUtf8.json", "{\"a\": \"\xff\xfe\"}");
  eng::Assets assets(root_);
  ErrorLog log;
  EXPECT_NO_THROW({
    EXPECT_FALSE(assets.loadJson("Bad").has_value());
    EXPECT_FALSE(assets.loadJson("Empty").has_value());
    EXPECT_FALSE(assets.loadJson("BadUtf8").has_value());
  });
  ASSERT_EQ(log.errors.size(), 3u);
  EXPECT_NE(log.errors[0].find("Bad.json"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[1].find("Empty.json"), std::string::npos) << log.errors[1];
  EXPECT_NE(log.errors[2].find("BadUtf8.json"), std::string::npos) << log.errors[2];
}

TEST_F(AssetsTest, UnsafeNamesAreRefused) {
  std::ofstream(base_ / "secret.json") << R"({"secret": true})";
  std::ofstream(base_ / "secret.txt") << "secret";
  eng::Assets assets(root_);
  ErrorLog log;
  const std::vector<std::string> unsafe = {
      "../secret", "a/../../secret", "..", "a/..", (base_ / "secret").string(), "/etc/passwd",
      std::string("secret\0.json", 12), std::string("Normal\0/../../secret", 20),
  };
  size_t expected = 0;
  for (const std::string& name : unsafe) {
    EXPECT_FALSE(assets.loadJson(name).has_value()) << name;
    EXPECT_FALSE(assets.loadText(name + "/x.txt").has_value()) << name;
    EXPECT_TRUE(assets.resolve(name + "/x.json").empty()) << name;
    EXPECT_FALSE(assets.exists(name + "/x.json")) << name;
    expected += 4;
    EXPECT_EQ(log.errors.size(), expected) << name;
  }
  EXPECT_TRUE(assets.loadAllJson("..").empty());
  EXPECT_TRUE(assets.loadAllText("../", ".txt").empty());
  EXPECT_FALSE(assets.loadJson("").has_value());
  EXPECT_TRUE(assets.resolve("").empty());
  EXPECT_EQ(log.errors.size(), expected + 4);
  for (const std::string& e : log.errors) EXPECT_NE(e.find("refused"), std::string::npos) << e;
  // Names that only look odd are fine.
  write("dots..in name.json", "{}");
  EXPECT_TRUE(assets.loadJson("dots..in name").has_value());
  EXPECT_EQ(assets.resolve("a/b c.txt"), root_ / "a" / "b c.txt");
}

TEST_F(AssetsTest, LoadAllJsonSortsAndSkipsABadFile) {
  write("Maps/MapData2.json", R"({"n": 2})");
  write("Maps/MapData1.json", R"({"n": 1})");
  write("Maps/Broken.json", R"({"n": )");
  write("Maps/notes.txt", "not json");
  write("Maps/Sub/MapData3.json", R"({"n": 3})");
  eng::Assets assets(root_);
  ErrorLog log;
  auto all = assets.loadAllJson("Maps");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].first, "Maps/MapData1");
  EXPECT_EQ(all[0].second["n"], 1);
  EXPECT_EQ(all[1].first, "Maps/MapData2");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Broken.json"), std::string::npos) << log.errors[0];
  // The names given back load on their own.
  EXPECT_EQ(assets.loadJson(all[1].first)->at("n"), 2);
  // A missing folder: logged, empty.
  EXPECT_TRUE(assets.loadAllJson("NoSuchFolder").empty());
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(AssetsTest, TextAssetsWithAndWithoutExtension) {
  write("Tables/Waves.tsv", "wave\tcount\n1\t10\n");
  write("Tables/Readme.txt", "\xEF\xBB\xBFhello");
  write("Tables/Both.txt", "txt wins");
  write("Tables/Both.tsv", "tsv");
  write("Tables/Other.csv", "a,b");
  eng::Assets assets(root_);
  EXPECT_EQ(assets.loadText("Tables/Waves").value_or(""), "wave\tcount\n1\t10\n");
  EXPECT_EQ(assets.loadText("Tables/Waves.tsv").value_or(""), "wave\tcount\n1\t10\n");
  EXPECT_EQ(assets.loadText("Tables/Readme").value_or(""), "hello");  // byte order mark dropped
  EXPECT_EQ(assets.loadText("Tables/Both").value_or(""), "txt wins");
  EXPECT_EQ(assets.loadText("Tables/Other.csv").value_or(""), "a,b");
  EXPECT_TRUE(assets.exists("Tables/Waves.tsv"));
  EXPECT_FALSE(assets.exists("Tables/Waves.txt"));

  auto tsv = assets.loadAllText("Tables", ".tsv");
  ASSERT_EQ(tsv.size(), 2u);
  EXPECT_EQ(tsv[0].first, "Tables/Both");
  EXPECT_EQ(tsv[1].first, "Tables/Waves");
  EXPECT_EQ(assets.loadAllText("Tables", "txt").size(), 2u);
}

TEST_F(AssetsTest, DefaultRootPrefersAssetsNextToTheExecutable) {
  fs::path bin = base_ / "bin";
  fs::create_directories(bin / "assets");
  std::ofstream(bin / "vardel") << "";
  EXPECT_EQ(eng::Assets::defaultRoot((bin / "vardel").c_str()), fs::canonical(bin / "assets"));

  // No folder next to it: the source tree's (unless the test binary has one).
  fs::path bare = base_ / "bare";
  fs::create_directories(bare);
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && fs::is_directory(self.parent_path() / "assets")) GTEST_SKIP() << "assets next to the test binary";
  EXPECT_EQ(eng::Assets::defaultRoot((bare / "vardel").c_str()), fs::path(VARDEL_ASSET_DIR));
  EXPECT_EQ(eng::Assets::defaultRoot(nullptr), fs::path(VARDEL_ASSET_DIR));
  EXPECT_EQ(eng::Assets::defaultRoot("vardel"), fs::path(VARDEL_ASSET_DIR));
}

TEST_F(AssetsTest, SetRoot) {
  eng::Assets assets;
  EXPECT_TRUE(assets.root().empty());
  assets.setRoot(root_);
  EXPECT_EQ(assets.root(), root_);
  write("A.json", "[1, 2]");
  EXPECT_EQ(assets.loadJson("A")->size(), 2u);
  EXPECT_EQ(assets.loadJson("A.json")->size(), 2u);
}

}  // namespace

namespace {

// A file nested past any real asset is refused before parsing, so that copying
// or dumping the tree cannot run out of stack; brackets inside texts do not count.
TEST_F(AssetsTest, DeeplyNestedJsonIsRefusedNamingTheFile) {
  write("ResourcesData.json", std::string(200000, '[') + std::string(200000, ']'));
  write("Objects.json", "{\"a\":" + std::string(5000, '{') + std::string(5000, '}') + "}");
  std::string nested = "1";
  for (size_t i = 0; i < eng::kMaxJsonDepth; ++i) nested = "[" + nested + "]";
  write("AtTheLimit.json", nested);
  write("Brackets.json", "{\"text\": \"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"}");
  eng::Assets assets(root_);
  ErrorLog log;
  EXPECT_FALSE(assets.loadJson("ResourcesData").has_value());
  EXPECT_FALSE(assets.loadJson("Objects").has_value());
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("ResourcesData.json"), std::string::npos) << log.errors[0];
  EXPECT_TRUE(assets.loadJson("AtTheLimit").has_value());
  auto brackets = assets.loadJson("Brackets");
  ASSERT_TRUE(brackets.has_value());
  EXPECT_EQ((*brackets)["text"].get<std::string>().size(), 1001u);
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_TRUE(assets.loadAllJson("").size() == 2u);  // the two deep files are skipped
}

}  // namespace
