#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Canvas;
class Display;
class Graphic;
class Transform;
struct UiDrawContext;

// Fonts by pixel size, all from one font file of the project's assets.
class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The asset name of the font file ("fonts/DejaVuSans.ttf" unless set).
  void setFontAsset(std::string name);
  const std::string& fontAsset() const { return asset_; }
  // The font at a pixel size (clamped to 1..kMaxSize); nullptr when the file
  // cannot be opened (logged once).
  TTF_Font* font(int pixelSize);
  void clear();

  static constexpr int kMaxSize = 400;

 private:
  struct Entry {
    int size;
    TTF_Font* font;
  };
  std::string asset_ = "fonts/DejaVuSans.ttf";
  std::vector<Entry> fonts_;
  bool failed_ = false;
  bool ttfInit_ = false;
};

// The UI of a world: its canvases, pointer events and drawing. A world
// service, made on first use; it hooks pointer processing in before the
// fixed steps and draws in the render phase.
class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // ---- target
  // By default the UI draws into the world renderer's display, on top of the
  // world (the world renderer must be opened before the UI is first used, so
  // that its Render hook runs first). These override that target.
  // Draw into this display and take the screen size from it (nullptr detaches).
  void attachDisplay(Display* display);
  // Without a display: the screen size the canvases lay out for and the
  // renderer to draw with (nullptr: no drawing).
  void setScreenSize(Vec2 size) { screen_ = size; }
  void setRenderer(SDL_Renderer* renderer);
  Vec2 screenSize() const;
  SDL_Renderer* renderer() const;
  // The sprites images and inline text sprites come from (eng::sprites() unless set).
  void setSpriteLibrary(SpriteLibrary* library) { sprites_ = library; }
  SpriteLibrary* spriteLibrary() const;
  FontCache& fonts() { return fonts_; }

  // ---- canvases
  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);
  // Lays out every canvas for the current screen.
  void layout();
  // Lays out and draws every canvas onto the renderer.
  void draw();

  // ---- raycasts
  // Every raycast target under a screen point, topmost first.
  void raycastAll(Vec2 screen, std::vector<RaycastResult>& out);
  // The topmost hit (an invalid result when none).
  RaycastResult raycast(Vec2 screen);
  // Whether the pointer (a touch by finger id, or the mouse) is over a UI element.
  bool isPointerOverUI(int pointerId) const;
  // Any current touch, or the mouse when there are none.
  bool isPointerOverUI() const;
  // Whether a screen point hits `target` or one of its descendants.
  bool hitTest(Vec2 screen, const SceneObject& target);

  // ---- pointer events
  // One frame of pointer events from the current input.
  void processInput();
  // A pointer's state this frame: where it is and whether it is held. Used by
  // processInput for each touch and the mouse; scripted players may call it.
  void submitPointer(int pointerId, Vec2 position, bool held);
  float dragThreshold = 10.0f;  // pixels a press moves before it becomes a drag

  // ---- text textures
  // A texture a label no longer needs; destroyed at the next draw (while the
  // renderer it was made with is known to be alive).
  void retireTexture(SDL_Texture* texture, SDL_Renderer* madeWith);

 private:
  struct PointerState {
    int id = 0;
    bool held = false;
    bool seenThisFrame = false;
    bool fromInput = false;  // a touch of the input (not a scripted pointer)
    PointerEventData data;
    std::vector<Handle<SceneObject>> hovered;
  };
  PointerState& pointer(int id);
  void updateHover(PointerState& p, SceneObject* target);
  void releasePointer(PointerState& p, SceneObject* target, bool cancelled);
  void sortedCanvases();
  void raycastTree(Transform& t, Vec2 screen, Canvas& canvas, bool blocked, int& depth,
                   std::vector<RaycastResult>& out);
  void drawTree(Transform& t, float alpha, SDL_Rect clip, bool clipped, UiDrawContext& ctx);

  Display* display_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 screen_{1920.0f, 1080.0f};
  SpriteLibrary* sprites_ = nullptr;
  FontCache fonts_;
  std::vector<Handle<Canvas>> canvases_;
  std::vector<Canvas*> sorted_;
  std::vector<PointerState> pointers_;
  std::vector<RaycastResult> hits_;
  std::vector<Handle<Component>> handlers_;
  std::vector<Handle<SceneObject>> chainScratch_;
  struct Retired {
    SDL_Texture* texture;
    SDL_Renderer* renderer;
  };
  std::vector<Retired> retired_;
  bool mouseSeen_ = false;
  uint64_t laidFrame_ = ~0ull;
  Vec2 laidScreen_;
  static constexpr int kGonePointer = -1000000;
};

// The current world's UI.
UiSystem& ui();

}  // namespace eng
