#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// A polyline with a width and colour that blend from start to end, plainly
// coloured or textured with a sprite repeated along it. Moving
// `textureOffset.x` scrolls the texture along the line (one unit = one repeat).
class LineRenderer : public RendererComponent {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // else positions are local to the object
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();
  std::string spriteName;  // empty: plain colour
  // World units per repeat of the texture; 0 stretches it once over the line.
  float tileLength = 0;
  Vec2 textureOffset;

  void setPositions(std::vector<Vec3> points) { positions = std::move(points); }
  int positionCount() const { return static_cast<int>(positions.size()); }
  void setWidth(float w) { startWidth = endWidth = w; }
  void setColor(Color c) { startColor = endColor = c; }
  float length() const;

  void draw(RenderContext& ctx) override;
  bool worldBounds(Rect& out) const override;
  bool addDrawKey(DrawKey& key) const override;

 private:
  Vec3 worldPoint(size_t i) const;
  void piece(RenderContext& ctx, SDL_FPoint a, SDL_FPoint b, float da, float db, float ua, float ub);

  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  int joinFrom_ = -1;        // first end vertex of the previous piece, -1 for none
  SDL_FPoint joinAt_{0, 0};  // where the previous piece ended
  float total_ = 0;
  SDL_FRect uv_{0, 0, 1, 1};  // the sprite's rectangle in texture coordinates
};

}  // namespace eng
