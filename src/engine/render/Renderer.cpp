/*
 * Draws the world frame by frame and holds the screen-to-world math of the cameras. Components
 * register in onEnable and leave in onDisable; open() hooks renderFrame() and present() into the
 * world's phases. renderFrame() orders the cameras by depth and hands each to drawCamera(), which
 * culls, sorts and draws the registered renderers. Sprites and cached pictures depend on the open
 * display, so they are dropped before it closes or reopens.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Sort.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace eng {

// ---------------------------------------------------------------- sorting layers

SortingLayers::SortingLayers() {
  // A layer's id is its index in both lists, so they grow together. Between calls the ranks are a
  // permutation of 0..count-1.
  names_.push_back("Default");
  rank_.push_back(0);
}

int SortingLayers::id(std::string_view name) {
  if (name.empty()) return 0;
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  log::warning("Sorting layer \"{}\" was not declared; it draws in front of the known layers", name);
  names_.emplace_back(name);
  // The ranks in use are 0..n-1, so n is the next one in front: with three layers known, the new
  // one gets rank 3.
  rank_.push_back(static_cast<int>(rank_.size()));
  return static_cast<int>(names_.size() - 1);
}

const std::string& SortingLayers::name(int id) const {
  return id >= 0 && id < static_cast<int>(names_.size()) ? names_[static_cast<size_t>(id)] : names_[0];
}

// Lists every id back to front, then numbers the list. With Default, A and B as ids 0, 1, 2 and
// the order {B, Default}, the list is 2, 0, 1, so B gets rank 0, Default 1 and A 2. Unlisted
// layers follow in id order.
void SortingLayers::setOrder(const std::vector<std::string>& backToFront) {
  std::vector<int> ordered;
  for (const std::string& n : backToFront) {
    int found = -1;
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == n) found = static_cast<int>(i);
    if (found < 0) {
      names_.push_back(n);
      // Only a filler that keeps the lists equally long; the last loop gives every id its rank.
      rank_.push_back(0);
      found = static_cast<int>(names_.size() - 1);
    }
    // A name given twice counts at its first place, which keeps the ranks unique.
    if (std::find(ordered.begin(), ordered.end(), found) == ordered.end()) ordered.push_back(found);
  }
  for (size_t i = 0; i < names_.size(); ++i)
    if (std::find(ordered.begin(), ordered.end(), static_cast<int>(i)) == ordered.end())
      ordered.push_back(static_cast<int>(i));
  for (size_t r = 0; r < ordered.size(); ++r) rank_[static_cast<size_t>(ordered[r])] = static_cast<int>(r);
}

// ---------------------------------------------------------------- components

Renderer& renderer() { return world().service<Renderer>(); }

// A component destroyed while still registered would leave a dangling pointer in the renderer's
// list. The world or the renderer may already be gone by then, so both are looked up and tested.
RendererComponent::~RendererComponent() {
  if (slot_ >= 0)
    if (World* w = World::currentOrNull())
      if (Renderer* r = w->findService<Renderer>()) r->remove(*this);
}

const std::string& RendererComponent::sortingLayerName() const { return renderer().sortingLayers().name(layer_); }
void RendererComponent::setSortingLayerName(std::string_view name) { layer_ = renderer().sortingLayers().id(name); }
void RendererComponent::onEnable() { renderer().add(*this); }
void RendererComponent::onDisable() { renderer().remove(*this); }

const std::string& SortingGroup::sortingLayerName() const { return renderer().sortingLayers().name(layer_); }
void SortingGroup::setSortingLayerName(std::string_view name) { layer_ = renderer().sortingLayers().id(name); }
void SortingGroup::onEnable() { renderer().add(*this); }
void SortingGroup::onDisable() { renderer().remove(*this); }

// ---------------------------------------------------------------- renderer

Renderer::~Renderer() {
  scaled_.clear();  // its pictures are keyed by the library's sheets
  layer_.release();
  // The library's textures belong to the display's SDL renderer, so they must go before it closes.
  sprites_.reset();
  if (lastFrame_) SDL_FreeSurface(lastFrame_);
  display_.close();
}

bool Renderer::open(World& world, bool headless, int width, int height, const std::string& title) {
  // Opening again replaces what these were made with, so they are dropped first. If the display
  // then fails to open, sprites() stays null.
  scaled_.clear();
  layer_.release();
  sprites_.reset();
  if (!display_.open(headless, width, height, title)) return false;
  sprites_ = std::make_unique<SpriteLibrary>(display_.renderer(), world.assets().root() / "sprites");
  // The hooks outlive a reopen; adding them twice would draw and present each frame twice.
  if (!hooks_) {
    hooks_ = true;
    world.addPhaseHook(Phase::Render, [this] { renderFrame(); });
    world.addPhaseHook(Phase::EndOfFrame, [this] { present(); });
  }
  return true;
}

// Adding twice changes nothing. Each new registration takes a fresh sequence number, so a renderer
// enabled again moves in front of its equals.
void Renderer::add(RendererComponent& r) {
  if (r.slot_ >= 0) return;
  r.slot_ = static_cast<int>(renderers_.size());
  r.seq_ = nextSeq_++;
  renderers_.push_back(&r);
}

void Renderer::remove(RendererComponent& r) {
  if (r.slot_ < 0) return;
  size_t i = static_cast<size_t>(r.slot_);
  if (i < renderers_.size() && renderers_[i] == &r) {
    // The last entry fills the gap, so removal costs the same at any list size. The list order is
    // free to change because drawing sorts by seq_. When `r` is itself the last entry, its slot is
    // rewritten here, which is why it is reset to -1 only at the end.
    renderers_[i] = renderers_.back();
    renderers_[i]->slot_ = static_cast<int>(i);
    renderers_.pop_back();
  }
  r.slot_ = -1;
}

void Renderer::add(Camera& c) {
  if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}
void Renderer::remove(Camera& c) { std::erase(cameras_, &c); }
void Renderer::add(SortingGroup& g) {
  // Kept when the group is enabled again, unlike a renderer's number. The counter starts at 1, so
  // 0 means none yet, and also stands for "no group" in an Item.
  if (g.seq_ == 0) g.seq_ = nextSeq_++;
  ++groups_;
}
void Renderer::remove(SortingGroup&) { --groups_; }

Camera* Renderer::camera(std::string_view name) const {
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled() && c->cameraName() == name) return c;
  return nullptr;
}

void Renderer::renderFrame() {
  drawnLastFrame_ = 0;
  if (!display_.isOpen() || !drawing_) return;
  ++frames_;
  // Sorted in a copy: cameras_ keeps its registration order, which camera() relies on when names
  // are equal. Cameras of equal depth draw in that order too.
  cameraOrder_.assign(cameras_.begin(), cameras_.end());
  stableSortSmall(cameraOrder_.begin(), cameraOrder_.end(),
                  [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  const Color clear = cameraOrder_.empty() ? clearColor : cameraOrder_.front()->backgroundColor;
  bool first = true;
  for (const Camera* c : cameraOrder_) {
    if (!c->isActiveAndEnabled()) continue;
    // Only the first camera drawn clears; the later ones draw over its picture.
    drawCamera(*c, first ? &clear : nullptr);
    first = false;
  }
  if (first) display_.clear(clear);
}

void Renderer::drawCamera(const Camera& cam, const Color* clear) {
  RenderContext ctx;
  ctx.sdl = display_.renderer();
  ctx.sprites = sprites_.get();
  ctx.camera = &cam;
  ctx.width = display_.width();
  ctx.height = display_.height();
  ctx.pixelsPerUnit = cam.pixelsPerUnit();
  ctx.scaled = &scaled_;
  // The same for every camera of this frame, so a size asked for by two cameras still counts as
  // seen in one frame only.
  ctx.frame = frames_;
  Rect view = cam.viewRect();
  ctx.viewMin = {view.x, view.y};

  items_.clear();
  for (RendererComponent* r : renderers_) {
    if (!r->isActiveAndEnabled()) continue;
    // Layers wrap at 32, so layer 33 tests bit 1 of the mask.
    if (!(cam.cullingMask & (1u << (r->gameObject().layer() & 31)))) continue;
    Rect b;
    // Boxes that only touch the view's edge are still drawn.
    if (r->worldBounds(b) && (b.x > view.x + view.width || b.y > view.y + view.height || b.x + b.width < view.x ||
                              b.y + b.height < view.y))
      continue;
    Item it{layers_.rank(r->layer_), r->order_, 0, 0, 0, r->transform().position().z, r->seq_, r};
    // The search through the parents is skipped while no group is enabled.
    if (groups_ > 0) {
      if (const SortingGroup* g = r->getComponentInParent<SortingGroup>()) {
        // The renderer's own layer and order step down to the second level and the group's take
        // the first. A member with order 5 in a group of order 2 sorts at 2 among outsiders and at
        // 5 among its fellow members.
        it.l1 = it.l0;
        it.o1 = it.o0;
        it.l0 = layers_.rank(g->layer_);
        it.o0 = g->order_;
        it.group = g->seq_;
      }
    }
    items_.push_back(it);
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.l0 != b.l0) return a.l0 < b.l0;
    if (a.o0 != b.o0) return a.o0 < b.o0;
    // Keeps the members of one group together when two groups share layer and order; otherwise
    // they would interleave.
    if (a.group != b.group) return a.group < b.group;
    if (a.l1 != b.l1) return a.l1 < b.l1;
    if (a.o1 != b.o1) return a.o1 < b.o1;
    if (a.z != b.z) return a.z > b.z;
    // Sequence numbers are unique, so no two items compare equal and the result does not change
    // from frame to frame although std::sort is not stable.
    return a.seq < b.seq;
  });
  size_t from = 0;
  if (clear) {
    // The clear and the static renderers at the back: one copy of their
    // cached picture while it stays the same.
    DrawKey key;
    key.add(*clear);
    key.add(ctx.width), key.add(ctx.height), key.add(ctx.pixelsPerUnit), key.add(ctx.viewMin);
    size_t n = 0;
    // Only the unbroken run of static items at the back can be cached. A static item in front of a
    // moving one must be drawn after it.
    for (; n < items_.size() && items_[n].r->isStatic(); ++n) {
      DrawKey before = key;
      // The sequence number tells apart a new renderer that happens to reuse a freed one's
      // address.
      key.add(items_[n].r), key.add(items_[n].seq);
      if (!items_[n].r->addDrawKey(key)) {
        // addDrawKey() may have added some parts before giving up; the key must describe the first
        // n items and nothing else.
        key = before;
        break;
      }
    }
    key.add(n);
    switch (n > 0 ? layer_.begin(ctx.sdl, key.value(), ctx.width, ctx.height) : LayerCache::Use::Direct) {
      case LayerCache::Use::Copied:
        from = n;
        break;
      case LayerCache::Use::Bake:
        display_.clear(*clear);  // the cache's texture is the target now
        for (size_t i = 0; i < n; ++i) items_[i].r->draw(ctx);
        layer_.finishBake();
        from = n;
        break;
      // `from` stays 0, so the static items are drawn below with the rest.
      case LayerCache::Use::Direct:
        display_.clear(*clear);
        break;
    }
  }
  // Set only now: while the cache was being baked, the drawing had to go through `sdl` into its
  // texture and not straight to the screen's surface.
  ctx.surface = display_.softwareTarget();
  if (ctx.surface) {
    SDL_RenderFlush(ctx.sdl);  // what SDL has queued lands before the direct blits
    SDL_SetClipRect(ctx.surface, nullptr);
  }
  for (size_t i = from; i < items_.size(); ++i) items_[i].r->draw(ctx);
  // Adds up over the cameras and includes items that came from the cached layer.
  drawnLastFrame_ += static_cast<int>(items_.size());
}

void Renderer::present() {
  if (!display_.isOpen()) return;
  if (keepLastFrame_ && !display_.headless()) {
    const int w = display_.width(), h = display_.height();
    // The copy is remade only when the target's size has changed.
    if (!lastFrame_ || lastFrame_->w != w || lastFrame_->h != h) {
      if (lastFrame_) SDL_FreeSurface(lastFrame_);
      lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    }
    if (lastFrame_)
      SDL_RenderReadPixels(display_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_->pixels,
                           lastFrame_->pitch);
  }
  display_.present();
}

bool Renderer::saveScreenshot(const std::filesystem::path& file) {
  if (lastFrame_ && !display_.headless()) {
    if (IMG_SavePNG(lastFrame_, file.string().c_str()) == 0) return true;
    log::error("Screenshot \"{}\" could not be written: {}", file.string(), IMG_GetError());
    return false;
  }
  return display_.saveScreenshot(file);
}

Color Renderer::readPixel(int x, int y) {
  if (!display_.isOpen() || x < 0 || y < 0 || x >= display_.width() || y >= display_.height()) return Color::clear();
  // SDL counts rows from the top: at height 720, y = 0 reads row 719.
  SDL_Rect r{x, display_.height() - 1 - y, 1, 1};
  Uint8 p[4] = {0, 0, 0, 0};
  if (SDL_RenderReadPixels(display_.renderer(), &r, SDL_PIXELFORMAT_RGBA32, p, 4) != 0) return Color::clear();
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// ---------------------------------------------------------------- camera

int Camera::pixelWidth() const { return renderer().width(); }
int Camera::pixelHeight() const { return renderer().height(); }

// Half the view's height is orthographicSize units: at size 3.6 and 720 pixels this gives 720 /
// 7.2 = 100. The lower limit keeps a zero or negative size from dividing by zero.
float Camera::pixelsPerUnit() const {
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(pixelHeight()) / (2.0f * size);
}

Rect Camera::viewRect() const {
  float h = 2.0f * orthographicSize, w = h * aspect();
  Vec3 p = transform().position();
  return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

// Screen points have their origin at the bottom left. With the camera at the origin, size 3.6 and
// a 1280 x 720 target, the world origin lands on (640, 360). z passes through unchanged.
Vec3 Camera::worldToScreenPoint(Vec3 p) const {
  Rect v = viewRect();
  float ppu = pixelsPerUnit();
  return {(p.x - v.x) * ppu, (p.y - v.y) * ppu, p.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
  Rect v = viewRect();
  float ppu = pixelsPerUnit();
  return {v.x + s.x / ppu, v.y + s.y / ppu, s.z};
}

void Camera::onEnable() { renderer().add(*this); }
void Camera::onDisable() { renderer().remove(*this); }

Camera* Camera::find(std::string_view name) {
  World* w = World::currentOrNull();
  Renderer* r = w ? w->findService<Renderer>() : nullptr;
  return r ? r->camera(name) : nullptr;
}

// Without an enabled camera named "main", the lowest depth wins; on a tie, the one registered
// first.
Camera* Camera::main() {
  if (Camera* c = find("main")) return c;
  World* w = World::currentOrNull();
  Renderer* r = w ? w->findService<Renderer>() : nullptr;
  if (!r) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : r->cameras())
    if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
  return best;
}

std::optional<Vec2> screenPointToLocalPointInRectangle(const Transform& rect, Vec2 screen, const Camera* camera) {
  Vec3 world(screen.x, screen.y, rect.position().z);
  if (camera) {
    // Written as a negated comparison so that a NaN size is turned down too.
    if (!(camera->orthographicSize > 1e-6f) || camera->pixelHeight() <= 0) return std::nullopt;
    world = camera->screenToWorldPoint(world);
  }
  Vec3 s = rect.lossyScale();
  // A scale near zero on either axis cannot be inverted.
  if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f || !std::isfinite(screen.x) || !std::isfinite(screen.y))
    return std::nullopt;
  return rect.inverseTransformPoint(world).xy();
}

}  // namespace eng
