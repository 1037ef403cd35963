#pragma once
#include <SDL2/SDL_ttf.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class FontCache;

// A stretch of marked-up text with one look: text, an inline sprite, or a
// line break. Markup: <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>,
// <size=n> ... </size>, <sprite name="x">, <br> and "\n". Tags nest; a tag
// that is not understood, a closing tag with nothing open and a "<" without
// a ">" stay in the text as written, so malformed markup never loses text.
struct RichRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;     // the text, or the sprite's name
  bool colored = false;  // a colour tag applies; else the label's colour
  Color color = Color::white();
  float size = 0;  // font size in canvas units
  bool operator==(const RichRun&) const = default;
};

// Parses markup into runs; `baseSize` is the size outside any size tag.
void parseRichText(std::string_view source, float baseSize, std::vector<RichRun>& out);
std::vector<RichRun> parseRichText(std::string_view source, float baseSize);
// "#RRGGBB" or "#RRGGBBAA" (the "#" optional); false for anything else.
bool parseHtmlColor(std::string_view text, Color& out);

// One placed piece of laid-out text, in pixels from the top left of the
// text block (y down).
struct RichPiece {
  RichRun::Kind kind = RichRun::Kind::Text;
  std::string text;
  bool colored = false;
  Color color = Color::white();
  int pixelSize = 0;
  float x = 0, y = 0, width = 0, height = 0;
  int line = 0;
  const Sprite* sprite = nullptr;
};

struct RichLayoutSettings {
  float pixelsPerUnit = 1.0f;  // canvas scale: pixels per canvas unit
  float maxWidth = 0;          // pixels; 0 or less: no wrapping
  float alignX = 0;            // 0 left, 0.5 centre, 1 right (within maxWidth, or the widest line)
  float lineSpacing = 1.0f;
  float baseSize = 32.0f;      // canvas units, for empty lines
  std::function<const Sprite*(std::string_view)> findSprite;  // inline sprites (may be empty)
};

struct RichTextLayout {
  std::vector<RichPiece> pieces;
  float width = 0, height = 0;  // pixels
  int lineCount = 0;
};

// Lays the runs out in lines, wrapping at spaces. Without a font (nullptr
// cache or a font that did not open) it measures with an even estimate, so
// layout still works.
void layoutRichText(const std::vector<RichRun>& runs, const RichLayoutSettings& settings, FontCache* fonts,
                    RichTextLayout& out);

}  // namespace eng
