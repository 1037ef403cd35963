// Bot records: the action kinds read from their stored names, the timeline
// sorted once and kept, the record reader that leaves bad parts out, and the
// shipped records checked against the two-team map, the heroes and the towers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/CollectionManager.h"
#include "battle/pvp/DataBot.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "support/LogCapture.h"

namespace {

using Note = DataBotTypeNote;

// Builds a node as a stored record holds it: the kind goes in as its name, and the cached typeNote
// is left for the code under test to fill. For NONE the name is not touched.
KeyNode node(float time, std::string target, Note note = Note::NONE) {
  KeyNode n;
  n.Time = time;
  n.IDObjectTarget = std::move(target);
  if (note != Note::NONE) n.TypeNoteString = ExtensionMethods::ToStringCached(note);
  return n;
}

// Reduces nodes to their targets, so an expected order can be written as a plain list of names.
std::vector<std::string> targets(const std::vector<KeyNode>& nodes) {
  std::vector<std::string> out;
  for (const auto& n : nodes) out.push_back(n.IDObjectTarget);
  return out;
}

TEST(KeyNode, TheKindReadsFromItsStoredNameAndIsCachedUntilSet) {
  struct Case {
    const char* stored;
    Note expected;
  };
  // A name one letter short and an empty one both read as NONE. Each name is read twice: on demand
  // through TypeNote(), and through Init(), which has to fill the typeNote field itself.
  for (const Case& c : {Case{"TOWER_SELL", Note::TOWER_SELL}, Case{"HERO_MOVE", Note::HERO_MOVE},
                        Case{"TOWER_SEL", Note::NONE}, Case{"", Note::NONE}}) {
    KeyNode read;
    read.TypeNoteString = c.stored;
    EXPECT_EQ(read.TypeNote(), c.expected) << c.stored;
    KeyNode inited;
    inited.TypeNoteString = c.stored;
    inited.Init();
    EXPECT_EQ(inited.typeNote, c.expected) << c.stored;
  }

  KeyNode n;
  n.TypeNoteString = "TOWER_UPGRADE";
  ASSERT_EQ(n.TypeNote(), Note::TOWER_UPGRADE);
  n.TypeNoteString = "TOWER_SELL";  // the parsed kind is kept once it is not NONE
  EXPECT_EQ(n.TypeNote(), Note::TOWER_UPGRADE);

  // The setter writes the name and the cached kind together, so it is the way to change a kind
  // that has already been parsed.
  n.TypeNote(Note::HERO_SKILL);
  EXPECT_EQ(n.TypeNoteString, "HERO_SKILL");
  EXPECT_EQ(n.TypeNote(), Note::HERO_SKILL);

  n.Pos({2.5f, -1});
  EXPECT_FLOAT_EQ(n.X, 2.5f);
  EXPECT_FLOAT_EQ(n.Y, -1);
  EXPECT_FLOAT_EQ(n.Pos().y, -1);
}

TEST(DataBot, HistorySortIsStableByTimeBuiltOnceAndIsTheRecordsOwnList) {
  eng::World world;
  auto& bot = world.createObject("Bot").addComponent<DataBot>();
  // b1 and b2 share time 2, so their order in the result holds only with a stable sort.
  bot.History = {node(3, "c", Note::TOWER_SELL), node(1, "a"), node(2, "b1"), node(2, "b2")};

  // Taken as a reference, not a copy: the erase and the address check further down work on the
  // bot's own list.
  std::vector<KeyNode>& sorted = bot.HistorySort();
  EXPECT_EQ(targets(sorted), (std::vector<std::string>{"a", "b1", "b2", "c"}));
  EXPECT_EQ(sorted.back().typeNote, Note::TOWER_SELL) << "each node is parsed as it is sorted";
  EXPECT_EQ(targets(bot.History), (std::vector<std::string>{"c", "a", "b1", "b2"})) << "the history keeps its order";

  // Built once: later history is not seen, and what the registry removes
  // stays removed.
  bot.History.push_back(node(0, "late"));
  // Removes "a" as a played action would be removed. The list is not empty afterwards, so the next
  // request neither brings "a" back nor picks up "late".
  sorted.erase(sorted.begin());
  EXPECT_EQ(&bot.HistorySort(), &sorted);
  EXPECT_EQ(targets(bot.HistorySort()), (std::vector<std::string>{"b1", "b2", "c"}));
}

TEST(DataBot, AnEmptyHistoryGivesAnEmptyListOnEveryRequest) {
  eng::World world;
  auto& bot = world.createObject("Bot").addComponent<DataBot>();
  // An empty list counts as not yet built, so asking twice caches nothing that would hide the node
  // added afterwards.
  EXPECT_TRUE(bot.HistorySort().empty());
  EXPECT_TRUE(bot.HistorySort().empty());
  bot.History.push_back(node(1, "a"));  // still empty, so it is built now
  EXPECT_EQ(targets(bot.HistorySort()), (std::vector<std::string>{"a"}));
}

TEST(BotRecords, ApplyCopiesTheRecordAndSortsItsOwnHistoryAfresh) {
  eng::World world;
  auto& bot = world.createObject("Bot").addComponent<DataBot>();
  bot.History = {node(1, "old")};
  // Fills the sorted list with the old history first; without this request the test could not show
  // that Apply throws that list away.
  ASSERT_EQ(bot.HistorySort().size(), 1u);

  bot_records::Record r;
  r.TeamID = 1;
  r.HeroIDs = {"Arden"};
  r.DataHeroes.set("Arden", HeroBot{4, "Warden"});
  // Stored with time 5 before time 2, so the expected a, b needs both a rebuilt list and a sort.
  r.History = {node(5, "b"), node(2, "a")};
  bot_records::Apply(r, bot);
  EXPECT_EQ(bot.TeamID, 1);
  EXPECT_EQ(bot.HeroIDs, r.HeroIDs);
  ASSERT_NE(bot.DataHeroes.tryGet("Arden"), nullptr);
  EXPECT_EQ(bot.DataHeroes.at("Arden").Codename, "Warden");
  EXPECT_EQ(targets(bot.HistorySort()), (std::vector<std::string>{"a", "b"}));
}

TEST(BotRecords, BadRecordsNodesAndHeroesAreLoggedAndLeftOut) {
  // Bad parts sit beside good ones at every level, which shows how much each takes with it: a bad
  // hero or tower count drops that entry, a bad node drops the node, and a missing History drops
  // the whole record. An unusable team drops nothing and falls back to the default.
  const Json asset = Json::parse(R"({"records": [
    {"name": "good", "TeamID": 1, "HeroIDs": ["Arden"],
     "DataHeroes": {"Arden": {"Level": 3, "Codename": "W"}, "Nobody": {"Level": 1}},
     "TowerSetup": {"archer": 2, "wizard": "many"},
     "History": [
       {"TypeNoteString": "TOWER_SETUP", "IDObjectTarget": "TowerBuild01", "IDObjectUse": "archer", "Time": 4},
       {"TypeNoteString": "TOWER_BUILD", "IDObjectTarget": "TowerBuild11", "Time": 1},
       {"TypeNoteString": "HERO_MOVE", "IDObjectTarget": "Arden", "X": -3, "Y": 2, "Time": "soon"},
       {"TypeNoteString": "HERO_MOVE", "IDObjectTarget": "Arden", "X": -3, "Y": 2, "Time": -1},
       "not a node",
       {"TypeNoteString": "HERO_SKILL", "IDObjectTarget": "Arden", "X": -3, "Y": 2.5, "Time": 2}
     ]},
    {"name": "no history", "TeamID": 1},
    {"name": "odd team", "TeamID": 7, "History": []},
    42
  ]})");
  testing_support::LogCapture log;
  const std::vector<bot_records::Record> records = bot_records::Parse(asset, "test");
  // Of the four entries, "no history" and the number go. "odd team" stays because its History is
  // present, though empty.
  ASSERT_EQ(records.size(), 2u);
  const bot_records::Record& good = records[0];
  EXPECT_EQ(good.name, "good");
  EXPECT_EQ(good.DataHeroes.size(), 1u);
  EXPECT_TRUE(good.DataHeroes.contains("Arden"));
  EXPECT_EQ(good.TowerSetup.size(), 1u);
  // Two of six nodes survive, still in asset order with time 4 before time 2; sorting is left to
  // DataBot.
  ASSERT_EQ(good.History.size(), 2u);
  // Reads the field rather than calling TypeNote(), so Parse must have resolved the kind already.
  EXPECT_EQ(good.History[0].typeNote, Note::TOWER_SETUP);
  EXPECT_EQ(good.History[1].typeNote, Note::HERO_SKILL);
  EXPECT_FLOAT_EQ(good.History[1].Y, 2.5f);
  EXPECT_EQ(records[1].name, "odd team");
  EXPECT_EQ(records[1].TeamID, 1) << "a team that is neither side keeps the default";
  // Nobody, "many", TOWER_BUILD, "soon", -1, the string node, no history,
  // team 7 and the number.
  EXPECT_EQ(log.errors.size(), 9u);

  testing_support::LogCapture none;
  // An object without "records" and a top level that is an array give one error each, hence two.
  EXPECT_TRUE(bot_records::Parse(Json::parse(R"({"bots": []})"), "test").empty());
  EXPECT_TRUE(bot_records::Parse(Json::array(), "test").empty());
  EXPECT_EQ(none.errors.size(), 2u);
}

TEST(BotRecords, AMissingAssetGivesNoRecordsLoggedOnce) {
  eng::Assets empty{std::filesystem::temp_directory_path() / "vardel-no-bot-records"};
  setFoundationAssets(&empty);
  // Loaded records are kept between calls, so they are cleared here to force a read from these
  // assets, and again at the end so that the empty result does not reach a later test.
  bot_records::ClearLoaded();
  {
    testing_support::LogCapture log;
    EXPECT_TRUE(bot_records::All().empty());
    // Answered from the kept empty result; a second read would bring the error count to four.
    EXPECT_TRUE(bot_records::All().empty());
    EXPECT_EQ(log.errors.size(), 2u) << "the missing file, then that the bot plays nothing; once";
  }
  // The assets object is local to this test, so the global pointer has to be reset before it goes
  // out of scope.
  setFoundationAssets(nullptr);
  bot_records::ClearLoaded();
}

// ---------------------------------------------------------------- the shipped records

// What a shipped record must fit: team 1's slots of the two-team map, the
// heroes that have a bot figure, the towers' upgrade trees.
class ShippedBotRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    setFoundationAssets(&assets);
    bot_records::ClearLoaded();
    // Spans both the record load and the tower collections, so an error from either stops the
    // fixture.
    testing_support::LogCapture log;
    records = bot_records::All();
    collections.Init(assets);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list. A fatal failure here also keeps the test body from running.
    ASSERT_TRUE(log.errors.empty()) << log.errors.front();

    const std::optional<Json> map = assets.loadJson("PvP/MapPVP");
    ASSERT_TRUE(map);
    const Json& team1 = (*map)["teams"][1];
    slotCount = static_cast<int>(team1["slots"].size());
    // Points are x, y arrays, so element 1 is the height; the loop finds the lowest and highest
    // path point of team 1.
    for (const Json& p : team1["paths"])
      for (const Json& point : p["points"]) {
        minY = std::min(minY, point[1].get<float>());
        maxY = std::max(maxY, point[1].get<float>());
      }
    const std::optional<Json> cloud = assets.loadJson("CloudSettings");
    ASSERT_TRUE(cloud);
    // A hero counts as having a bot figure when sourcesBot is both present and not empty.
    for (const Json& hero : (*cloud)["HeroesCloud"])
      if (hero.contains("sourcesBot") && !hero["sourcesBot"].empty()) botHeroes.insert(hero["heroID"].get<std::string>());
  }
  void TearDown() override {
    setFoundationAssets(nullptr);
    bot_records::ClearLoaded();
  }

  // The tree key and level a build or upgrade names, as the replay reads it.
  std::optional<std::pair<std::string, std::string>> level(const std::string& use) const {
    // A bare tree key stands for the tree's first level: "archer" gives the pair "archer",
    // "archer1". Other names are looked up in the three level tables of every tree, and a name
    // found nowhere gives nullopt.
    if (collections.GetConfig(use)) return std::pair{use, use + "1"};
    for (const auto& [key, tree] : collections.BuildTowerConfig)
      if (tree->NormalDatas.contains(use) || tree->TypeADatas.contains(use) || tree->TypeBDatas.contains(use))
        return std::pair{tree->Key, use};
    return std::nullopt;
  }

  // The next normal level, or a branch's first level after the last normal
  // one, or the next level of the same branch: the steps the panel offers.
  static bool oneStepUp(const BuildTowerConfig& tree, const std::string& from, const std::string& to) {
    // Below x 3 the target needs x one higher with y and z at 0. At x 3 it needs x 4 and y + z
    // equal to 1, so one branch has been entered, not both. Past that, the target must equal what
    // ConvertLevelUp gives, which keeps a tower in its branch.
    const TowerLevel a = tree.ConvertLevel(from), b = tree.ConvertLevel(to);
    if (a.x < 3) return b.x == a.x + 1 && b.y == 0 && b.z == 0;
    if (a.x == 3) return b.x == 4 && b.y + b.z == 1;
    return b == tree.ConvertLevelUp(from);
  }

  eng::Assets assets{VARDEL_ASSET_DIR};
  CollectionManager collections;
  std::vector<bot_records::Record> records;
  int slotCount = 0;
  // Both limits start far outside the map on the wrong side, so the first path point replaces
  // them.
  float minY = 1e9f, maxY = -1e9f;
  std::set<std::string> botHeroes;
};

TEST_F(ShippedBotRecords, EveryActionNamesATeamOneSlotAHeroOfTheRecordOrATowerLevelThatExists) {
  ASSERT_GE(records.size(), 2u);
  for (const auto& r : records) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.TeamID, 1);
    ASSERT_FALSE(r.DataHeroes.empty());
    for (const auto& [hero, _] : r.DataHeroes) EXPECT_TRUE(botHeroes.contains(hero)) << hero << " has no bot figure";

    // The stacks as the record builds them: tree key and level per tower.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> stacks;
    // The record is const here, so a copy is sorted and replayed.
    std::vector<KeyNode> history = r.History;
    // The stacks below depend on the order of actions. Sorting by time, with ties left in record
    // order, matches what DataBot does.
    std::stable_sort(history.begin(), history.end(), [](const KeyNode& a, const KeyNode& b) { return a.Time < b.Time; });
    for (KeyNode& n : history) {
      SCOPED_TRACE(::testing::Message() << n.TypeNoteString << " " << n.IDObjectTarget << " " << n.IDObjectUse
                                        << " at " << n.Time);
      const Note note = n.TypeNote();
      if (note == Note::HERO_MOVE || note == Note::HERO_SKILL) {
        EXPECT_TRUE(r.DataHeroes.contains(n.IDObjectTarget));
        EXPECT_GT(n.Y, 0) << "on team 1's half";
        EXPECT_GE(n.Y, minY - 1);
        EXPECT_LE(n.Y, maxY + 1);
        continue;
      }
      if (note == Note::NONE || note == Note::PERK_SELECTED) continue;
      ASSERT_TRUE(n.IDObjectTarget.starts_with("TowerBuild") && n.IDObjectTarget.ends_with("1"));
      // "TowerBuild" has 10 characters and the last digit is the team. "TowerBuild31" has 12, so
      // substr(10, 1) gives slot 3; a two-digit slot would work the same way.
      const int child = std::stoi(n.IDObjectTarget.substr(10, n.IDObjectTarget.size() - 11));
      EXPECT_LT(child, slotCount);
      // The first mention of a slot creates an empty stack, so an upgrade or sale before any build
      // fails at the size checks below.
      auto& stack = stacks[n.IDObjectTarget];
      if (note == Note::TOWER_SETUP || note == Note::TOWER_SETUP_HIGHER) {
        auto l = level(n.IDObjectUse);
        ASSERT_TRUE(l);
        // Checked before the push: at most two towers now means at most three afterwards.
        EXPECT_LT(stack.size(), 3u) << "the panel stacks at most three";
        stack.push_back(*l);
      } else if (note == Note::TOWER_UPGRADE) {
        // Fatal, because the index is used on the stack a few lines further down.
        ASSERT_LT(n.index, static_cast<int>(stack.size()));
        auto l = level(n.IDObjectUse);
        ASSERT_TRUE(l);
        auto& [key, config] = stack[n.index];
        EXPECT_EQ(l->first, key) << "an upgrade stays in its tree";
        const BuildTowerConfig* tree = collections.GetConfig(key);
        EXPECT_TRUE(oneStepUp(*tree, config, l->second)) << "one level up from " << config;
        // config is a reference into the stack, so this moves the replayed tower up and the next
        // upgrade is judged from its new level.
        config = l->second;
      } else if (note == Note::TOWER_SELL) {
        EXPECT_FALSE(stack.empty());
        stack.clear();
      } else if (note == Note::TOWER_ARMY_CONTROLL) {
        EXPECT_GT(n.Y, 0);
      }
    }
  }
}

TEST_F(ShippedBotRecords, EachBuildsADefenceAtOnceFillsEverySlotAndUpgradesToABranch) {
  for (const auto& r : records) {
    SCOPED_TRACE(r.name);
    // Sets of slot names, so building twice on one slot counts once.
    std::set<std::string> builtBy10, builtBy60;
    bool branch = false, thirdLevel = false, skill = false;
    for (const KeyNode& n : r.History) {
      if (n.TypeNoteString == "TOWER_SETUP") {
        if (n.Time <= 10) builtBy10.insert(n.IDObjectTarget);
        if (n.Time <= 60) builtBy60.insert(n.IDObjectTarget);
      }
      if (n.TypeNoteString == "TOWER_UPGRADE") {
        thirdLevel |= n.IDObjectUse.ends_with("3");
        // Looks for a capital A or B in the level name, the branch letter in a name such as
        // "archerA1".
        branch |= n.IDObjectUse.find_first_of("AB") != std::string::npos;
      }
      skill |= n.TypeNoteString == "HERO_SKILL";
    }
    EXPECT_GE(builtBy10.size(), 4u);
    // Comparing counts is enough because the test above keeps every slot index below slotCount.
    EXPECT_EQ(builtBy60.size(), static_cast<size_t>(slotCount));
    EXPECT_TRUE(thirdLevel);
    EXPECT_TRUE(branch);
    EXPECT_TRUE(skill);
  }
}

}  // namespace
