/*
 * Pins the saved JSON form and what reading does with text that does not fit it. Writing and
 * reading are checked against each other, since saved data must come back equal and in the same
 * order. TryFromJson reports failure as an empty optional, while FromJson turns the same failure
 * into a default value. The fixture fixes the clock and its offset, so local dates give the same
 * text on every machine.
 */
#include "foundation/JsonParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/EventID.h"
#include "foundation/FoundationServices.h"

namespace {
using namespace std::chrono;

class JsonParseTest : public ::testing::Test {
 protected:
  // The clock is a member, so it exists before this body hands out its address, and the destructor
  // withdraws the address before the member is gone.
  JsonParseTest() { setFoundationClock(&clock); }
  ~JsonParseTest() override { setFoundationClock(nullptr); }
  // The second argument is the local offset, which is where the +07:00 in the date texts comes
  // from.
  eng::ManualClock clock{sys_days(year(2026) / 12 / 26) + hours(3), hours(7)};
};
}  // namespace

TEST_F(JsonParseTest, WritesTheCompactSavedForm) {
  // Enum values are saved as their numbers, so renumbering EventID would change the meaning of
  // stored lists.
  EXPECT_EQ(JsonParse::ToJson(std::vector<EventID>{EventID::HeroUnlocked, EventID::None, EventID::TowersUsedChanged}),
            "[3,0,1]");
  Dictionary<int, std::vector<int>> d;
  d.add(5, {1, 2});
  d.add(-2, {});
  d.add(3, {7});
  // Keys are quoted and stay in the order they were added, not sorted.
  EXPECT_EQ(JsonParse::ToJson(d), R"({"5":[1,2],"-2":[],"3":[7]})");
  Dictionary<EventID, bool> flags{{EventID::GemChanged, true}, {EventID::None, false}};
  EXPECT_EQ(JsonParse::ToJson(flags), R"({"23":true,"0":false})");
  EXPECT_EQ(JsonParse::ToJson(std::tuple<int, int, int>{4, 0, 2}), R"({"Item1":4,"Item2":0,"Item3":2})");
  EXPECT_EQ(JsonParse::ToJson(std::tuple<int, std::string, float, bool>{1, "a b", 0.1f, true}),
            R"({"Item1":1,"Item2":"a b","Item3":0.1,"Item4":true})");
  EXPECT_EQ(JsonParse::ToJson(std::pair<EventID, int>{EventID::HeroUnlocked, 2}), R"({"Item1":3,"Item2":2})");
  // Floats use the shortest text that reads back the same, and whole ones keep a fraction: 2 is
  // written as 2.0.
  EXPECT_EQ(JsonParse::ToJson(std::vector<float>{1.5f, 0.1f, 2.0f}), "[1.5,0.1,2.0]");
  EXPECT_EQ(JsonParse::ToJson(std::optional<int>{}), "null");
  EXPECT_EQ(JsonParse::ToJson(nullptr), "null");
  EXPECT_EQ(JsonParse::ToJson(static_cast<const char*>(nullptr)), "null");
  // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD, whose three bytes are EF BF
  // BD.
  EXPECT_EQ(JsonParse::ToJson(std::string("bad \xFF byte")), "\"bad \xEF\xBF\xBD byte\"");
}

TEST_F(JsonParseTest, DatesAreQuotedRoundTripTexts) {
  // The fraction counts units of 100 ns, so 1'234'567 becomes .1234567 with all seven digits.
  auto local = *DateTime::fromParts(2025, 3, 1, 18, 30, 5, 1'234'567, DateTimeKind::Local);
  EXPECT_EQ(JsonParse::ToJson(local), "\"2025-03-01T18:30:05.1234567+07:00\"");
  DateTime back = JsonParse::FromJson<DateTime>("\"2025-03-01T18:30:05.1234567+07:00\"");
  EXPECT_EQ(back, local);
  EXPECT_EQ(back.kind(), DateTimeKind::Local);
  // The same moment under another offset is converted to local time: 11:30 at +00:00 is 18:30 at
  // +07:00.
  EXPECT_EQ(JsonParse::FromJson<DateTime>("\"2025-03-01T11:30:05.1234567+00:00\""), local);
  EXPECT_EQ(JsonParse::ToJson(DateTime()), "\"0001-01-01T00:00:00\"");
  DateTime now = DateTime::now();
  EXPECT_EQ(JsonParse::FromJson<DateTime>(JsonParse::ToJson(now)), now);
}

TEST_F(JsonParseTest, ReadsWhatItWritesInOrder) {
  auto list = JsonParse::TryFromJson<std::vector<int>>("[3, 0, 1, 2]");
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (std::vector<int>{3, 0, 1, 2}));
  auto d = JsonParse::TryFromJson<Dictionary<int, int>>(R"({"7":1, "2":2, "9":3})");
  ASSERT_TRUE(d);
  std::vector<int> keys;
  for (auto& [k, v] : *d) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{7, 2, 9}));
  // Tuple members are matched by name, so their order in the text does not matter.
  auto t = JsonParse::TryFromJson<std::tuple<int, int, int>>(R"({"Item3":2,"Item1":4,"Item2":0})");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (std::tuple<int, int, int>{4, 0, 2}));
  auto p = JsonParse::TryFromJson<std::pair<EventID, int>>(R"({"Item1":3,"Item2":2})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->first, EventID::HeroUnlocked);
  // An enum may be read from its number, its name or a whole number written with a fraction, so
  // 3.0 is HeroUnlocked.
  EXPECT_EQ(JsonParse::FromJson<std::vector<EventID>>(R"([23, "GemChanged", 3.0])"),
            (std::vector<EventID>{EventID::GemChanged, EventID::GemChanged, EventID::HeroUnlocked}));
  EXPECT_EQ(JsonParse::FromJson<std::vector<float>>("[1.5,0.1]"), (std::vector<float>{1.5f, 0.1f}));
  Dictionary<std::string, std::tuple<int, int>> named{{"a", {1, 2}}};
  auto named2 = JsonParse::FromJson<Dictionary<std::string, std::tuple<int, int>>>(JsonParse::ToJson(named));
  EXPECT_EQ(named2.at("a"), (std::tuple<int, int>{1, 2}));
}

TEST_F(JsonParseTest, MalformedTextGivesTheDefaultAndNeverThrows) {
  // One bad element refuses the whole list, with no partial result. 1.5 is not cut to 1, and
  // 2147483648 is one past the largest 32-bit int.
  for (const char* bad : {"", "null", "not json", "[1,2", "[1,\"a\"]", "[1.5]", "{\"1\":2}", "[1] trailing",
                          "[2147483648]", "\xFF\xFE"}) {
    EXPECT_FALSE(JsonParse::TryFromJson<std::vector<int>>(bad)) << bad;
    EXPECT_TRUE(JsonParse::FromJson<std::vector<int>>(bad).empty()) << bad;
  }
  // In the last text "1" and "01" are different JSON names but the same int key, and such a clash
  // refuses the dictionary.
  for (const char* bad : {"", "null", "[]", R"({"x":1})", R"({"1":"a"})", R"({"1":1,"01":2})"})
    EXPECT_FALSE((JsonParse::TryFromJson<Dictionary<int, int>>(bad))) << bad;
  for (const char* bad : {"", "null", "12", "\"\"", "\"tomorrow\"", "\"2025-02-30T00:00:00\""})
    EXPECT_EQ(JsonParse::FromJson<DateTime>(bad), DateTime()) << bad;
  EXPECT_FALSE((JsonParse::TryFromJson<std::tuple<int, int>>(R"({"Item1":"x"})")));
  EXPECT_EQ(JsonParse::FromJson<int>("\"7\""), 0);
  // The unclosed brackets are malformed anyway; once closed they are valid JSON, so only the depth
  // limit can refuse them before recursion exhausts the stack.
  std::string deep(100000, '[');
  EXPECT_FALSE(JsonParse::TryFromJson<std::vector<int>>(deep));
  deep += std::string(100000, ']');
  EXPECT_FALSE(JsonParse::TryFromJson<std::vector<int>>(deep));
}

TEST_F(JsonParseTest, TheJsonNullIsAnEmptyOptional) {
  // Two levels of optional are at work: the outer one says the text was read, the inner one holds
  // the null.
  auto v = JsonParse::TryFromJson<std::optional<int>>("null");
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->has_value());
  auto w = JsonParse::TryFromJson<std::vector<std::optional<int>>>("[1,null]");
  ASSERT_TRUE(w);
  EXPECT_EQ(*w, (std::vector<std::optional<int>>{1, std::nullopt}));
}

namespace {

// A saved number past the float range once read as infinity, was written back
// as null, and the list could no longer be read at all.
TEST_F(JsonParseTest, SavedFloatListsStayFiniteAndReadable) {
  // 1e39 and -1e300 fit a double but exceed the float maximum of about 3.4e38, so each is held to
  // the largest float of its sign.
  auto read = JsonParse::TryFromJson<std::vector<float>>("[1.5, 1e39, -1e300, 2]");
  ASSERT_TRUE(read);
  for (float v : *read) EXPECT_TRUE(std::isfinite(v)) << v;
  EXPECT_EQ((*read)[1], std::numeric_limits<float>::max());
  EXPECT_EQ((*read)[2], -std::numeric_limits<float>::max());
  std::string back = JsonParse::ToJson(*read);
  EXPECT_EQ(back.find("null"), std::string::npos) << back;
  auto again = JsonParse::TryFromJson<std::vector<float>>(back);
  ASSERT_TRUE(again) << back;
  EXPECT_EQ(*again, *read);
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // JSON has no number for NaN or infinity. The test fixes no substitute values, only that the
  // list contains no null and can be read again.
  std::string written = JsonParse::ToJson(std::vector<float>{nan, inf, -inf, 0.5f});
  EXPECT_EQ(written.find("null"), std::string::npos) << written;
  EXPECT_TRUE(JsonParse::TryFromJson<std::vector<float>>(written)) << written;
}

TEST_F(JsonParseTest, DeeplyNestedTextIsRefused) {
  // The checks that follow do not stop the test on failure, so the line that turns the console
  // back on is still reached.
  eng::log::setConsoleEnabled(false);
  EXPECT_FALSE(JsonParse::parse(std::string(200000, '[') + std::string(200000, ']')));
  EXPECT_FALSE(JsonParse::TryFromJson<std::vector<int>>(std::string(100000, '[') + std::string(100000, ']')));
  eng::log::setConsoleEnabled(true);
  EXPECT_TRUE(JsonParse::parse("[[[1]]]"));
}

}  // namespace
