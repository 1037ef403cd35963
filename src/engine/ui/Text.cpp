/*
 * Keeps a label's parsed runs, their layout and one texture per piece in step, redoing each stage
 * only when its input changed. Setters parse or mark the layout dirty; relayoutIfNeeded() does the
 * layout on demand and invalidates the textures; draw() rebuilds those and emits a quad per
 * visible piece. The layout is in pixels at the canvas scale, so positions are divided by
 * laidScale_ to return to local units.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  parseRichText(text_, fontSize_, runs_);
  dirty_ = true;
}

void Text::setFontSize(float size) {
  size = size > 0 ? size : 1.0f;
  if (size == fontSize_) return;
  fontSize_ = size;
  // The parser takes the font size, so the runs are rebuilt too, not just the layout.
  parseRichText(text_, fontSize_, runs_);
  dirty_ = true;
}

void Text::relayoutIfNeeded() {
  float scale = std::fabs(transform().lossyScale().x);
  if (scale < 1e-6f) scale = 1.0f;
  float width = rectTransform().rect().width;
  // Scale and width are compared here because they can change through the transform, without any
  // setter of this class setting dirty_.
  if (!dirty_ && scale == laidScale_ && width == laidWidth_) return;
  RichLayoutSettings st;
  st.pixelsPerUnit = scale;
  st.maxWidth = wrap_ ? width * scale : 0;
  if (wrap_ && st.maxWidth <= 0) st.maxWidth = 0.001f;  // a zero-wide label still wraps word by word
  int col = static_cast<int>(alignment_) % 3;
  // The anchors run in rows of three: MiddleRight is 5, so column 5 % 3 = 2 gives alignX 1, and
  // draw() gets row 5 / 3 = 1.
  st.alignX = col * 0.5f;
  st.lineSpacing = lineSpacing_;
  st.baseSize = fontSize_;
  UiSystem& u = ui();
  st.findSprite = [&u](std::string_view name) -> const Sprite* {
    SpriteLibrary* lib = u.spriteLibrary();
    return lib ? &lib->get(name) : nullptr;
  };
  layoutRichText(runs_, st, &u.fonts(), layout_);
  if (!wrap_) {
    // Alignment of unwrapped text is against the rectangle, not the widest line.
    float box = width * scale;
    // A 120 pixel wide layout in a 200 pixel box moves right by 40 when centred; text wider than
    // the box gets a negative shift and overhangs.
    for (RichPiece& p : layout_.pieces) p.x += (box - layout_.width) * st.alignX;
  }
  laidScale_ = scale;
  laidWidth_ = width;
  dirty_ = false;
  texturesValid_ = false;
}

const RichTextLayout& Text::layout() {
  relayoutIfNeeded();
  return layout_;
}

float Text::preferredWidth() {
  RichLayoutSettings st;
  st.lineSpacing = lineSpacing_;
  st.baseSize = fontSize_;
  // Measured into a local layout at the last laid scale, so layout_ and the textures stay as they
  // are; before the first layout the scale is 1.
  st.pixelsPerUnit = laidScale_ > 0 ? laidScale_ : 1.0f;
  UiSystem& u = ui();
  st.findSprite = [&u](std::string_view name) -> const Sprite* {
    SpriteLibrary* lib = u.spriteLibrary();
    return lib ? &lib->get(name) : nullptr;
  };
  RichTextLayout l;
  layoutRichText(runs_, st, &u.fonts(), l);
  return l.width / st.pixelsPerUnit;
}

float Text::preferredHeight() {
  relayoutIfNeeded();
  return layout_.height / laidScale_;
}

// With `destroyNow` false the textures are handed to the UiSystem, whose draw() destroys them
// later.
void Text::dropTextures(bool destroyNow) {
  for (SDL_Texture* t : textures_) {
    if (!t) continue;
    if (destroyNow) SDL_DestroyTexture(t);
    else if (UiSystem* u = World::currentOrNull() ? World::current().findService<UiSystem>() : nullptr)
      u->retireTexture(t, texRenderer_);
  }
  textures_.clear();
  texturesValid_ = false;
}

void Text::onDestroy() { dropTextures(false); }

void Text::draw(UiDrawContext& ctx) {
  relayoutIfNeeded();
  if (!ctx.renderer) return;
  if (texRenderer_ != ctx.renderer) {
    textures_.clear();  // made with another renderer, which owns them
    texturesValid_ = false;
    texRenderer_ = ctx.renderer;
  }
  if (!texturesValid_) {
    dropTextures(true);  // drawing with their renderer: it is alive
    FontCache& fonts = ctx.ui ? ctx.ui->fonts() : ui().fonts();
    // Indices match layout_.pieces; sprites, blank text and failed renders keep a null entry, so
    // the loop below can index by piece.
    textures_.assign(layout_.pieces.size(), nullptr);
    for (size_t i = 0; i < layout_.pieces.size(); ++i) {
      const RichPiece& p = layout_.pieces[i];
      if (p.kind != RichRun::Kind::Text || p.text.find_first_not_of(' ') == std::string::npos) continue;
      TTF_Font* f = fonts.font(p.pixelSize);
      if (!f) continue;
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;
      textures_[i] = SDL_CreateTextureFromSurface(ctx.renderer, s);
      SDL_FreeSurface(s);
    }
    texturesValid_ = true;
  }
  Rect r = rectTransform().rect();
  float scale = laidScale_;
  int row = static_cast<int>(alignment_) / 3;  // 0 upper, 1 middle, 2 lower
  // For a rectangle 100 high at r.y = 0 with text 40 high, the top of the block is at 100, 70 or
  // 40 for upper, middle and lower.
  float blockTop = r.y + r.height - (r.height - layout_.height / scale) * row * 0.5f;
  const Transform& t = transform();
  for (size_t i = 0; i < layout_.pieces.size(); ++i) {
    const RichPiece& p = layout_.pieces[i];
    SDL_Texture* tex = nullptr;
    Vec2 uv0{0, 0}, uv1{1, 1};
    float w = p.width, h = p.height;
    Color c = p.colored ? Color(p.color.r, p.color.g, p.color.b, p.color.a * color.a) : color;
    if (p.kind == RichRun::Kind::Text) {
      tex = textures_[i];
      if (!tex) continue;
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      w = static_cast<float>(tw);
      h = static_cast<float>(th);
    } else {
      if (!p.sprite || !p.sprite->texture) continue;
      tex = p.sprite->texture;
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      if (tw <= 0 || th <= 0) continue;
      const SDL_Rect& sr = p.sprite->rect;
      // Sprite rectangles count y downwards and uv upwards, hence the flip: a 32x32 sprite at (64,
      // 0) in a 128x128 texture gets uv (0.5, 0.75) to (0.75, 1).
      uv0 = {static_cast<float>(sr.x) / tw, 1.0f - static_cast<float>(sr.y + sr.h) / th};
      uv1 = {static_cast<float>(sr.x + sr.w) / tw, 1.0f - static_cast<float>(sr.y) / th};
      c = Color(1, 1, 1, color.a);  // inline pictures keep their own colours
    }
    c.a *= ctx.alpha;
    float x0 = r.x + p.x / scale, x1 = x0 + w / scale;
    float y1 = blockTop - p.y / scale, y0 = y1 - h / scale;
    Vec2 corners[4] = {t.transformPoint({x0, y0, 0}).xy(), t.transformPoint({x0, y1, 0}).xy(),
                       t.transformPoint({x1, y1, 0}).xy(), t.transformPoint({x1, y0, 0}).xy()};
    drawUiQuad(ctx, tex, corners, uv0, uv1, c);
  }
}

}  // namespace eng
