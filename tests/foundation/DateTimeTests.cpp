/*
 * Checks a date type that counts ticks from year one and carries a kind: unspecified, UTC or
 * local. Values are built from calendar parts, from a clock or from text, and then read back as
 * parts or as round-trip text. The value itself holds no zone offset, so printing, parsing and
 * converting are all given a clock, mostly a fixed one seven hours ahead of UTC. That makes the
 * results independent of the machine's own time zone.
 */
#include "foundation/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace {
using namespace std::chrono;
// 2026-12-26 03:15:30 UTC, in a zone seven hours ahead.
eng::ManualClock plusSeven(sys_days(year(2026) / 12 / 26) + hours(3) + minutes(15) + seconds(30), hours(7));
}  // namespace

TEST(DateTime, TheZeroDateIsYearOne) {
  DateTime zero;
  EXPECT_EQ(zero.ticks(), 0);
  EXPECT_EQ(zero.year(), 1);
  EXPECT_EQ(zero.month(), 1);
  EXPECT_EQ(zero.day(), 1);
  EXPECT_EQ(zero.kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(zero.toRoundTripString(plusSeven), "0001-01-01T00:00:00");
  // Seven nines are the finest fraction, since one tick is a ten-millionth of a second.
  EXPECT_EQ(DateTime::maxValue().toRoundTripString(plusSeven), "9999-12-31T23:59:59.9999999");
}

TEST(DateTime, CalendarPartsAreCheckedAndReadBack) {
  auto d = DateTime::fromParts(2024, 2, 29, 23, 59, 58, 5'000'000);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->year(), 2024);
  EXPECT_EQ(d->month(), 2);
  EXPECT_EQ(d->day(), 29);
  EXPECT_EQ(d->hour(), 23);
  EXPECT_EQ(d->minute(), 59);
  EXPECT_EQ(d->second(), 58);
  EXPECT_EQ(d->fractionTicks(), 5'000'000);
  // The fraction of 5,000,000 ticks is half a second, so 23:59:58.5 plus 2.5 s passes midnight
  // into 1 March.
  EXPECT_EQ(d->addSeconds(2.5).day(), 1);
  EXPECT_EQ(d->date().hour(), 0);
  EXPECT_FALSE(DateTime::fromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::fromParts(2023, 13, 1));
  EXPECT_FALSE(DateTime::fromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::fromParts(2023, 1, 1, 24));
  // Going below the zero date stops at 0 ticks instead of turning negative.
  EXPECT_EQ(DateTime().addSeconds(-5).ticks(), 0);  // saturates at the ends
}

TEST(DateTime, NowIsTheClocksLocalTime) {
  DateTime now = DateTime::now(plusSeven);
  EXPECT_EQ(now.kind(), DateTimeKind::Local);
  // 03:15 UTC plus seven hours is 10:15 local.
  EXPECT_EQ(now.hour(), 10);
  EXPECT_EQ(now.toUtc(plusSeven).hour(), 3);
  EXPECT_EQ(now.toUtc(plusSeven).toLocal(plusSeven), now);
}

TEST(DateTime, RoundTripTextOfEachKind) {
  auto local = *DateTime::fromParts(2025, 3, 1, 18, 30, 5, 1'234'567, DateTimeKind::Local);
  EXPECT_EQ(local.toRoundTripString(plusSeven), "2025-03-01T18:30:05.1234567+07:00");
  auto whole = *DateTime::fromParts(2026, 12, 26, 10, 15, 30, 0, DateTimeKind::Local);
  EXPECT_EQ(whole.toRoundTripString(plusSeven), "2026-12-26T10:15:30+07:00");
  // Trailing zeros of the fraction are dropped: 1,000,000 ticks print as ".1", and a zero fraction
  // prints no point at all.
  auto tenth = *DateTime::fromParts(2026, 12, 26, 10, 15, 30, 1'000'000, DateTimeKind::Utc);
  EXPECT_EQ(tenth.toRoundTripString(plusSeven), "2026-12-26T10:15:30.1Z");
  // 210 minutes behind UTC is -03:30. The same value now prints another offset with its hour
  // unchanged, because the offset comes from the clock.
  eng::ManualClock minusHalf(plusSeven.utcNow(), -minutes(210));
  EXPECT_EQ(whole.toRoundTripString(minusHalf), "2026-12-26T10:15:30-03:30");
}

TEST(DateTime, ReadingAnOffsetGivesTheLocalTimeOfTheClock) {
  auto a = DateTime::parseRoundTrip("2025-03-01T18:30:05.1234567+07:00", plusSeven);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->kind(), DateTimeKind::Local);
  EXPECT_EQ(a->toRoundTripString(plusSeven), "2025-03-01T18:30:05.1234567+07:00");
  // 11:30 at offset zero is the same moment as 18:30 at +07:00, so both texts give equal local
  // values.
  auto b = DateTime::parseRoundTrip("2025-03-01T11:30:05.1234567+00:00", plusSeven);
  ASSERT_TRUE(b);
  EXPECT_EQ(*b, *a);
  auto padded = DateTime::parseRoundTrip("2026-12-26T10:15:30.0000000+07:00", plusSeven);
  ASSERT_TRUE(padded);
  EXPECT_EQ(padded->toRoundTripString(plusSeven), "2026-12-26T10:15:30+07:00");
  auto utc = DateTime::parseRoundTrip("2025-03-01T11:30:05Z", plusSeven);
  ASSERT_TRUE(utc);
  EXPECT_EQ(utc->kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc->hour(), 11);
  auto plain = DateTime::parseRoundTrip("0001-01-01T00:00:00", plusSeven);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(*plain, DateTime());
  auto fine = DateTime::parseRoundTrip("2025-03-01T11:30:05.123456789Z", plusSeven);
  ASSERT_TRUE(fine);
  // Digits after the seventh are cut off, not rounded; rounding would give 1,234,568.
  EXPECT_EQ(fine->fractionTicks(), 1'234'567);
}

TEST(DateTime, TextThatIsNoRoundTripDateIsRefused) {
  // Some entries are well formed but out of range: an offset of 15 hours is too large, and the two
  // dates at the ends of the calendar would leave years 1 to 9999 once converted to UTC.
  for (const char* bad : {"", "soon", "2025-03-01", "2025-02-30T00:00:00", "2025-03-01T25:00:00",
                          "2025-03-01T10:00:00+7:00", "2025-03-01T10:00:00.", "2025-03-01T10:00:00Zjunk",
                          "2025-03-01T10:00:00+15:00", "0001-01-01T00:00:00+07:00", "9999-12-31T23:00:00-07:00",
                          " 2025-03-01T10:00:00"})
    EXPECT_FALSE(DateTime::parseRoundTrip(bad, plusSeven)) << bad;
  // The general parser is more lenient: it takes a bare date, which the loop above refuses, and a
  // space in place of the "T".
  EXPECT_TRUE(DateTime::parseGeneral("2025-03-01"));
  EXPECT_TRUE(DateTime::parseGeneral("2025-03-01 10:00:00"));
}
