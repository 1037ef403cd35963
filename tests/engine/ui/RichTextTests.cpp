/*
 * Checks rich text in two stages: parseRichText turns markup into runs of text, sprites and line
 * breaks, and layoutRichText places those runs as pieces on lines. The parser tests need no scene;
 * the layout tests use a fixture that supplies the font cache. The last test joins both stages
 * through a Text component, which must parse and lay out again when its text or width changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {

using eng::Color;
using eng::RichRun;
using Kind = eng::RichRun::Kind;

// Flattens runs to one string for comparison: a sprite becomes its name in square brackets and a
// break becomes a newline. Colour and size are lost, so tests that care about those look at the
// runs directly.
std::string plainText(const std::vector<RichRun>& runs) {
  std::string s;
  for (const RichRun& r : runs) {
    if (r.kind == Kind::Text) s += r.text;
    else if (r.kind == Kind::LineBreak) s += "\n";
    else s += "[" + r.text + "]";
  }
  return s;
}

TEST(RichTextParse, ColourSizeAndSpriteTagsOfTheGameTexts) {
  // "+{0} {1}" with a number and the crystal tag, a stat colour, a size tag.
  auto runs = eng::parseRichText("+25 <sprite name=\"crystal\"><color=#FF8A00FF>120</color> <size=24>s</size>", 32);
  // Every change of style starts a new run, so the single space between </color> and <size=24> is
  // a run of its own.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "+25 ");
  EXPECT_FALSE(runs[0].colored);
  EXPECT_EQ(runs[0].size, 32);
  EXPECT_EQ(runs[1].kind, Kind::Sprite);
  EXPECT_EQ(runs[1].text, "crystal");
  EXPECT_EQ(runs[2].text, "120");
  EXPECT_TRUE(runs[2].colored);
  // Hex pairs map to channels over 255: 8A is 138, and the last pair is alpha.
  EXPECT_EQ(runs[2].color, Color(1.0f, 138 / 255.0f, 0, 1));
  EXPECT_EQ(runs[3].text, " ");
  EXPECT_EQ(runs[4].text, "s");
  EXPECT_EQ(runs[4].size, 24);
}

TEST(RichTextParse, TagsNestAndCloseInnermostFirst) {
  // After the inner </color>, "c" must return to the outer colour rather than to none. The size
  // tag changes the size alone, so "d" keeps that colour, and "e" is back to the defaults. Six
  // digits mean alpha 1, while 80 as a fourth pair means 128 / 255.
  auto runs = eng::parseRichText("<color=#102030>a<color=#FFFFFF80>b</color>c<size=10>d</size></color>e", 20);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].color, Color(16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1));
  EXPECT_EQ(runs[1].color, Color(1, 1, 1, 128 / 255.0f));
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_EQ(runs[2].color, runs[0].color);
  EXPECT_EQ(runs[3].size, 10);
  EXPECT_TRUE(runs[3].colored);
  EXPECT_EQ(runs[4].text, "e");
  EXPECT_FALSE(runs[4].colored);
  EXPECT_EQ(runs[4].size, 20);
}

TEST(RichTextParse, LineBreaks) {
  // All three spellings give one break each; "\r\n" must not leave a stray "\r" or count twice.
  auto runs = eng::parseRichText("one\ntwo<br>three\r\n", 20);
  EXPECT_EQ(plainText(runs), "one\ntwo\nthree\n");
}

TEST(RichTextParse, MalformedMarkupKeepsItsText) {
  struct Case {
    const char* source;
    const char* shown;
  };
  // A tag that is not accepted is shown as typed. A refused opening tag opens nothing, so its
  // closing tag has nothing to close and stays too. In "<<color=#FF0000>>" the first "<" is text,
  // the tag is taken and the last ">" is text, giving "<>". Sprite names may drop their quotes but
  // may not be empty or contain a space.
  const Case cases[] = {
      {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},  // bad colour: both tags stay
      {"<color=#FFF>x", "<color=#FFF>x"},                         // three digits are not a colour
      {"a</color>b", "a</color>b"},                               // closes nothing
      {"<size=-4>x</size>", "<size=-4>x</size>"},
      {"<size=big>x", "<size=big>x"},
      {"<size=40>unclosed", "unclosed"},  // an open tag runs to the end
      {"5 < 6 and 7 > 3", "5 < 6 and 7 > 3"},
      {"<", "<"},
      {"<<color=#FF0000>>", "<>"},
      {"<b>bold</b>", "<b>bold</b>"},  // not a tag of ours
      {"<sprite name=\"\">", "<sprite name=\"\">"},
      {"<sprite name=\"a b\">", "<sprite name=\"a b\">"},
      {"<sprite name=gem>", "[gem]"},
      {"<sprite name=\"gem\"/>", "[gem]"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plainText(eng::parseRichText(c.source, 20)), c.shown) << c.source;
}

TEST(RichTextParse, HtmlColours) {
  Color c;
  EXPECT_TRUE(eng::parseHtmlColor("#0092D9", c));
  EXPECT_EQ(c, Color(0, 146 / 255.0f, 217 / 255.0f, 1));
  EXPECT_TRUE(eng::parseHtmlColor("E700E380", c));
  EXPECT_EQ(c, Color(231 / 255.0f, 0, 227 / 255.0f, 128 / 255.0f));
  // Only six or eight hex digits are accepted, with or without "#". The list covers no digits,
  // lengths 5, 7 and 9, a non-hex letter and a colour name.
  for (const char* bad : {"", "#", "#12345", "#1234567", "#123456789", "#12345G", "red"})
    EXPECT_FALSE(eng::parseHtmlColor(bad, c)) << bad;
}

TEST(RichTextParse, HugeSizesAreCapped) {
  auto runs = eng::parseRichText("<size=99999999>x", 20);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size, static_cast<float>(eng::FontCache::kMaxSize));
}

// Layout with the project's font.
class RichTextLayout : public uitest::UiScene {
 protected:
  // Parses and lays out in one go, with the same size 20 for both stages. A maxWidth of 0 means no
  // wrapping. The result type needs its eng:: prefix because the plain name means this fixture
  // here.
  eng::RichTextLayout lay(std::string_view text, float maxWidth, float alignX = 0) {
    eng::RichLayoutSettings st;
    st.maxWidth = maxWidth;
    st.alignX = alignX;
    st.baseSize = 20;
    eng::RichTextLayout out;
    eng::layoutRichText(eng::parseRichText(text, 20), st, &ui->fonts(), out);
    return out;
  }
};

TEST_F(RichTextLayout, TheProjectFontLoadsFromTheAssets) {
  ASSERT_NE(ui->fonts().font(20), nullptr);
  // Asking twice for one size must give the same pointer, so the cache does not open the font
  // again.
  EXPECT_EQ(ui->fonts().font(20), ui->fonts().font(20));
}

TEST_F(RichTextLayout, WrapsAtSpacesAndBreaksLines) {
  auto one = lay("alpha beta gamma", 0);
  EXPECT_EQ(one.lineCount, 1);
  float full = one.width;
  // 60% of the full width has room for two of the three words, which gives exactly two lines.
  auto wrapped = lay("alpha beta gamma", full * 0.6f);
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_LT(wrapped.width, full * 0.6f + 0.5f);
  EXPECT_NEAR(wrapped.height, 2 * one.height, 1.0f);
  // The second line starts at its first word, not with a space.
  for (const auto& p : wrapped.pieces)
    if (p.line == 1) {
      EXPECT_EQ(p.x, 0);
      EXPECT_NE(p.text.front(), ' ');
    }
  // The empty line between the two breaks counts and takes the full height of a line.
  auto broken = lay("a\n\nb", 0);
  EXPECT_EQ(broken.lineCount, 3);
  EXPECT_NEAR(broken.height, 3 * one.height, 1.0f);
  // A word longer than the line stays whole on a line of its own.
  auto narrow = lay("incomprehensibilities ok", 10);
  // The long word overflows the width of 10 without being split, and no empty line is put before
  // it.
  EXPECT_EQ(narrow.lineCount, 2);
}

TEST_F(RichTextLayout, BiggerSizeRaisesTheLineAndSharesTheBaseline) {
  auto small = lay("ab", 0);
  auto mixed = lay("a<size=40>b</size>", 0);
  EXPECT_GT(mixed.height, small.height * 1.5f);
  ASSERT_EQ(mixed.pieces.size(), 2u);
  const auto& a = mixed.pieces[0];
  const auto& b = mixed.pieces[1];
  TTF_Font* f20 = ui->fonts().font(20);
  TTF_Font* f40 = ui->fonts().font(40);
  // A piece's y is its top edge and grows downwards, so top plus ascent is the baseline. The
  // smaller glyph therefore sits lower in the line by the difference of the two ascents.
  EXPECT_FLOAT_EQ(a.y + TTF_FontAscent(f20), b.y + TTF_FontAscent(f40));
  EXPECT_FLOAT_EQ(b.x, a.width);
}

TEST_F(RichTextLayout, CentredAndRightAlignedLines) {
  auto left = lay("ab", 200);
  auto mid = lay("ab", 200, 0.5f);
  auto right = lay("ab", 200, 1);
  EXPECT_EQ(left.pieces[0].x, 0);
  // The free space is shared out by alignX: for a text 20 wide in 200, the centre setting starts
  // it at 90 and the right setting at 180.
  EXPECT_FLOAT_EQ(mid.pieces[0].x, (200 - left.width) / 2);
  EXPECT_FLOAT_EQ(right.pieces[0].x, 200 - left.width);
}

TEST_F(RichTextLayout, InlineSpriteTakesTheLineHeightAndItsAspect) {
  eng::Sprite gem;
  gem.name = "gem";
  gem.rect = {0, 0, 64, 32};
  eng::RichLayoutSettings st;
  st.baseSize = 20;
  // Sprites are found through this callback by name. The pieces keep a pointer to the result, so
  // the sprite must outlive the layout.
  st.findSprite = [&](std::string_view n) -> const eng::Sprite* { return n == "gem" ? &gem : nullptr; };
  eng::RichTextLayout out;
  eng::layoutRichText(eng::parseRichText("5 <sprite name=\"gem\"> x", 20), st, &ui->fonts(), out);
  ASSERT_EQ(out.pieces.size(), 3u);
  EXPECT_EQ(out.pieces[1].sprite, &gem);
  EXPECT_EQ(out.pieces[1].height, 20);
  // The height is the base size 20 and the width follows the 64x32 rectangle: 20 * 64 / 32 = 40.
  EXPECT_EQ(out.pieces[1].width, 40);
  EXPECT_FLOAT_EQ(out.pieces[2].x, out.pieces[1].x + 40);
}

TEST_F(RichTextLayout, MissingFontStillLaysOutWithAnEstimate) {
  eng::log::setConsoleEnabled(false);
  ui->fonts().setFontAsset("fonts/NoSuchFont.ttf");
  // A failed EXPECT carries on, so the console is switched back on below in either case; an ASSERT
  // would return early and leave it off for later tests.
  EXPECT_EQ(ui->fonts().font(20), nullptr);
  auto l = lay("abc def", 0);
  eng::log::setConsoleEnabled(true);
  EXPECT_EQ(l.lineCount, 1);
  EXPECT_GT(l.width, 0);
  ui->fonts().setFontAsset("../../outside.ttf");  // names that climb out are refused
  EXPECT_EQ(ui->fonts().font(20), nullptr);
}

TEST_F(RichTextLayout, LabelRelaysOutOnTextAndWidthChanges) {
  auto& c = canvas();
  auto& o = eng::createUiObject("label", &c.transform());
  auto& rt = eng::rectTransformOf(o);
  rt.setSizeDelta({100000, 100});
  auto& t = o.addComponent<eng::Text>();
  t.setFontSize(20);
  t.setText("alpha beta gamma");
  ui->layout();
  EXPECT_EQ(t.layout().lineCount, 1);
  float w = t.preferredWidth();
  // There is no ui->layout() call after this: layout() on the label has to notice the new width
  // itself. The same goes for runs() after setText below.
  rt.setSizeDelta({w * 0.6f, 100});
  EXPECT_EQ(t.layout().lineCount, 2);
  t.setText("<color=#zz>broken</color>");
  EXPECT_EQ(plainText(t.runs()), "<color=#zz>broken</color>");
}

}  // namespace
