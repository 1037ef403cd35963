#pragma once
// The heroes' HUD as the battle builds it: a battle camera at 100 pixels per
// world unit over the origin with the map's touch controller, a map with a
// start point off its walkable ground and three hero points on it, and the
// hero manager installed on a portrait row and a skill row at the bottom of
// the HUD. Heroes come from their shipped templates and records through the
// manager's spawn; frames are stepped by the test with injected input.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/Map.h"
#include "battle/WaveHooks.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/heroes/HeroUI.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/orders/HeroSkillOrders.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/PoolManager.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"
#include "units/heroes/HeroTemplates.h"
#include "units/skills/SkillActiveController.h"
#include "units/skills/SkillVisualTemplates.h"

namespace hero_hud_test {

using eng::Vec2;
using eng::Vec3;

enum class Device { Mouse, Touch };
inline const char* nameOf(Device d) { return d == Device::Mouse ? "mouse" : "touch"; }

class HeroHud : public unit_test::UnitWorld {
 protected:
  static constexpr double kDt = 0.05;
  // Off the walkable ground, which ends at x = -6.
  const Vec3 kStart{-8, 0, 0};
  const Vec3 kPosts[3] = {{-4, 1, 0}, {-4, -1, 0}, {-3, 0, 0}};

  HeroHud() {
    world.service<eng::Renderer>().open(world, true, 1920, 1080);
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    PoolManager::CreateInstance();
    RegisterHeroTemplates(world.templates());
    RegisterSkillVisualTemplates(world.templates());

    auto& rig = world.createObject("Main Camera");
    camera = &rig.addComponent<eng::Camera>();
    world.createObject("CameraManager").addComponent<CameraManager>().dic["main"] = camera;
    control = &CameraDragObject::Install(rig, camera, nullptr);
    control->OnLoadDone();

    auto& m = world.createObject("Map");
    m.setActive(false);
    auto& start = world.createObject("HeroStartPoint", &m.transform());
    start.transform().setPosition(kStart);
    auto& points = world.createObject("HeroPoints", &m.transform());
    for (const Vec3& p : kPosts) world.createObject("HeroPoint", &points.transform()).transform().setPosition(p);
    map = &m.addComponent<Map>();
    map->heroStartPoint = &start.transform();
    map->heroPoints = &points.transform();
    m.setActive(true);
    eng::WalkableArea ground;
    ground.outer = {{{-6, -4}, {6, -4}, {6, 4}, {-6, 4}}};
    eng::navigation().bake(ground);

    eng::Canvas& hud = eng::createCanvas("Hud", 10);
    heroRow = &row("ParentHeroMove", hud, {-300, 90});
    skillRow = &row("ParentHeroSkill", hud, {300, 90});
    manager = &HeroManager::Install(world, &heroRow->transform(), &skillRow->transform());
    world.step(kDt);
  }
  ~HeroHud() override {
    HeroManager::spawnHero = nullptr;
    SkillActiveController::onChargeRefunded = nullptr;
    CameraDragObject::heroSkillCanAct = nullptr;
    WaveHooks::Clear();
  }

  // The heroes of the deck, spawned at the start point and set up; the
  // walk-in starts when they report in.
  void deck(std::vector<HeroID> ids, bool walkIn = true) {
    WaveHooks::heroManagerSetup(ids, kStart, walkIn);
    world.step(kDt);
  }
  BaseObject& hero(HeroID id) { return *manager->rawHeroLives.at(id).get(); }
  HeroUI& portrait(HeroID id) { return *manager->portraits.at(id).get(); }
  HeroSkillUI_SkillManager& charges(HeroID id) { return *manager->HeroSkillUIs.at(id).get(); }
  HeroUIGetSkill& skillButton(HeroID id) { return *charges(id).getComponent<HeroUIGetSkill>(); }
  static SkillActiveController& skillOf(BaseObject& hero) {
    return *dynamic_cast<Setup_Hero&>(*hero.SetupData).skillActive.get();
  }

  void steps(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += kDt) world.step(kDt);
  }
  Vec2 screenOf(Vec3 w) const {
    Vec3 s = camera->worldToScreenPoint(w);
    return {s.x, s.y};
  }
  static Vec2 centre(eng::SceneObject& o) {
    const eng::Rect box = eng::rectTransformOf(o).worldRect();
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  void frame(const std::function<void()>& inject = {}) {
    eng::input().beginFrame();
    if (inject) inject();
    world.step(kDt);
  }
  void press(Device d, Vec2 s) {
    frame([&] {
      if (d == Device::Mouse) {
        eng::input().injectMouseMove(s);
        eng::input().injectMouseButton(eng::MouseButton::Left, true, s);
      } else {
        eng::input().injectTouch(0, eng::TouchPhase::Began, s);
      }
    });
  }
  void moveTo(Device d, Vec2 s) {
    frame([&] {
      if (d == Device::Mouse) eng::input().injectMouseMove(s);
      else eng::input().injectTouch(0, eng::TouchPhase::Moved, s);
    });
  }
  void release(Device d, Vec2 s) {
    frame([&] {
      if (d == Device::Mouse) eng::input().injectMouseButton(eng::MouseButton::Left, false, s);
      else eng::input().injectTouch(0, eng::TouchPhase::Ended, s);
    });
  }
  void tap(Device d, Vec2 s) {
    press(d, s);
    release(d, s);
  }
  // Pressed on `from`, moved over the map to `to` and let go there.
  void drag(Device d, Vec2 from, Vec2 to) {
    press(d, from);
    moveTo(d, from + (to - from) * 0.5f);
    moveTo(d, to);
    release(d, to);
  }

  eng::Camera* camera = nullptr;
  CameraDragObject* control = nullptr;
  Map* map = nullptr;
  eng::SceneObject* heroRow = nullptr;
  eng::SceneObject* skillRow = nullptr;
  HeroManager* manager = nullptr;

 private:
  static eng::SceneObject& row(const char* name, eng::Canvas& hud, Vec2 at) {
    eng::SceneObject& o = eng::createUiObject(name, &hud.transform());
    eng::RectTransform& rt = eng::rectTransformOf(o);
    rt.setAnchors({0.5f, 0}, {0.5f, 0});
    rt.setSizeDelta({400, 150});
    rt.setAnchoredPosition(at);
    return o;
  }
};

}  // namespace hero_hud_test
