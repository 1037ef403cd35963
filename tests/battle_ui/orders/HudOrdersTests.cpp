#include "battle_ui/orders/HudOrders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/input/DirectLineControll.h"
#include "battle_ui/input/MapPicking.h"
#include "battle_ui/input/ObjectItem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/PoolManager.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"

namespace {

using eng::Vec2;
using eng::Vec3;

enum class Device { Mouse, Touch };
const char* nameOf(Device d) { return d == Device::Mouse ? "mouse" : "touch"; }

// A battle camera at 100 pixels per world unit over the origin, the map
// controller on it, one hero on the map and its move button on the HUD in
// the lower-left corner; frames stepped by the test with injected input.
class HudOrders : public ::testing::Test {
 protected:
  static constexpr double kDt = 0.0625;
  const Vec3 kButton{-7.6f, -3.4f, 0};  // the button's centre on the map's plane

  HudOrders() {
    eng::log::setConsoleEnabled(false);
    world.service<eng::Renderer>().open(world, true, 1920, 1080);
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    PoolManager::CreateInstance();
    auto& rig = world.createObject("Main Camera");
    camera = &rig.addComponent<eng::Camera>();
    control = &CameraDragObject::Install(rig, camera, nullptr);
    control->OnLoadDone();

    auto& o = world.createObject("Hero");
    o.setTag("Hero");
    auto& unit = o.addComponent<BaseObject>();
    unit.InputTest = true;
    move = &o.addComponent<MoveObject>();
    unit.Movement = move;
    move->BaseObject = &unit;
    move->OnChangeMove.add([this](Vec2 p) { orders.push_back(p); });
    MapPicking::MakePickable(o);
    hero = &unit;

    eng::Canvas& hud = eng::createCanvas("Hud", 10);
    auto& b = eng::createUiObject("MoveButton", &hud.transform());
    auto& rt = eng::rectTransformOf(b);
    rt.setSizeDelta({160, 160});
    rt.setAnchoredPosition(screenOf(kButton) - Vec2{960, 540});
    b.addComponent<eng::Image>();
    button = &b.addComponent<HeroUIGetMovement>();
    button->cameraView = camera;
    button->hero = hero;
    selectMark = &eng::createUiObject("Selected", &b.transform());
    button->selectObj = selectMark;
    world.step(kDt);
  }

  Vec2 screenOf(Vec3 w) const {
    Vec3 s = camera->worldToScreenPoint(w);
    return {s.x, s.y};
  }
  void frame(const std::function<void()>& inject = {}) {
    eng::input().beginFrame();
    if (inject) inject();
    world.step(kDt);
  }
  void press(Device d, Vec3 at) {
    Vec2 s = screenOf(at);
    frame([&] {
      if (d == Device::Mouse) eng::input().injectMouseButton(eng::MouseButton::Left, true, s);
      else eng::input().injectTouch(0, eng::TouchPhase::Began, s);
    });
  }
  void moveTo(Device d, Vec3 at) {
    Vec2 s = screenOf(at);
    frame([&] {
      if (d == Device::Mouse) eng::input().injectMouseMove(s);
      else eng::input().injectTouch(0, eng::TouchPhase::Moved, s);
    });
  }
  void release(Device d, Vec3 at) {
    Vec2 s = screenOf(at);
    frame([&] {
      if (d == Device::Mouse) eng::input().injectMouseButton(eng::MouseButton::Left, false, s);
      else eng::input().injectTouch(0, eng::TouchPhase::Ended, s);
    });
  }
  void tap(Device d, Vec3 at) {
    press(d, at);
    release(d, at);
  }
  // A drag from the button through `via` to `to`, released there.
  void dragFromButton(Device d, Vec3 via, Vec3 to) {
    press(d, kButton);
    moveTo(d, via);
    moveTo(d, to);
    release(d, to);
  }
  // Whether a move end marker is lying on the map.
  bool endMarkerShown() const {
    const eng::Transform& markers = control->DirectLineControll->transform();
    return markers.childCount() > 3 && markers.child(3)->gameObject().activeSelf();
  }
  bool lineShown() const { return control->DirectLineControll->MovingLine->positions.at(0).x < 1000; }

  eng::World world;
  eng::Camera* camera = nullptr;
  CameraDragObject* control = nullptr;
  BaseObject* hero = nullptr;
  MoveObject* move = nullptr;
  HeroUIGetMovement* button = nullptr;
  eng::SceneObject* selectMark = nullptr;
  std::vector<Vec2> orders;
};

// A drag from the move button onto the map moves the hero to the lift point
// without an end marker, by mouse and by touch alike; the move line runs
// from the finger to the hero meanwhile, and afterwards nothing stays
// selected or claimed, so the next map press is an ordinary one.
TEST_F(HudOrders, DragFromTheMoveButtonMovesTheHeroToTheLiftPoint) {
  for (Device d : {Device::Mouse, Device::Touch}) {
    orders.clear();
    press(d, kButton);
    EXPECT_EQ(control->ClaimItem.get(), button) << nameOf(d);
    EXPECT_TRUE(selectMark->activeSelf()) << nameOf(d);
    moveTo(d, {1, 1, 0});
    moveTo(d, {3, 2, 0});
    ASSERT_TRUE(GetObject::Instance()->isAction()) << nameOf(d);
    EXPECT_TRUE(lineShown()) << nameOf(d);
    EXPECT_NEAR(control->DirectLineControll->MovingLine->positions[0].x, 3, 1e-3f) << nameOf(d);
    release(d, {3, 2, 0});
    ASSERT_EQ(orders.size(), 1u) << nameOf(d);
    EXPECT_NEAR(orders[0].x, 3, 1e-3f) << nameOf(d);
    EXPECT_NEAR(orders[0].y, 2, 1e-3f) << nameOf(d);
    EXPECT_FALSE(endMarkerShown()) << nameOf(d);
    EXPECT_FALSE(lineShown()) << nameOf(d);
    EXPECT_FALSE(GetObject::Instance()->isAction()) << nameOf(d);
    EXPECT_FALSE(GetObject::Instance()->objectItem) << nameOf(d);
    EXPECT_FALSE(control->ClaimItem) << nameOf(d);
    EXPECT_FALSE(selectMark->activeSelf()) << nameOf(d);
    tap(d, {-2, 1, 0});  // an empty map press: no order
    EXPECT_EQ(orders.size(), 1u) << nameOf(d);
  }
}

// Coming back over the button and letting go there gives no order.
TEST_F(HudOrders, ReleaseBackOverTheButtonCancels) {
  for (Device d : {Device::Mouse, Device::Touch}) {
    dragFromButton(d, {2, 2, 0}, kButton);
    EXPECT_TRUE(orders.empty()) << nameOf(d);
    EXPECT_FALSE(GetObject::Instance()->isAction()) << nameOf(d);
    EXPECT_FALSE(control->ClaimItem) << nameOf(d);
    EXPECT_FALSE(lineShown()) << nameOf(d);
  }
}

// Tap the button, then press on the map: the hero walks there with its end
// marker. A second tap on the button deselects it and the next map press is
// an ordinary one.
TEST_F(HudOrders, TapThenMapPressMovesTheHeroAndASecondTapDeselects) {
  tap(Device::Touch, kButton);
  EXPECT_EQ(control->ClaimItem.get(), button);
  EXPECT_EQ(control->curTarget.get(), hero);
  tap(Device::Touch, {2, -1, 0});
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_NEAR(orders[0].x, 2, 1e-3f);
  EXPECT_TRUE(endMarkerShown());
  EXPECT_FALSE(control->ClaimItem);

  tap(Device::Mouse, kButton);
  EXPECT_EQ(control->ClaimItem.get(), button);
  tap(Device::Mouse, kButton);
  EXPECT_FALSE(control->ClaimItem);
  EXPECT_FALSE(selectMark->activeSelf());
  tap(Device::Mouse, {-3, 1, 0});
  EXPECT_EQ(orders.size(), 1u);
}

// Whether the hero can be dragged, by its effects: frozen or stunned never;
// bound only while an unbind runs too; a hero that cannot move never.
TEST_F(HudOrders, MoveProxyIsActiveOnlyWhileTheHeroCanBeMoved) {
  struct Case {
    std::vector<EffectType> effects;
    bool canMove;
    bool active;
  };
  const Case cases[] = {
      {{}, true, true},
      {{}, false, false},
      {{EffectType::Stun}, true, false},
      {{EffectType::Freeze}, true, false},
      {{EffectType::Bind}, true, false},
      {{EffectType::Bind, EffectType::UnBind}, true, true},
      {{EffectType::Bind, EffectType::UnBind}, false, false},
  };
  for (const Case& c : cases) {
    hero->IsEffects = c.effects;
    move->CanMove = c.canMove;
    Hero_ObjectControllMove& proxy = *Hero_ObjectControllMove::Shared();
    proxy.Target = hero;
    EXPECT_EQ(proxy.Active(), c.active) << c.effects.size() << " effects, can move " << c.canMove;
  }
}

// A hero stunned while being dragged: the drag ends as a cancel and the
// release gives no order.
TEST_F(HudOrders, HeroStunnedMidDragCancelsTheDrag) {
  press(Device::Touch, kButton);
  moveTo(Device::Touch, {1, 1, 0});
  ASSERT_TRUE(GetObject::Instance()->isAction());
  hero->AddEffect(EffectType::Stun);
  moveTo(Device::Touch, {2, 1, 0});
  EXPECT_FALSE(GetObject::Instance()->isAction());
  release(Device::Touch, {2, 1, 0});
  EXPECT_TRUE(orders.empty());
  EXPECT_FALSE(control->ClaimItem);
  EXPECT_FALSE(lineShown());
}

}  // namespace
