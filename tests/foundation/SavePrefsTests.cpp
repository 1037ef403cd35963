/*
 * Checks how values are written to and read from a preferences store held in memory: numbers go in
 * as scrambled text under an encoded key, texts go in plain under their own key. The fixture makes
 * its store the one that the SavePrefs functions use, so a test can write through one side and
 * look at the raw entries through the other. Reading a number tries the encoded entry first, then
 * a plain one, then the default.
 */
#include "foundation/SavePrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/EncodingData.h"
#include "foundation/FoundationServices.h"

class SavePrefsTest : public ::testing::Test {
 protected:
  SavePrefsTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    eng::log::setConsoleEnabled(false);
  }
  ~SavePrefsTest() override {
    // Runs before the store member is destroyed, so SavePrefs is not left pointing at a dead
    // store.
    setFoundationPrefs(nullptr);
    eng::log::setConsoleEnabled(true);
  }
  eng::Prefs store;
};

TEST_F(SavePrefsTest, IntegersAreStoredAsEightScrambledCharactersUnderTheEncodedKey) {
  SavePrefs::SetInt("Gem", 250);
  EXPECT_FALSE(store.hasKey("Gem"));
  ASSERT_TRUE(store.hasKey("R2Vt"));
  // Fixed texts pin the stored format. A changed encoding would still pass a round trip but could
  // no longer read entries saved earlier.
  EXPECT_EQ(store.getString("R2Vt"), "pqci7A==");
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 250);
  SavePrefs::SetFloat("Gem", 1.0f);
  EXPECT_EQ(store.getString("R2Vt"), "pqco6A==");
  EXPECT_EQ(SavePrefs::GetFloat("Gem", 0), 1.0f);
}

TEST_F(SavePrefsTest, AnEncodedEntryWinsOverALegacyPlainOne) {
  store.setInt("Crystal", 7);
  EXPECT_EQ(SavePrefs::GetInt("Crystal", 0), 7);
  EXPECT_FALSE(store.hasKey(EncodingData::Encode("Crystal")));  // reading never writes
  // Writes only the encoded entry. The plain 7 stays as it was, hidden behind the 9.
  SavePrefs::SetInt("Crystal", 9);
  EXPECT_EQ(SavePrefs::GetInt("Crystal", 0), 9);
  EXPECT_EQ(store.getInt("Crystal"), 7);
  store.setFloat("Volume", 0.25f);
  EXPECT_EQ(SavePrefs::GetFloat("Volume", 1.0f), 0.25f);
}

TEST_F(SavePrefsTest, ManyKeysReadInTurnEachGiveTheirOwnValue) {
  // More keys than the reader remembers encoded, read round and round: each
  // read must still find its own entry. Long names need a heap string.
  constexpr int kKeys = 13;
  auto key = [](int i) { return "QuiteALongKeyNameNumber" + std::to_string(i); };
  for (int i = 0; i < kKeys; ++i) SavePrefs::SetFloat(key(i), static_cast<float>(i) + 0.5f);
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < kKeys; ++i) {
      // 5 and 13 have no common factor, so each round visits every key once, in scattered order:
      // round 1 begins 1, 6, 11, 3.
      const int k = (i * 5 + round) % kKeys;
      EXPECT_EQ(SavePrefs::GetFloat(key(k), -1), static_cast<float>(k) + 0.5f) << key(k);
      EXPECT_EQ(SavePrefs::GetInt(key(k), -1), k) << key(k);
    }
  EXPECT_EQ(SavePrefs::GetFloat("QuiteALongKeyNameNumber99", -1), -1);
}

TEST_F(SavePrefsTest, AbsentEntriesGiveTheDefault) {
  EXPECT_EQ(SavePrefs::GetInt("Badges", 5), 5);
  EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 0.5f), 0.5f);
  EXPECT_EQ(SavePrefs::GetString("PlayerName", "Guest"), "Guest");
  // The default passes through a float too.
  EXPECT_EQ(SavePrefs::GetInt("Badges", (1 << 24) + 1), 1 << 24);
}

TEST_F(SavePrefsTest, IntegersComeBackThroughTheNearestFloat) {
  struct Case {
    int stored, read;
  };
  // Above 2^24 floats lie 2 apart and ties go to the even neighbour, so 16777219 becomes 16777220.
  // The largest int rounds up to 2^31, which does not fit, and is brought back to the limit on
  // reading.
  const Case cases[] = {{0, 0},
                        {-1, -1},
                        {1 << 24, 1 << 24},
                        {-(1 << 24), -(1 << 24)},
                        {(1 << 24) + 1, 1 << 24},
                        {(1 << 24) + 3, (1 << 24) + 4},
                        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                        {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
  for (const Case& c : cases) {
    SavePrefs::SetInt("N", c.stored);
    EXPECT_EQ(SavePrefs::GetInt("N", 0), c.read) << c.stored;
  }
}

TEST_F(SavePrefsTest, ADamagedOrNonIntegerEntryReadsAsTheDefault) {
  const std::string key = EncodingData::Encode("Gem");
  // The last text is the valid one for 250 without its final character.
  for (const char* bad : {"", "garbage!", "AAA=", "pqci7A="}) {
    store.setString(key, bad);
    EXPECT_EQ(SavePrefs::GetInt("Gem", 42), 42) << bad;
    EXPECT_EQ(SavePrefs::GetFloat("Gem", 4.5f), 4.5f) << bad;
  }
  for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    SavePrefs::SetFloat("Gem", v);
    EXPECT_EQ(SavePrefs::GetInt("Gem", 42), 42) << v;
  }
  // Finite but too large is held at the int limit, unlike infinity, which gives the default.
  SavePrefs::SetFloat("Gem", 1e20f);
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), std::numeric_limits<int>::max());
  SavePrefs::SetFloat("Gem", -2.75f);
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), -2);  // toward zero
}

TEST_F(SavePrefsTest, TextsArePlainAndANullTextIsEmpty) {
  SavePrefs::SetString("Language", "French");
  EXPECT_EQ(store.getString("Language"), "French");
  EXPECT_EQ(SavePrefs::GetString("Language", "English"), "French");
  // Null is stored as an empty text, so the key exists and the default is not used.
  SavePrefs::SetString("Language", static_cast<const char*>(nullptr));
  EXPECT_TRUE(store.hasKey("Language"));
  EXPECT_EQ(SavePrefs::GetString("Language", "English"), "");
}

TEST_F(SavePrefsTest, DeleteKeyTakesTheKeyAsGiven) {
  SavePrefs::SetInt("Gem", 3);
  SavePrefs::DeleteKey("Gem");
  // DeleteKey does not encode, so the number under "Gem" survives until its encoded key is given.
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 3);
  SavePrefs::DeleteKey(EncodingData::Encode("Gem"));
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 0);
  SavePrefs::SetInt("Gem", 3);
  SavePrefs::SetString("Language", "French");
  SavePrefs::DeleteAll();
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 0);
  EXPECT_EQ(SavePrefs::GetString("Language", "English"), "English");
}
