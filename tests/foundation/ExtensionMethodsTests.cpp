/*
 * Tests the ExtensionMethods helpers for enumeration text, cached dates, random picks, list swaps
 * and dictionaries addressed by position. The enumerations in fixtures differ in where "none"
 * sits, in gaps and in underlying type, because parsing falls back on those details. Random tests
 * share a fixture that installs two seeded generators, so results repeat and a test can tell which
 * source was drawn from. The dictionary tests compare keys in iteration order, since position in
 * that order is what the helpers work with.
 */
#include "foundation/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/EventID.h"
#include "foundation/FoundationServices.h"

namespace fixtures {
// Shapes of the game's identifier enumerations: a member "none" at 0 or -1,
// a member "NONE", none at all, gaps, a one-byte underlying type.
#define HERO_ID_MEMBERS(X) X(none, 0) X(Arden, 1) X(fariosArcher, 2) X(Arden_Tut, 3) X(RedDeath, 4)
// The numbers matter: Arden_Tut is 3, which is also Arden | fariosArcher, and the comma case of
// the parsing test depends on that.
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
  // The callback captures this, so the object must stay where it was built. The destructor
  // unsubscribes before the list it writes to goes away.
  LogCapture() {
    token_ = eng::log::subscribe([this](eng::LogLevel level, const std::string& m) {
      // Other levels are left out, so an unrelated message cannot upset an exact comparison of the
      // list.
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
  // Compares addresses, not text: a repeated call has to hand out the same stored string.
  EXPECT_EQ(&EM::ToStringCached(HeroID::Arden), &EM::ToStringCached(HeroID::Arden));
  EXPECT_EQ(EM::ToStringCached(TowerID::none), "none");
  EXPECT_EQ(EM::ToStringCached(TowerID::electric), "electric");
  EXPECT_EQ(EM::ToStringCached(fixtures::DataBot::TypeNote::Upgrade), "Upgrade");
  EXPECT_EQ(EM::ToStringCached(Small::Big), "Big");
  // The same number in two enumerations is two names.
  EXPECT_EQ(EM::ToStringCached(HeroID::fariosArcher), "fariosArcher");
  // TowerID starts at -1, so 2 is wizard here while it is fariosArcher in HeroID. Cached names
  // must therefore be kept per enumeration, not per number.
  EXPECT_EQ(EM::ToStringCached(static_cast<TowerID>(2)), "wizard");
}

TEST(ToStringCached, GivesTheNumberOfAValueNoMemberHas) {
  EXPECT_EQ(EM::ToStringCached(static_cast<HeroID>(-3)), "-3");
  EXPECT_EQ(EM::ToStringCached(static_cast<Small>(201)), "201");
  // Numbers without a member are cached too, and the reference is still valid after the second
  // call.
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
  // Blanks around the text and letter case are ignored. A number is accepted even if no member has
  // it, as 99 and -7 show, but 99999999999 does not fit int32_t and falls back to none. A name
  // followed by an empty part, as in "Arden,", fails as a whole.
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

  // Digits are read as the member's value, not its position: counting from none at -1, electric is
  // 5.
  EXPECT_EQ(EM::ToEnum<TowerID>("5"), TowerID::electric);
  EXPECT_EQ(EM::ToEnum<TowerID>("electric"), TowerID::electric);
  // The fallback is the member by that name, here -1, and not simply the value 0, which would be
  // trooper.
  EXPECT_EQ(EM::ToEnum<TowerID>("Nothing"), TowerID::none);
  EXPECT_EQ(EM::ToEnum<PerkID>("icebolt"), PerkID::IceBolt);
  EXPECT_EQ(EM::ToEnum<PerkID>("Unknown"), PerkID::NONE);
  EXPECT_EQ(EM::ToEnum<fixtures::DataBot::TypeNote>("x"), fixtures::DataBot::TypeNote::NONE);
  EXPECT_EQ(EM::ToEnum<EventID>("gemchanged"), EventID::GemChanged);
  EXPECT_EQ(EM::ToEnum<EventID>("no such event"), EventID::None);  // "None" matches NONE in any case
}

TEST(ToEnum, NumbersOutOfTheUnderlyingRangeFail) {
  // 255 is the largest uint8_t and passes although no member has it; 256 and -1 lie just outside
  // the range and must not wrap around to a valid value.
  EXPECT_EQ(EM::ToEnum<Small>("255"), static_cast<Small>(255));
  EXPECT_THROW(EM::ToEnum<Small>("256"), EnumParseError);  // Small has no NONE
  EXPECT_THROW(EM::ToEnum<Small>("-1"), EnumParseError);
  // The union of 1 and 2 is 3, which is accepted without a member of that number.
  EXPECT_EQ(EM::ToEnum<Small>("flag1, FLAG2"), static_cast<Small>(3));
}

TEST(ToEnum, AnEnumerationWithoutNoneRaisesTheParseError) {
  EXPECT_EQ(EM::ToEnum<ParameterPerk>("Range"), ParameterPerk::range);
  // There is no "none" to fall back to, and returning 0 would silently mean damage, so unreadable
  // text throws.
  EXPECT_THROW(EM::ToEnum<ParameterPerk>("reach"), EnumParseError);
  EXPECT_THROW(EM::ToEnum<ParameterPerk>(""), EnumParseError);
}

TEST(ToEnum, ReadsBackEveryName) {
  // The range includes the retired 37, 41 and 46. They turn into digits, and the digits parse back
  // to the same number, so the round trip holds for them too.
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

// Both random sources seeded: the game-wide one and the one shuffles and
// picks draw their keys from.
class RandomPicks : public ::testing::Test {
 protected:
  // Members are built before this body runs, so both generators exist when their addresses are
  // handed over.
  RandomPicks() {
    setFoundationRandom(&random);
    setFoundationShuffleRandom(&shuffleKeys);
  }
  ~RandomPicks() override {
    // Passing null withdraws the pointers before the generators are destroyed with the fixture.
    setFoundationShuffleRandom(nullptr);
    setFoundationRandom(nullptr);
  }
  // Whether the game-wide generator is still where a fresh one of its seed is.
  bool gameRandomUntouched() {
    // Compares one draw with the first draw of a new generator of the same seed. The check itself
    // advances random, so it gives a true answer once per seeding; call it again only after
    // setSeed.
    eng::Random fresh(kSeed);
    return random.nextU64() == fresh.nextU64();
  }
  static constexpr uint64_t kSeed = 12345;
  eng::Random random{kSeed};
  eng::Random shuffleKeys{777};
};

TEST_F(RandomPicks, PickRandomOfNothingOrOneElement) {
  // An empty input yields a value-initialised element: 0, an empty string, or the enumeration
  // member numbered 0.
  EXPECT_EQ(EM::PickRandom(std::vector<int>{}), 0);
  EXPECT_EQ(EM::PickRandom(std::vector<std::string>{}), "");
  EXPECT_EQ(EM::PickRandom(std::vector<int>{7}), 7);
  EXPECT_TRUE(EM::PickRandom(std::vector<int>{}, 3).empty());
  // The count is held to what the list can give: 5 out of 2 returns both, and a negative count
  // returns nothing.
  EXPECT_EQ(EM::PickRandom(std::vector<int>{1, 2}, 5).size(), 2u);
  EXPECT_TRUE(EM::PickRandom(std::vector<int>{1, 2}, -1).empty());
  EXPECT_EQ(EM::SimplePickRandom(std::vector<HeroID>{}), HeroID::none);
  // Draws among the elements of the first list that are absent from the second. With nothing left
  // the result is 0; with 1 and 3 excluded it can only be 2.
  EXPECT_EQ(EM::PickNewRandom(std::vector<int>{1, 2}, std::vector<int>{1, 2}), 0);
  EXPECT_EQ(EM::PickNewRandom(std::vector<int>{1, 2, 3}, std::vector<int>{1, 3}), 2);
}

TEST_F(RandomPicks, EveryPickIsAboutEquallyLikely) {
  const std::vector<char> three{'a', 'b', 'c'};
  const Dictionary<char, int> groups{{'a', 1}, {'b', 2}, {'c', 3}};
  std::map<char, int> picked, simple, fromDictionary;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) {
    ++picked[EM::PickRandom(three)];
    ++simple[EM::SimplePickRandom(three)];
    ++fromDictionary[EM::PickRandom(groups).first];
  }
  // Expects 10000 hits per element, give or take 1000. The standard deviation is about 82 (the
  // root of 30000 * 1/3 * 2/3), so a fair pick stays far inside the tolerance.
  for (char c : three) {
    EXPECT_NEAR(picked[c], draws / 3, draws / 30) << c;
    EXPECT_NEAR(simple[c], draws / 3, draws / 30) << c;
    EXPECT_NEAR(fromDictionary[c], draws / 3, draws / 30) << c;
  }
}

TEST_F(RandomPicks, ShufflesAndPicksDrawFromTheirOwnSourceAndRepeatWithItsSeed) {
  const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
  shuffleKeys.setSeed(99);
  auto first = EM::Shuffle(source);
  auto firstPick = EM::PickRandom(source, 3);
  std::vector<int> list = source;
  // Without a generator the in-place shuffle uses the shuffle source too, which is why reseeding
  // that source reproduces this result below.
  EM::Shuffle(list, nullptr);
  // The calls after this line must come in the same order as before it, because each one continues
  // the key sequence where the last stopped.
  shuffleKeys.setSeed(99);
  EXPECT_EQ(EM::Shuffle(source), first);
  EXPECT_EQ(EM::PickRandom(source, 3), firstPick);
  std::vector<int> again = source;
  EXPECT_EQ(EM::Shuffle(again, nullptr), list);
  EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), source.begin()));
  EXPECT_NE(first, source);  // 1 chance in 40320 of a false alarm, fixed by the seed
  EXPECT_TRUE(gameRandomUntouched()) << "a shuffle moved the game-wide generator";

  // The uniform-index pick is the one that uses the game-wide generator.
  random.setSeed(kSeed);
  const int simple = EM::SimplePickRandom(source);
  // Repeats the draw with a fresh generator of the same seed. The upper bound is the list size, so
  // range() must exclude it for the index to stay valid.
  EXPECT_EQ(simple, source[static_cast<size_t>(eng::Random(kSeed).range(0, 8))]);
}

TEST_F(RandomPicks, ListShuffleUsesTheGivenGeneratorAndEveryOrderIsEquallyLikely) {
  const std::vector<int> source{0, 1, 2, 3, 4};
  std::vector<int> a = source, b = source;
  eng::Random mine(5), same(5);
  // The list is shuffled in place and returned by reference, hence the comparison of addresses.
  EXPECT_EQ(&EM::Shuffle(a, &mine), &a);
  EM::Shuffle(b, &same);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), source.begin()));
  EXPECT_TRUE(gameRandomUntouched());
  // Equal first draws mean that neither shuffle took a key from the fixture's source.
  EXPECT_EQ(shuffleKeys.nextU64(), eng::Random(777).nextU64()) << "the given generator was not the one used";

  // A swap with any index, or one that never leaves an element in place,
  // favours some orders; the right shuffle gives each of the six the same odds.
  std::map<std::vector<char>, int> orders;
  const int shuffles = 60000;
  for (int i = 0; i < shuffles; ++i) {
    std::vector<char> abc{'a', 'b', 'c'};
    ++orders[EM::Shuffle(abc, &mine)];
  }
  // An order that never came up has no entry in the map, so the loop below could not notice it.
  ASSERT_EQ(orders.size(), 6u);
  // Each order should come up about 10000 times, within 600. Swapping with any of the three
  // indices has 27 equally likely paths, which cannot split evenly over six orders: some get 4/27,
  // about 8889, and others 5/27, about 11111, both outside the tolerance.
  for (const auto& [order, count] : orders)
    EXPECT_NEAR(count, shuffles / 6, shuffles / 100) << std::string(order.begin(), order.end());
}

TEST_F(RandomPicks, ListPickPutsThePickedElementsFirst) {
  std::vector<int> list{1, 2, 3, 4, 5};
  // This form reorders the caller's list: the chosen elements move to the front in the order
  // returned, and the rest stay behind them, so nothing is lost.
  auto picked = EM::PickRandom(list, 2, nullptr);
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0], list[0]);
  EXPECT_EQ(picked[1], list[1]);
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), std::vector<int>{1, 2, 3, 4, 5}.begin()));
  std::vector<int> none;
  EXPECT_EQ(EM::PickRandom(none, nullptr), 0);
}

TEST_F(RandomPicks, DictionariesArePickedAndShuffledAsKeyValuePairs) {
  const Dictionary<HeroID, int> groups{{HeroID::Arden, 10}, {HeroID::fariosArcher, 20}, {HeroID::RedDeath, 40}};
  using Entry = std::pair<HeroID, int>;
  const std::vector<Entry> entries{{HeroID::Arden, 10}, {HeroID::fariosArcher, 20}, {HeroID::RedDeath, 40}};
  std::vector<Entry> shuffled = EM::Shuffle(groups);
  // The form with both end iterators also fails when the lengths differ.
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), entries.begin(), entries.end()));
  std::vector<Entry> two = EM::PickRandom(groups, 2);
  ASSERT_EQ(two.size(), 2u);
  // Keys are unique in a dictionary, so two different keys show that an entry is not picked twice.
  EXPECT_NE(two[0].first, two[1].first);
  for (const Entry& e : two) EXPECT_EQ(groups.at(e.first), e.second);
  const Entry simple = EM::SimplePickRandom(groups);
  EXPECT_EQ(groups.at(simple.first), simple.second);
  // Exclusion compares whole pairs; leaving out the first and third entry makes the result
  // certain.
  const Entry fresh = EM::PickNewRandom(groups, std::vector<Entry>{entries[0], entries[2]});
  EXPECT_EQ(fresh, entries[1]);
  // An empty dictionary gives the all-zero record: key 0 and no value.
  const Dictionary<HeroID, std::shared_ptr<int>> empty;
  const auto none = EM::PickRandom(empty);
  EXPECT_EQ(none.first, HeroID::none);
  EXPECT_EQ(none.second, nullptr);
  EXPECT_EQ(EM::SimplePickRandom(empty).first, HeroID::none);
}

TEST(SwapInList, ExchangesTheFirstOccurrences) {
  std::vector<char> list{'a', 'b', 'c', 'b'};
  // The first 'b' is at index 1 and the first 'a' at index 0; those two trade places and the 'b'
  // at index 3 stays.
  EM::SwapInList(list, 'b', 'a');
  EXPECT_EQ(list, (std::vector<char>{'b', 'a', 'c', 'b'}));
  // With one of the two elements missing, the list is left as it was.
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
  // A missing key gives position 0, the same as the first entry, and GetVollum then returns that
  // entry's value. Callers that need to tell the two apart must look the key up first.
  EXPECT_EQ(EM::SearchIndex(d, std::string("Z")), 0);
  EXPECT_EQ(EM::GetVollum(d, std::string("Z")), 1);
  d.remove("B");
  d.add("D", 4);
  EXPECT_EQ(keysOf(d), (Keys{"A", "D", "C"}));
  // D reused B's slot, so its position is 1 although it was added last: positions follow
  // iteration, not insertion.
  EXPECT_EQ(EM::SearchIndex(d, std::string("D")), 1);
}

TEST(DictionaryPositions, IndexRangeSlicesOrWarns) {
  Dict d{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}};
  // Both ends are included: 1 to 3 takes three entries.
  EXPECT_EQ(keysOf(EM::GetEnemiesByIndexRange(d, 1, 3)), (Keys{"B", "C", "D"}));
  LogCapture log;
  // With five entries the last valid index is 4. A range that runs past it is refused whole, not
  // cut short.
  EXPECT_TRUE(EM::GetEnemiesByIndexRange(d, 3, 5).empty());
  EXPECT_TRUE(EM::GetEnemiesByIndexRange(d, -1, 2).empty());
  EXPECT_TRUE(EM::GetEnemiesByIndexRange(d, 2, 1).empty());
  // Emptiness is tested ahead of the range: 0 to 0 is out of range here as well, yet the warning
  // is the one for an empty dictionary.
  EXPECT_TRUE(EM::GetEnemiesByIndexRange(Dict{}, 0, 0).empty());
  EXPECT_EQ(log.warnings, (std::vector<std::string>{"Invalid index range.", "Invalid index range.",
                                                    "Invalid index range.", "Dictionary is empty or null."}));
}

TEST(DictionaryPositions, InsertAtIndexOrAdd) {
  struct Case {
    int index;
    Keys expected;
  };
  // The index counts from one: 1 puts X first and 2 puts it second. Anything lower acts like 1,
  // and from 4 on, one past the three entries, X is appended.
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
  // Index 1 would insert and index 7 would append; both ways must reject the key before they move
  // an entry.
  EXPECT_THROW(EM::InsertAtIndexOrAdd(d, std::string("C"), 9, 7), std::invalid_argument);
  EXPECT_EQ(keysOf(d), (Keys{"A", "B", "C"}));
  EXPECT_EQ(d.at("C"), 3);
}

TEST(DictionaryPositions, OverrideAtKeyOrAdd) {
  Dict d{{"A", 1}, {"B", 2}, {"C", 3}};
  // X takes over B's position as well as replacing its key and value, so the order of the others
  // is kept.
  EM::OverrideAtKeyOrAdd(d, std::string("X"), 9, std::string("B"));
  EXPECT_EQ(keysOf(d), (Keys{"A", "X", "C"}));
  EXPECT_EQ(d.at("X"), 9);
  // Q is not present, so there is no position to take over and Y is appended.
  EM::OverrideAtKeyOrAdd(d, std::string("Y"), 8, std::string("Q"));
  EXPECT_EQ(keysOf(d), (Keys{"A", "X", "C", "Y"}));
  EM::OverrideAtKeyOrAdd(d, std::string("A"), 5, std::string("A"));  // same key: only the value changes
  EXPECT_EQ(keysOf(d), (Keys{"A", "X", "C", "Y"}));
  EXPECT_EQ(d.at("A"), 5);
  // C exists elsewhere in the dictionary, so putting it in A's place would duplicate it. A is
  // still there afterwards, which means the check has to come before the removal.
  EXPECT_THROW(EM::OverrideAtKeyOrAdd(d, std::string("C"), 0, std::string("A")), std::invalid_argument);
  EXPECT_EQ(keysOf(d), (Keys{"A", "X", "C", "Y"}));
  EXPECT_EQ(d.at("A"), 5);
}

TEST(NullKeys, RemovesTheUnitsThatWereDestroyed) {
  eng::World world;
  eng::SceneObject& a = world.createObject("A");
  eng::SceneObject& b = world.createObject("B");
  eng::SceneObject& c = world.createObject("C");
  // The keys are handles because a handle can tell that its object is gone, which a raw pointer
  // cannot.
  Dictionary<eng::Handle<eng::SceneObject>, int> d;
  d.add(a, 10);
  d.add(b, 20);
  d.add(c, 30);
  EXPECT_FALSE(EM::HasNullKeys(d));
  EM::RemoveNullKeys(d);
  EXPECT_EQ(d.size(), 3u);

  world.destroy(&b);
  world.step();
  // The engine may hand the freed slot to the next object; the old key stays gone.
  eng::SceneObject& e = world.createObject("E");
  EXPECT_TRUE(EM::HasNullKeys(d));
  EM::RemoveNullKeys(d);
  EXPECT_FALSE(EM::HasNullKeys(d));
  EXPECT_EQ(d.size(), 2u);
  EXPECT_EQ(d.at(a), 10);
  EXPECT_EQ(d.at(c), 30);
  EXPECT_FALSE(d.contains(e));
  d.add(e, 40);  // takes the freed place
  std::vector<int> values;
  for (auto& entry : d) values.push_back(entry.second);
  // 40 sits between 10 and 30: the clean-up leaves B's slot free for reuse and does not rebuild
  // the dictionary in compact form.
  EXPECT_EQ(values, (std::vector<int>{10, 40, 30}));
}
