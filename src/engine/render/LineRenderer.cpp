/*
 * Turns a list of points into one triangle mesh and draws it with a single SDL_RenderGeometry
 * call. draw walks the segments, cuts them where the texture repeats, and has piece append a quad
 * for each part, plus a wedge at bends. Distances along the line are in world units and drive
 * width, colour and texture, while corner positions are in pixels. The mesh buffers, total_, uv_
 * and the join state are set up by draw for piece to use.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/render/Draw.h"

namespace eng {

namespace {
constexpr int kMaxPieces = 4096;  // a tiny tile length cannot make a line unbounded work
SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
}  // namespace

Vec3 LineRenderer::worldPoint(size_t i) const {
  return useWorldSpace ? positions[i] : transform().transformPoint(positions[i]);
}

// Depth is left out, as in draw's own segment lengths, so the distances draw adds up reach this
// total at the last point.
float LineRenderer::length() const {
  float l = 0;
  for (size_t i = 1; i < positions.size(); ++i) l += Vec2::distance(worldPoint(i - 1).xy(), worldPoint(i).xy());
  return l;
}

bool LineRenderer::addDrawKey(DrawKey& key) const {
  key.add(positions.size());
  // World points are hashed, so a line with local positions gets a new key when its object moves.
  for (size_t i = 0; i < positions.size(); ++i) key.add(worldPoint(i));
  key.add(startWidth), key.add(endWidth), key.add(startColor), key.add(endColor);
  key.addBytes(spriteName.data(), spriteName.size());
  key.add(tileLength), key.add(textureOffset);
  return true;
}

bool LineRenderer::worldBounds(Rect& out) const {
  if (positions.empty()) return false;
  Vec3 p = worldPoint(0);
  float x0 = p.x, y0 = p.y, x1 = p.x, y1 = p.y;
  for (size_t i = 1; i < positions.size(); ++i) {
    Vec3 q = worldPoint(i);
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  float w = std::max(startWidth, endWidth);
  // The margin is the full larger width, twice what a straight edge needs. Points (0,0) and (4,0)
  // with width 0.5 give a 5 by 1 rectangle from (-0.5,-0.5).
  out = {x0 - w, y0 - w, x1 - x0 + 2 * w, y1 - y0 + 2 * w};
  return true;
}

// Appends the quad from a to b, in pixels. da and db are world distances from the start of the
// whole line and set width and colour; ua and ub are 0..1 across the sprite.
void LineRenderer::piece(RenderContext& ctx, SDL_FPoint a, SDL_FPoint b, float da, float db, float ua, float ub) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // A piece this short has no usable direction, and dividing by its length would blow up the
  // normal.
  if (len < 1e-4f) return;
  float nx = -dy / len, ny = dx / len;
  auto at = [&](float d) { return total_ > 0 ? d / total_ : 0.0f; };
  float ta = at(da), tb = at(db);
  float wa = (startWidth + (endWidth - startWidth) * ta) * 0.5f * ctx.pixelsPerUnit;
  float wb = (startWidth + (endWidth - startWidth) * tb) * 0.5f * ctx.pixelsPerUnit;
  SDL_Color ca = toSdl(Color::lerp(startColor, endColor, ta)), cb = toSdl(Color::lerp(startColor, endColor, tb));
  // The sprite may be one part of a larger sheet, so 0..1 is mapped into its own rectangle.
  float u0 = uv_.x + ua * uv_.w, u1 = uv_.x + ub * uv_.w;
  float v0 = uv_.y, v1 = uv_.y + uv_.h;
  int base = static_cast<int>(verts_.size());
  verts_.push_back({{a.x + nx * wa, a.y + ny * wa}, ca, {u0, v0}});
  verts_.push_back({{a.x - nx * wa, a.y - ny * wa}, ca, {u0, v1}});
  verts_.push_back({{b.x + nx * wb, b.y + ny * wb}, cb, {u1, v0}});
  verts_.push_back({{b.x - nx * wb, b.y - ny * wb}, cb, {u1, v1}});
  for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
  // Where this piece meets the previous one at an angle, fill the wedge
  // between their edges so a bend shows no gap.
  if (joinFrom_ >= 0 && std::fabs(joinAt_.x - a.x) < 0.5f && std::fabs(joinAt_.y - a.y) < 0.5f) {
    int centre = static_cast<int>(verts_.size());
    verts_.push_back({a, ca, {u0, (v0 + v1) * 0.5f}});
    // One triangle on each side joins the previous end edge to this start edge through the centre
    // point. On the inner side of the bend it overlaps the quads.
    for (int k : {centre, joinFrom_, base, centre, joinFrom_ + 1, base + 1}) indices_.push_back(k);
  }
  // The next piece joins to this quad's last two vertices, base + 2 and base + 3.
  joinFrom_ = base + 2;
  joinAt_ = b;
}

void LineRenderer::draw(RenderContext& ctx) {
  if (positions.size() < 2 || !ctx.sdl) return;
  verts_.clear();
  indices_.clear();
  joinFrom_ = -1;
  total_ = length();
  if (total_ <= 0) return;
  SDL_Texture* tex = nullptr;
  if (!spriteName.empty() && ctx.sprites) {
    const Sprite& s = ctx.sprites->get(spriteName);
    tex = s.texture;
    int tw = 1, th = 1;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    uv_ = {static_cast<float>(s.rect.x) / static_cast<float>(tw), static_cast<float>(s.rect.y) / static_cast<float>(th),
           static_cast<float>(s.rect.w) / static_cast<float>(tw), static_cast<float>(s.rect.h) / static_cast<float>(th)};
  }
  const float tile = tileLength > 0 ? tileLength : total_;
  int pieces = 0;
  float d = 0;
  for (size_t i = 1; i < positions.size() && pieces < kMaxPieces; ++i) {
    Vec3 wa = worldPoint(i - 1), wb = worldPoint(i);
    float seg = Vec2::distance(wa.xy(), wb.xy());
    // Repeated points add no length, and lerpP would divide by zero.
    if (seg <= 0) continue;
    SDL_FPoint pa = ctx.toPixels(wa), pb = ctx.toPixels(wb);
    if (!tex) {
      piece(ctx, pa, pb, d, d + seg, 0, 1);
      ++pieces;
    } else {
      // Cut the segment where the texture repeats, so each piece maps into 0..1.
      float s0 = 0;
      while (s0 < seg && pieces < kMaxPieces) {
        // With tile 2, offset 0, d 3 and a segment of length 2, u starts at 1.5. The first piece
        // covers 0..1 of the segment with u 0.5..1, the second 1..2 with u 0..0.5.
        float u = (d + s0) / tile + textureOffset.x;
        float frac = u - std::floor(u);
        float s1 = std::min(seg, s0 + (1.0f - frac) * tile);
        // Rounding can leave no step forward; taking the rest of the segment guarantees that the
        // loop ends.
        if (s1 <= s0) s1 = seg;
        float ub = frac + (s1 - s0) / tile;
        auto lerpP = [&](float s) {
          float t = s / seg;
          return SDL_FPoint{pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t};
        };
        piece(ctx, lerpP(s0), lerpP(s1), d + s0, d + s1, frac, std::min(ub, 1.0f));
        ++pieces;
        s0 = s1;
      }
    }
    d += seg;
  }
  if (tex) {
    // drawSprite leaves its tint on shared textures; here the colour comes from the vertices.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  // Whole-pixel corners, as the software renderer cuts them: the window's
  // renderer then lays the triangles on the same pixels.
  for (SDL_Vertex& v : verts_) v.position = {std::trunc(v.position.x), std::trunc(v.position.y)};
  if (!indices_.empty())
    SDL_RenderGeometry(ctx.sdl, tex, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  ++ctx.drawn;
}

}  // namespace eng
