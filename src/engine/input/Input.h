#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One contact. Positions are screen pixels with the origin at the bottom
// left (y up), like world space.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// Touches, mouse and keys of the current frame. SDL reports each finger also
// as a mouse event; this reports each contact once (a finger as a touch, the
// mouse as the mouse). Tests inject events instead of SDL.
class Input {
 public:
  // Frame boundary: phases move on (Began -> Stationary, Ended touches go),
  // per-frame "down"/"up" flags clear. Called by the frame loop.
  void beginFrame();
  // Feeds one SDL event (the window's event pump calls this).
  void handleEvent(const SDL_Event& e, int screenHeight);
  // Size of the drawing target in pixels and pixels per window point (high
  // density screens), for turning SDL's window points and finger fractions
  // into screen pixels. The window's event pump keeps it current.
  void setScreenSize(int width, int height, float pixelsPerPoint = 1.0f);

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& getTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  bool getMouseButton(MouseButton b) const;
  bool getMouseButtonDown(MouseButton b) const;
  bool getMouseButtonUp(MouseButton b) const;
  Vec2 mousePosition() const { return mouse_; }
  Vec2 mouseScrollDelta() const { return scroll_; }

  bool getKey(SDL_Keycode k) const;
  bool getKeyDown(SDL_Keycode k) const;
  bool getKeyUp(SDL_Keycode k) const;

  // Injection for tests and scripted players (screen pixels, bottom-left origin).
  void injectTouch(int fingerId, TouchPhase phase, Vec2 position);
  void injectMouseMove(Vec2 position);
  void injectMouseButton(MouseButton b, bool down, Vec2 position);
  void injectScroll(Vec2 delta);
  void injectKey(SDL_Keycode k, bool down);
  void reset();

 private:
  std::vector<Touch> touches_;
  Vec2 mouse_;
  Vec2 scroll_;
  std::array<bool, 3> held_{}, down_{}, up_{};
  std::vector<SDL_Keycode> keysHeld_, keysDown_, keysUp_;

  // Per touch (same index as touches_): SDL's finger and an end that came in
  // the frame the touch began, kept for the next frame so that Began is seen.
  struct Contact {
    int64_t sdlFinger = -1;
    bool pendingEnd = false;
    TouchPhase endPhase = TouchPhase::Ended;
    Vec2 endPosition;
  };
  std::vector<Contact> contacts_;
  int screenWidth_ = 0, screenHeight_ = 0;
  float pixelsPerPoint_ = 1.0f;

  int findTouch(int fingerId) const;
  int findSdlFinger(int64_t finger) const;
  int freeFingerId() const;
  void endTouch(size_t index, TouchPhase phase, Vec2 position);
  void moveTouch(size_t index, Vec2 position);
  void cancelAll();
};

// The current world's input.
Input& input();

}  // namespace eng
