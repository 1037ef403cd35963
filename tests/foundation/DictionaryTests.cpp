/*
 * Checks Dictionary mainly through its iteration order: a test builds a small map, changes it, and
 * compares the keys joined by order() with an expected string. Single-letter keys make that string
 * read as the slot layout, so slot reuse is pinned along with lookup results.
 */
#include "foundation/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Dict = Dictionary<std::string, int>;
std::string order(const Dict& d) {
  std::string out;
  for (const auto& [k, v] : d) out += k;
  return out;
}
}  // namespace

TEST(Dictionary, WalksInInsertionOrderWithoutRemovals) {
  Dict d;
  for (const char* k : {"C", "A", "E", "B", "D"}) d.add(k, 0);
  EXPECT_EQ(order(d), "CAEBD");
}

TEST(Dictionary, AnEntryAddedAfterARemovalTakesTheMostRecentlyFreedSlot) {
  Dict d{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}};
  d.remove("B");
  d.add("E", 5);
  EXPECT_EQ(order(d), "AECD");
  d.remove("A");
  d.remove("D");
  d.add("F", 6);  // D's slot, freed last
  d.add("G", 7);  // then A's
  d.add("H", 8);  // then a new slot at the end
  // Slot by slot: G in A's old place, E still in B's, C untouched, F in D's, and H appended.
  EXPECT_EQ(order(d), "GECFH");
  d.remove("G");
  d.remove("E");
  d.remove("C");
  d.remove("F");
  d.remove("H");
  EXPECT_TRUE(d.empty());
  d.add("X", 0);  // the slots stay until cleared: H's slot, the last one freed
  d.add("Y", 0);  // F's
  EXPECT_EQ(order(d), "YX");
}

TEST(Dictionary, ClearAndCopiesStartFromAnEmptySlotArray) {
  Dict d{{"A", 1}, {"B", 2}, {"C", 3}};
  d.remove("A");
  // The copy holds just the live entries B and C, without a free slot, so Z goes to its end. The
  // source still has A's slot free, so there Z comes first.
  Dict copy = d;
  copy.add("Z", 0);
  EXPECT_EQ(order(copy), "BCZ");
  d.add("Z", 0);
  EXPECT_EQ(order(d), "ZBC");
  d.clear();
  d.add("Q", 0);
  d.add("R", 0);
  EXPECT_EQ(order(d), "QR");
}

TEST(Dictionary, AddRaisesOnADuplicateWhileSetAndIndexReplaceInPlace) {
  Dict d{{"A", 1}, {"B", 2}};
  EXPECT_THROW(d.add("A", 9), std::invalid_argument);
  EXPECT_FALSE(d.tryAdd("B", 9));
  d.set("A", 7);
  d["B"] = 8;
  d["C"] = 3;
  EXPECT_EQ(order(d), "ABC");
  EXPECT_EQ(d.at("A"), 7);
  EXPECT_EQ(d.at("B"), 8);
  EXPECT_THROW(d.at("Z"), std::out_of_range);
  EXPECT_EQ(d.tryGet("Z"), nullptr);
  EXPECT_FALSE(d.remove("Z"));
  EXPECT_EQ(d.find("B")->second, 8);
  EXPECT_EQ(d.find("Z"), d.end());
}
