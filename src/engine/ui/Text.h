#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// A text label: lays out its rich-text runs itself (colour, size, line
// breaks, inline sprites from the sprite library) and draws them with the
// project's font over SDL2_ttf. Texts are drawn in white and tinted, so a
// colour change costs nothing; a text, size or width change lays out again.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a) { alignment_ = a; dirty_ = true; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s) { lineSpacing_ = s; dirty_ = true; }
  // Wrap at the rectangle's width (else lines run on past it).
  bool wrap() const { return wrap_; }
  void setWrap(bool w) { wrap_ = w; dirty_ = true; }

  // The parsed runs of the current text.
  const std::vector<RichRun>& runs() const { return runs_; }
  // The current layout (pixels at the canvas scale).
  const RichTextLayout& layout();
  // The size the text needs in canvas units: unwrapped width, height at the
  // current width.
  float preferredWidth();
  float preferredHeight();

  void draw(UiDrawContext& ctx) override;
  void onDestroy() override;

 private:
  void relayoutIfNeeded();
  void dropTextures(bool destroyNow);

  std::string text_;
  float fontSize_ = 32.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.0f;
  bool wrap_ = true;
  std::vector<RichRun> runs_;
  RichTextLayout layout_;
  bool dirty_ = true;
  float laidScale_ = 0, laidWidth_ = -1;
  // One texture per text piece, made with `texRenderer_`.
  std::vector<SDL_Texture*> textures_;
  SDL_Renderer* texRenderer_ = nullptr;
  bool texturesValid_ = false;
};

}  // namespace eng
