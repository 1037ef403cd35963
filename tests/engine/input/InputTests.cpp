/*
 * Drives eng::Input by hand, through injected touches and keys or through SDL events built on the
 * spot, and checks what it answers within a frame and after beginFrame(). That call ages the
 * state: it clears per-frame values such as touch deltas and scroll, and moves each touch on to
 * its next phase or drops it. The event tests set the screen size first, because positions are
 * answered in pixels counted up from the bottom edge.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;

TEST(InputTouch, PhasesMoveOnFrameByFrameWithDeltas) {
  eng::Input in;
  in.injectTouch(7, TouchPhase::Began, {10, 20});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.getTouch(0).fingerId, 7);
  in.beginFrame();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
  in.injectTouch(7, TouchPhase::Moved, {15, 20});
  // Two moves land in one frame, so the delta runs from where the frame began: (18, 24) - (10, 20)
  // = (8, 4), not the (3, 4) of the last move alone.
  in.injectTouch(7, TouchPhase::Moved, {18, 24});
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.getTouch(0).position, (Vec2{18, 24}));
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{8, 4}));  // the whole frame's motion
  in.beginFrame();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{0, 0}));
  in.injectTouch(7, TouchPhase::Ended, {20, 24});
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays readable for the frame it ended in; the next beginFrame() removes it.
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  in.injectTouch(7, TouchPhase::Moved, {1, 1});  // a finger that is not down: nothing
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTouch, ATapWithinOneFrameIsSeenBeganThenEnded) {
  eng::Input in;
  in.injectTouch(0, TouchPhase::Began, {5, 5});
  // No beginFrame() lies between the press and the release, yet a reader must not miss the press.
  // The end is held over and shows one frame later, with its own position.
  in.injectTouch(0, TouchPhase::Ended, {6, 5});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.getTouch(0).position, (Vec2{6, 5}));
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

// Builds a finger event with x and y as fractions of the window, y counted down from the top as
// SDL has it. The default touch id differs from SDL_MOUSE_TOUCHID, so the event counts as a real
// finger.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(InputSdl, FingersBecomeTouchesInScreenPixelsWithSmallIds) {
  eng::Input in;
  in.setScreenSize(800, 400);
  in.handleEvent(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), 400);
  in.handleEvent(finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f), 400);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.getTouch(0).fingerId, 0);
  // x is 0.25 * 800 = 200; y is a quarter of the way down, so 400 - 100 = 300.
  EXPECT_EQ(in.getTouch(0).position, (Vec2{200, 300}));  // y up from the bottom
  EXPECT_EQ(in.getTouch(1).fingerId, 1);
  EXPECT_EQ(in.getTouch(1).position, (Vec2{400, 0}));
  in.beginFrame();
  in.handleEvent(finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f), 400);
  in.handleEvent(finger(SDL_FINGERUP, 9001, 0.25f, 0.25f), 400);
  EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(in.getTouch(1).deltaPosition, (Vec2{0, 200}));
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  in.beginFrame();
  in.handleEvent(finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f), 400);
  // Finger 9001 has been dropped and 42 remains, so the new finger sits at index 1 with id 0. An
  // index can shift between frames; follow a finger by its fingerId.
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.getTouch(1).fingerId, 0);  // the freed id comes back
}

TEST(InputSdl, EachContactIsReportedOnce) {
  eng::Input in;
  in.setScreenSize(800, 400);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a finger
  e.button.button = SDL_BUTTON_LEFT;
  in.handleEvent(e, 400);
  EXPECT_FALSE(in.getMouseButton(eng::MouseButton::Left));
  in.handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), 400);  // SDL's touch copy of the mouse
  EXPECT_EQ(in.touchCount(), 0);
  e.button.which = 0;
  e.button.x = 100;
  e.button.y = 100;
  in.handleEvent(e, 400);
  EXPECT_TRUE(in.getMouseButton(eng::MouseButton::Left));
  EXPECT_TRUE(in.getMouseButtonDown(eng::MouseButton::Left));
  EXPECT_EQ(in.mousePosition(), (Vec2{100, 300}));
}

TEST(InputSdl, MouseButtonsWheelAndKeys) {
  eng::Input in;
  in.setScreenSize(800, 400, 2.0f);  // two pixels per window point
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 50;
  in.handleEvent(e, 400);
  // Points are scaled before the flip: x = 10 * 2, y = 400 - 50 * 2.
  EXPECT_EQ(in.mousePosition(), (Vec2{20, 300}));
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  in.handleEvent(e, 400);
  e.type = SDL_MOUSEBUTTONUP;
  in.handleEvent(e, 400);
  // A click that starts and ends in one frame reports both edges, though the button no longer
  // counts as held.
  EXPECT_TRUE(in.getMouseButtonDown(eng::MouseButton::Right));
  EXPECT_TRUE(in.getMouseButtonUp(eng::MouseButton::Right));
  EXPECT_FALSE(in.getMouseButton(eng::MouseButton::Right));
  e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1.5f;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  in.handleEvent(e, 400);
  EXPECT_EQ(in.mouseScrollDelta(), (Vec2{0, -1.5f}));
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  in.handleEvent(e, 400);
  EXPECT_TRUE(in.getKeyDown(SDLK_SPACE));
  in.beginFrame();
  EXPECT_FALSE(in.getMouseButtonDown(eng::MouseButton::Right));
  EXPECT_EQ(in.mouseScrollDelta(), (Vec2{0, 0}));
  // The event is still the space key press from above; now it is marked as a repeat.
  e.key.repeat = 1;
  in.handleEvent(e, 400);
  EXPECT_FALSE(in.getKeyDown(SDLK_SPACE));  // a held key's repeats are not new presses
  EXPECT_TRUE(in.getKey(SDLK_SPACE));
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in.injectTouch(3, TouchPhase::Began, {1, 1});
  // Takes the touch past its Began frame, so the phase read below comes from the focus loss.
  in.beginFrame();
  in.handleEvent(e, 400);
  EXPECT_FALSE(in.getKey(SDLK_SPACE));
  EXPECT_TRUE(in.getKeyUp(SDLK_SPACE));
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Canceled);
}

TEST(InputService, TheWorldsInputIsOneInstance) {
  eng::World world;
  // The key goes in through the global accessor and is read through the world's service, which
  // works only if both reach the same object.
  eng::input().injectKey(SDLK_a, true);
  EXPECT_TRUE(world.service<eng::Input>().getKey(SDLK_a));
}

}  // namespace
