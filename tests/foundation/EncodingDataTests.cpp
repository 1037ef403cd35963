#include "foundation/EncodingData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(EncodingData, KeysAreTheBase64OfTheirAsciiBytes) {
  EXPECT_EQ(EncodingData::Encode("Gem"), "R2Vt");
  EXPECT_EQ(EncodingData::Encode("Language"), "TGFuZ3VhZ2U=");
  EXPECT_EQ(EncodingData::Encode(""), "");
  // Outside ASCII every UTF-16 unit becomes "?".
  EXPECT_EQ(EncodingData::Encode("\xC3\xA9"), "Pw==");          // é
  EXPECT_EQ(EncodingData::Encode("\xF0\x9F\x98\x80"), "Pz8=");  // an emoji: two units
  EXPECT_EQ(EncodingData::Encode("\xFF"), "Pw==");              // a stray byte
  EXPECT_NE(EncodingData::Encode("gem"), EncodingData::Encode("Gem"));
}

TEST(EncodingData, NumbersKeepTheSavedScrambling) {
  // These texts are in players' saves: they must never change.
  EXPECT_EQ(EncodingData::kNumberScramble, 0x5A);
  EXPECT_EQ(EncodingData::Encode(1.0f), "pqco6A==");
  EXPECT_EQ(EncodingData::Encode(250.0f), "pqci7A==");
  EXPECT_EQ(EncodingData::Encode(-1.0f), "pqcoaA==");
  EXPECT_EQ(EncodingData::Decode("pqci7A=="), 250.0f);
}

TEST(EncodingData, NumbersRoundTrip) {
  for (float v : {0.0f, -0.0f, 1.5f, -3.25f, 16777216.0f, 1e-30f, 3.4e38f, std::numeric_limits<float>::infinity()}) {
    std::string text = EncodingData::Encode(v);
    EXPECT_EQ(text.size(), 8u);
    EXPECT_EQ(EncodingData::Decode(text), v) << text;
  }
  EXPECT_TRUE(std::isnan(EncodingData::Decode(EncodingData::Encode(std::nanf("")))));
}

TEST(EncodingData, TextThatIsNoEncodedNumberDecodesToNothing) {
  for (const char* bad : {"", "not base64!", "pqco6A=", "pqco6A=A", "=qco6A==", "AAA=", "AA==", "pqc$6A=="})
    EXPECT_FALSE(EncodingData::TryDecode(bad).has_value()) << bad;
  EXPECT_EQ(EncodingData::Decode("AAA="), 0.0f);
  // Blanks and line breaks are skipped; bytes past the fourth are ignored.
  EXPECT_EQ(EncodingData::TryDecode(" pqci\n7A== "), 250.0f);
  EXPECT_EQ(EncodingData::TryDecode("pqci7AAA"), 250.0f);
}
