#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class UiSystem;

// What a graphic needs to draw itself this frame.
struct UiDrawContext {
  SDL_Renderer* renderer = nullptr;
  float screenHeight = 0;  // to turn y-up screen points into SDL's y-down pixels
  float alpha = 1.0f;      // of the canvas groups above
  float canvasScale = 1.0f;
  UiSystem* ui = nullptr;
};

// Draws a textured (or, with no texture, flat) quad through four world
// corners (bottom-left, top-left, top-right, bottom-right) with texture
// coordinates uv0 (bottom-left) .. uv1 (top-right) in 0..1.
void drawUiQuad(const UiDrawContext& ctx, SDL_Texture* texture, const Vec2 corners[4], Vec2 uv0, Vec2 uv1,
                Color color);
// A colour as 8-bit channels, clamped.
SDL_Color toSdlColor(Color c);

// A visible UI element: something the canvas draws and the pointer can hit.
class Graphic : public Component {
 public:
  Color color = Color::white();
  // Whether the pointer can hit it (a purely decorative graphic lets the
  // pointer through to what lies below).
  bool raycastTarget = true;

  RectTransform& rectTransform() const { return rectTransformOf(gameObject()); }
  // Whether a screen point lies on it.
  virtual bool raycastHit(Vec2 screen) const { return rectTransform().containsScreenPoint(screen); }
  virtual void draw(UiDrawContext& ctx) = 0;

  void awake() override { rectTransform(); }
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a flat colour when it has none) drawn over its rectangle.
// Grey and brightness are colour modulation: grey blends towards the
// sprite's grey twin and a desaturated tint, brightness scales the colour.
class Image : public Graphic {
 public:
  static constexpr std::string_view kEffectAmount = "_EffectAmount";
  static constexpr std::string_view kBrightnessAmount = "_BrightnessAmount";

  void setSprite(const Sprite* sprite);
  // A sprite by name from the sprite library; resolved again at draw time
  // when the library is not there yet.
  void setSprite(std::string_view name);
  const Sprite* sprite() const;

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
  // 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float v) { fillAmount_ = clamp01(v); }

  // The sprite's own pixel size (at 100 pixels per unit).
  void setNativeSize();

  // 0 in colour .. 1 grey.
  float effectAmount() const { return effect_; }
  void setEffectAmount(float v) { effect_ = clamp01(v); }
  // 1 normal, below 1 dimmed, above 1 brighter.
  float brightnessAmount() const { return brightness_; }
  void setBrightnessAmount(float v) { brightness_ = v < 0 ? 0 : v; }
  // The two effect values by their material property names; other names
  // log a warning once and read 0.
  void setFloat(std::string_view property, float value);
  float getFloat(std::string_view property) const;

  // The colour a draw modulates with (colour, grey and brightness applied).
  Color modulatedColor() const;

  void draw(UiDrawContext& ctx) override;
  void onDestroy() override;

 private:
  void drawFilled(const UiDrawContext& ctx, SDL_Texture* tex, const Vec2 corners[4], Vec2 uv0, Vec2 uv1, Color c);
  void drawRadialPicture(const UiDrawContext& ctx, SDL_Texture* tex, const Vec2 corners[4], Vec2 uv0, Vec2 uv1, Color c,
                         float start, float dir, float sweep);
  // The radial fill's picture at its pixel size, kept while the fill holds.
  struct Radial {
    SDL_Texture* texture = nullptr;
    SDL_Renderer* renderer = nullptr;  // made with
    int w = 0, h = 0;
    float start = -1, dir = 0, sweep = -1;
    SDL_Texture* from = nullptr;
    Vec2 uv0, uv1;
    std::vector<float> angles;
    std::vector<Uint32> source, pixels;
  };
  Radial radial_;
  mutable const Sprite* sprite_ = nullptr;
  std::string spriteName_;
  float fillAmount_ = 1.0f;
  float effect_ = 0.0f;
  float brightness_ = 1.0f;
};

}  // namespace eng
