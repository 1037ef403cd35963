#include "battle_ui/Camera_FitMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Map.h"
#include "battle/MapTemplates.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_View.h"
#include "battle_ui/camera/Camera_Zoom.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

bool inside(eng::Rect view, eng::Vec2 p) {
  const float e = 1e-3f;
  return p.x >= view.x - e && p.y >= view.y - e && p.x <= view.x + view.width + e && p.y <= view.y + view.height + e;
}

std::string at(eng::Vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

}  // namespace

TEST(Camera_FitMap, FitsTheContentAtAnyAspectAndCoverScalesReachEveryEdge) {
  const eng::Rect content{-10, -6, 20, 10};  // 2:1, centred at (0, -1)
  struct Case {
    float aspect;
    float size;  // what limits it: the height (wide screens) or the width
  };
  for (Case c : {Case{16.0f / 9, 5.625f}, Case{2, 5}, Case{21.0f / 9, 5}, Case{4.0f / 3, 7.5f}, Case{9.0f / 16, 17.7778f}}) {
    Camera_FitMap::View v = Camera_FitMap::Fit(content, c.aspect, 0);
    EXPECT_NEAR(v.centre.x, 0, 1e-5f);
    EXPECT_NEAR(v.centre.y, -1, 1e-5f);
    EXPECT_NEAR(v.size, c.size, 1e-3f) << "aspect " << c.aspect;
  }
  EXPECT_NEAR(Camera_FitMap::Fit(content, 2, 0.1f).size, 5 / 0.8f, 1e-4f);  // a margin on both sides

  // A 20 x 10 picture centred at the origin.
  const eng::Vec2 size{20, 10}, centre{0.5f, 0.5f};
  EXPECT_FLOAT_EQ(Camera_FitMap::CoverScale({0, 0}, centre, size, {-5, -2, 10, 4}), 1);  // already covers
  EXPECT_FLOAT_EQ(Camera_FitMap::CoverScale({0, 0}, centre, size, {-15, -5, 30, 10}), 1.5f);
  EXPECT_FLOAT_EQ(Camera_FitMap::CoverScale({0, 0}, centre, size, {-10, -8, 20, 10}), 1.6f);  // bottom edge
  // A picture standing on its bottom-left corner grows up and right only.
  EXPECT_FLOAT_EQ(Camera_FitMap::CoverScale({-10, -5}, {0, 0}, size, {-10, -5, 40, 10}), 2);
}

// Every shipped map, at the sizes and shapes of the screens it is played on:
// the roads, lanes, slots (with their towers), exits and hero points are on
// screen, the background picture covers the whole view, and the view is no
// larger than the map needs.
TEST(Camera_FitMap, ShippedMapsShowWholeAtEveryWindowSize) {
  struct Size {
    int w, h;
  };
  for (Size size : {Size{1280, 720}, Size{2400, 1080}, Size{3440, 1440}, Size{1024, 768}, Size{720, 1280}}) {
    eng::World world;
    eng::log::setConsoleEnabled(false);
    auto& renderer = world.service<eng::Renderer>();
    ASSERT_TRUE(renderer.open(world, true, size.w, size.h));
    RegisterMapTemplates(world.templates());
    auto& camObj = world.createObject("Main Camera");
    auto& cam = camObj.addComponent<eng::Camera>();
    auto& fit = camObj.addComponent<Camera_FitMap>();
    for (int stage = 1; stage <= 10; ++stage) {
      const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h) + ", stage " +
                                std::to_string(stage);
      GameSetup::stageSelect(stage);
      eng::SceneObject& mapObj = world.instantiate(*world.templates().find("MapCreator"));
      Map& map = *mapObj.getComponent<Map>();
      ASSERT_TRUE(map.IsBuilt()) << where;
      world.step();
      const eng::Rect view = cam.viewRect();

      std::vector<eng::LineRenderer*> roads;
      mapObj.getComponentsInChildren(roads);
      ASSERT_FALSE(roads.empty()) << where;
      for (const eng::LineRenderer* road : roads) {
        const float half = road->startWidth * 0.5f;
        for (eng::Vec3 p : road->positions)
          for (eng::Vec2 edge : {eng::Vec2{half, half}, eng::Vec2{-half, -half}})
            EXPECT_TRUE(inside(view, p.xy() + edge)) << where << ": road edge at " << at(p.xy() + edge);
      }
      for (const auto& [way, byMovement] : map.ways)
        for (const auto& [movement, paths] : byMovement)
          for (const PathLanes& lanes : paths)
            for (const Lane& lane : lanes)
              for (eng::Vec3 p : lane) EXPECT_TRUE(inside(view, p.xy())) << where << ": lane point " << at(p.xy());
      ASSERT_FALSE(map.buildTowerList.empty()) << where;
      for (const auto& slot : map.buildTowerList) {
        eng::Vec2 p = slot->transform().position().xy();
        for (eng::Vec2 corner : {eng::Vec2{-0.64f, -0.45f}, eng::Vec2{0.64f, 1.45f}})  // the plate and a tower
          EXPECT_TRUE(inside(view, p + corner)) << where << ": slot at " << at(p);
      }
      for (const auto& [movement, exits] : map.pointEnds)
        for (eng::Vec3 e : exits)
          for (eng::Vec2 flag : {eng::Vec2{-1.2f, -1.06f}, eng::Vec2{1.44f, 1.9f}})
            EXPECT_TRUE(inside(view, e.xy() + flag)) << where << ": exit at " << at(e.xy());

      // The picture behind the map covers the view: no road over bare screen.
      const eng::Sprite* picture = map.BackGround->sprite();
      ASSERT_NE(picture, nullptr);
      const eng::Vec3 s = map.BackGround->transform().lossyScale();
      const eng::Vec2 pos = map.BackGround->transform().position().xy();
      const eng::Vec2 span{picture->worldSize().x * s.x, picture->worldSize().y * s.y};
      const eng::Rect bg{pos.x - span.x * picture->pivot.x, pos.y - span.y * picture->pivot.y, span.x, span.y};
      EXPECT_LE(bg.x, view.x + 1e-3f) << where;
      EXPECT_LE(bg.y, view.y + 1e-3f) << where;
      EXPECT_GE(bg.x + bg.width, view.x + view.width - 1e-3f) << where;
      EXPECT_GE(bg.y + bg.height, view.y + view.height - 1e-3f) << where;

      // Tight: on one axis the map's content reaches the margin.
      const eng::Rect content = Camera_FitMap::ContentBounds(map);
      const float free = 1 - 2 * fit.margin;
      const float fill = std::max(content.width / view.width, content.height / view.height);
      EXPECT_NEAR(fill, free, 0.01f) << where;

      world.destroy(&mapObj);
      world.step();
    }
    eng::log::setConsoleEnabled(true);
  }
}

// On the battle's camera rig the fit is the opening view and the largest
// zoom, the picture the rectangle the view keeps inside; a new window size
// fits again, keeping the share of the whole map the player had zoomed to.
TEST(Camera_FitMap, GivesTheRigItsLimitsAndKeepsTheZoomShareOnResize) {
  eng::World world;
  eng::log::setConsoleEnabled(false);
  auto& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setDrawing(false);
  RegisterMapTemplates(world.templates());
  auto& rig = world.createObject("CameraRig");
  auto& cam = world.createObject("Main Camera", &rig.transform()).addComponent<eng::Camera>();
  auto& fit = rig.addComponent<Camera_FitMap>();
  auto& move = rig.addComponent<Camera_Movement>();
  auto& zoom = rig.addComponent<Camera_Zoom>();
  zoom.zoomSize.min = 0.5f;
  auto& flights = rig.addComponent<Camera_View>();
  GameSetup::stageSelect(2);
  eng::SceneObject& mapObj = world.instantiate(*world.templates().find("MapCreator"));
  Map& map = *mapObj.getComponent<Map>();
  world.step(0.05);
  ASSERT_TRUE(fit.Fitted());

  auto check = [&](const std::string& where) {
    const float full = fit.FullSize();
    EXPECT_FLOAT_EQ(zoom.zoomSize.max, full) << where;
    EXPECT_FLOAT_EQ(zoom.zoomSize.min, full * 0.5f) << where;
    EXPECT_FLOAT_EQ(flights.rootSize, full) << where;
    const eng::Rect b = move.bounds;
    EXPECT_EQ(b.x, fit.Bounds().x) << where;
    // The bounds lie on the picture, and hold the whole-map view.
    const eng::Sprite* picture = map.BackGround->sprite();
    const eng::Vec3 s = map.BackGround->transform().lossyScale();
    const eng::Vec2 pos = map.BackGround->transform().position().xy();
    const eng::Vec2 span{picture->worldSize().x * s.x, picture->worldSize().y * s.y};
    const eng::Rect bg{pos.x - span.x * picture->pivot.x, pos.y - span.y * picture->pivot.y, span.x, span.y};
    EXPECT_GE(b.x, bg.x - 1e-3f) << where;
    EXPECT_LE(b.x + b.width, bg.x + bg.width + 1e-3f) << where;
    const float halfW = full * cam.aspect();
    const eng::Vec2 c = fit.FullCentre();
    EXPECT_LE(b.x, c.x - halfW + 1e-3f) << where;
    EXPECT_GE(b.x + b.width, c.x + halfW - 1e-3f) << where;
    EXPECT_LE(b.y, c.y - full + 1e-3f) << where;
    EXPECT_GE(b.y + b.height, c.y + full - 1e-3f) << where;
    const eng::Rect v = cam.viewRect();
    EXPECT_TRUE(v.x >= b.x - 1e-3f && v.x + v.width <= b.x + b.width + 1e-3f && v.y >= b.y - 1e-3f &&
                v.y + v.height <= b.y + b.height + 1e-3f)
        << where << ": the view leaves the map";
  };
  check("opening");
  EXPECT_FLOAT_EQ(cam.orthographicSize, fit.FullSize());
  EXPECT_FLOAT_EQ(rig.transform().position().x, fit.FullCentre().x);

  // Zoomed to 60 % in the map's top right corner, then a 4:3 window.
  const float wide = fit.FullSize();
  cam.orthographicSize = wide * 0.6f;
  rig.transform().setPosition(move.GetPosInMap({100, 100, 0}));
  ASSERT_TRUE(renderer.display().open(true, 1024, 768));
  world.step(0.05);
  check("4:3");
  EXPECT_NE(fit.FullSize(), wide);
  EXPECT_NEAR(cam.orthographicSize, fit.FullSize() * 0.6f, 1e-4f);

  // Out to the whole map, then back to 16:9: the whole map, centred.
  cam.orthographicSize = fit.FullSize();
  rig.transform().setPosition({fit.FullCentre().x, fit.FullCentre().y, 0});
  ASSERT_TRUE(renderer.display().open(true, 1280, 720));
  world.step(0.05);
  check("16:9 again");
  EXPECT_FLOAT_EQ(cam.orthographicSize, wide);
  EXPECT_FLOAT_EQ(rig.transform().position().x, fit.FullCentre().x);
  EXPECT_FLOAT_EQ(rig.transform().position().y, fit.FullCentre().y);
  eng::log::setConsoleEnabled(true);
}
