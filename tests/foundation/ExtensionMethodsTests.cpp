#include "foundation/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/EventID.h"

namespace fixtures {
// Shapes of the game's identifier enumerations: a member "none" at 0 or -1,
// a member "NONE", none at all, gaps, a one-byte underlying type.
#define HERO_ID_MEMBERS(X) X(none, 0) X(Arden, 1) X(fariosArcher, 2) X(Arden_Tut, 3) X(RedDeath, 4)
VARDEL_ENUM(HeroID, int32_t, HERO_ID_MEMBERS)
#undef HERO_ID_MEMBERS
#define TOWER_ID_MEMBERS(X) X(none, -1) X(trooper) X(archer) X(wizard) X(turret) X(golem) X(electric) X(ice)
VARDEL_ENUM(TowerID, int32_t, TOWER_ID_MEMBERS)
#undef TOWER_ID_MEMBERS
#define PERK_ID_MEMBERS(X) X(NONE, 0) X(FireArrow, 1) X(IceBolt, 2)
VARDEL_ENUM(PerkID, int32_t, PERK_ID_MEMBERS)
#undef PERK_ID_MEMBERS
#define PARAMETER_PERK_MEMBERS(X) X(damage, 0) X(range, 1) X(speed, 2)
VARDEL_ENUM(ParameterPerk, int32_t, PARAMETER_PERK_MEMBERS)
#undef PARAMETER_PERK_MEMBERS
#define SMALL_MEMBERS(X) X(Zero, 0) X(Big, 200) X(Flag1, 1) X(Flag2, 2)
VARDEL_ENUM(Small, uint8_t, SMALL_MEMBERS)
#undef SMALL_MEMBERS

struct DataBot {
#define TYPE_NOTE_MEMBERS(X) X(NONE) X(Build) X(Upgrade)
  VARDEL_NESTED_ENUM(TypeNote, int32_t, TYPE_NOTE_MEMBERS)
#undef TYPE_NOTE_MEMBERS
};
}  // namespace fixtures

using fixtures::HeroID;
using fixtures::ParameterPerk;
using fixtures::PerkID;
using fixtures::Small;
using fixtures::TowerID;
using EM = ExtensionMethods;

// Captures the engine log's warnings for the duration of a test.
class LogCapture {
 public:
  LogCapture() {
    token_ = eng::log::subscribe([this](eng::LogLevel level, const std::string& m) {
      if (level == eng::LogLevel::Warning) warnings.push_back(m);
    });
  }
  ~LogCapture() { eng::log::unsubscribe(token_); }
  std::vector<std::string> warnings;

 private:
  int token_;
};

TEST(ToStringCached, GivesTheDeclaredNameAndTheSameTextEveryCall) {
  EXPECT_EQ(EM::ToStringCached(HeroID::Arden), "Arden");
  EXPECT_EQ(&EM::ToStringCached(HeroID::Arden), &EM::ToStringCached(HeroID::Arden));
  EXPECT_EQ(EM::ToStringCached(TowerID::none), "none");
  EXPECT_EQ(EM::ToStringCached(TowerID::electric), "electric");
  EXPECT_EQ(EM::ToStringCached(fixtures::DataBot::TypeNote::Upgrade), "Upgrade");
  EXPECT_EQ(EM::ToStringCached(Small::Big), "Big");
  // The same number in two enumerations is two names.
  EXPECT_EQ(EM::ToStringCached(HeroID::fariosArcher), "fariosArcher");
  EXPECT_EQ(EM::ToStringCached(static_cast<TowerID>(2)), "wizard");
}

TEST(ToStringCached, GivesTheNumberOfAValueNoMemberHas) {
  EXPECT_EQ(EM::ToStringCached(static_cast<HeroID>(-3)), "-3");
  EXPECT_EQ(EM::ToStringCached(static_cast<Small>(201)), "201");
  const std::string& first = EM::ToStringCached(static_cast<HeroID>(77));
  EXPECT_EQ(&first, &EM::ToStringCached(static_cast<HeroID>(77)));
}

TEST(ToStringCached, NamesEveryEventIdAndSkipsTheRetiredNumbers) {
  EXPECT_EQ(EM::ToStringCached(EventID::None), "None");
  EXPECT_EQ(EM::ToStringCached(EventID::GemChanged), "GemChanged");
  EXPECT_EQ(static_cast<int>(EventID::GemChanged), 23);
  EXPECT_EQ(static_cast<int>(EventID::PlayerExpCurrentChanged), 38);
  EXPECT_EQ(static_cast<int>(EventID::QuestPointChanged), 47);
  for (int retired : {37, 41, 46}) EXPECT_EQ(EM::ToStringCached(static_cast<EventID>(retired)), std::to_string(retired));
}

TEST(ToEnum, ReadsNamesNumbersAndFallsBackToNone) {
  struct Case {
    const char* text;
    HeroID expected;
  };
  const Case cases[] = {
      {"Arden", HeroID::Arden},       {"ARDEN ", HeroID::Arden},   {"  arden\t", HeroID::Arden},
      {"3", HeroID::Arden_Tut},       {"+3", HeroID::Arden_Tut},   {" 4 ", HeroID::RedDeath},
      {"99", static_cast<HeroID>(99)}, {"-7", static_cast<HeroID>(-7)},
      {"", HeroID::none},             {"   ", HeroID::none},       {"Nobody", HeroID::none},
      {"Arden_", HeroID::none},       {"3a", HeroID::none},        {"99999999999", HeroID::none},
      {"Arden,", HeroID::none},       {"0x3", HeroID::none},
      // names joined by commas give their union: 1 | 2 = 3
      {"Arden, fariosArcher", HeroID::Arden_Tut},
  };
  for (const Case& c : cases) EXPECT_EQ(EM::ToEnum<HeroID>(c.text), c.expected) << "text '" << c.text << "'";

  EXPECT_EQ(EM::ToEnum<TowerID>("5"), TowerID::electric);
  EXPECT_EQ(EM::ToEnum<TowerID>("electric"), TowerID::electric);
  EXPECT_EQ(EM::ToEnum<TowerID>("Nothing"), TowerID::none);
  EXPECT_EQ(EM::ToEnum<PerkID>("icebolt"), PerkID::IceBolt);
  EXPECT_EQ(EM::ToEnum<PerkID>("Unknown"), PerkID::NONE);
  EXPECT_EQ(EM::ToEnum<fixtures::DataBot::TypeNote>("x"), fixtures::DataBot::TypeNote::NONE);
  EXPECT_EQ(EM::ToEnum<EventID>("gemchanged"), EventID::GemChanged);
  EXPECT_EQ(EM::ToEnum<EventID>("no such event"), EventID::None);  // "None" matches NONE in any case
}

TEST(ToEnum, NumbersOutOfTheUnderlyingRangeFail) {
  EXPECT_EQ(EM::ToEnum<Small>("255"), static_cast<Small>(255));
  EXPECT_THROW(EM::ToEnum<Small>("256"), EnumParseError);  // Small has no NONE
  EXPECT_THROW(EM::ToEnum<Small>("-1"), EnumParseError);
  EXPECT_EQ(EM::ToEnum<Small>("flag1, FLAG2"), static_cast<Small>(3));
}

TEST(ToEnum, AnEnumerationWithoutNoneRaisesTheParseError) {
  EXPECT_EQ(EM::ToEnum<ParameterPerk>("Range"), ParameterPerk::range);
  EXPECT_THROW(EM::ToEnum<ParameterPerk>("reach"), EnumParseError);
  EXPECT_THROW(EM::ToEnum<ParameterPerk>(""), EnumParseError);
}

TEST(ToEnum, ReadsBackEveryName) {
  for (int v = 0; v <= 47; ++v) {
    auto id = static_cast<EventID>(v);
    EXPECT_EQ(EM::ToEnum<EventID>(EM::ToStringCached(id)), id) << v;
  }
}

TEST(ToDateTimeCached, ParsesOnceAndRaisesOnText) {
  DateTime d = EM::ToDateTimeCached("2025-03-01 18:30:05");
  EXPECT_EQ(d.year(), 2025);
  EXPECT_EQ(d.hour(), 18);
  EXPECT_EQ(EM::ToDateTimeCached("2025-03-01 18:30:05"), d);
  EXPECT_THROW(EM::ToDateTimeCached("soon"), DateFormatError);
}

class RandomPicks : public ::testing::Test {
 protected:
  RandomPicks() { setFoundationRandom(&random); }
  ~RandomPicks() override { setFoundationRandom(nullptr); }
  eng::Random random{12345};
};

TEST_F(RandomPicks, PickRandomOfNothingOrOneElement) {
  EXPECT_EQ(EM::PickRandom(std::vector<int>{}), 0);
  EXPECT_EQ(EM::PickRandom(std::vector<std::string>{}), "");
  EXPECT_EQ(EM::PickRandom(std::vector<int>{7}), 7);
  EXPECT_TRUE(EM::PickRandom(std::vector<int>{}, 3).empty());
  EXPECT_EQ(EM::PickRandom(std::vector<int>{1, 2}, 5).size(), 2u);
  EXPECT_TRUE(EM::PickRandom(std::vector<int>{1, 2}, -1).empty());
  EXPECT_EQ(EM::SimplePickRandom(std::vector<HeroID>{}), HeroID::none);
  EXPECT_EQ(EM::PickNewRandom(std::vector<int>{1, 2}, std::vector<int>{1, 2}), 0);
  EXPECT_EQ(EM::PickNewRandom(std::vector<int>{1, 2, 3}, std::vector<int>{1, 3}), 2);
}

TEST_F(RandomPicks, EveryPickIsAboutEquallyLikely) {
  const std::vector<char> three{'a', 'b', 'c'};
  std::map<char, int> picked, simple;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) {
    ++picked[EM::PickRandom(three)];
    ++simple[EM::SimplePickRandom(three)];
  }
  for (char c : three) {
    EXPECT_NEAR(picked[c], draws / 3, draws / 30) << c;
    EXPECT_NEAR(simple[c], draws / 3, draws / 30) << c;
  }
}

TEST_F(RandomPicks, PicksRepeatWithTheSeed) {
  std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
  random.setSeed(99);
  auto first = EM::Shuffle(source);
  random.setSeed(99);
  EXPECT_EQ(EM::Shuffle(source), first);
  EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), source.begin()));
}

TEST_F(RandomPicks, ListShuffleIsFisherYatesFromTheBackWithTheGivenGenerator) {
  std::vector<int> list{0, 1, 2, 3, 4};
  eng::Random mine(5), replay(5);
  std::vector<int> expected = list;
  for (size_t n = expected.size(); n > 1;) {
    auto k = static_cast<size_t>(replay.range(0, static_cast<int>(n)));
    --n;
    std::swap(expected[k], expected[n]);
  }
  EXPECT_EQ(&EM::Shuffle(list, &mine), &list);
  EXPECT_EQ(list, expected);
}

TEST_F(RandomPicks, ListPickPutsThePickedElementsFirst) {
  std::vector<int> list{1, 2, 3, 4, 5};
  auto picked = EM::PickRandom(list, 2, nullptr);
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0], list[0]);
  EXPECT_EQ(picked[1], list[1]);
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), std::vector<int>{1, 2, 3, 4, 5}.begin()));
  std::vector<int> none;
  EXPECT_EQ(EM::PickRandom(none, nullptr), 0);
}

TEST(SwapInList, ExchangesTheFirstOccurrences) {
  std::vector<char> list{'a', 'b', 'c', 'b'};
  EM::SwapInList(list, 'b', 'a');
  EXPECT_EQ(list, (std::vector<char>{'b', 'a', 'c', 'b'}));
  EM::SwapInList(list, 'x', 'a');
  EXPECT_EQ(list, (std::vector<char>{'b', 'a', 'c', 'b'}));
}

namespace {
using Dict = Dictionary<std::string, int>;
std::vector<std::string> keysOf(const Dict& d) {
  std::vector<std::string> out;
  for (const auto& e : d) out.push_back(e.first);
  return out;
}
using Keys = std::vector<std::string>;
}  // namespace

TEST(DictionaryPositions, SearchIndexAndGetVollum) {
  Dict d{{"A", 1}, {"B", 2}, {"C", 3}};
  EXPECT_EQ(EM::SearchIndex(d, std::string("C")), 2);
  EXPECT_EQ(EM::GetVollum(d, std::string("C")), 3);
  EXPECT_EQ(EM::SearchIndex(d, std::string("Z")), 0);
  EXPECT_EQ(EM::GetVollum(d, std::string("Z")), 1);
  d.remove("B");
  d.add("D", 4);
  EXPECT_EQ(keysOf(d), (Keys{"A", "D", "C"}));
  EXPECT_EQ(EM::SearchIndex(d, std::string("D")), 1);
}

TEST(DictionaryPositions, IndexRangeSlicesOrWarns) {
  Dict d{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}};
  EXPECT_EQ(keysOf(EM::GetEnemiesByIndexRange(d, 1, 3)), (Keys{"B", "C", "D"}));
  LogCapture log;
  EXPECT_TRUE(EM::GetEnemiesByIndexRange(d, 3, 5).empty());
  EXPECT_TRUE(EM::GetEnemiesByIndexRange(d, -1, 2).empty());
  EXPECT_TRUE(EM::GetEnemiesByIndexRange(d, 2, 1).empty());
  EXPECT_TRUE(EM::GetEnemiesByIndexRange(Dict{}, 0, 0).empty());
  EXPECT_EQ(log.warnings, (std::vector<std::string>{"Invalid index range.", "Invalid index range.",
                                                    "Invalid index range.", "Dictionary is empty or null."}));
}

TEST(DictionaryPositions, InsertAtIndexOrAdd) {
  struct Case {
    int index;
    Keys expected;
  };
  const Case cases[] = {{0, {"X", "A", "B", "C"}}, {1, {"X", "A", "B", "C"}}, {2, {"A", "X", "B", "C"}},
                        {3, {"A", "B", "X", "C"}}, {4, {"A", "B", "C", "X"}}, {9, {"A", "B", "C", "X"}},
                        {-5, {"X", "A", "B", "C"}}};
  for (const Case& c : cases) {
    Dict d{{"A", 1}, {"B", 2}, {"C", 3}};
    EM::InsertAtIndexOrAdd(d, std::string("X"), 9, c.index);
    EXPECT_EQ(keysOf(d), c.expected) << "Index " << c.index;
    EXPECT_EQ(d.at("X"), 9);
  }
  Dict empty;
  EM::InsertAtIndexOrAdd(empty, std::string("X"), 9, 0);
  EXPECT_EQ(keysOf(empty), (Keys{"X"}));
}

TEST(DictionaryPositions, InsertOfAPresentKeyRaisesAndChangesNothing) {
  Dict d{{"A", 1}, {"B", 2}, {"C", 3}};
  EXPECT_THROW(EM::InsertAtIndexOrAdd(d, std::string("C"), 9, 1), std::invalid_argument);
  EXPECT_THROW(EM::InsertAtIndexOrAdd(d, std::string("C"), 9, 7), std::invalid_argument);
  EXPECT_EQ(keysOf(d), (Keys{"A", "B", "C"}));
  EXPECT_EQ(d.at("C"), 3);
}

TEST(DictionaryPositions, OverrideAtKeyOrAdd) {
  Dict d{{"A", 1}, {"B", 2}, {"C", 3}};
  EM::OverrideAtKeyOrAdd(d, std::string("X"), 9, std::string("B"));
  EXPECT_EQ(keysOf(d), (Keys{"A", "X", "C"}));
  EXPECT_EQ(d.at("X"), 9);
  EM::OverrideAtKeyOrAdd(d, std::string("Y"), 8, std::string("Q"));
  EXPECT_EQ(keysOf(d), (Keys{"A", "X", "C", "Y"}));
  EM::OverrideAtKeyOrAdd(d, std::string("A"), 5, std::string("A"));  // same key: only the value changes
  EXPECT_EQ(keysOf(d), (Keys{"A", "X", "C", "Y"}));
  EXPECT_EQ(d.at("A"), 5);
  EXPECT_THROW(EM::OverrideAtKeyOrAdd(d, std::string("C"), 0, std::string("A")), std::invalid_argument);
  EXPECT_EQ(keysOf(d), (Keys{"A", "X", "C", "Y"}));
  EXPECT_EQ(d.at("A"), 5);
}

TEST(NullKeys, RemovesTheKeysWhoseObjectIsGone) {
  auto alive = std::make_shared<int>(1);
  auto gone = std::make_shared<int>(2);
  std::weak_ptr<int> a = alive, g = gone;
  // A stand-in for engine handles: keyed by id, reads empty once its target is gone.
  struct Handle {
    std::weak_ptr<int> target;
    int id;
    explicit operator bool() const { return !target.expired(); }
    bool operator==(const Handle& o) const { return id == o.id; }
  };
  struct HandleHash {
    size_t operator()(const Handle& h) const { return std::hash<int>{}(h.id); }
  };
  Dictionary<Handle, int, HandleHash> d;
  d.add(Handle{a, 1}, 10);
  d.add(Handle{g, 2}, 20);
  d.add(Handle{a, 3}, 30);
  EXPECT_FALSE(EM::HasNullKeys(d));
  EM::RemoveNullKeys(d);
  EXPECT_EQ(d.size(), 3u);
  gone.reset();
  EXPECT_TRUE(EM::HasNullKeys(d));
  EM::RemoveNullKeys(d);
  EXPECT_EQ(d.size(), 2u);
  d.add(Handle{a, 4}, 40);  // takes the freed slot
  std::vector<int> values;
  for (auto& e : d) values.push_back(e.second);
  EXPECT_EQ(values, (std::vector<int>{10, 40, 30}));
}
