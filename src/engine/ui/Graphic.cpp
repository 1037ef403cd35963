/*
 * Draws UI images as textured or plain quads through SDL, whole or partly filled. Image::draw
 * works out the rectangle, the texture coordinates and the tint, then passes them to drawUiQuad or
 * drawFilled, once or, while fading to grey, twice. Upright quads become plain copies or fills,
 * and others become triangles. A radial fill of an upright image is painted into a cached texture
 * held in radial_, which onDestroy gives up. Corners run bottom-left, top-left, top-right,
 * bottom-right with y upwards, and y is flipped just before the SDL calls.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Draw.h"
#include "engine/ui/UiSystem.h"

namespace eng {

SDL_Color toSdlColor(Color c) {
  // Clamps before the cast, since converting an out-of-range float to Uint8 is undefined. Adding
  // 0.5 rounds to nearest: 0.5 becomes 128.
  auto to8 = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
  return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

namespace {

// The quad's corners (bottom-left, top-left, top-right, bottom-right) form a
// rectangle along the screen axes, not mirrored.
bool uprightRect(const Vec2 c[4]) {
  // Allows for rounding left by the transform, in pixels. The last two tests turn mirrored quads
  // away, because the copy path cannot flip them.
  constexpr float kEps = 1e-3f;
  return std::fabs(c[0].x - c[1].x) < kEps && std::fabs(c[2].x - c[3].x) < kEps && std::fabs(c[0].y - c[3].y) < kEps &&
         std::fabs(c[1].y - c[2].y) < kEps && c[3].x >= c[0].x && c[1].y >= c[0].y;
}

}  // namespace

void drawUiQuad(const UiDrawContext& ctx, SDL_Texture* texture, const Vec2 corners[4], Vec2 uv0, Vec2 uv1,
                Color color) {
  if (!ctx.renderer || color.a <= 0) return;
  SDL_Color c = toSdlColor(color);
  if (uprightRect(corners)) {
    // Nearly every UI quad: a clipped copy or fill, which the software
    // renderer does quickly and without allocating (its triangle path does
    // neither, and fails on quads far larger than the target).
    const SDL_FRect exact{corners[0].x, ctx.screenHeight - corners[1].y, corners[3].x - corners[0].x,
                          corners[1].y - corners[0].y};
    if (exact.w <= 0 || exact.h <= 0) return;
    SDL_FRect dst = softwarePixels(exact);
    if (!texture) {
      // A fill is at least one pixel wide and high, as in the software renderer.
      dst.w = std::max(dst.w, 1.0f);
      dst.h = std::max(dst.h, 1.0f);
      // An opaque fill needs no blending with what lies below it.
      SDL_SetRenderDrawBlendMode(ctx.renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(ctx.renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(ctx.renderer, &dst);
      return;
    }
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    // Texture v runs downwards; uv0.y is the bottom edge.
    const int x0 = static_cast<int>(std::lround(uv0.x * static_cast<float>(tw)));
    const int x1 = static_cast<int>(std::lround(uv1.x * static_cast<float>(tw)));
    const int y0 = static_cast<int>(std::lround((1.0f - uv1.y) * static_cast<float>(th)));
    const int y1 = static_cast<int>(std::lround((1.0f - uv0.y) * static_cast<float>(th)));
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The tint is state kept on the texture, which several images may share, so it is set again
    // before every copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(ctx.renderer, texture, &src, &dst);
    return;
  }
  // Texture v runs downwards; uv0.y is the bottom edge.
  const Vec2 uv[4] = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {corners[i].x, ctx.screenHeight - corners[i].y};
    v[i].color = c;
    v[i].tex_coord = {uv[i].x, 1.0f - uv[i].y};
  }
  // Two triangles that share the diagonal from bottom-left to top-right.
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);  // the vertices carry the colour
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(ctx.renderer, texture, v, 4, kIndices, 6);
}

// ---------------------------------------------------------------- image

void Image::setSprite(const Sprite* sprite) {
  sprite_ = sprite;
  // Keeps the name in step with the pointer. With null both are cleared, otherwise sprite() would
  // look the old name up again.
  spriteName_ = sprite ? sprite->name : std::string();
}

void Image::setSprite(std::string_view name) {
  spriteName_ = std::string(name);
  // Dropped first, so that an empty name or an absent library does not leave the former sprite
  // showing.
  sprite_ = nullptr;
  if (name.empty()) return;
  if (SpriteLibrary* lib = ui().spriteLibrary()) sprite_ = &lib->get(name);
}

const Sprite* Image::sprite() const {
  // Finishes a lookup that setSprite could not do because there was no library yet. The result is
  // kept, so later calls skip the search.
  if (!sprite_ && !spriteName_.empty())
    if (SpriteLibrary* lib = ui().spriteLibrary()) sprite_ = &lib->get(spriteName_);
  return sprite_;
}

void Image::setNativeSize() {
  const Sprite* s = sprite();
  if (!s) return;
  // At 100 pixels per unit one sprite pixel is one UI unit; at 50, a sprite 64 pixels wide becomes
  // 128 units. A density of zero or less counts as one to one.
  float k = s->pixelsPerUnit > 0 ? 100.0f / s->pixelsPerUnit : 1.0f;
  rectTransform().setSize({s->width() * k, s->height() * k});
}

void Image::setFloat(std::string_view property, float value) {
  // Goes through the setters, not the fields. An unknown name logs a warning and changes nothing;
  // getFloat answers it with 0.
  if (property == kEffectAmount) setEffectAmount(value);
  else if (property == kBrightnessAmount) setBrightnessAmount(value);
  else log::warning("Image \"{}\" has no property \"{}\"", name(), property);
}

float Image::getFloat(std::string_view property) const {
  if (property == kEffectAmount) return effect_;
  if (property == kBrightnessAmount) return brightness_;
  log::warning("Image \"{}\" has no property \"{}\"", name(), property);
  return 0;
}

// Moves the tint towards its own luminance, then scales it by the brightness. Pure red at effect
// 0.5 has luminance 0.299 and becomes about (0.65, 0.15, 0.15). The alpha is kept, and results
// above 1 are clamped later by toSdlColor.
Color Image::modulatedColor() const {
  Color c = color;
  if (effect_ > 0) {
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    c = Color::lerp(c, Color(l, l, l, c.a), effect_);
  }
  c.r *= brightness_;
  c.g *= brightness_;
  c.b *= brightness_;
  return c;
}

namespace {
void cornersOf(const Transform& t, Rect r, Vec2 out[4]) {
  // World space under a canvas is screen pixels, so these points need no further projection. Their
  // order is the one uprightRect and drawUiQuad expect.
  out[0] = t.transformPoint({r.x, r.y, 0}).xy();
  out[1] = t.transformPoint({r.x, r.y + r.height, 0}).xy();
  out[2] = t.transformPoint({r.x + r.width, r.y + r.height, 0}).xy();
  out[3] = t.transformPoint({r.x + r.width, r.y, 0}).xy();
}
}  // namespace

void Image::draw(UiDrawContext& ctx) {
  Rect r = rectTransform().rect();
  // Also protects the division by the height in the aspect test below.
  if (r.width <= 0 || r.height <= 0) return;
  const Sprite* s = sprite();
  SDL_Texture* tex = s ? s->texture : nullptr;
  // The whole texture is the default, and it stays in use if the size query fails.
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (tex) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (tw > 0 && th > 0) {
      // The sprite's rectangle counts rows from the top while v here counts from the bottom, hence
      // the 1 - ...: rows 64 to 128 of 256 become v 0.5 to 0.75.
      uv0 = {static_cast<float>(s->rect.x) / tw, 1.0f - static_cast<float>(s->rect.y + s->rect.h) / th};
      uv1 = {static_cast<float>(s->rect.x + s->rect.w) / tw, 1.0f - static_cast<float>(s->rect.y) / th};
    }
    if (preserveAspect && s->rect.w > 0 && s->rect.h > 0) {
      float aspect = static_cast<float>(s->rect.w) / s->rect.h;
      Vec2 piv = rectTransform().pivot();
      // Shrinks the longer side and shares out the spare room by the pivot. A square sprite in a
      // 200 x 100 rectangle becomes 100 wide, and with pivot 0.5 it moves 50 to the right. The
      // change is to the local copy, so the layout is not affected.
      if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * piv.x;
        r.width = w;
      } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * piv.y;
        r.height = h;
      }
    }
  }
  Color c = modulatedColor();
  c.a *= ctx.alpha;
  Vec2 corners[4];
  cornersOf(transform(), r, corners);
  // The grey twin replaces the colour texture as the effect grows.
  SDL_Texture* grey = nullptr;
  if (tex && effect_ > 0)
    if (SpriteLibrary* lib = ui().spriteLibrary()) grey = lib->greyTexture(*s);
  // If the library returns the same texture there is nothing to blend, and one draw is enough.
  if (grey == tex) grey = nullptr;
  auto drawWith = [&](SDL_Texture* t, Color col) {
    if (type == ImageType::Filled) drawFilled(ctx, t, corners, uv0, uv1, col);
    else drawUiQuad(ctx, t, corners, uv0, uv1, col);
  };
  if (!grey) {
    drawWith(tex, c);
  } else {
    // The two draws share the alpha: at effect 0.25 the colour texture gets 0.75 of it and the
    // grey one 0.25. From 1 upwards the colour draw is skipped.
    if (effect_ < 1) drawWith(tex, Color(c.r, c.g, c.b, c.a * (1 - effect_)));
    drawWith(grey, Color(c.r, c.g, c.b, c.a * (effect_ < 1 ? effect_ : 1)));
  }
}

void Image::drawFilled(const UiDrawContext& ctx, SDL_Texture* tex, const Vec2 corners[4], Vec2 uv0, Vec2 uv1,
                       Color c) {
  float f = fillAmount_;
  if (f <= 0) return;
  // Points inside the quad by fractions (u, v) of its width and height.
  auto at = [&](float u, float v) {
    // Interpolates along the bottom and top edges and then between them, so the fractions also
    // hold for a rotated quad.
    Vec2 bottom = Vec2::lerp(corners[0], corners[3], u), top = Vec2::lerp(corners[1], corners[2], u);
    return Vec2::lerp(bottom, top, v);
  };
  auto uvAt = [&](float u, float v) { return Vec2{uv0.x + (uv1.x - uv0.x) * u, uv0.y + (uv1.y - uv0.y) * v}; };
  if (fillMethod != FillMethod::Radial360) {
    // Positions and texture coordinates are cut by the same fractions, so the picture is uncovered
    // and not squeezed. Horizontal with f 0.3 shows u 0 to 0.3, or 0.7 to 1 with origin 1.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (fillMethod == FillMethod::Horizontal) {
      if (fillOrigin == 1) u0 = 1 - f;
      else u1 = f;
    } else {
      if (fillOrigin == 1) v0 = 1 - f;
      else v1 = f;
    }
    Vec2 q[4] = {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
    drawUiQuad(ctx, tex, q, uvAt(u0, v0), uvAt(u1, v1), c);
    return;
  }
  // Radial: a fan from the centre; the sweep starts at the origin side and
  // runs clockwise (or not), its edge points on the rectangle's border.
  if (!ctx.renderer || c.a <= 0) return;
  const float startDeg[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  // Angles run anticlockwise from the right-hand side, so a clockwise fill counts downwards. The
  // clamp keeps an odd origin inside the table.
  float start = startDeg[std::clamp(fillOrigin, 0, 3)] * kDeg2Rad;
  float dir = fillClockwise ? -1.0f : 1.0f;
  float sweep = f * 2.0f * 3.14159265f;
  if (uprightRect(corners)) {
    drawRadialPicture(ctx, tex, corners, uv0, uv1, c, start, dir, sweep);
    return;
  }
  auto edge = [](float a) {  // (u, v) where the ray from the centre at angle a leaves the unit square
    float dx = std::cos(a), dy = std::sin(a);
    // Dividing by the larger component pushes the point out to the border: 45 degrees gives (1,
    // 1), the top-right corner, and 0 degrees gives (1, 0.5).
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return Vec2{0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
  };
  // Distances along the sweep at which the fan needs a border point: start, end and at most four
  // corners, so six of the eight slots at most.
  std::array<float, 8> steps{};
  int n = 0;
  steps[n++] = 0;
  for (int k = 0; k < 4; ++k) {  // the corners the sweep passes
    float corner = (45.0f + 90.0f * k) * kDeg2Rad;
    // Adding four full turns keeps the fmod argument positive, so d lies from 0 up to one turn.
    // From the bottom, clockwise, with f 0.25, the sweep is 90 degrees and the corner at 225 gives
    // d 45. It is included, and the fan covers the bottom-left quarter; without that point the
    // edge would cut the corner off.
    float d = std::fmod((corner - start) * dir + 8.0f * 3.14159265f, 2.0f * 3.14159265f);
    if (d > 0 && d < sweep) steps[n++] = d;
  }
  steps[n++] = sweep;
  for (int a = 1; a < n; ++a)  // a handful of angles: insertion sort
    for (int b = a; b > 0 && steps[b - 1] > steps[b]; --b) std::swap(steps[b - 1], steps[b]);
  SDL_Color sc = toSdlColor(c);
  SDL_Vertex v[9];
  auto vert = [&](Vec2 uvq) {
    Vec2 p = at(uvq.x, uvq.y);
    Vec2 t = uvAt(uvq.x, uvq.y);
    SDL_Vertex out;
    out.position = {p.x, ctx.screenHeight - p.y};
    out.color = sc;
    out.tex_coord = {t.x, 1.0f - t.y};
    return out;
  };
  // Vertex 0 is the centre and the border points follow in sweep order, so each neighbouring pair
  // forms one triangle with it.
  v[0] = vert({0.5f, 0.5f});
  for (int i = 0; i < n; ++i) v[i + 1] = vert(edge(start + dir * steps[i]));
  int idx[24];
  int ni = 0;
  for (int i = 1; i < n; ++i) {
    idx[ni++] = 0;
    idx[ni++] = i;
    idx[ni++] = i + 1;
  }
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  else SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(ctx.renderer, tex, v, n + 1, idx, ni);
}

void Image::drawRadialPicture(const UiDrawContext& ctx, SDL_Texture* tex, const Vec2 corners[4], Vec2 uv0, Vec2 uv1,
                              Color c, float start, float dir, float sweep) {
  // The sweep drawn into a picture of the rectangle's pixel size, redrawn
  // only when the fill changes: the triangle path of the software renderer
  // allocates for every triangle, every frame.
  const SDL_FRect dst{corners[0].x, ctx.screenHeight - corners[1].y, corners[3].x - corners[0].x,
                      corners[1].y - corners[0].y};
  // At least one pixel each way, so the texture can be created and the divisions by w and h below
  // are defined.
  const int w = std::max(1, static_cast<int>(std::lround(dst.w)));
  const int h = std::max(1, static_cast<int>(std::lround(dst.h)));
  // A larger rectangle is not drawn. The limit bounds the memory: at 2048 x 2048 the texture and
  // each of the three pixel arrays take 16 MiB.
  if (w > 2048 || h > 2048) return;
  Radial& rc = radial_;
  if (rc.renderer != ctx.renderer || rc.w != w || rc.h != h || !rc.texture) {
    // A texture belongs to its renderer and SDL frees it along with that renderer, so one from a
    // different renderer is not destroyed here.
    if (rc.texture && rc.renderer == ctx.renderer) SDL_DestroyTexture(rc.texture);
    rc = Radial{};
    rc.texture = SDL_CreateTexture(ctx.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!rc.texture) return;
    SDL_SetTextureBlendMode(rc.texture, SDL_BLENDMODE_BLEND);
    rc.renderer = ctx.renderer;
    rc.w = w;
    rc.h = h;
    rc.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    rc.angles.assign(rc.pixels.size(), 0.0f);
    // Starts out as opaque white, so a fill without a texture takes its colour from the tint
    // alone.
    rc.source.assign(rc.pixels.size(), 0xffffffffu);
  }
  const float kTau = 2.0f * 3.14159265f;
  if (rc.start != start || rc.dir != dir) {
    // Each pixel's angle from the sweep's start, in the rectangle's own 0..1 square.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Samples at pixel centres, measured from the middle: with w 4, the first column is at
        // -0.375. Row 0 is the top, so v falls as y grows.
        float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - 0.5f;
        float v = 0.5f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        float d = std::fmod((std::atan2(v, u) - start) * dir + 4.0f * kTau, kTau);
        rc.angles[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = d;
      }
    rc.start = start;
    rc.dir = dir;
    // The sweep is above zero here, so -1 never matches it and the pixels are composed again
    // below.
    rc.sweep = -1;
  }
  if (rc.from != tex || rc.uv0 != uv0 || rc.uv1 != uv1) {
    // The picture's own pixels (white for a plain colour), nearest to each pixel centre.
    std::fill(rc.source.begin(), rc.source.end(), 0xffffffffu);
    SDL_Surface* sheet = nullptr;
    if (tex && ui().spriteLibrary())
      if (const Sprite* sp = sprite(); sp && sp->texture == tex) sheet = ui().spriteLibrary()->sheetSurface(*sp);
    if (sheet && sheet->format->format == SDL_PIXELFORMAT_RGBA32) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          float u = uv0.x + (uv1.x - uv0.x) * (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
          // Rows run downwards here, so v starts from the sprite's top edge, 1 - uv1.y.
          float v = (1.0f - uv1.y) + (uv1.y - uv0.y) * (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
          int sx = std::clamp(static_cast<int>(u * static_cast<float>(sheet->w)), 0, sheet->w - 1);
          int sy = std::clamp(static_cast<int>(v * static_cast<float>(sheet->h)), 0, sheet->h - 1);
          const Uint8* p = static_cast<const Uint8*>(sheet->pixels) + sy * sheet->pitch + sx * 4;
          rc.source[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
              (Uint32{p[3]} << 24) | (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
        }
    }
    rc.from = tex;
    rc.uv0 = uv0;
    rc.uv1 = uv1;
    rc.sweep = -1;
  }
  if (rc.sweep != sweep) {
    // The angles stay below one full turn, so a fill of 1 passes every pixel. Pixels outside the
    // sweep become fully transparent.
    for (size_t i = 0; i < rc.pixels.size(); ++i) rc.pixels[i] = rc.angles[i] < sweep ? rc.source[i] : 0u;
    SDL_UpdateTexture(rc.texture, nullptr, rc.pixels.data(), w * 4);
    rc.sweep = sweep;
  }
  SDL_Color sc = toSdlColor(c);
  // Colour and alpha are applied at copy time and are not baked into the pixels, so a colour tween
  // does not force a repaint.
  SDL_SetTextureColorMod(rc.texture, sc.r, sc.g, sc.b);
  SDL_SetTextureAlphaMod(rc.texture, sc.a);
  const SDL_FRect d = softwarePixels(dst);
  SDL_RenderCopyF(ctx.renderer, rc.texture, nullptr, &d);
}

// Hands the cached texture, with its renderer, to the UiSystem instead of destroying it here. The
// world may already be gone at this point, so it is checked before the system is looked up.
void Image::onDestroy() {
  if (radial_.texture)
    if (UiSystem* u = World::currentOrNull() ? World::current().findService<UiSystem>() : nullptr)
      u->retireTexture(radial_.texture, radial_.renderer);
  radial_ = Radial{};
}

}  // namespace eng
