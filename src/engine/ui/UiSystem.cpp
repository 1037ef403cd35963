/*
 * Runs the UI of a world: it caches fonts, lays out and draws the registered canvases, finds what
 * lies under a point, and turns touches and the mouse into pointer events. processInput() feeds
 * each pointer to submitPointer(), which raycasts and then calls handlers for hover, press, drag,
 * release and click. draw() and the raycasts walk the same sorted canvases in the same order, so
 * the topmost hit is the graphic drawn last. State that lasts between frames sits in one
 * PointerState per pointer, while hits_, handlers_ and chainScratch_ are reused buffers.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Sort.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

UiSystem& ui() { return World::current().service<UiSystem>(); }

// ---------------------------------------------------------------- fonts

FontCache::~FontCache() { clear(); }

void FontCache::setFontAsset(std::string name) {
  // Closes the old asset's fonts, so a TTF_Font pointer obtained earlier must not be used after
  // this call.
  clear();
  asset_ = std::move(name);
  failed_ = false;
}

void FontCache::clear() {
  for (Entry& e : fonts_) TTF_CloseFont(e.font);
  fonts_.clear();
  // TTF_Quit() comes after the fonts are closed, and only balances a TTF_Init() made by this
  // cache.
  if (ttfInit_) TTF_Quit();
  ttfInit_ = false;
}

TTF_Font* FontCache::font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxSize);
  for (const Entry& e : fonts_)
    if (e.size == pixelSize) return e.font;
  // One failure stops further opening attempts, and their log lines, until setFontAsset() resets
  // the flag; sizes opened earlier are still served by the loop above.
  if (failed_) return nullptr;
  if (!ttfInit_) {
    if (TTF_Init() != 0) {
      log::error("The font library could not start: {}", TTF_GetError());
      failed_ = true;
      return nullptr;
    }
    ttfInit_ = true;
  }
  // Fonts come from the game's own assets only.
  std::filesystem::path path = World::currentOrNull() ? assets().resolve(asset_) : std::filesystem::path();
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.string().c_str(), pixelSize);
  if (!f) {
    log::error("Font \"{}\" could not be opened ({}); labels draw no text", asset_,
               path.empty() ? std::string("unsafe or empty name") : std::string(TTF_GetError()));
    failed_ = true;
    return nullptr;
  }
  fonts_.push_back({pixelSize, f});
  return f;
}

// ---------------------------------------------------------------- system

UiSystem::UiSystem() {
  World& w = World::current();
  w.addPhaseHook(Phase::BeforeFixed, [this] { processInput(); });
  w.addPhaseHook(Phase::Render, [this] { draw(); });
}

// Textures still held belong to their renderer, which frees them when it goes.
UiSystem::~UiSystem() = default;

void UiSystem::attachDisplay(Display* display) { display_ = display; }

void UiSystem::setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

namespace {
// The world renderer's display, when it is open.
Display* worldDisplay() {
  World* w = World::currentOrNull();
  Renderer* r = w ? w->findService<Renderer>() : nullptr;
  return r && r->isOpen() ? &r->display() : nullptr;
}
}  // namespace

Vec2 UiSystem::screenSize() const {
  // An attached display comes first. With just a renderer set, the world's display is not
  // consulted and screen_ is used, as it also is when the display is closed or has no size.
  const Display* d = display_ ? display_ : (renderer_ ? nullptr : worldDisplay());
  if (d && d->isOpen() && d->width() > 0 && d->height() > 0)
    return {static_cast<float>(d->width()), static_cast<float>(d->height())};
  return screen_;
}

SDL_Renderer* UiSystem::renderer() const {
  if (display_) return display_->renderer();
  if (renderer_) return renderer_;
  const Display* d = worldDisplay();
  return d ? d->renderer() : nullptr;
}

SpriteLibrary* UiSystem::spriteLibrary() const { return sprites_ ? sprites_ : sprites(); }

void UiSystem::addCanvas(Canvas& c) {
  Handle<Canvas> h(c);
  for (const auto& e : canvases_)
    if (e == h) return;
  canvases_.push_back(h);
}

// The slot is emptied rather than erased, so the list keeps its size here; sortedCanvases() drops
// empty slots later.
void UiSystem::removeCanvas(Canvas& c) {
  Handle<Canvas> h(c);
  for (auto& e : canvases_)
    if (e == h) e.reset();
}

void UiSystem::sortedCanvases() {
  // Dropping dead handles first is what lets the loop below use h.get() without a null check.
  std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
  sorted_.clear();
  for (const auto& h : canvases_)
    if (Canvas* c = h.get(); c->isActiveAndEnabled()) sorted_.push_back(c);
  // The sort is stable, so canvases with equal sortingOrder stay in the order they were added, the
  // later one on top.
  stableSortSmall(sorted_.begin(), sorted_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void UiSystem::layout() {
  sortedCanvases();
  for (Canvas* c : sorted_) c->layout();
  // raycastAll() compares these two to decide whether this frame still needs a full layout.
  laidFrame_ = World::current().time().frameCount;
  laidScreen_ = screenSize();
}

// Destruction waits for the next draw() that has a renderer, which destroys the texture if
// `madeWith` is the renderer it draws with.
void UiSystem::retireTexture(SDL_Texture* texture, SDL_Renderer* madeWith) {
  if (texture) retired_.push_back({texture, madeWith});
}

// ---------------------------------------------------------------- drawing

void UiSystem::draw() {
  SDL_Renderer* r = renderer();
  if (r && !display_ && !renderer_) {
    // Drawing over the world: a frame the world renderer skips is skipped here too.
    World* w = World::currentOrNull();
    if (Renderer* wr = w ? w->findService<Renderer>() : nullptr; wr && !wr->drawing()) r = nullptr;
  }
  if (!r) {
    // Layout still runs without a renderer, so rectangles stay current for code that reads them.
    layout();
    return;
  }
  for (const Retired& t : retired_)
    if (t.renderer == r) SDL_DestroyTexture(t.texture);
  retired_.clear();
  layout();
  UiDrawContext ctx;
  ctx.renderer = r;
  ctx.screenHeight = screenSize().y;
  ctx.ui = this;
  SDL_Rect none{0, 0, 0, 0};
  for (Canvas* c : sorted_) {
    ctx.canvasScale = c->scaleFactor();
    drawTree(c->transform(), 1.0f, none, false, ctx);
  }
  SDL_RenderSetClipRect(r, nullptr);
}

// Draws the object's own graphics, then its children, so children cover their parent and later
// siblings cover earlier ones. `alpha`, `clip` and `clipped` are passed by value: what a group or
// mask changes here reaches its subtree but not its siblings.
void UiSystem::drawTree(Transform& t, float alpha, SDL_Rect clip, bool clipped, UiDrawContext& ctx) {
  SceneObject& o = t.gameObject();
  if (!o.activeInHierarchy()) return;
  if (const CanvasGroup* g = o.getComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
    // A group of 0.5 inside another of 0.5 draws at 0.25; with ignoreParentGroups it starts afresh
    // and draws at 0.5.
    alpha = (g->ignoreParentGroups ? 1.0f : alpha) * g->alpha;
  }
  if (alpha <= 0) return;
  if (const RectMask2D* m = o.getComponent<RectMask2D>(); m && m->isActiveAndEnabled()) {
    if (RectTransform* rt = o.getComponent<RectTransform>()) {
      Rect w = rt->worldRect();
      // World y grows upwards and SDL's downwards, so the top edge is measured from the screen
      // height: on a 720 high screen a mask at y = 100 and 200 high starts at 420.
      SDL_Rect mr{static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(ctx.screenHeight - w.y - w.height)),
                  static_cast<int>(std::ceil(w.width)), static_cast<int>(std::ceil(w.height))};
      SDL_Rect out;
      if (clipped) {
        // Nested masks narrow each other; when nothing is left in common, the whole subtree is
        // skipped.
        if (!SDL_IntersectRect(&clip, &mr, &out)) return;
      } else {
        out = mr;
      }
      clip = out;
      clipped = true;
    }
  }
  SDL_RenderSetClipRect(ctx.renderer, clipped ? &clip : nullptr);
  ctx.alpha = alpha;
  for (const auto& c : o.components())
    if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->isActiveAndEnabled() && !gr->isDestroying()) {
      // The context is shared by the whole walk, so alpha is set again before each graphic in case
      // the previous draw changed it.
      ctx.alpha = alpha;
      gr->draw(ctx);
    }
  for (Transform* ch : t.children()) {
    if (ch->gameObject().getComponent<Canvas>()) continue;  // drawn as a canvas of its own
    drawTree(*ch, alpha, clip, clipped, ctx);
    // The child leaves its own clip set on the renderer, so this level's clip is put back for what
    // follows.
    SDL_RenderSetClipRect(ctx.renderer, clipped ? &clip : nullptr);
  }
}

// ---------------------------------------------------------------- raycasts

void UiSystem::raycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
  out.clear();
  // Elements move their rectangles as they change; a full pass is needed once
  // a frame (new children, a new screen size), not for every pointer.
  if (laidFrame_ != World::current().time().frameCount || !(laidScreen_ == screenSize())) layout();
  else sortedCanvases();
  // The counter runs on across canvases in drawing order, so with equal sortingOrder a graphic of
  // the later canvas has the greater depth and wins.
  int depth = 0;
  for (Canvas* c : sorted_) raycastTree(c->transform(), screen, *c, false, depth, out);
  // Topmost first: later canvases and later siblings draw on top.
  stableSortSmall(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
}

void UiSystem::raycastTree(Transform& t, Vec2 screen, Canvas& canvas, bool blocked, int& depth,
                           std::vector<RaycastResult>& out) {
  SceneObject& o = t.gameObject();
  if (!o.activeInHierarchy()) return;
  if (const CanvasGroup* g = o.getComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
    // A blocked subtree is still walked, because a group further down with ignoreParentGroups can
    // accept hits again.
    blocked = (g->ignoreParentGroups ? false : blocked) || !g->blocksRaycasts;
  }
  if (const RectMask2D* m = o.getComponent<RectMask2D>(); m && m->isActiveAndEnabled()) {
    // A mask cuts off hits as it cuts off drawing: a point outside it skips this object and its
    // subtree.
    if (RectTransform* rt = o.getComponent<RectTransform>(); rt && !rt->containsScreenPoint(screen)) return;
  }
  for (const auto& c : o.components()) {
    auto* gr = dynamic_cast<Graphic*>(c.get());
    if (!gr || !gr->isActiveAndEnabled() || gr->isDestroying()) continue;
    // The number is taken before the hit checks, so depth reflects the drawing order whether or
    // not the graphic accepts hits.
    int d = depth++;
    if (blocked || !gr->raycastTarget || !gr->raycastHit(screen)) continue;
    RaycastResult r;
    r.object = Handle<SceneObject>(o);
    r.graphic = Handle<Graphic>(gr);
    r.canvas = Handle<Canvas>(canvas);
    r.sortingOrder = canvas.sortingOrder;
    r.depth = d;
    r.screenPosition = screen;
    out.push_back(r);
  }
  for (Transform* ch : t.children()) {
    if (ch->gameObject().getComponent<Canvas>()) continue;
    raycastTree(*ch, screen, canvas, blocked, depth, out);
  }
}

RaycastResult UiSystem::raycast(Vec2 screen) {
  // hits_ is shared with hitTest() and overwritten by each query, so the result is returned by
  // value.
  raycastAll(screen, hits_);
  return hits_.empty() ? RaycastResult{} : hits_.front();
}

bool UiSystem::isPointerOverUI(int pointerId) const {
  // The cast is needed because a raycast may lay out the canvases and refills the shared buffers.
  auto* self = const_cast<UiSystem*>(this);
  const Input& in = input();
  if (pointerId == kMousePointerId) return self->raycast(in.mousePosition()).isValid();
  for (const Touch& t : in.touches())
    if (t.fingerId == pointerId) return self->raycast(t.position).isValid();
  return false;
}

bool UiSystem::isPointerOverUI() const {
  const Input& in = input();
  // While there are touches the mouse position is ignored and a single finger over the UI is
  // enough.
  if (in.touchCount() == 0) return isPointerOverUI(kMousePointerId);
  for (const Touch& t : in.touches())
    if (const_cast<UiSystem*>(this)->raycast(t.position).isValid()) return true;
  return false;
}

bool UiSystem::hitTest(Vec2 screen, const SceneObject& target) {
  raycastAll(screen, hits_);
  // Any hit in the list counts, not just the topmost, so a target covered by another graphic still
  // passes.
  for (const RaycastResult& r : hits_)
    if (SceneObject* o = r.object.get(); o && o->transform().isChildOf(&target.transform())) return true;
  return false;
}

// ---------------------------------------------------------------- events

namespace {

template <class H>
SceneObject* handlerObject(SceneObject* o) {
  // Walks from the object up through its parents and stops at the nearest active handler, so
  // pressing a label inside a button finds the button.
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components())
      if (c->isActiveAndEnabled() && !c->isDestroying() && dynamic_cast<H*>(c.get())) return &t->gameObject();
  }
  return nullptr;
}

// Calls `call` on every enabled handler of H on `o` (not its parents). The
// handlers are gathered first: a handler may change the object's components.
template <class H, class F>
bool executeOn(SceneObject* o, std::vector<Handle<Component>>& scratch, F&& call) {
  if (!o || o->isDestroying()) return false;
  // `scratch` works as a stack: a nested call from inside a handler appends after our range and
  // cuts back to its own start, leaving our entries in place. The loop uses indices because such a
  // call may reallocate the vector.
  size_t start = scratch.size();
  for (const auto& c : o->components())
    if (c->isActiveAndEnabled() && !c->isDestroying() && dynamic_cast<H*>(c.get())) scratch.emplace_back(c.get());
  size_t end = scratch.size();
  bool any = false;
  for (size_t i = start; i < end; ++i) {
    Component* c = scratch[i].get();
    // Checked again because an earlier handler in this loop may have destroyed or disabled this
    // one.
    if (!c || c->isDestroying() || !c->isActiveAndEnabled()) continue;
    call(*dynamic_cast<H*>(c));
    any = true;
  }
  scratch.resize(start);
  return any;
}

}  // namespace

UiSystem::PointerState& UiSystem::pointer(int id) {
  for (PointerState& p : pointers_)
    if (p.id == id) return p;
  PointerState& p = pointers_.emplace_back();
  p.id = id;
  p.data.pointerId = id;
  return p;
}

void UiSystem::updateHover(PointerState& p, SceneObject* target) {
  PointerEventData& e = p.data;
  e.pointerEnter = Handle<SceneObject>(target);
  // Objects no longer under the pointer hear an exit, new ones an enter.
  auto inChain = [target](SceneObject* o) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == o) return true;
    return false;
  };
  // Moving from a button to a label in the same panel sends an exit to the button and an enter to
  // the label; the panel is in both chains and hears nothing.
  for (size_t i = 0; i < p.hovered.size(); ++i) {
    SceneObject* o = p.hovered[i].get();
    if (o && !inChain(o)) executeOn<IPointerExitHandler>(o, handlers_, [&](IPointerExitHandler& h) { h.onPointerExit(e); });
  }
  std::vector<Handle<SceneObject>>& old = chainScratch_;
  old.clear();
  old.swap(p.hovered);
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
    SceneObject* o = &t->gameObject();
    p.hovered.emplace_back(o);
    bool was = std::find(old.begin(), old.end(), Handle<SceneObject>(o)) != old.end();
    if (!was) executeOn<IPointerEnterHandler>(o, handlers_, [&](IPointerEnterHandler& h) { h.onPointerEnter(e); });
  }
  old.clear();
}

// Order matters to the handlers: up, then click, then end of drag, and the press and drag targets
// are cleared after those calls so that they can still be read from the event. A cancelled release
// still sends up and end of drag but no click.
void UiSystem::releasePointer(PointerState& p, SceneObject* target, bool cancelled) {
  PointerEventData& e = p.data;
  e.pressed = false;
  SceneObject* press = e.pointerPress.get();
  executeOn<IPointerUpHandler>(press, handlers_, [&](IPointerUpHandler& h) { h.onPointerUp(e); });
  SceneObject* clickTarget = handlerObject<IPointerClickHandler>(target);
  // A click needs the release to resolve to the object that took the press; letting go elsewhere
  // gives just the up event.
  if (!cancelled && press && press == clickTarget && e.eligibleForClick) {
    ++e.clickCount;
    executeOn<IPointerClickHandler>(press, handlers_, [&](IPointerClickHandler& h) { h.onPointerClick(e); });
  }
  if (SceneObject* d = e.pointerDrag.get(); d && e.dragging)
    executeOn<IEndDragHandler>(d, handlers_, [&](IEndDragHandler& h) { h.onEndDrag(e); });
  e.eligibleForClick = false;
  e.dragging = false;
  e.pointerPress.reset();
  e.rawPointerPress.reset();
  e.pointerDrag.reset();
  // A finger that lifts has left whatever it was over.
  if (p.id != kMousePointerId) updateHover(p, nullptr);
}

// Advances one pointer by one step, comparing `held` with the stored state to tell press, release
// and movement apart. Press and release return early, so one call handles at most one of them.
void UiSystem::submitPointer(int pointerId, Vec2 position, bool held) {
  PointerState& p = pointer(pointerId);
  p.seenThisFrame = true;
  PointerEventData& e = p.data;
  e.delta = position - e.position;
  e.position = position;
  RaycastResult top = raycast(position);
  e.pointerCurrentRaycast = top;
  SceneObject* target = top.object.get();
  bool pressedNow = held && !p.held;
  bool releasedNow = !held && p.held;
  p.held = held;
  if (pressedNow) {
    updateHover(p, target);
    e.pressed = true;
    // The jump from the pointer's last known position to the press is not a movement, so it must
    // not count as one.
    e.delta = {};
    e.pressPosition = position;
    e.pointerPressRaycast = top;
    e.eligibleForClick = true;
    e.dragging = false;
    SceneObject* press = handlerObject<IPointerDownHandler>(target);
    if (press) executeOn<IPointerDownHandler>(press, handlers_, [&](IPointerDownHandler& h) { h.onPointerDown(e); });
    else press = handlerObject<IPointerClickHandler>(target);
    e.pointerPress = Handle<SceneObject>(press);
    e.rawPointerPress = Handle<SceneObject>(target);
    // The drag target is fixed at the press and kept until release, so a drag goes on after the
    // pointer leaves the object.
    e.pointerDrag = Handle<SceneObject>(handlerObject<IDragHandler>(target));
    return;
  }
  if (releasedNow) {
    releasePointer(p, target, false);
    return;
  }
  if (pointerId == kMousePointerId || held) updateHover(p, target);
  if (!held) return;
  SceneObject* drag = e.pointerDrag.get();
  if (!drag) return;
  if (!e.dragging) {
    Vec2 moved = position - e.pressPosition;
    // With a threshold of 10, a move of (6, 8) has squared length 100 and starts the drag;
    // anything shorter keeps the press eligible for a click.
    if (moved.sqrMagnitude() < dragThreshold * dragThreshold) return;
    executeOn<IBeginDragHandler>(drag, handlers_, [&](IBeginDragHandler& h) { h.onBeginDrag(e); });
    e.dragging = true;
    // The press belongs to the drag now: whatever took it is released, unclicked.
    if (SceneObject* press = e.pointerPress.get(); press && press != drag) {
      executeOn<IPointerUpHandler>(press, handlers_, [&](IPointerUpHandler& h) { h.onPointerUp(e); });
      e.pointerPress.reset();
      e.rawPointerPress.reset();
    }
    e.eligibleForClick = false;
  }
  // Read again because onBeginDrag may have destroyed the target. A held pointer that does not
  // move sends no drag event.
  if ((drag = e.pointerDrag.get()) && e.delta.sqrMagnitude() > 0)
    executeOn<IDragHandler>(drag, handlers_, [&](IDragHandler& h) { h.onDrag(e); });
}

void UiSystem::processInput() {
  const Input& in = input();
  // Pointers not marked as coming from Input start as seen, so the clean-up below does not release
  // those driven by direct submitPointer() calls.
  for (PointerState& p : pointers_) p.seenThisFrame = !p.fromInput;
  for (const Touch& t : in.touches()) {
    if (t.phase == TouchPhase::Canceled) {
      PointerState& p = pointer(t.fingerId);
      p.seenThisFrame = true;
      p.fromInput = true;
      if (p.held) {
        p.held = false;
        releasePointer(p, nullptr, true);
      }
      continue;
    }
    submitPointer(t.fingerId, t.position, t.phase != TouchPhase::Ended);
    pointer(t.fingerId).fromInput = true;
  }
  bool down = in.getMouseButtonDown(MouseButton::Left), up = in.getMouseButtonUp(MouseButton::Left);
  bool held = in.getMouseButton(MouseButton::Left);
  Vec2 mouse = in.mousePosition();
  // Until a button is used or the position leaves the origin, no mouse is assumed; otherwise a
  // touch-only device would hover whatever lies at (0, 0).
  if (down || held || up || !(mouse == Vec2{}) || mouseSeen_) {
    mouseSeen_ = true;
    // `down` counts as held so that a press and release within one frame still registers as a
    // press; the second call then supplies the release.
    submitPointer(kMousePointerId, mouse, held || down);
    if (down && up && !held) submitPointer(kMousePointerId, mouse, false);  // a click inside one frame
  }
  // The wheel goes to the first scroll handler under the mouse.
  if (Vec2 wheel = in.mouseScrollDelta(); !(wheel == Vec2{})) {
    PointerEventData& e = pointer(kMousePointerId).data;
    e.scrollDelta = wheel;
    SceneObject* target = handlerObject<IScrollHandler>(raycast(mouse).object.get());
    executeOn<IScrollHandler>(target, handlers_, [&](IScrollHandler& h) { h.onScroll(e); });
    // Cleared so that later events of this pointer do not carry the old wheel turn.
    e.scrollDelta = {};
  }
  // Fingers that are gone: release what they held (no click: the touch was lost).
  for (PointerState& p : pointers_) {
    if (p.seenThisFrame || p.id == kMousePointerId) continue;
    if (p.held) {
      p.held = false;
      releasePointer(p, nullptr, true);
    } else {
      updateHover(p, nullptr);
    }
    // Marked here and erased after the loop, so the container is not changed while being walked.
    p.id = kGonePointer;
  }
  std::erase_if(pointers_, [](const PointerState& p) { return p.id == kGonePointer; });
}

}  // namespace eng
