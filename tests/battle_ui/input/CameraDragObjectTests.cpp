#include "battle_ui/input/CameraDragObject.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "battle_ui/input/DirectLineControll.h"
#include "battle_ui/input/ObjectItem.h"
#include "battle_ui/input/PhaseInput.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "foundation/PoolManager.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/ArmyTower.h"
#include "units/towers/SpawnArmy.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// How a gesture reaches the input layer.
enum class Device { Mouse, Touch, SdlFinger };
const char* nameOf(Device d) { return d == Device::Mouse ? "mouse" : d == Device::Touch ? "touch" : "SDL finger"; }

// A battle camera over the origin at 100 pixels per world unit (1920x1080,
// size 5.4), the map controller on it, ready, and frames stepped by the test
// with the input injected between frames as the game loop does.
class MapControl : public ::testing::Test {
 protected:
  static constexpr double kDt = 0.0625;  // exact in binary: real-time sums stay exact

  MapControl() {
    eng::log::setConsoleEnabled(false);
    world.service<eng::Renderer>().open(world, true, 1920, 1080);
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    PoolManager::CreateInstance();
    auto& rig = world.createObject("Main Camera");
    camera = &rig.addComponent<eng::Camera>();
    control = &CameraDragObject::Install(rig, camera, nullptr);
    control->OnLoadDone();
    world.step(kDt);
  }

  Vec2 screenOf(Vec3 w) const {
    Vec3 s = camera->worldToScreenPoint(w);
    return {s.x, s.y};
  }

  // One frame: the input of this frame, then the world steps.
  void frame(const std::function<void()>& inject = {}, double dt = kDt) {
    eng::input().beginFrame();
    if (inject) inject();
    world.step(dt);
  }

  SDL_Event finger(Uint32 type, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = screen.x / 1920.0f;
    e.tfinger.y = 1.0f - screen.y / 1080.0f;
    return e;
  }
  // What SDL adds for the same finger: mouse events from the touch mouse id.
  SDL_Event fingerAsMouse(Uint32 type, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = SDL_TOUCH_MOUSEID;
      e.motion.x = static_cast<int>(screen.x);
      e.motion.y = static_cast<int>(1080 - screen.y);
    } else {
      e.button.which = SDL_TOUCH_MOUSEID;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(screen.x);
      e.button.y = static_cast<int>(1080 - screen.y);
    }
    return e;
  }
  void feed(const SDL_Event& e) { eng::input().handleEvent(e, 1080); }

  void press(Device d, Vec3 at) {
    Vec2 s = screenOf(at);
    frame([&] {
      switch (d) {
        case Device::Mouse: eng::input().injectMouseButton(eng::MouseButton::Left, true, s); break;
        case Device::Touch: eng::input().injectTouch(0, eng::TouchPhase::Began, s); break;
        case Device::SdlFinger:
          feed(finger(SDL_FINGERDOWN, s));
          feed(fingerAsMouse(SDL_MOUSEBUTTONDOWN, s));
          break;
      }
    });
  }
  void moveTo(Device d, Vec3 at, double dt = kDt) {
    Vec2 s = screenOf(at);
    frame(
        [&] {
          switch (d) {
            case Device::Mouse: eng::input().injectMouseMove(s); break;
            case Device::Touch: eng::input().injectTouch(0, eng::TouchPhase::Moved, s); break;
            case Device::SdlFinger:
              feed(finger(SDL_FINGERMOTION, s));
              feed(fingerAsMouse(SDL_MOUSEMOTION, s));
              break;
          }
        },
        dt);
  }
  void release(Device d, Vec3 at) {
    Vec2 s = screenOf(at);
    frame([&] {
      switch (d) {
        case Device::Mouse: eng::input().injectMouseButton(eng::MouseButton::Left, false, s); break;
        case Device::Touch: eng::input().injectTouch(0, eng::TouchPhase::Ended, s); break;
        case Device::SdlFinger:
          feed(finger(SDL_FINGERUP, s));
          feed(fingerAsMouse(SDL_MOUSEBUTTONUP, s));
          break;
      }
    });
  }
  // Holds still for `seconds` of real time (frames of kDt).
  void holdFor(Device d, Vec3 at, double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += kDt) moveTo(d, at);
  }

  // A unit that can be picked and ordered to move: the tag decides its kind.
  struct Unit {
    BaseObject* unit;
    MoveObject* move;
    std::vector<Vec2> orders;
  };
  Unit& makeUnit(const std::string& tag, Vec3 at) {
    auto& o = world.createObject(tag);
    o.setTag(tag);
    o.transform().setPosition(at);
    auto& unit = o.addComponent<BaseObject>();
    unit.InputTest = true;
    unit.TeamID = tag == "Enemy" ? 1 : 0;
    auto& move = o.addComponent<MoveObject>();
    unit.Movement = &move;
    move.BaseObject = &unit;
    units.push_back(std::make_unique<Unit>(Unit{&unit, &move, {}}));
    Unit* u = units.back().get();
    move.OnChangeMove.add([u](Vec2 p) { u->orders.push_back(p); });
    MapPicking::MakePickable(o);
    return *u;
  }

  const DirectLineControll& line() const { return *control->DirectLineControll.get(); }
  bool lineShown() const { return line().MovingLine->positions.at(0).x < 1000; }

  eng::World world;
  eng::Camera* camera = nullptr;
  CameraDragObject* control = nullptr;
  std::vector<std::unique_ptr<Unit>> units;
};

// ---------------------------------------------------------------- thresholds

// Press lengths (real seconds) and finger travel (world units) against the
// tap, hold and drag rules, at every game speed: a press moved further than
// 0.25 units is a drag, whatever its length; otherwise 0.25 s or more is a
// hold, less a tap. Only a drag orders the hero to move.
TEST_F(MapControl, HoldAndDragThresholdsOnRealTimeAtEverySpeed) {
  Unit& hero = makeUnit("Hero", {0, 0, 0});
  struct Case {
    double seconds;
    float travel;
    TypeInputObject expect;
  };
  const Case cases[] = {
      {0.0625, 0, TypeInputObject::Click},  {0.1875, 0.24f, TypeInputObject::Click},
      {0.25, 0, TypeInputObject::Hold},     {0.3125, 0.24f, TypeInputObject::Hold},
      {1.0, 0.1f, TypeInputObject::Hold},   {0.0625, 0.26f, TypeInputObject::Drag},
      {0.1875, 0.5f, TypeInputObject::Drag}, {0.5, 0.26f, TypeInputObject::Drag},
  };
  for (float scale : {1.0f, 0.0f, 2.5f}) {
    world.setTimeScale(scale);
    for (const Case& c : cases) {
      const std::string where = "scale " + std::to_string(scale) + ", " + std::to_string(c.seconds) + " s, " +
                                std::to_string(c.travel) + " units";
      hero.orders.clear();
      const Vec3 end{c.travel * 0.6f, c.travel * 0.8f, 0};
      press(Device::Mouse, {0, 0, 0});
      EXPECT_EQ(control->InputObject, TypeInputObject::Click) << where;  // the press picked the hero
      EXPECT_EQ(control->curTarget.get(), hero.unit) << where;
      // The press frame counts as the start; the frames after it make up the length.
      holdFor(Device::Mouse, end, c.seconds - kDt);
      if (c.seconds - kDt >= 0.25 && c.expect == TypeInputObject::Hold) {
        EXPECT_EQ(control->InputObject, TypeInputObject::Hold) << where;  // a hold already while held
      }
      release(Device::Mouse, end);
      EXPECT_EQ(control->InputObject, c.expect) << where;
      EXPECT_EQ(hero.orders.size(), c.expect == TypeInputObject::Drag ? 1u : 0u) << where;
      EXPECT_FALSE(control->curTarget) << where;  // every release clears the selection
      frame();
      EXPECT_EQ(control->InputObject, TypeInputObject::None) << where;
    }
  }
}

// A drag of the hero: the line follows the finger while held, the order
// goes to the lift point with the hero's end marker, and the line rests.
TEST_F(MapControl, DraggedHeroMovesToTheLiftPointWithItsEndMarker) {
  Unit& hero = makeUnit("Hero", {1, 1, 0});
  press(Device::Touch, {1, 1, 0});
  moveTo(Device::Touch, {2, 1.5f, 0});
  EXPECT_EQ(control->InputObject, TypeInputObject::Drag);
  ASSERT_TRUE(lineShown());
  EXPECT_NEAR(line().MovingLine->positions[0].x, 2, 1e-3f);  // from the finger
  EXPECT_NEAR(line().MovingLine->positions[1].x, 1, 1e-3f);  // to the hero
  EXPECT_TRUE(line().HeroMovePreview->activeSelf());
  EXPECT_FALSE(line().ArrmyMovePreview->activeSelf());
  moveTo(Device::Touch, {3, 2, 0});
  release(Device::Touch, {3, 2, 0});
  ASSERT_EQ(hero.orders.size(), 1u);
  EXPECT_NEAR(hero.orders[0].x, 3, 1e-3f);
  EXPECT_NEAR(hero.orders[0].y, 2, 1e-3f);
  EXPECT_FALSE(lineShown());
  EXPECT_FALSE(line().HeroMovePreview->activeSelf());
  const eng::Transform& markers = control->DirectLineControll->transform();
  ASSERT_EQ(markers.childCount(), 4);  // line, two finger markers, the end marker
  eng::Handle<eng::SceneObject> end = &markers.child(3)->gameObject();
  EXPECT_TRUE(end->activeSelf());
  EXPECT_NEAR(end->transform().position().x, 3, 1e-3f);
  frame({}, 0.1);
  frame({}, 0.1);
  frame({}, 0.1);
  frame({}, 0.1);
  frame({}, 0.1);
  frame({}, 0.1);
  frame({}, 0.1);
  EXPECT_TRUE(end && end->activeSelf());
  frame({}, 0.1);
  frame({}, 0.1);  // 0.8 s of game time: gone back to its pool
  EXPECT_TRUE(!end || !end->activeSelf());
}

TEST_F(MapControl, EnemiesAreNeverSelectedNorDragged) {
  Unit& enemy = makeUnit("Enemy", {0, 0, 0});
  press(Device::Mouse, {0, 0, 0});
  EXPECT_FALSE(control->curTarget);
  EXPECT_FALSE(control->curTargetObj);
  moveTo(Device::Mouse, {2, 0, 0});
  EXPECT_FALSE(lineShown());
  release(Device::Mouse, {2, 0, 0});
  EXPECT_TRUE(enemy.orders.empty());
}

// Of a press within reach of several units: a hero before a soldier, a
// soldier before a layer-6 object, else the nearest.
TEST_F(MapControl, PressPicksHeroThenSoldierThenLayerSixThenNearest) {
  Unit& soldier = makeUnit("Army", {0.3f, 0, 0});
  Unit& hero = makeUnit("Hero", {-0.3f, 0.2f, 0});
  press(Device::Mouse, {0, 0, 0});
  EXPECT_EQ(control->curTarget.get(), hero.unit);
  release(Device::Mouse, {0, 0, 0});

  hero.unit->gameObject().setActive(false);
  auto& pickup = world.createObject("Pickup");
  pickup.setLayer(MapPicking::kLayerPickup);
  pickup.addComponent<eng::CircleCollider2D>(0.3f).setIsTrigger(true);
  press(Device::Mouse, {0, 0, 0});
  EXPECT_EQ(control->curTarget.get(), soldier.unit);
  release(Device::Mouse, {0, 0, 0});

  soldier.unit->gameObject().setActive(false);
  Unit& near = makeUnit("Enemy", {0.9f, 0, 0});
  (void)near;
  press(Device::Mouse, {0.6f, 0, 0});
  EXPECT_EQ(control->curTargetObj.get(), &pickup);  // layer 6 before a nearer enemy
  release(Device::Mouse, {0.6f, 0, 0});
}

// ---------------------------------------------------------------- the HUD over the map

// A HUD button over the map takes the tap; the map under it neither picks nor
// orders, and a drag started on the map but let go over the HUD gives no
// order and leaves no line behind.
TEST_F(MapControl, TapOnTheHudNeverReachesTheMap) {
  Unit& hero = makeUnit("Hero", {0, 0, 0});
  eng::Canvas& hud = eng::createCanvas("Hud", 10);
  auto& o = eng::createUiObject("Speed", &hud.transform());
  auto& rt = eng::rectTransformOf(o);
  rt.setSizeDelta({200, 200});
  rt.setAnchoredPosition(screenOf({0, 0, 0}) - Vec2{960, 540});
  o.addComponent<eng::Image>();
  int clicks = 0;
  o.addComponent<eng::Button>().onClick.add([&] { ++clicks; });
  world.step(kDt);

  for (Device d : {Device::Mouse, Device::Touch}) {
    press(d, {0, 0, 0});
    EXPECT_FALSE(control->curTargetObj) << nameOf(d);
    release(d, {0, 0, 0});
    EXPECT_EQ(control->InputObject, TypeInputObject::None) << nameOf(d);
    frame();
  }
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(PhaseInput::IsPointerOverSceneObject(MapPicking::kTower));  // the HUD is not on a map layer

  rt.setAnchoredPosition(screenOf({3, 0, 0}) - Vec2{960, 540});  // the button beside the hero
  world.step(kDt);
  press(Device::Touch, {0, 0, 0});
  EXPECT_EQ(control->curTarget.get(), hero.unit);
  moveTo(Device::Touch, {3, 0, 0});
  release(Device::Touch, {3, 0, 0});
  EXPECT_TRUE(hero.orders.empty());
  EXPECT_FALSE(control->curTarget);
  EXPECT_FALSE(lineShown());
}

// ---------------------------------------------------------------- mouse and touch

// The same gestures by mouse, by injected touch and by SDL's finger events
// (which SDL repeats as mouse events): one press, one order, same place.
TEST_F(MapControl, MouseTouchAndSdlFingerGiveOneActionEach) {
  Unit& hero = makeUnit("Hero", {0, 0, 0});
  for (Device d : {Device::Mouse, Device::Touch, Device::SdlFinger}) {
    hero.orders.clear();
    hero.move->StopMoving();
    hero.unit->transform().setPosition({0, 0, 0});
    std::vector<TypeInputObject> seen;
    press(d, {0, 0, 0});
    seen.push_back(control->InputObject);
    moveTo(d, {1, 0.5f, 0});
    seen.push_back(control->InputObject);
    release(d, {2, 1, 0});
    seen.push_back(control->InputObject);
    frame();
    seen.push_back(control->InputObject);
    const std::vector<TypeInputObject> expect{TypeInputObject::Click, TypeInputObject::Drag, TypeInputObject::Drag,
                                              TypeInputObject::None};
    EXPECT_EQ(seen, expect) << nameOf(d);
    ASSERT_EQ(hero.orders.size(), 1u) << nameOf(d);
    EXPECT_NEAR(hero.orders[0].x, 2, 0.02f) << nameOf(d);
    EXPECT_NEAR(hero.orders[0].y, 1, 0.02f) << nameOf(d);

    // A tap: pressed and released in the same frame (a mouse) or on the next (a finger).
    hero.move->StopMoving();
    hero.unit->transform().setPosition({0, 0, 0});
    press(d, {0, 0, 0});
    EXPECT_EQ(control->curTarget.get(), hero.unit) << nameOf(d);
    release(d, {0, 0, 0});
    EXPECT_EQ(control->InputObject, TypeInputObject::Click) << nameOf(d);
    EXPECT_EQ(hero.orders.size(), 1u) << nameOf(d);
    frame();
  }
}

TEST(PhaseInput, TheMouseKeepsItsPhasesWithoutTouches) {
  eng::World world;
  eng::Input& in = eng::input();
  in.injectMouseButton(eng::MouseButton::Left, true, {10, 10});
  EXPECT_TRUE(PhaseInput::IsTouchDown());
  EXPECT_FALSE(PhaseInput::IsTouchUp());  // a press is not a lift
  in.beginFrame();
  EXPECT_TRUE(PhaseInput::IsTouch(eng::TouchPhase::Stationary));
  EXPECT_FALSE(PhaseInput::IsTouchDown());
  in.injectMouseButton(eng::MouseButton::Left, false, {10, 10});
  EXPECT_TRUE(PhaseInput::IsTouchUp());
  // With a finger down the mouse is not asked.
  in.beginFrame();
  in.injectTouch(3, eng::TouchPhase::Began, {50, 50});
  in.injectMouseButton(eng::MouseButton::Left, true, {10, 10});
  EXPECT_TRUE(PhaseInput::IsTouchDown());
  EXPECT_EQ(PhaseInput::Primary().position, (Vec2{50, 50}));
  EXPECT_FALSE(PhaseInput::IsTouchUp());
}

// ---------------------------------------------------------------- soldiers

// A barracks at (4, 0) with a reach of 2 (1.7 up and down) and one soldier
// of its slot. Dragging the soldier past the reach draws the line only to the
// edge and moves the rally point there, with the soldiers' end marker.
TEST_F(MapControl, DraggedSoldierMovesTheRallyPointInsideTheBarracksRange) {
  auto& slotObj = world.createObject("Slot");
  slotObj.transform().setPosition({4, 0, 0});
  auto& slot = slotObj.addComponent<BuildTower>();
  slot.PivotTarget = &world.createObject("PivotTarget", &slotObj.transform()).transform();
  auto& barracksObj = world.createObject("Barracks");
  barracksObj.transform().setPosition({4, 0, 0});
  auto& barracksUnit = barracksObj.addComponent<BaseObject>();
  barracksUnit.InputTest = true;
  barracksUnit.IsTower = true;
  barracksUnit.ConfigRangeAttack = 2;
  auto& army = barracksObj.addComponent<SpawnArmy>();
  auto& barracks = barracksObj.addComponent<ArmyTower>();
  barracks.BaseObject = &barracksUnit;
  barracks.BuildTower = &slot;
  barracks.SpawnArmy = &army;
  slot.armies.emplace_back(&army);
  world.step(kDt);

  Unit& soldier = makeUnit("Army", {4, 1, 0});
  auto& link = soldier.unit->gameObject().addComponent<ArmyObject>();
  link.Owner = &barracks;
  army.units.emplace_back(&link);

  press(Device::Touch, {4, 1, 0});
  ASSERT_EQ(control->curTarget.get(), soldier.unit);
  moveTo(Device::Touch, {5, 1, 0});  // inside the reach: the line to the finger
  moveTo(Device::Touch, {10, 0, 0});  // far out: the line stops at the edge
  ASSERT_TRUE(lineShown());
  EXPECT_NEAR(line().MovingLine->positions[0].x, 6, 1e-3f);
  EXPECT_NEAR(line().MovingLine->positions[0].y, 0, 1e-3f);
  EXPECT_TRUE(line().ArrmyMovePreview->activeSelf());
  EXPECT_FALSE(line().HeroMovePreview->activeSelf());
  release(Device::Touch, {4, 5, 0});  // straight up, past the 1.7 of the ellipse
  const Vec3 rally = slot.PivotTarget->position();
  EXPECT_NEAR(rally.x, 4, 1e-3f);
  EXPECT_NEAR(rally.y, 1.7f, 1e-3f);
  ASSERT_FALSE(soldier.orders.empty());  // the slot re-rallied its soldiers
  EXPECT_FALSE(control->curTarget);
  EXPECT_FALSE(lineShown());
  const eng::Transform& markers = control->DirectLineControll->transform();
  ASSERT_EQ(markers.childCount(), 4);
  EXPECT_NEAR(markers.child(3)->position().y, 1.7f, 1e-3f);  // the end marker at the new rally point
}

// ---------------------------------------------------------------- claimed presses

// A HUD item standing for a hero's move button: selected, it claims the
// next map press.
class ClaimingItem : public ObjectItem {
 public:
  std::vector<Vec3> presses;
  int deselected = 0;
  BaseObject* hero = nullptr;
  void OnSelect(bool selected) override {
    ObjectItem::OnSelect(selected);
    if (!selected) ++deselected;
    if (CameraDragObject* c = CameraDragObject::Instance(); c && hero) {
      if (selected) c->SetClaimMouseMoving(this);
      else if (c->ClaimItem.get() == this) c->ClaimItem.reset();
    }
  }
  void OnClickAfterSelected(Vec3 worldPos) override { presses.push_back(worldPos); }
  BaseObject* controlMovementHero() const override { return hero; }
};

// A HUD item that has claimed the next press gets it, even over a unit, and
// nothing is picked; the press after it is an ordinary one again.
TEST_F(MapControl, ClaimedPressGoesToTheItemAndPicksNothing) {
  Unit& hero = makeUnit("Hero", {0, 0, 0});
  auto& item = world.createObject("MoveButton").addComponent<ClaimingItem>();
  world.step(kDt);
  item.deselected = 0;
  control->SetClaimMouseMoving(&item);
  press(Device::Mouse, {0.1f, 0, 0});
  ASSERT_EQ(item.presses.size(), 1u);
  EXPECT_NEAR(item.presses[0].x, 0.1f, 1e-3f);
  EXPECT_EQ(item.deselected, 1);
  EXPECT_FALSE(control->ClaimItem);
  EXPECT_FALSE(control->curTargetObj);
  release(Device::Mouse, {0.1f, 0, 0});
  press(Device::Mouse, {0, 0, 0});
  EXPECT_EQ(control->curTarget.get(), hero.unit);
  EXPECT_EQ(item.presses.size(), 1u);
}

// A tap on a hero arms its move button only while the hero's skill can act;
// the armed button then takes the next press, wherever it lands.
TEST_F(MapControl, TappedHeroArmsItsMoveButtonOnlyWithASkillReady) {
  Unit& hero = makeUnit("Hero", {0, 0, 0});
  auto& button = world.createObject("MoveButton").addComponent<ClaimingItem>();
  button.hero = hero.unit;
  control->HeroUIMove.emplace_back(&button);
  world.step(kDt);
  bool charged = false;
  CameraDragObject::heroSkillCanAct = [&](BaseObject& unit) { return &unit == hero.unit && charged; };

  press(Device::Mouse, {0, 0, 0});
  release(Device::Mouse, {0, 0, 0});
  EXPECT_FALSE(control->ClaimItem);  // no charge: nothing armed, nothing selected
  EXPECT_FALSE(control->curTarget);

  charged = true;
  press(Device::Mouse, {0, 0, 0});
  release(Device::Mouse, {0, 0, 0});
  EXPECT_EQ(control->ClaimItem.get(), &button);
  EXPECT_EQ(control->curTarget.get(), hero.unit);  // the hero stays selected
  press(Device::Mouse, {4, 2, 0});
  ASSERT_EQ(button.presses.size(), 1u);
  EXPECT_NEAR(button.presses[0].x, 4, 1e-3f);
  EXPECT_FALSE(control->ClaimItem);
  release(Device::Mouse, {4, 2, 0});
  CameraDragObject::heroSkillCanAct = nullptr;
}

// The panel keeps to its slot on screen, held inside its range rectangle;
// without a camera or a canvas it is placed at (0, 0) with a warning.
TEST_F(MapControl, PanelFollowsItsSlotInsideTheRangeRectangle) {
  eng::Canvas& canvas = eng::createCanvas("UiGamePlay", 10);
  auto& range = eng::rectTransformOf(eng::createUiObject("Range", &canvas.transform()));
  range.setSizeDelta({1600, 800});
  range.setAnchoredPosition({0, 0});
  auto& panelObj = eng::createUiObject("Panel", &canvas.transform());
  auto& panel = eng::rectTransformOf(panelObj);
  panel.setSizeDelta({400, 300});
  control->Canvas = &eng::rectTransformOf(canvas.gameObject());
  control->UIUpgrade = &panel;
  control->RangeUIUpgrade = &range;
  auto& slot = world.createObject("Slot");
  control->ObjTower = &slot;
  world.step(kDt);
  const Vec2 centre = control->WorldToRectPoint2D({0, 0, 0});
  struct Case {
    Vec3 slot;
    Vec2 expect;  // from the canvas point of the world origin
  };
  // Range: 1600 x 800 around the centre, pivot in the middle; the panel
  // 400 x 300 keeps x in [-600, 600] and y in [-250, 250].
  for (Case c : {Case{{1, 1, 0}, {100, 100}}, Case{{9, 0, 0}, {600, 0}}, Case{{-9, -5, 0}, {-600, -250}},
                 Case{{2, 4, 0}, {200, 250}}}) {
    slot.transform().setPosition(c.slot);
    world.step(kDt);
    EXPECT_NEAR(panel.anchoredPosition().x - centre.x, c.expect.x, 0.5f) << c.slot.x << ", " << c.slot.y;
    EXPECT_NEAR(panel.anchoredPosition().y - centre.y, c.expect.y, 0.5f) << c.slot.x << ", " << c.slot.y;
  }
  panelObj.setActive(false);  // a closed panel is left where it is
  slot.transform().setPosition({0, 0, 0});
  world.step(kDt);
  EXPECT_NEAR(panel.anchoredPosition().x - centre.x, 200, 0.5f);

  control->Canvas.reset();
  EXPECT_EQ(control->WorldToRectPoint2D({3, 3, 0}), (Vec2{0, 0}));
}

TEST_F(MapControl, TutorialLockIgnoresEveryMapPressOnStageOne) {
  Unit& hero = makeUnit("Hero", {0, 0, 0});
  bool locked = true;
  CameraDragObject::tutorialLocksMap = [&] { return locked; };
  GameSetup::stageSelect(1);
  press(Device::Mouse, {0, 0, 0});
  EXPECT_FALSE(control->curTargetObj);
  release(Device::Mouse, {0, 0, 0});
  locked = false;
  press(Device::Mouse, {0, 0, 0});
  EXPECT_EQ(control->curTarget.get(), hero.unit);
  CameraDragObject::tutorialLocksMap = nullptr;
  GameSetup::stageSelect(2);
}

}  // namespace
