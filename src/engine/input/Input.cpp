/*
 * Turns SDL events and injected input into per-frame touch, mouse, scroll and key state.
 * handleEvent converts positions to pixels with y pointing up, then changes the same state the
 * inject methods change; the getters only read it. beginFrame must run before a frame's events are
 * fed in, because it clears the one-frame down, up and scroll values and advances the touch
 * phases. touches_ and contacts_ are parallel: index i in both is the same contact, so they grow
 * and shrink together.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

// The state belongs to the current world, so a new world starts with a fresh Input.
Input& input() { return world().service<Input>(); }

namespace {
int buttonIndex(MouseButton b) { return static_cast<int>(b); }
int sdlButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
bool contains(const std::vector<SDL_Keycode>& v, SDL_Keycode k) { return std::find(v.begin(), v.end(), k) != v.end(); }
}  // namespace

void Input::beginFrame() {
  // Contacts that ended last frame go (not while walking: erase by index).
  for (size_t i = touches_.size(); i-- > 0;) {
    // An ended touch stays listed for the frame that reports it and is erased here at the start of
    // the next. Going backwards keeps the remaining indices valid.
    TouchPhase p = touches_[i].phase;
    if ((p == TouchPhase::Ended || p == TouchPhase::Canceled) && !contacts_[i].pendingEnd) {
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch& t = touches_[i];
    Contact& c = contacts_[i];
    // Delivers an end that endTouch held back. A tap that began at (100, 100) and lifted at (100,
    // 130) in one frame reads Began first, then Ended here with delta (0, 30), and is erased by
    // the following beginFrame.
    if (c.pendingEnd) {
      c.pendingEnd = false;
      t.deltaPosition = c.endPosition - t.position;
      t.position = c.endPosition;
      t.phase = c.endPhase;
    } else {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = {};
    }
  }
  down_.fill(false);
  up_.fill(false);
  keysDown_.clear();
  keysUp_.clear();
  scroll_ = {};
}

void Input::setScreenSize(int width, int height, float pixelsPerPoint) {
  screenWidth_ = width;
  screenHeight_ = height;
  pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
}

// Finds only live contacts. One that has ended, or whose end is pending, is skipped so that a new
// press with the same id is not mistaken for it.
int Input::findTouch(int fingerId) const {
  for (size_t i = 0; i < touches_.size(); ++i)
    if (touches_[i].fingerId == fingerId && !contacts_[i].pendingEnd && touches_[i].phase != TouchPhase::Ended &&
        touches_[i].phase != TouchPhase::Canceled)
      return static_cast<int>(i);
  return -1;
}

int Input::findSdlFinger(int64_t finger) const {
  for (size_t i = 0; i < touches_.size(); ++i)
    if (contacts_[i].sdlFinger == finger && !contacts_[i].pendingEnd && touches_[i].phase != TouchPhase::Ended &&
        touches_[i].phase != TouchPhase::Canceled)
      return static_cast<int>(i);
  return -1;
}

// Smallest id not in the list; with 0 and 2 present it gives 1. Ended touches still listed keep
// their id taken, so two entries of one frame do not share an id assigned here.
int Input::freeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const Touch& t : touches_) used = used || t.fingerId == id;
    if (!used) return id;
  }
}

void Input::moveTouch(size_t i, Vec2 position) {
  Touch& t = touches_[i];
  // Deltas add up, so several moves in one frame report their total.
  t.deltaPosition += position - t.position;
  t.position = position;
  // Began must survive a move in the same frame, or readers would miss the start of the touch.
  if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void Input::endTouch(size_t i, TouchPhase phase, Vec2 position) {
  Touch& t = touches_[i];
  if (t.phase == TouchPhase::Began) {
    // Began and ended within one frame: Began now, the end next frame.
    contacts_[i].pendingEnd = true;
    contacts_[i].endPhase = phase;
    contacts_[i].endPosition = position;
    return;
  }
  t.deltaPosition += position - t.position;
  t.position = position;
  t.phase = phase;
}

// Ends every live touch as Canceled and releases all held buttons and keys through the up state,
// so readers see a normal release. Contacts already ending are left as they are.
void Input::cancelAll() {
  for (size_t i = 0; i < touches_.size(); ++i) {
    TouchPhase p = touches_[i].phase;
    if (p != TouchPhase::Ended && p != TouchPhase::Canceled && !contacts_[i].pendingEnd)
      endTouch(i, TouchPhase::Canceled, touches_[i].position);
  }
  for (int b = 0; b < 3; ++b)
    if (held_[static_cast<size_t>(b)]) {
      held_[static_cast<size_t>(b)] = false;
      up_[static_cast<size_t>(b)] = true;
    }
  for (SDL_Keycode k : keysHeld_) keysUp_.push_back(k);
  keysHeld_.clear();
}

void Input::injectTouch(int fingerId, TouchPhase phase, Vec2 position) {
  int i = findTouch(fingerId);
  switch (phase) {
    case TouchPhase::Began:
      // A second Began for a live id cancels the old contact first; its entry stays listed beside
      // the new one until a later beginFrame removes it.
      if (i >= 0) endTouch(static_cast<size_t>(i), TouchPhase::Canceled, touches_[static_cast<size_t>(i)].position);
      touches_.push_back(Touch{fingerId, TouchPhase::Began, position, {}});
      contacts_.push_back(Contact{});
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (i >= 0) moveTouch(static_cast<size_t>(i), position);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (i >= 0) endTouch(static_cast<size_t>(i), phase, position);
      break;
  }
}

void Input::injectMouseMove(Vec2 position) { mouse_ = position; }

void Input::injectMouseButton(MouseButton b, bool down, Vec2 position) {
  mouse_ = position;
  auto i = static_cast<size_t>(buttonIndex(b));
  if (down) {
    // Only a change of state sets an edge, so a repeated press is ignored. Press and release
    // within one frame set both down and up while held ends false, which keeps a quick click
    // visible.
    if (!held_[i]) down_[i] = true;
    held_[i] = true;
  } else {
    if (held_[i]) up_[i] = true;
    held_[i] = false;
  }
}

void Input::injectScroll(Vec2 delta) { scroll_ += delta; }

void Input::injectKey(SDL_Keycode k, bool down) {
  if (down) {
    if (!contains(keysHeld_, k)) {
      keysHeld_.push_back(k);
      keysDown_.push_back(k);
    }
  } else if (contains(keysHeld_, k)) {
    std::erase(keysHeld_, k);
    keysUp_.push_back(k);
  }
}

// Drops everything at once, with no Canceled phase or up edge, unlike cancelAll.
void Input::reset() {
  touches_.clear();
  contacts_.clear();
  mouse_ = {};
  scroll_ = {};
  held_.fill(false);
  down_.fill(false);
  up_.fill(false);
  keysHeld_.clear();
  keysDown_.clear();
  keysUp_.clear();
}

bool Input::getMouseButton(MouseButton b) const { return held_[static_cast<size_t>(buttonIndex(b))]; }
bool Input::getMouseButtonDown(MouseButton b) const { return down_[static_cast<size_t>(buttonIndex(b))]; }
bool Input::getMouseButtonUp(MouseButton b) const { return up_[static_cast<size_t>(buttonIndex(b))]; }
bool Input::getKey(SDL_Keycode k) const { return contains(keysHeld_, k); }
bool Input::getKeyDown(SDL_Keycode k) const { return contains(keysDown_, k); }
bool Input::getKeyUp(SDL_Keycode k) const { return contains(keysUp_, k); }

void Input::handleEvent(const SDL_Event& e, int screenHeight) {
  const float h = static_cast<float>(screenHeight > 0 ? screenHeight : screenHeight_);
  // Until a width is set, a 16:9 screen is assumed: height 1080 gives 1920.
  const float w = static_cast<float>(screenWidth_ > 0 ? screenWidth_ : h * 16.0f / 9.0f);
  const float k = pixelsPerPoint_;
  // Mouse events come in window points with y down. With k = 2 and h = 1080, point (50, 100)
  // becomes pixel (100, 880).
  auto windowPoint = [&](int x, int y) { return Vec2(static_cast<float>(x) * k, h - static_cast<float>(y) * k); };
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, reported as the mouse
      // Finger coordinates are fractions of the window, so they scale by its size without k; y =
      // 0.25 at height 1000 becomes 750.
      Vec2 p(e.tfinger.x * w, (1.0f - e.tfinger.y) * h);
      int i = findSdlFinger(static_cast<int64_t>(e.tfinger.fingerId));
      if (e.type == SDL_FINGERDOWN) {
        // SDL reported this finger down again without an up, so the old contact is canceled before
        // a new one starts.
        if (i >= 0) endTouch(static_cast<size_t>(i), TouchPhase::Canceled, touches_[static_cast<size_t>(i)].position);
        touches_.push_back(Touch{freeFingerId(), TouchPhase::Began, p, {}});
        Contact c;
        c.sdlFinger = static_cast<int64_t>(e.tfinger.fingerId);
        contacts_.push_back(c);
      } else if (i >= 0) {
        if (e.type == SDL_FINGERMOTION) moveTouch(static_cast<size_t>(i), p);
        else endTouch(static_cast<size_t>(i), TouchPhase::Ended, p);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, reported as a touch
      mouse_ = windowPoint(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int b = sdlButton(e.button.button);
      // Buttons other than left, right and middle have no slot in the state arrays.
      if (b < 0) break;
      injectMouseButton(static_cast<MouseButton>(b), e.type == SDL_MOUSEBUTTONDOWN, windowPoint(e.button.x, e.button.y));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports reversed values; the sign turns them back.
      float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      scroll_ += Vec2(e.wheel.preciseX, e.wheel.preciseY) * sign;
      break;
    }
    case SDL_KEYDOWN:
      // Auto-repeat is not a new press.
      if (!e.key.repeat) injectKey(e.key.keysym.sym, true);
      break;
    case SDL_KEYUP:
      injectKey(e.key.keysym.sym, false);
      break;
    case SDL_WINDOWEVENT:
      // Nothing is released while the window is away: let go of everything.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelAll();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      cancelAll();
      break;
    default:
      break;
  }
}

}  // namespace eng
