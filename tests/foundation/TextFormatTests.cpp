/*
 * Checks that numbered items in a format are replaced by the arguments as text, and that items
 * which cannot be filled stay as written.
 */
#include "foundation/TextFormat.h"

#include <gtest/gtest.h>

#include "foundation/EventID.h"

TEST(FormatText, FillsNumberedItems) {
  EXPECT_EQ(FormatText("HeroLevel{0}", "Arden"), "HeroLevelArden");
  EXPECT_EQ(FormatText("StarsLevel{0}Stage{1}", 3, 12), "StarsLevel3Stage12");
  EXPECT_EQ(FormatText("{1}-{0}-{1}", "a", "b"), "b-a-b");
  EXPECT_EQ(FormatText("ClaimedQuest{0}{1}", EventID::GemChanged, 2), "ClaimedQuestGemChanged2");
  EXPECT_EQ(FormatText("{0} / {1}", 2.5f, true), "2.5 / true");
  // A width of 4 pads "ab" with two spaces on the left, -4 on the right. The part after a colon
  // has no effect on a text.
  EXPECT_EQ(FormatText("[{0,4}] [{0,-4}] [{0:00}]", "ab"), "[  ab] [ab  ] [ab]");
  EXPECT_EQ(FormatText("{{0}} is {0}", "x"), "{0} is x");
}

TEST(FormatText, TableMistakesStayAsWrittenInsteadOfThrowing) {
  struct Case {
    const char* format;
    const char* expected;
  };
  // With one argument only index 0 can be filled. The eleven-digit index exceeds an int and must
  // not wrap round to a valid one.
  const Case cases[] = {
      {"{1}", "{1}"},          {"{", "{"},         {"}", "}"},         {"{0", "{0"},
      {"{x}", "{x}"},          {"{}", "{}"},       {"{-1}", "{-1}"},   {"{0,}", "{0,}"},
      {"{0}{", "v{"},          {"a}b{0}", "a}bv"}, {"{99999999999}", "{99999999999}"},
      {"50% {0}!", "50% v!"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, "v"), c.expected) << c.format;
  EXPECT_EQ(FormatText("no items", std::span<const std::string>{}), "no items");
  EXPECT_EQ(FormatText("{0}", std::span<const std::string>{}), "{0}");
}
