/*
 * Pins the exact results of the text, number, path, colour and scene helpers, so tag spelling,
 * padding and rounding all count as behaviour that callers see. The time display also needs a
 * language table, which its fixture loads, and each scene case gets a fresh world that it steps by
 * hand. Two rounding rules stand side by side: Round and the colour bytes send halves to the even
 * neighbour, while the hit point text takes 1.25 up to 1.3.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "foundation/Extensions.h"
#include "foundation/TextIcon.h"
#include "foundation/WheelChairColors.h"
#include "foundation/LanguageFixture.h"

namespace {

using namespace std::chrono_literals;

TEST(ExtensionsTags, ColourTagsCarryEightHexDigits) {
  EXPECT_EQ(Extensions::ForceColorText(25, eng::Color(1, 0, 0, 1)), "<color=#FF0000FF>25</color>");
  // A colour given as text is put behind the # as it stands, so ABCDEF keeps its six digits and
  // gains no alpha pair.
  EXPECT_EQ(Extensions::ForceColorText("x", "ABCDEF"), "<color=#ABCDEF>x</color>");
  EXPECT_EQ(Extensions::ForceColorText(std::string("x"), std::string_view("ABCDEF")), "<color=#ABCDEF>x</color>");
  // Channels are held to the range 0 to 1 before scaling: 2 becomes FF, -1 becomes 00 and 0.5
  // becomes 80.
  EXPECT_EQ(Extensions::ForceColorText(2.5f, eng::Color(2, -1, 0.5f, 1)), "<color=#FF0080FF>2.5</color>");
  // An absent value, here an empty optional and below a null C string, still yields the tag pair
  // with nothing between.
  EXPECT_EQ(Extensions::ForceColorText(std::optional<int>(), eng::Color(1, 1, 1, 1)), "<color=#FFFFFFFF></color>");
  EXPECT_EQ(Extensions::ForceColorText(static_cast<const char*>(nullptr), "FFFFFF"), "<color=#FFFFFF></color>");
}

TEST(ExtensionsTags, StatColours) {
  EXPECT_EQ(Extensions::ForceColorDamageProperty(7), "<color=#FF6400FF>7</color>");
  EXPECT_EQ(Extensions::ForceColorHpProperty(7), "<color=#00FF00FF>7</color>");
  EXPECT_EQ(Extensions::ForceColorSpeedProperty(7), "<color=#00FFFFFF>7</color>");
  EXPECT_EQ(Extensions::ForceColorRangeProperty(7), "<color=#FFEB04FF>7</color>");
  EXPECT_EQ(Extensions::ForceColorTimeProperty(3), "<color=#2680B2FF>3</color>");
}

TEST(ExtensionsTags, ColourBytesRoundHalvesToEven) {
  // 0.5 x 255 = 127.5 gives 128; 0.7 x 255 is 178.5 in single precision and gives 178.
  EXPECT_EQ(Extensions::ColorToHex({0.5f, 0.7f, 0, 0}), "80B20000");
}

TEST(ExtensionsTags, SizeTag) {
  EXPECT_EQ(Extensions::ForceSizeText("big", 1.5f), "<size=1.5>big</size>");
  EXPECT_EQ(Extensions::ForceSizeText(12, 40.0f), "<size=40>12</size>");
}

TEST(ExtensionsTags, SpriteTags) {
  EXPECT_EQ(TextIcon::gem, "<sprite name=\"gem\">");
  EXPECT_EQ(TextIcon::hp, "<sprite name=\"heal\">");
  EXPECT_EQ(TextIcon::upgradePoint, "<sprite name=\"upgrade_point\">");
  EXPECT_EQ(TextIcon::speedAttack, "<sprite name=\"speedAttack\">");
}

class DisplayTest : public LanguageTest {
 protected:
  // GetDisplay takes its day word from the language table, so the key has to be loaded before a
  // duration of a day or more is shown.
  DisplayTest() { useTables({{"texts", "KEY\tEnglish\tFrench\nday\tDay\tJour\n"}}); }
};

TEST_F(DisplayTest, TimeDisplayWithTheDayWordInLowerCase) {
  // 26 hours split into 1 day and 02 hours; below 24 hours the day part is left out. The table's
  // "Day" is lowered to "day" and has no plural form, hence "2 day" for 48 hours.
  EXPECT_EQ(Extensions::GetDisplay(24h + 2h + 3min + 4s), "1 day, 02:03:04");
  EXPECT_EQ(Extensions::GetDisplay(59s), "00:00:59");
  EXPECT_EQ(Extensions::GetDisplay(0s), "00:00:00");
  EXPECT_EQ(Extensions::GetDisplay(48h), "2 day, 00:00:00");
  EXPECT_EQ(Extensions::GetDisplay(25h), "1 day, 01:00:00");
  // Parts of a second are cut off, not rounded: 1999 ms shows as 1 second.
  EXPECT_EQ(Extensions::GetDisplay(std::chrono::milliseconds(1999)), "00:00:01");
  language::LanguageManager::language("French");
  EXPECT_EQ(Extensions::GetDisplay(24h), "1 jour, 00:00:00");
}

TEST(ExtensionsDisplay, HitPoints) {
  struct Case {
    float hp;
    const char* text;
  };
  // The unit is chosen before rounding, so 999'999 is still below a million and shows as 1000.0k.
  // Values under 1000, negative ones included, are written without a unit.
  for (Case c : {Case{999, "999"}, Case{999.5f, "999.5"}, Case{1000, "1.0k"}, Case{1250, "1.3k"},
                 Case{1150, "1.2k"}, Case{1149, "1.1k"}, Case{999'999, "1000.0k"}, Case{1'000'000, "1.0m"},
                 Case{2'500'000, "2.5m"}, Case{-5000, "-5000"}, Case{0, "0"}}) {
    EXPECT_EQ(Extensions::GetHpDisplay(c.hp), c.text) << c.hp;
  }
}

TEST(ExtensionsDisplay, DamageRange) {
  struct Case {
    float damage;
    const char* text;
  };
  // The damage is divided by 1000, cut to a whole number and spread by 2 each way, with the low
  // end held at 1 or more: 5999 gives 5 and so 3 - 7, and 500 gives 0 and so 1 - 2. For 1e13 the
  // middle is capped at 2147483647, and the upper end then needs a type wider than 32 bits.
  for (Case c : {Case{10'000, "8 - 12"}, Case{3000, "1 - 5"}, Case{500, "1 - 2"}, Case{0, "1 - 2"},
                 Case{4000, "2 - 6"}, Case{5999, "3 - 7"}, Case{1e13f, "2147483645 - 2147483649"}}) {
    EXPECT_EQ(Extensions::GetDamageDisplay(c.damage), c.text) << c.damage;
  }
}

TEST(ExtensionsDisplay, RoundHalvesToEven) {
  EXPECT_FLOAT_EQ(Extensions::Round(1.25f, 1), 1.2f);
  EXPECT_FLOAT_EQ(Extensions::Round(1.35f, 1), 1.4f);
  EXPECT_FLOAT_EQ(Extensions::Round(0.125f, 2), 0.12f);
  // As a float, 2.675 is stored slightly below its decimal value, yet it must count as the tie
  // 267.5 once scaled by 100, which goes to the even 268.
  EXPECT_FLOAT_EQ(Extensions::Round(2.675f, 2), 2.68f);
  EXPECT_FLOAT_EQ(Extensions::Round(2.5f, 0), 2.0f);
  EXPECT_FLOAT_EQ(Extensions::Round(3.5f, 0), 4.0f);
  EXPECT_FLOAT_EQ(Extensions::Round(-2.5f, 0), -2.0f);
  EXPECT_FLOAT_EQ(Extensions::Round(3e30f, 2), 3e30f);  // far past any integer type
}

TEST(ExtensionsDisplay, SentenceCase) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A capital stays due from the start or a full stop until a letter arrives, so blanks, digits
  // and further stops do not use it up. Other letters keep their case, as "MIxED" shows.
  for (Case c : {Case{"hello. world", "Hello. World"}, Case{"x.y", "X.Y"}, Case{"  3 apples", "  3 Apples"},
                 Case{"", ""}, Case{"...a", "...A"}, Case{"A.b.C", "A.B.C"}, Case{"mIxED. cAse", "MIxED. CAse"}}) {
    EXPECT_EQ(Extensions::SentenceCase(c.in), c.out);
  }
}

TEST(ExtensionsPaths, LengthAndPositionAlongAPolyline) {
  std::vector<eng::Vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  EXPECT_FLOAT_EQ(Extensions::GetLengthPath(path), 20.0f);
  EXPECT_FLOAT_EQ(Extensions::GetLengthPath({}), 0.0f);
  EXPECT_FLOAT_EQ(Extensions::GetLengthPath({{1, 2, 3}}), 0.0f);
  EXPECT_EQ(Extensions::GetPositionAtDistance(path, 5), eng::Vec3(5, 0, 0));
  // The first segment uses up 10 of the 15, leaving 5 along the second. A distance past the total
  // of 20 stops at the last point.
  EXPECT_EQ(Extensions::GetPositionAtDistance(path, 15), eng::Vec3(10, 5, 0));
  EXPECT_EQ(Extensions::GetPositionAtDistance(path, 25), eng::Vec3(10, 10, 0));
  EXPECT_EQ(Extensions::GetPositionAtDistance(path, 0), eng::Vec3(0, 0, 0));
  EXPECT_EQ(Extensions::GetPositionAtDistance(path, -2), eng::Vec3(-2, 0, 0));  // before the first point
  // A single point is the answer for this distance, but an empty path has no point to return and
  // throws.
  EXPECT_EQ(Extensions::GetPositionAtDistance({{4, 4, 4}}, 3), eng::Vec3(4, 4, 4));
  EXPECT_THROW(Extensions::GetPositionAtDistance({}, 1), std::out_of_range);
  // The z of the result is a copy of y; the incoming 9 is dropped.
  EXPECT_EQ(Extensions::ToPos2D({1, 2, 9}), eng::Vec3(1, 2, 2));
}

TEST(ExtensionsColors, HexColours) {
  // The number holds only red, green and blue, and the colour comes out opaque.
  eng::Color c = WheelChairColors::ToColor(0xFFAB00);
  EXPECT_EQ(Extensions::ColorToHex(c), "FFAB00FF");
  EXPECT_EQ(Extensions::ColorToHex(WheelChairColors::HexdecimalToColor(WheelChairColors::c_DarkBlue)), "0092D9FF");
  // In the short form each digit is doubled, the fourth being alpha: F00A reads as FF0000AA.
  EXPECT_EQ(Extensions::ColorToHex(WheelChairColors::HexdecimalToColor("#F00A")), "FF0000AA");
  EXPECT_EQ(Extensions::ColorToHex(WheelChairColors::HexdecimalToColor("red")), "FF0000FF");
  // Text that cannot be read gives white instead of an error: a wrong digit count, a missing # or
  // a digit outside hex.
  EXPECT_EQ(WheelChairColors::HexdecimalToColor("#12345"), eng::Color::white());
  EXPECT_EQ(WheelChairColors::HexdecimalToColor("0092D9"), eng::Color::white());
  EXPECT_EQ(WheelChairColors::HexdecimalToColor(""), eng::Color::white());
  EXPECT_EQ(WheelChairColors::HexdecimalToColor("#GG0000"), eng::Color::white());
}

struct Marker : eng::Component {};

class SceneHelperTest : public ::testing::Test {
 protected:
  eng::World world;
};

TEST_F(SceneHelperTest, SetOffRunsTheLastCallbackAtTheFirstTime) {
  eng::SceneObject& g = world.createObject("banner");
  std::vector<std::string> calls;
  // The two calls share one callback slot but keep separate timers: the second call replaces the
  // callback, and the first timer, at 0.5, is the one that fires it.
  Extensions::SetOff(g, 0.5f, [&] { calls.push_back("first"); });
  Extensions::SetOff(g, 2.0f, [&] { calls.push_back("second"); });
  EXPECT_TRUE(world.stepUntil([&] { return !g.activeSelf(); }, 60));
  EXPECT_NEAR(world.time().time, 0.5, 0.05);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  // Only an active object can show a leftover timer, which would switch it off again or add a
  // second entry to calls.
  g.setActive(true);
  world.stepFrames(180);  // the later call was cancelled when the object went off
  EXPECT_TRUE(g.activeSelf());
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SceneHelperTest, SetOffFollowsTheTimeScale) {
  eng::SceneObject& g = world.createObject("banner");
  Extensions::SetOff(g, 0.2f, {});
  // With the scale at 0 the countdown stands still however many frames pass. The empty callback
  // given above must be accepted too.
  world.setTimeScale(0);
  world.stepFrames(60);
  EXPECT_TRUE(g.activeSelf());
  world.setTimeScale(1);
  EXPECT_TRUE(world.stepUntil([&] { return !g.activeSelf(); }, 60));
}

TEST_F(SceneHelperTest, LookAtTurnsTheStartDirectionToThePoint) {
  eng::SceneObject& g = world.createObject("arrow");
  g.transform().setPosition({1, 1, 0});
  // From (1, 1) to (1, 4) the direction is straight up, a quarter turn from the start direction
  // (1, 0). The next call gives -90 although the object already stands at 90, so the angle is set,
  // not added.
  Extensions::LookAt(g, {1, 0}, {1, 4, 0});
  EXPECT_NEAR(g.transform().eulerAngles().z, 90.0f, 1e-3f);
  Extensions::LookAt(g, {0, 1}, {3, 1, 0});
  EXPECT_NEAR(g.transform().eulerAngles().z, -90.0f, 1e-3f);
}

TEST_F(SceneHelperTest, DeepComponentsSearchOnlyDirectChildren) {
  eng::Transform& parent = world.createObject("parent").transform();
  eng::Transform& a = world.createObject("a", &parent).transform();
  world.createObject("b", &parent);
  eng::Transform& c = world.createObject("c", &parent).transform();
  world.createObject("grandchild", &c).addComponent<Marker>();
  EXPECT_TRUE(Extensions::GetDeepComponentsInChildren<Marker>(parent).empty());
  Marker& ma = a.gameObject().addComponent<Marker>();
  Marker& mc = c.gameObject().addComponent<Marker>();
  // Results follow the order of the children, and b, which has no Marker, leaves no null entry.
  EXPECT_EQ(Extensions::GetDeepComponentsInChildren<Marker>(parent), (std::vector<Marker*>{&ma, &mc}));
}

TEST_F(SceneHelperTest, LayerTests) {
  eng::SceneObject& g = world.createObject("unit");
  g.setLayer(9);
  // The second argument is a bit mask, not a layer number: layer 9 matches when bit 9 is set,
  // whatever other bits are.
  EXPECT_TRUE(Extensions::CompareLayer(g, (1u << 9) | 1u));
  EXPECT_FALSE(Extensions::CompareLayer(g, 1u << 8));
  EXPECT_TRUE(Extensions::EqualsLayer(g.transform(), 1u << 9));
}

}  // namespace
