/*
 * Turns marked-up text into runs of one style, then places those runs on lines as pieces with
 * pixel positions. parseRichText() scans for tags and keeps the open colours and sizes on two
 * separate stacks. layoutRichText() takes the runs in two passes: the first breaks lines by
 * measuring word by word, the second measures the joined pieces and sets baselines and alignment.
 * Metrics serves both passes with font figures, or with estimates when there is no font.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view unquote(std::string_view s) {
  s = trim(s);
  // Only one matching pair is removed, and spaces inside the quotes are kept. The size check stops
  // a single quote character from matching itself.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

// Only s is folded to lower case, so p must be given in lower case; "COLOR=" then matches
// "color=".
bool startsWith(std::string_view s, std::string_view p) {
  if (s.size() < p.size()) return false;
  for (size_t i = 0; i < p.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != p[i]) return false;
  return true;
}

bool parseSize(std::string_view v, float& out) {
  v = unquote(v);
  if (v.empty()) return false;
  float f = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  // The number must fill the whole value, so "12px" is refused because ptr stops at the "p".
  // from_chars also reads "inf" and "nan", which is why the finite check is needed.
  if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(f) || f <= 0) return false;
  out = std::min(f, static_cast<float>(FontCache::kMaxSize));
  return true;
}

}  // namespace

bool parseHtmlColor(std::string_view text, Color& out) {
  text = unquote(text);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // The last two digits start as FF, so a six-digit colour is opaque: "#FF8000" gives 1, 128/255,
  // 0 and alpha 1. out is written only after every digit has passed.
  int v[8] = {0, 0, 0, 0, 0, 0, 15, 15};
  for (size_t i = 0; i < text.size(); ++i)
    if ((v[i] = hexDigit(text[i])) < 0) return false;
  out = Color((v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f,
              (v[6] * 16 + v[7]) / 255.0f);
  return true;
}

void parseRichText(std::string_view src, float baseSize, std::vector<RichRun>& out) {
  out.clear();
  std::vector<Color> colors;
  std::vector<float> sizes;
  // The innermost open tag wins. Colour and size have their own stacks, so their tags may close in
  // either order.
  auto style = [&](RichRun& r) {
    r.colored = !colors.empty();
    r.color = r.colored ? colors.back() : Color::white();
    r.size = sizes.empty() ? baseSize : sizes.back();
  };
  auto addText = [&](std::string_view t) {
    if (t.empty()) return;
    RichRun r;
    style(r);
    // Text that continues in the same style joins the previous run, for example after an empty
    // colour pair.
    if (!out.empty() && out.back().kind == RichRun::Kind::Text && out.back().colored == r.colored &&
        out.back().color == r.color && out.back().size == r.size) {
      out.back().text.append(t);
      return;
    }
    r.text = std::string(t);
    out.push_back(std::move(r));
  };
  auto addBreak = [&] {
    RichRun r;
    style(r);
    r.kind = RichRun::Kind::LineBreak;
    out.push_back(std::move(r));
  };
  auto addPlain = [&](std::string_view t) {  // text with its own line breaks
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      // A "\r" is dropped and only "\n" breaks, so "\r\n" gives one break and "a\rb" becomes "ab".
      if (t[i] == '\n' || t[i] == '\r') {
        addText(t.substr(start, i - start));
        if (t[i] == '\n') addBreak();
        start = i + 1;
      }
    }
    addText(t.substr(start));
  };

  // plain marks the start of the text not yet put out, and i is the scan position.
  size_t i = 0, plain = 0;
  while (i < src.size()) {
    if (src[i] != '<') {
      ++i;
      continue;
    }
    size_t close = src.find('>', i + 1);
    size_t nextOpen = src.find('<', i + 1);
    // In "a < b <br>" the first "<" meets another "<" before any ">", so it is passed over and the
    // real tag is still found.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      ++i;  // a lone "<" is text
      continue;
    }
    std::string_view tag = trim(src.substr(i + 1, close - i - 1));
    // While this stays false, plain does not move, so the tag's own characters go out with the
    // text around them.
    bool handled = false;
    // The text before the tag keeps the style that held before it.
    auto flush = [&] { addPlain(src.substr(plain, i - plain)); };
    if (startsWith(tag, "color=")) {
      Color c;
      if (parseHtmlColor(tag.substr(6), c)) {
        flush();
        colors.push_back(c);
        handled = true;
      }
    } else if (startsWith(tag, "/color") && trim(tag.substr(6)).empty()) {
      if (!colors.empty()) {
        flush();
        colors.pop_back();
        handled = true;
      }
    } else if (startsWith(tag, "size=")) {
      float s;
      if (parseSize(tag.substr(5), s)) {
        flush();
        sizes.push_back(s);
        handled = true;
      }
    } else if (startsWith(tag, "/size") && trim(tag.substr(5)).empty()) {
      if (!sizes.empty()) {
        flush();
        sizes.pop_back();
        handled = true;
      }
    } else if (startsWith(tag, "sprite ")) {
      std::string_view rest = trim(tag.substr(7));
      // Drops the slash of a self-closing tag, which would otherwise become part of the name.
      if (!rest.empty() && rest.back() == '/') rest = trim(rest.substr(0, rest.size() - 1));
      if (startsWith(rest, "name=")) {
        std::string_view name = unquote(rest.substr(5));
        // Anything after the name leaves a quote or space in it, so a sprite tag with further
        // attributes stays as text.
        if (!name.empty() && name.find_first_of("\"' ") == std::string_view::npos) {
          flush();
          RichRun r;
          style(r);
          r.kind = RichRun::Kind::Sprite;
          r.text = std::string(name);
          out.push_back(std::move(r));
          handled = true;
        }
      }
    } else if (startsWith(tag, "br") && (tag.size() == 2 || trim(tag.substr(2)) == "/")) {
      flush();
      addBreak();
      handled = true;
    }
    if (handled) plain = close + 1;
    i = close + 1;
  }
  // Puts out what follows the last handled tag, or the whole source when there was none.
  addPlain(src.substr(plain));
}

std::vector<RichRun> parseRichText(std::string_view source, float baseSize) {
  std::vector<RichRun> out;
  parseRichText(source, baseSize, out);
  return out;
}

// ---------------------------------------------------------------- layout

namespace {

// Font figures in pixels for a pixel size. Without a font, ascent and descent are taken as 0.8 and
// 0.2 of the size, so together they make up the full size.
struct Metrics {
  FontCache* fonts;
  TTF_Font* font(int px) { return fonts ? fonts->font(px) : nullptr; }
  float width(std::string_view s, int px) {
    if (s.empty()) return 0;
    if (TTF_Font* f = font(px)) {
      // SDL_ttf needs a terminated string, which a string_view does not promise.
      std::string tmp(s);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(f, tmp.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    size_t cps = 0;  // code points, for the estimate
    for (char c : s)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++cps;
    // UTF-8 continuation bytes were not counted, so two accented letters at 20 px come to 22 px.
    return 0.55f * px * static_cast<float>(cps);
  }
  float ascent(int px) {
    if (TTF_Font* f = font(px)) return static_cast<float>(TTF_FontAscent(f));
    return 0.8f * px;
  }
  float descent(int px) {
    // SDL_ttf gives the descent as a negative number below the baseline; the sign is turned so
    // that it adds to the ascent.
    if (TTF_Font* f = font(px)) return static_cast<float>(-TTF_FontDescent(f));
    return 0.2f * px;
  }
  float lineSkip(int px) {
    if (TTF_Font* f = font(px)) return static_cast<float>(TTF_FontLineSkip(f));
    return 1.17f * px;
  }
};

}  // namespace

void layoutRichText(const std::vector<RichRun>& runs, const RichLayoutSettings& st, FontCache* fonts,
                    RichTextLayout& out) {
  out.pieces.clear();
  out.width = out.height = 0;
  out.lineCount = 0;
  Metrics m{fonts};
  float ppu = st.pixelsPerUnit > 0 ? st.pixelsPerUnit : 1.0f;
  // Canvas units to whole pixels: size 16 at a scale of 1.5 becomes 24. The lower limit keeps tiny
  // text at 1 px.
  auto pxOf = [&](float size) { return std::clamp(static_cast<int>(std::lround(size * ppu)), 1, FontCache::kMaxSize); };
  const bool wrap = st.maxWidth > 0;

  // Pass 1: place words on lines (x only), pieces per run per line.
  int line = 0;
  float x = 0;
  // Set by the first word or sprite on a line. Wrapping requires it, so a word wider than maxWidth
  // stays on a line of its own instead of leaving an empty one before it.
  bool lineHasInk = false;
  // Entry l is the index of the first piece on line l. With the closing entry added after the
  // loop, line l covers entries l up to l + 1, and a blank line has two equal entries.
  std::vector<size_t> lineStarts{0};
  auto newLine = [&] {
    ++line;
    x = 0;
    lineHasInk = false;
    lineStarts.push_back(out.pieces.size());
  };
  auto appendText = [&](const RichRun& r, int px, std::string_view word) {
    // Words of one look on one line grow a single piece, which is then measured as a whole in pass
    // 2.
    if (!out.pieces.empty() && out.pieces.back().line == line && out.pieces.back().kind == RichRun::Kind::Text &&
        out.pieces.back().pixelSize == px && out.pieces.back().colored == r.colored &&
        out.pieces.back().color == r.color) {
      out.pieces.back().text.append(word);
      return;
    }
    RichPiece p;
    p.kind = RichRun::Kind::Text;
    p.colored = r.colored;
    p.color = r.color;
    p.pixelSize = px;
    p.line = line;
    p.x = x;
    p.text = std::string(word);
    out.pieces.push_back(std::move(p));
  };
  for (const RichRun& r : runs) {
    int px = pxOf(r.size);
    if (r.kind == RichRun::Kind::LineBreak) {
      newLine();
      continue;
    }
    if (r.kind == RichRun::Kind::Sprite) {
      const Sprite* s = st.findSprite ? st.findSprite(r.text) : nullptr;
      float h = static_cast<float>(px);
      // As tall as the font size with the sprite's proportions kept: 64 by 32 at 20 px is 40 wide.
      // A missing sprite takes up a square.
      float w = (s && s->rect.h > 0) ? h * static_cast<float>(s->rect.w) / static_cast<float>(s->rect.h) : h;
      if (wrap && lineHasInk && x + w > st.maxWidth) newLine();
      RichPiece p;
      p.kind = RichRun::Kind::Sprite;
      p.text = r.text;
      p.sprite = s;
      p.pixelSize = px;
      p.line = line;
      p.x = x;
      p.width = w;
      p.height = h;
      out.pieces.push_back(std::move(p));
      x += w;
      lineHasInk = true;
      continue;
    }
    std::string_view t = r.text;
    size_t i = 0;
    // Each turn takes a stretch of only spaces or of only other characters.
    while (i < t.size()) {
      bool space = t[i] == ' ';
      size_t j = i;
      while (j < t.size() && (t[j] == ' ') == space) ++j;
      std::string_view word = t.substr(i, j - i);
      i = j;
      if (space) {
        // This also drops leading spaces after an explicit break, but those on the very first line
        // are kept.
        if (wrap && !lineHasInk && line > 0 && x == 0) continue;  // a wrapped line starts at its first word
        appendText(r, px, word);
        x += m.width(word, px);
        continue;
      }
      float w = m.width(word, px);
      // With maxWidth 100 and x at 80, a word of 30 starts the next line at x 0.
      if (wrap && lineHasInk && x + w > st.maxWidth) {
        // Trailing spaces stay on the line they end, unmeasured by alignment below.
        newLine();
      }
      appendText(r, px, word);
      x += w;
      lineHasInk = true;
    }
  }
  // Empty input still counts as one line and gets the base font's height.
  out.lineCount = line + 1;
  lineStarts.push_back(out.pieces.size());

  // Pass 2: measure pieces, heights and baselines, alignment.
  std::vector<float> lineWidths(static_cast<size_t>(out.lineCount), 0.0f);
  float top = 0;
  int basePx = pxOf(st.baseSize);
  for (int l = 0; l < out.lineCount; ++l) {
    size_t a = lineStarts[static_cast<size_t>(l)], b = lineStarts[static_cast<size_t>(l) + 1];
    float asc = 0, desc = 0, skip = 0, cx = 0;
    // Spaces at the end of a wrapped line do not count for its width.
    for (size_t k = a; k < b; ++k) {
      RichPiece& p = out.pieces[k];
      p.x = cx;
      if (p.kind == RichRun::Kind::Text) {
        // The joined text may differ in width from the sum of its words, so x is rebuilt from
        // these widths too.
        p.width = m.width(p.text, p.pixelSize);
        p.height = m.ascent(p.pixelSize) + m.descent(p.pixelSize);
        asc = std::max(asc, m.ascent(p.pixelSize));
        desc = std::max(desc, m.descent(p.pixelSize));
      } else {
        // An inline sprite sits a fifth of its height below the baseline.
        asc = std::max(asc, 0.8f * p.height);
        desc = std::max(desc, 0.2f * p.height);
      }
      skip = std::max(skip, m.lineSkip(p.pixelSize));
      cx += p.width;
    }
    float inkWidth = cx;
    if (b > a && out.pieces[b - 1].kind == RichRun::Kind::Text) {
      const RichPiece& last = out.pieces[b - 1];
      // Only the last piece is looked at: "ab  " counts as wide as "ab", and a piece of nothing
      // but spaces ends the line's ink where it starts.
      size_t keep = last.text.find_last_not_of(' ');
      if (keep != std::string::npos && keep + 1 < last.text.size())
        inkWidth = last.x + m.width(std::string_view(last.text).substr(0, keep + 1), last.pixelSize);
      else if (keep == std::string::npos)
        inkWidth = last.x;
    }
    // A blank line has no pieces to measure, so the base size gives it its height.
    if (b == a) {
      asc = m.ascent(basePx);
      desc = m.descent(basePx);
      skip = m.lineSkip(basePx);
    }
    // On a line of mixed sizes the tallest ascent and deepest descent may come from different
    // pieces and add up to more than any line skip.
    float height = std::max(skip, asc + desc) * st.lineSpacing;
    float baseline = top + asc;
    for (size_t k = a; k < b; ++k) {
      RichPiece& p = out.pieces[k];
      // Pieces of different sizes share a baseline: on a line with ascent 32, a piece with ascent
      // 16 starts 16 px below the line's top.
      p.y = p.kind == RichRun::Kind::Text ? baseline - m.ascent(p.pixelSize) : baseline - 0.8f * p.height;
    }
    lineWidths[static_cast<size_t>(l)] = inkWidth;
    out.width = std::max(out.width, inkWidth);
    top += height;
  }
  out.height = top;
  // A 60 px line centred in a box of 100 moves right by 20. An unbreakable line wider than the box
  // gets a negative shift and sticks out on both sides.
  float box = wrap ? st.maxWidth : out.width;
  if (st.alignX > 0) {
    for (RichPiece& p : out.pieces) p.x += (box - lineWidths[static_cast<size_t>(p.line)]) * st.alignX;
  }
}

}  // namespace eng
