// The battle camera played through the input layer: stage 3 booted as main
// boots it, the battle opens on the whole map once its camera intro has
// eased out, and the ground of the stage-3 map cracks open with its sound.
// The player zooms in with the mouse wheel (the open tower panel keeps to
// its slot, the pickups' target to its counter), drags the map with the
// mouse, pinches with two fingers in and back out to the whole map; the
// view never leaves the map picture. Pictures before and after the zoom are
// left in the temporary folder ("vardel-camera-shots").
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/BuildTower.h"
#include "battle/GameMotionItem.h"
#include "battle/IntroMap3.h"
#include "battle/Map.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/Camera_FitMap.h"
#include "battle_ui/Camera_ViewStart.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_Zoom.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "data/GameDatas.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/AudioManager.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/towers/BaseTower.h"

namespace {

namespace fs = std::filesystem;
using eng::Vec2;
using eng::Vec3;
constexpr double kDt = 0.05;

void frame(eng::World& world, const std::function<void()>& inject = {}) {
  eng::input().beginFrame();
  if (inject) inject();
  world.step(kDt);
}

void shot(eng::Renderer& r, eng::World& world, const std::string& name) {
  r.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-camera-shots";
  fs::create_directories(out);
  ASSERT_TRUE(r.saveScreenshot(out / (name + ".png")));
  r.setDrawing(false);
}

::testing::AssertionResult inside(const eng::Camera& cam, eng::Rect map) {
  const eng::Rect v = cam.viewRect();
  const float e = 1e-3f;
  if (v.x >= map.x - e && v.y >= map.y - e && v.x + v.width <= map.x + map.width + e &&
      v.y + v.height <= map.y + map.height + e)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "view (" << v.x << ", " << v.y << ") " << v.width << " x " << v.height
                                       << " leaves the map (" << map.x << ", " << map.y << ") " << map.width << " x "
                                       << map.height;
}

// A screen point over bare ground: no HUD element, no build slot or unit near.
Vec2 bareGround(eng::World& world, const eng::Camera& cam, Vec2 around) {
  auto& ui = world.service<eng::UiSystem>();
  std::vector<Vec3> busy;
  for (auto& h : Map::Instance()->buildTowerList)
    if (BuildTower* s = h.get()) busy.push_back(s->transform().position());
  for (BaseObject* u : world.findObjectsOfType<BaseObject>()) busy.push_back(u->transform().position());
  for (float r = 0; r < 500; r += 23)
    for (float a = 0; a < 6.283f; a += 0.5f) {
      const Vec2 p{around.x + r * std::cos(a), around.y + r * std::sin(a)};
      if (p.x < 40 || p.y < 40 || p.x > cam.pixelWidth() - 40 || p.y > cam.pixelHeight() - 40) continue;
      if (ui.raycast(p).isValid()) continue;
      const Vec3 w = cam.screenToWorldPoint({p.x, p.y, 0});
      bool near = false;
      for (Vec3 b : busy) near = near || Vec2::distance(b.xy(), w.xy()) < 2.0f;
      if (!near) return p;
    }
  return around;
}

TEST(CameraPlay, StageThreeOpensWholeThenScrollsAndZoomsByMouseWheelAndFingersInsideTheMap) {
  testing_support::LogCapture log;
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  eng::Renderer& renderer = world.service<eng::Renderer>();
  world.prefs().setInt("fistPlay", 1);
  // A player who has claimed the thank-you gift: no popup over the map.
  GameDatas::timeThankYou(DateTime::now().addSeconds(86400));
  LoadingManager* lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  lm->TapToContinue();
  game_boot::launchBattle(*lm, 3);

  // Scene start: the intro has not ended, the ground is closed.
  ASSERT_TRUE(game_boot::run(world, [&] { return world.scenes().activeScene().buildIndex == 2 && Map::Instance(); },
                             400, kDt));
  IntroMap3* opening = world.findObjectOfType<IntroMap3>();
  ASSERT_NE(opening, nullptr) << "the stage-3 map has its opening crack";
  ASSERT_TRUE(opening->animator);
  bool openedEarly = false;
  ASSERT_TRUE(game_boot::run(world,
                             [&] {
                               const Camera_ViewStart* intro = Camera_ViewStart::Instance();
                               if (opening->animator->isInState("Open") && intro && !intro->complete) openedEarly = true;
                               return game_boot::waveWaitingForCall() &&
                                      !(lm->loaderObj && lm->loaderObj->gameObject().activeInHierarchy());
                             },
                             800, kDt));
  EXPECT_FALSE(openedEarly);
  EXPECT_TRUE(opening->animator->isInState("Open"));
  ASSERT_NE(AudioManager::Instance(), nullptr);
  EXPECT_NE(AudioManager::Instance()->FindPack(IntroMap3::kCrackSound), nullptr);

  // The whole map, as the battle opens.
  Camera_Movement* move = Camera_Movement::Instance();
  Camera_Zoom* zoom = Camera_Zoom::Instance();
  eng::Camera* cam = CameraManager::GetCamera("main");
  ASSERT_TRUE(move && zoom && cam);
  const Camera_FitMap* fit = move->getComponent<Camera_FitMap>();
  ASSERT_TRUE(fit && fit->Fitted());
  const float whole = fit->FullSize();
  EXPECT_FLOAT_EQ(cam->orthographicSize, whole);
  EXPECT_FLOAT_EQ(zoom->zoomSize.max, whole);
  EXPECT_NEAR(move->transform().position().x, fit->FullCentre().x, 1e-4f);
  EXPECT_NEAR(move->transform().position().y, fit->FullCentre().y, 1e-4f);
  const eng::Rect map = move->bounds;
  EXPECT_TRUE(inside(*cam, map));
  shot(renderer, world, "whole_map");

  // A slot tapped: the tower panel opens at it.
  BuildTower* slot = nullptr;
  Vec3 s;
  for (auto& h : Map::Instance()->buildTowerList) {
    BuildTower* b = h.get();
    if (!b) continue;
    s = cam->worldToScreenPoint(b->transform().position());
    if (!world.service<eng::UiSystem>().raycast({s.x, s.y}).isValid() && std::abs(s.x - 640) < 300) {
      slot = b;
      break;
    }
  }
  ASSERT_NE(slot, nullptr) << "a slot in the open";
  frame(world, [&] { eng::input().injectMouseButton(eng::MouseButton::Left, true, {s.x, s.y}); });
  frame(world, [&] { eng::input().injectMouseButton(eng::MouseButton::Left, false, {s.x, s.y}); });
  frame(world);
  UIUpgradeTower* panel = UIUpgradeTower::Instance();
  ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy());
  eng::RectTransform& panelRect = *panel->getComponent<eng::RectTransform>();
  CameraDragObject* touch = CameraDragObject::Instance();

  // Two wheel notches towards the screen over the middle of the map: the
  // view closes in, the panel keeping to its slot and the pickups' target
  // to the gold counter in every frame.
  const Vec2 middle{640, 380};
  frame(world, [&] {
    eng::input().injectMouseMove(middle);
    eng::input().injectScroll({0, 2});
  });
  eng::Transform* coinTarget = GameMotionItem::Instance() ? GameMotionItem::Instance()->coinRecTrans.get() : nullptr;
  ASSERT_NE(coinTarget, nullptr);
  const GamePlay_UIControll* hud = GamePlay_UIControll::Instance();
  ASSERT_TRUE(hud && hud->Coin);
  eng::Transform* coinIcon = hud->Coin->transform().parent()->find("Icon");
  ASSERT_NE(coinIcon, nullptr);
  for (int i = 0; i < 40; ++i) {
    frame(world);
    ASSERT_TRUE(inside(*cam, map)) << "wheel frame " << i;
    // The panel stands where the camera as it ends the frame puts its slot.
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    const Vec2 at = panelRect.anchoredPosition();
    touch->SetUIUpgrade(slot->transform().position());
    ASSERT_NEAR(panelRect.anchoredPosition().x, at.x, 0.5f) << "wheel frame " << i;
    ASSERT_NEAR(panelRect.anchoredPosition().y, at.y, 0.5f) << "wheel frame " << i;
    const Vec3 c = cam->worldToScreenPoint(coinTarget->position());
    ASSERT_NEAR(c.x, coinIcon->position().x, 0.5f) << "wheel frame " << i;
    ASSERT_NEAR(c.y, coinIcon->position().y, 0.5f) << "wheel frame " << i;
  }
  EXPECT_NEAR(cam->orthographicSize, std::max(whole * 0.85f * 0.85f, zoom->zoomSize.min), 1e-3f);
  shot(renderer, world, "zoomed_in");

  // The mouse drags the map: a press on bare ground (which also closes the
  // panel), 3 units to the left in 6 frames, let go; it glides and stops.
  const Vec2 from = bareGround(world, *cam, middle);
  const Vec3 rig0 = move->transform().position();
  frame(world, [&] { eng::input().injectMouseButton(eng::MouseButton::Left, true, from); });
  for (int i = 1; i <= 6; ++i) {
    const float ppu = cam->pixelsPerUnit();
    frame(world, [&] { eng::input().injectMouseMove({from.x + ppu * 0.5f * i, from.y}); });
    ASSERT_TRUE(inside(*cam, map)) << "drag frame " << i;
  }
  frame(world, [&] { eng::input().injectMouseButton(eng::MouseButton::Left, false, eng::input().mousePosition()); });
  for (int i = 0; i < 30; ++i) {
    frame(world);
    ASSERT_TRUE(inside(*cam, map)) << "glide frame " << i;
  }
  const Vec3 rig1 = move->transform().position();
  EXPECT_LT(rig1.x, rig0.x - 0.5f) << "the map went with the mouse";
  EXPECT_FALSE(move->IsGliding());

  // Two fingers apart zoom in to the closest view, and back together out to
  // the whole map again.
  const Vec2 f0 = bareGround(world, *cam, {500, 360});
  // The first finger stands still (no pan); the second moves.
  auto fingers = [&](eng::TouchPhase phase, float spread) {
    frame(world, [&] {
      eng::input().injectTouch(0, phase == eng::TouchPhase::Moved ? eng::TouchPhase::Stationary : phase, f0);
      eng::input().injectTouch(1, phase, {f0.x + spread, f0.y});
    });
  };
  fingers(eng::TouchPhase::Began, 60);
  for (float spread = 60; spread < 700; spread += 6) {
    fingers(eng::TouchPhase::Moved, spread);
    ASSERT_TRUE(inside(*cam, map)) << "spread " << spread;
  }
  for (int i = 0; i < 30; ++i) fingers(eng::TouchPhase::Moved, 700);
  EXPECT_NEAR(cam->orthographicSize, zoom->zoomSize.min, 1e-2f);
  for (float spread = 700; spread > 8; spread -= 6) {
    fingers(eng::TouchPhase::Moved, spread);
    ASSERT_TRUE(inside(*cam, map)) << "spread " << spread;
  }
  for (int i = 0; i < 30; ++i) fingers(eng::TouchPhase::Moved, 8);
  fingers(eng::TouchPhase::Ended, 8);
  frame(world);
  EXPECT_NEAR(cam->orthographicSize, whole, 1e-3f) << "back to the whole map";
  EXPECT_TRUE(inside(*cam, map));
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
