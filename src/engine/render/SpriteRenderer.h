#pragma once
#include <string>
#include <string_view>

#include "engine/render/Draw.h"
#include "engine/render/Renderer.h"

namespace eng {

// Draws one sprite at its object's placement (position, z rotation, scale;
// a negative x scale mirrors it like flipX).
class SpriteRenderer : public RendererComponent {
 public:
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteEffect effect;

  // A sprite by name, resolved through the display's library when drawn (a
  // missing name draws the placeholder). An empty name draws nothing.
  void setSprite(std::string_view name);
  void setSprite(const Sprite* sprite);
  // The sprite drawn (nullptr when none is set or no display is open).
  const Sprite* sprite() const;
  const std::string& spriteName() const { return name_; }

  void draw(RenderContext& ctx) override;
  bool worldBounds(Rect& out) const override;
  bool addDrawKey(DrawKey& key) const override;

 private:
  std::string name_;
  mutable const Sprite* sprite_ = nullptr;
  mutable uint64_t from_ = 0;  // serial of the library sprite_ came from
};

// Draws a sprite for a transform into the context: the shared placement rule
// of sprite-like renderers (pivot, flips, rotation, scale).
void drawSpriteAt(RenderContext& ctx, const Sprite& s, const Transform& t, Color color, bool flipX, bool flipY,
                  SpriteEffect fx = {});
// Conservative world box of a sprite drawn for a transform.
Rect spriteBounds(const Sprite& s, const Transform& t);

}  // namespace eng
