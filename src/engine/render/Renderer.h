#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Display.h"
#include "engine/render/LayerCache.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ScaledSprites.h"
#include "engine/render/Sprite.h"

namespace eng {

class World;
class Camera;
class Renderer;

// Named sorting layers, drawn in list order (the first at the back). "Default"
// is always there. A name not known yet joins in front of every known layer
// (logged once). Ids stay the same when the order is changed.
class SortingLayers {
 public:
  SortingLayers();
  // Sets the drawing order, back to front. Names not listed keep their place
  // after these.
  void setOrder(const std::vector<std::string>& backToFront);
  int id(std::string_view name);
  const std::string& name(int id) const;
  int rank(int id) const { return id >= 0 && id < static_cast<int>(rank_.size()) ? rank_[static_cast<size_t>(id)] : 0; }
  int count() const { return static_cast<int>(names_.size()); }

 private:
  std::vector<std::string> names_;
  std::vector<int> rank_;  // by id
};

// Everything a renderer needs to draw itself for one camera.
struct RenderContext {
  SDL_Renderer* sdl = nullptr;
  SpriteLibrary* sprites = nullptr;
  const Camera* camera = nullptr;
  int width = 0, height = 0;  // target pixels
  float pixelsPerUnit = 100;  // screen pixels per world unit
  Vec2 viewMin;               // world point at the bottom-left of the screen
  // A world point in SDL's pixel space (top-left origin, y down).
  SDL_FPoint toPixels(Vec3 p) const {
    return {(p.x - viewMin.x) * pixelsPerUnit, static_cast<float>(height) - (p.y - viewMin.y) * pixelsPerUnit};
  }
  int drawn = 0;
  // Where sprites may be blitted straight into (the software target, while
  // it is what is drawn to), with their pictures at the drawn size; nullptr
  // when everything goes through `sdl`.
  SDL_Surface* surface = nullptr;
  ScaledSprites* scaled = nullptr;
  uint64_t frame = 0;
};

// Base of everything the world renderer draws: sprites, lines, particles,
// skeletons. Renderers sort by sorting layer, then order in layer (higher in
// front), then depth (larger z further back), then the order they were enabled.
// Renderers under a SortingGroup sort as one unit at the group's place.
// Subclasses that override onEnable/onDisable call these first.
class RendererComponent : public Component {
 public:
  ~RendererComponent() override;

  const std::string& sortingLayerName() const;
  void setSortingLayerName(std::string_view name);
  int sortingLayerID() const { return layer_; }
  void setSortingLayerID(int id) { layer_ = id; }
  int sortingOrder() const { return order_; }
  void setSortingOrder(int order) { order_ = order; }

  // This renderer's own overrides of its material's properties (the shared
  // material stays as it is). Setting a block replaces the whole previous one;
  // an empty block removes the overrides. Sprite and skeleton renderers draw
  // the colour effects of MaterialPropertyBlock.h from it.
  void setPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void getPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool hasPropertyBlock() const { return !block_.isEmpty(); }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

  // A renderer that seldom changes (a map's ground, roads and slots). The
  // static renderers that sort behind all the others are drawn once into a
  // cached layer and copied from it while none of them changes.
  bool isStatic() const { return static_; }
  void setStatic(bool s) { static_ = s; }
  // Adds to `key` everything this renderer's picture is made from (so that
  // an equal key means an equal picture); false when it cannot tell, and it
  // is then drawn every frame.
  virtual bool addDrawKey(DrawKey& key) const {
    (void)key;
    return false;
  }

  virtual void draw(RenderContext& ctx) = 0;
  // World-space box for culling; false when unknown (always drawn).
  virtual bool worldBounds(Rect& out) const {
    (void)out;
    return false;
  }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Renderer;
  int layer_ = 0;
  int order_ = 0;
  int slot_ = -1;
  uint32_t seq_ = 0;
  bool static_ = false;
  MaterialPropertyBlock block_;
};

// A set of renderers (those on the object and below it) that sorts as one
// unit: the group's layer and order place it among other renderers; inside
// it, members sort by their own layer and order.
class SortingGroup : public Component {
 public:
  const std::string& sortingLayerName() const;
  void setSortingLayerName(std::string_view name);
  int sortingLayerID() const { return layer_; }
  void setSortingLayerID(int id) { layer_ = id; }
  int sortingOrder() const { return order_; }
  void setSortingOrder(int order) { order_ = order; }
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Renderer;
  int layer_ = 0;
  int order_ = 0;
  uint32_t seq_ = 0;
};

// The world renderer: a world-owned engine system that owns the display and
// the sprites, keeps the cameras and renderers, and draws every frame.
//
// Opening it registers its Render hook (clear, then each camera's renderers);
// systems that draw over the world (the UI) register their own Render hooks
// afterwards. The frame is presented at the end of the frame.
class Renderer {
 public:
  Renderer() = default;
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Opens the window (or the offscreen target when headless) and the sprite
  // library of the world's assets. False when nothing could be opened.
  bool open(World& world, bool headless, int width = 1280, int height = 720,
            const std::string& title = "Vardel");
  bool isOpen() const { return display_.isOpen(); }
  Display& display() { return display_; }
  SDL_Renderer* sdl() const { return display_.renderer(); }
  SpriteLibrary* sprites() const { return sprites_.get(); }
  // Target size in pixels; the reference size while no display is open.
  int width() const { return display_.isOpen() ? display_.width() : Display::kReferenceWidth; }
  int height() const { return display_.isOpen() ? display_.height() : Display::kReferenceHeight; }

  SortingLayers& sortingLayers() { return layers_; }

  // Cameras: by name (the camera's own name, else its object's name); the
  // first enabled one wins.
  Camera* camera(std::string_view name) const;
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // Colour of the screen where no camera draws (the lowest camera's
  // background colour takes over when there is one).
  Color clearColor{0.08f, 0.1f, 0.14f, 1.0f};

  // Draws the frame now (the Render hook calls it).
  void renderFrame();
  // Whether frames are drawn (the world's and the UI's); a headless run that
  // saves no picture of a frame need not draw it.
  bool drawing() const { return drawing_; }
  void setDrawing(bool d) { drawing_ = d; }
  // Times the static layer was drawn into its cache.
  int staticLayerBakes() const { return layer_.bakes(); }
  void present();
  // Keeps a copy of every frame before it is presented, so that a window's
  // last frame can still be saved (an offscreen target keeps its pixels anyway).
  void setKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
  bool saveScreenshot(const std::filesystem::path& file);
  // Colour of one pixel of the current frame (screen pixels, bottom-left
  // origin); transparent black outside the target or without a display.
  Color readPixel(int x, int y);

  int renderersDrawnLastFrame() const { return drawnLastFrame_; }
  size_t rendererCount() const { return renderers_.size(); }

  // Registration (the components do this themselves).
  void add(RendererComponent& r);
  void remove(RendererComponent& r);
  void add(Camera& c);
  void remove(Camera& c);
  void add(SortingGroup& g);
  void remove(SortingGroup& g);

 private:
  struct Item {
    int l0, o0;
    uint32_t group;
    int l1, o1;
    float z;
    uint32_t seq;
    RendererComponent* r;
  };
  // `clear`: the colour to clear with first (the first camera drawn).
  void drawCamera(const Camera& cam, const Color* clear);

  Display display_;
  std::unique_ptr<SpriteLibrary> sprites_;
  SortingLayers layers_;
  std::vector<RendererComponent*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Camera*> cameraOrder_;
  std::vector<Item> items_;
  uint32_t nextSeq_ = 1;
  int groups_ = 0;
  bool hooks_ = false;
  bool keepLastFrame_ = false;
  SDL_Surface* lastFrame_ = nullptr;
  int drawnLastFrame_ = 0;
  bool drawing_ = true;
  uint64_t frames_ = 0;
  LayerCache layer_;
  ScaledSprites scaled_;
};

// The current world's renderer (made on first use; not open until opened).
Renderer& renderer();

}  // namespace eng
