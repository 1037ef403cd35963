/*
 * Builds small canvases of boxes and buttons, sends pointer input at them and checks which object
 * is hit and which handlers run. Input enters in three ways: tap() for a whole click,
 * ui->submitPointer() for single pressed or released samples, and injected mouse or touch input
 * that the world step or a query picks up. Results come back through int counters bumped by Button
 * callbacks, or through the event log that Recorder fills. Box positions are offsets from the
 * screen centre while pointer positions are pixels, so a box at {0, 0} is hit at {960, 540}.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace {

using eng::Vec2;
using uitest::UiScene;

// Writes every pointer event it hears into a shared log as "name:event".
class Recorder : public eng::Component,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler {
 public:
  // The log is borrowed: the recorder appends to the vector but does not own it, so the vector
  // must exist whenever an event arrives.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void onPointerEnter(eng::PointerEventData&) override { put("enter"); }
  void onPointerExit(eng::PointerEventData&) override { put("exit"); }
  void onPointerDown(eng::PointerEventData&) override { put("down"); }
  void onPointerUp(eng::PointerEventData&) override { put("up"); }
  void onPointerClick(eng::PointerEventData&) override { put("click"); }
  void onBeginDrag(eng::PointerEventData&) override { put("beginDrag"); }
  void onDrag(eng::PointerEventData&) override { put("drag"); }
  void onEndDrag(eng::PointerEventData&) override { put("endDrag"); }

 private:
  // The name comes first so that one log can serve several objects: an enter on "R" is stored as
  // "R:enter".
  void put(const char* what) { log_->push_back(name() + ":" + what); }
  std::vector<std::string>* log_;
};

// Handles clicks and no other pointer event, so it can sit beside a Button as a second click
// handler on the same object.
class ClickOnly : public eng::Component, public eng::IPointerClickHandler {
 public:
  int clicks = 0;
  void onPointerClick(eng::PointerEventData&) override { ++clicks; }
};

class Routing : public UiScene {
 protected:
  // Puts the Button on the same object as the image from box(), so the image catches the pointer
  // and the Button reacts. Taking any Transform as parent lets tests nest buttons in panels or
  // lists.
  eng::Button& button(eng::Transform& parent, const std::string& name, Vec2 pos, Vec2 size, int* counter) {
    auto& img = box(parent, name, pos, size);
    auto& b = img.gameObject().addComponent<eng::Button>();
    // The lambda copies the pointer, not the number, so the counter has to outlive every click the
    // button can receive.
    b.onClick.add([counter] { ++*counter; });
    return b;
  }
  std::vector<std::string> log;
};

TEST_F(Routing, TopmostReceivesTheClickAcrossSiblingsAndCanvases) {
  auto& c = canvas();
  int under = 0, over = 0, popup = 0;
  button(c.transform(), "under", {0, 0}, {400, 400}, &under);
  button(c.transform(), "over", {100, 0}, {400, 400}, &over);  // later sibling: drawn on top
  tap({960, 540});
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
  // "under" spans x 760 to 1160 and "over" 860 to 1260, so 770 lies on the first alone.
  tap({960 - 190, 540});  // only "under" is there
  EXPECT_EQ(under, 1);

  auto& top = canvas(5);  // a higher canvas wins even when made first... or last
  button(top.transform(), "popup", {0, 0}, {100, 100}, &popup);
  tap({960, 540});
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(over, 1);
  // Below the first canvas now, the popup loses the same tap it won before, which shows that
  // sortingOrder is read live and not just at creation.
  top.sortingOrder = -1;
  tap({960, 540});
  EXPECT_EQ(over, 2);

  std::vector<eng::RaycastResult> hits;
  ui->raycastAll({960, 540}, hits);
  // raycastAll reports covered objects too, topmost first: the later sibling, then the earlier
  // one, then the popup on the lower canvas.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object->name(), "over");
  EXPECT_EQ(hits[1].object->name(), "under");
  EXPECT_EQ(hits[2].object->name(), "popup");
}

TEST_F(Routing, ClickBubblesToTheNearestHandlerAboveTheHitGraphic) {
  auto& c = canvas();
  int clicks = 0;
  auto& b = button(c.transform(), "button", {0, 0}, {300, 100}, &clicks);
  // The icon is the topmost graphic at the centre but has no click handler, so the click must
  // climb to its parent to count.
  box(b.transform(), "icon", {0, 0}, {50, 50});  // a picture on the button
  tap({960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, CanvasGroupsBlockOrLetThrough) {
  auto& c = canvas();
  int back = 0, front = 0;
  button(c.transform(), "back", {0, 0}, {400, 400}, &back);
  auto& panel = box(c.transform(), "panel", {0, 0}, {400, 400});
  auto& group = panel.gameObject().addComponent<eng::CanvasGroup>();
  button(panel.transform(), "front", {0, 0}, {200, 200}, &front);

  // Both counters stay at 0: "front" is hit and ignores the press, and the press does not fall
  // through to its sibling "back" behind the panel.
  group.interactable = false;  // still catches the pointer, but presses do nothing
  tap({960, 540});
  EXPECT_EQ(front, 0);
  EXPECT_EQ(back, 0);

  group.interactable = true;
  group.blocksRaycasts = false;  // the pointer goes through the whole panel
  tap({960, 540});
  EXPECT_EQ(front, 0);
  EXPECT_EQ(back, 1);

  // A nested group that ignores its parents catches the pointer again.
  auto& inner = button(panel.transform(), "inner", {0, 0}, {100, 100}, &front);
  // "inner" counts into front as well, so front reaching 1 means this button fired. The panel's
  // group still lets rays through, hence the tap would have landed on "back" without
  // ignoreParentGroups.
  inner.gameObject().addComponent<eng::CanvasGroup>().ignoreParentGroups = true;
  tap({960, 540});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 1);
}

TEST_F(Routing, InactiveDisabledAndNonTargetElementsAreSkipped) {
  auto& c = canvas();
  int back = 0, front = 0;
  button(c.transform(), "back", {0, 0}, {400, 400}, &back);
  auto& f = button(c.transform(), "front", {0, 0}, {400, 400}, &front);
  auto& img = *f.gameObject().getComponent<eng::Image>();

  // "front" covers "back" exactly, so a tap reaches "back" only if "front" is left out of the
  // raycast. Three ways of leaving it out get one tap each: inactive object, disabled image,
  // raycastTarget off. Each is undone before the next, so that every tap tests one cause.
  f.gameObject().setActive(false);
  tap({960, 540});
  f.gameObject().setActive(true);
  img.setEnabled(false);
  tap({960, 540});
  img.setEnabled(true);
  img.raycastTarget = false;
  tap({960, 540});
  EXPECT_EQ(back, 3);
  EXPECT_EQ(front, 0);

  img.raycastTarget = true;
  // Unlike the three cases above, the graphic still takes the hit, so back stays at 3 instead of
  // rising to 4.
  f.interactable = false;  // hit, but a disabled button does not fire
  tap({960, 540});
  EXPECT_EQ(back, 3);
  EXPECT_EQ(front, 0);

  c.gameObject().setActive(false);  // a hidden canvas is not there at all
  EXPECT_FALSE(ui->raycast({960, 540}).isValid());
}

TEST_F(Routing, ClickNeedsReleaseOnTheSameHandler) {
  auto& c = canvas();
  int a = 0, b = 0;
  button(c.transform(), "a", {-300, 0}, {200, 200}, &a);
  button(c.transform(), "b", {300, 0}, {200, 200}, &b);
  // The pointer travels 600 pixels between press and release. A threshold above that keeps the
  // move from counting as a drag, so the differing release target alone has to prevent the click.
  ui->dragThreshold = 10000;  // no drag handlers here anyway
  ui->submitPointer(0, {660, 540}, true);
  ui->submitPointer(0, {1260, 540}, false);
  EXPECT_EQ(a + b, 0);
}

TEST_F(Routing, PointerEventSequenceWithEnterExitAndDrag) {
  auto& c = canvas();
  auto& img = box(c.transform(), "R", {0, 0}, {400, 400});
  img.gameObject().addComponent<Recorder>(&log);
  // The steps rely on the default dragThreshold lying between 5 and 40 pixels: the move to 965
  // must stay below it and the move to 1000 must pass it.
  ui->submitPointer(0, {960, 540}, true);
  ui->submitPointer(0, {965, 540}, true);   // under the threshold: no drag yet
  ui->submitPointer(0, {1000, 540}, true);  // begins the drag and drags
  ui->submitPointer(0, {1100, 540}, false);
  // Up comes before endDrag, and no click follows because the press became a drag. The release at
  // 1100 is still inside R, which spans 760 to 1160, yet exit is logged as the pointer is let go.
  const std::vector<std::string> want = {"R:enter",     "R:down", "R:beginDrag", "R:drag",
                                         "R:up",        "R:endDrag", "R:exit"};
  EXPECT_EQ(log, want);
}

TEST_F(Routing, DragStartedOverAButtonGoesToTheScrollerAndCancelsTheClick) {
  auto& c = canvas();
  auto& list = box(c.transform(), "List", {0, 0}, {800, 800});
  list.gameObject().addComponent<Recorder>(&log);
  int clicks = 0;
  button(list.transform(), "row", {0, 0}, {400, 100}, &clicks);
  ui->submitPointer(0, {960, 540}, true);
  // The row spans y 490 to 590, so this 60 pixel move leaves it but stays on the list. The row's
  // Button takes the press, while the drag goes to the Recorder on its parent.
  ui->submitPointer(0, {960, 600}, true);
  ui->submitPointer(0, {960, 540}, false);  // back over the row: still no click
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "List:beginDrag"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "List:endDrag"), 1);
}

TEST_F(Routing, HandlerDestroyingItselfOnClickIsSafe) {
  auto& c = canvas();
  auto& img = box(c.transform(), "closer", {0, 0}, {200, 200});
  auto& b = img.gameObject().addComponent<eng::Button>();
  eng::SceneObject* obj = &img.gameObject();
  int clicks = 0;
  // The object asks for its own destruction while its click is still being handled. The ClickOnly
  // added below gives that click a second handler on the same object.
  b.onClick.add([&] {
    ++clicks;
    world.destroy(obj);
  });
  img.gameObject().addComponent<ClickOnly>();
  tap({960, 540});
  // The object is expected to be gone from raycasts after this step; the second tap then finds
  // nothing and clicks stays at 1.
  world.step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui->raycast({960, 540}).isValid());
  tap({960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, PointerOverUiAndHitTestOnAnObjectOrItsDescendants) {
  auto& c = canvas();
  auto& popup = box(c.transform(), "popup", {0, 0}, {400, 400});
  box(popup.transform(), "close", {150, 150}, {100, 100});
  auto& other = box(c.transform(), "other", {600, 0}, {100, 100});

  EXPECT_TRUE(ui->hitTest({960, 540}, popup.gameObject()));
  // This point lies inside the popup too, but "close" is on top there, covering 100 to 200 from
  // the centre both ways. The hit is the child, and hitTest counts it for the ancestor.
  EXPECT_TRUE(ui->hitTest({960 + 150, 540 + 150}, popup.gameObject()));  // on its child
  EXPECT_FALSE(ui->hitTest({960 + 600, 540}, popup.gameObject()));
  EXPECT_TRUE(ui->hitTest({960 + 600, 540}, other.gameObject()));
  EXPECT_FALSE(ui->hitTest({10, 10}, c.gameObject()));  // the canvas itself draws nothing

  auto& in = eng::input();
  in.injectMouseMove({960, 540});
  EXPECT_TRUE(ui->isPointerOverUI());
  in.injectMouseMove({10, 10});
  EXPECT_FALSE(ui->isPointerOverUI());
  // The mouse still rests at {10, 10} off the UI, so the call without an id turns true through the
  // touch alone. Id 4 was never begun and stays false.
  in.injectTouch(3, eng::TouchPhase::Began, {960 + 600, 540});
  EXPECT_TRUE(ui->isPointerOverUI(3));
  EXPECT_TRUE(ui->isPointerOverUI());
  EXPECT_FALSE(ui->isPointerOverUI(4));
}

TEST_F(Routing, MouseClickThroughTheFrameLoop) {
  auto& c = canvas();
  int clicks = 0;
  button(c.transform(), "b", {0, 0}, {200, 200}, &clicks);
  auto& in = eng::input();
  // Press and release each get a world step of their own, with beginFrame closing the frame's
  // input in between. The click may only count in the frame of the release.
  in.injectMouseButton(eng::MouseButton::Left, true, {960, 540});
  world.step();
  in.beginFrame();
  EXPECT_EQ(clicks, 0);
  in.injectMouseButton(eng::MouseButton::Left, false, {960, 540});
  world.step();
  in.beginFrame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
