/*
 * Checks the renderer through the pixels it leaves: sorting, cameras, sprite looks and the loading
 * of sprites from a folder. The scene tests place sprites, step the world to draw a frame and then
 * sample points, so a change shows only after another step. Sample points are picked where sprites
 * overlap or just outside an edge, so that a wrong order or offset gives another colour. The
 * camera and rectangle conversions also run without an opened display. The library tests write
 * their own image folder and index, then build a library on it.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestScene.h"
#include "engine/core/Log.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using rtest::RenderScene;

using Sorting = RenderScene;

// Red covers x -0.5..0.5 and blue 0..1, so they share 0..0.5. Blue is created later and would win
// a tie, so red on top there comes from its order alone.
TEST_F(Sorting, HigherOrderInLayerDrawsInFront) {
  sprite("red", {0, 0}, 5);
  sprite("blue", {0.5f, 0}, 4);
  world.step();
  EXPECT_EQ(name(at({0.25f, 0})), "red");   // overlap: red has the higher order
  EXPECT_EQ(name(at({0.8f, 0})), "blue");   // blue alone
  EXPECT_EQ(name(at({-1.5f, 0.5f})), "black");
}

TEST_F(Sorting, LayerOutranksOrderAndOrderOutranksDepth) {
  // The list runs from back to front. Order -1000 in Units therefore still beats order 1000 in
  // Ground.
  r->sortingLayers().setOrder({"Ground", "Default", "Units"});
  sprite("red", {0, 0}, 1000, "Ground");
  sprite("blue", {0, 0}, -1000, "Units");
  sprite("green", {1.5f, 0, 5}, 1);  // further back, but the higher order
  sprite("red", {1.5f, 0, -5}, 0);
  world.step();
  EXPECT_EQ(name(at({0, 0})), "blue");
  EXPECT_EQ(name(at({1.5f, 0})), "green");
}

TEST_F(Sorting, SameOrderDrawsTheNearerOneThenTheLaterOne) {
  // A smaller z is nearer to the viewer. Red is created first, so only its depth can put it in
  // front of blue. The pair at x 1.5 ties on layer, order and depth, which leaves creation order
  // to decide.
  sprite("red", {0, 0, -1});
  sprite("blue", {0, 0, 0});
  sprite("green", {1.5f, 0});
  sprite("blue", {1.5f, 0});
  world.step();
  EXPECT_EQ(name(at({0, 0})), "red");
  EXPECT_EQ(name(at({1.5f, 0})), "blue");
}

TEST_F(Sorting, ChangingTheLayerOrderRedraws) {
  sprite("red", {0, 0}, 0, "Back");
  sprite("blue", {0, 0}, 0, "Front");
  world.step();
  EXPECT_EQ(name(at({0, 0})), "blue");
  // Neither renderer is touched here, so the new layer list alone has to cause a fresh sort.
  r->sortingLayers().setOrder({"Front", "Back"});
  world.step();
  EXPECT_EQ(name(at({0, 0})), "red");
}

TEST_F(Sorting, OrderFromHeightDrawsLowerObjectsInFront) {
  // Order in layer from the map height, as the units use it: -(y) * 1000.
  auto& upper = sprite("red", {0, 0.3f});
  auto& lower = sprite("blue", {0, 0});
  // Red gets about -300 and blue 0, so the lower sprite is in front. The sample at y 0.2 lies in
  // both: red spans -0.2..0.8 and blue -0.5..0.5.
  upper.setSortingOrder(static_cast<int>(-0.3f * 1000));
  lower.setSortingOrder(0);
  world.step();
  EXPECT_EQ(name(at({0, 0.2f})), "blue");
}

TEST_F(Sorting, SortingGroupKeepsItsMembersTogether) {
  // Group at order 10 holds red (order 0) and green (order 1); blue at order 5
  // sorts against the group as a whole, so it is behind both members.
  auto& groupObj = world.createObject("group");
  auto& group = groupObj.addComponent<eng::SortingGroup>();
  group.setSortingOrder(10);
  auto& red = sprite("red", {0, 0}, 0);
  auto& green = sprite("green", {0.5f, 0}, 1);
  // The group sits at the origin, so parenting leaves the sprites where they were placed.
  red.transform().setParent(&groupObj.transform());
  green.transform().setParent(&groupObj.transform());
  sprite("blue", {0.25f, 0.25f}, 5);
  world.step();
  EXPECT_EQ(name(at({0.25f, 0.25f})), "green");  // all three overlap: green tops the group
  EXPECT_EQ(name(at({-0.25f, 0.4f})), "red");    // red over blue
  // Now blue's 5 beats the group's 0. Red keeps its own order of 0 inside the group throughout.
  group.setSortingOrder(0);
  world.step();
  EXPECT_EQ(name(at({-0.25f, 0.4f})), "blue");
}

TEST_F(Sorting, DisabledAndInactiveRenderersAreNotDrawn) {
  auto& a = sprite("red", {0, 0}, 1);
  auto& b = sprite("blue", {1.5f, 0}, 1);
  sprite("green", {0, 0}, 0);
  // Red would cover green if it were drawn, so green at the origin shows that it is skipped.
  // Disabling the component and deactivating the whole object must both hide a sprite.
  a.setEnabled(false);
  b.gameObject().setActive(false);
  world.step();
  EXPECT_EQ(name(at({0, 0})), "green");
  EXPECT_EQ(name(at({1.5f, 0})), "black");
  // The reference a is dead after this and must not be used again.
  world.destroy(&a.gameObject());
  world.step();
  EXPECT_EQ(name(at({0, 0})), "green");
}

using CameraView = RenderScene;

TEST_F(CameraView, CameraPositionMovesTheWorldOnScreen) {
  sprite("red", {0, 0});
  // The origin is 1 unit left of and 0.5 below the camera, which gives 200 - 100 = 100 and 100 -
  // 50 = 50. Pixel y counts upwards from the bottom edge, for readPixel as for screen points.
  cam->transform().setPosition({1, 0.5f, -10});
  world.step();
  // World origin now sits at screen (100, 50): one unit left, half down of the centre.
  EXPECT_EQ(name(r->readPixel(100, 50)), "red");
  EXPECT_EQ(name(r->readPixel(200, 100)), "black");
  EXPECT_EQ(name(r->readPixel(60, 90)), "red");  // the sprite spans pixels 50..150 x 0..100
  EXPECT_EQ(name(r->readPixel(160, 50)), "black");
}

TEST_F(CameraView, OrthographicSizeZooms) {
  sprite("red", {0, 0});
  cam->orthographicSize = 0.5f;  // 200 pixels per unit: the sprite fills the height
  world.step();
  EXPECT_EQ(name(r->readPixel(200, 5)), "red");
  EXPECT_EQ(name(r->readPixel(200, 195)), "red");
  // The sprite is now 200 pixels wide and spans x 100..300, so 90 lies just outside it.
  EXPECT_EQ(name(r->readPixel(90, 100)), "black");
}

TEST_F(CameraView, CullingMaskSkipsLayersAndCamerasDrawByDepth) {
  auto& world5 = sprite("blue", {0, 0});
  world5.gameObject().setLayer(5);
  // The mask has one bit per object layer, and clearing bit 5 hides that layer from this camera.
  // Object layers are separate from the sorting layers.
  cam->cullingMask = ~(1u << 5);
  world.step();
  EXPECT_EQ(name(at({0, 0})), "black");

  auto& uiObj = world.createObject("ui");
  auto& ui = uiObj.addComponent<eng::Camera>();
  ui.orthographicSize = 1;
  ui.depth = 1;
  ui.cullingMask = 1u << 5;
  sprite("red", {0, 0}, 100);  // main camera, under whatever the ui camera draws
  world.step();
  // Blue has order 0 against red's 100 and still wins: sorting orders compete within one camera,
  // and the camera of higher depth draws over the others.
  EXPECT_EQ(name(at({0, 0})), "blue");
  EXPECT_EQ(eng::Camera::find("ui"), &ui);
  EXPECT_EQ(eng::Camera::main(), cam);
}

TEST_F(CameraView, ScreenAndWorldPointsRoundTrip) {
  cam->transform().setPosition({3, -2, -10});
  cam->orthographicSize = 2;  // 50 pixels per unit on 200 pixels of height
  Vec3 s = cam->worldToScreenPoint({3, -2, 0});
  EXPECT_FLOAT_EQ(s.x, 200);
  EXPECT_FLOAT_EQ(s.y, 100);
  // The point is 50 pixels right of and above the centre (200, 100). That is one unit each way
  // from the camera at (3, -2), hence (4, -1).
  Vec3 w = cam->screenToWorldPoint({250, 150, 0});
  EXPECT_FLOAT_EQ(w.x, 4);
  EXPECT_FLOAT_EQ(w.y, -1);
  Vec3 back = cam->worldToScreenPoint(w);
  EXPECT_FLOAT_EQ(back.x, 250);
  EXPECT_FLOAT_EQ(back.y, 150);
}

// With no opened renderer the camera takes a 1920 x 1080 screen. Its centre is (960, 540), so one
// unit at 100 pixels lands on (1060, 640). Cameras are found by their object's name, and a
// disabled one is not found.
TEST(CameraWithoutDisplay, UsesTheReferenceScreen) {
  eng::World world;
  auto& cam = world.createObject("main").addComponent<eng::Camera>();
  EXPECT_EQ(cam.pixelWidth(), 1920);
  EXPECT_EQ(cam.pixelHeight(), 1080);
  Vec3 s = cam.worldToScreenPoint({1, 1, 0});  // 100 pixels per unit at size 5.4
  EXPECT_FLOAT_EQ(s.x, 1060);
  EXPECT_FLOAT_EQ(s.y, 640);
  EXPECT_EQ(eng::Camera::find("main"), &cam);
  EXPECT_EQ(eng::Camera::find("nope"), nullptr);
  cam.setEnabled(false);
  EXPECT_EQ(eng::Camera::find("main"), nullptr);
}

TEST(ScreenToRect, LocalPointOfAScreenPointOrAFailure) {
  eng::World world;
  auto& cam = world.createObject("main").addComponent<eng::Camera>();
  auto& rect = world.createObject("rect").transform();
  rect.setPosition({300, 200, 0});
  rect.setLocalScale({2, 2, 1});
  // No camera: the rectangle is in screen space.
  auto p = eng::screenPointToLocalPointInRectangle(rect, {340, 180}, nullptr);
  ASSERT_TRUE(p);
  // The offset (40, -20) from the rectangle's position is divided by its scale of 2, giving (20,
  // -10).
  EXPECT_FLOAT_EQ(p->x, 20);
  EXPECT_FLOAT_EQ(p->y, -10);
  // Through a camera: screen (1060, 640) is world (1, 1).
  rect.setPosition({0, 0, 0});
  rect.setLocalScale({1, 1, 1});
  p = eng::screenPointToLocalPointInRectangle(rect, {1060, 640}, &cam);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 1, 1e-4);
  EXPECT_NEAR(p->y, 1, 1e-4);
  // A zero scale cannot be divided out, so the result is empty rather than infinite.
  rect.setLocalScale({0, 1, 1});
  EXPECT_FALSE(eng::screenPointToLocalPointInRectangle(rect, {10, 10}, nullptr));
  // The scale is restored first so that the camera's zero size is the only reason left to fail: it
  // leaves no way back from screen to world.
  rect.setLocalScale({1, 1, 1});
  cam.orthographicSize = 0;
  EXPECT_FALSE(eng::screenPointToLocalPointInRectangle(rect, {10, 10}, &cam));
}

using SpriteLook = RenderScene;

TEST_F(SpriteLook, FlipRotationAndScaleFollowTheTransform) {
  // Left half red, right half blue.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 50, 100}, right{50, 0, 50, 100};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  r->sprites()->addSprite("split", s);
  SDL_FreeSurface(s);
  auto& plain = sprite("split", {-1.2f, 0});
  auto& flipped = sprite("split", {0, 0});
  flipped.flipX = true;
  auto& mirrored = sprite("split", {1.2f, 0});
  mirrored.transform().setLocalScale({-1, 1, 1});
  world.step();
  EXPECT_EQ(name(at({-1.4f, 0})), "red");
  EXPECT_EQ(name(at({-0.2f, 0})), "blue");
  // The sample lies left of the sprite's centre at 1.2. A negative x scale mirrors just as flipX
  // does, so blue is on the left.
  EXPECT_EQ(name(at({1.0f, 0})), "blue");
  (void)plain;
  // The flip is removed before turning, otherwise it would swap the two halves and hide the
  // direction of the rotation.
  flipped.flipX = false;
  flipped.transform().setLocalEulerAngles({0, 0, 90});  // counter-clockwise: red half at the bottom
  world.step();
  EXPECT_EQ(name(at({0, -0.3f})), "red");
  EXPECT_EQ(name(at({0, 0.3f})), "blue");
}

TEST_F(SpriteLook, PivotPlacesTheSprite) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  // Pivot y 0 is the bottom edge, so at y -0.5 the sprite spans -0.5..0.5. A centred pivot would
  // span -1..0 and fail both samples.
  r->sprites()->addSprite("feet", s, {0.5f, 0.0f});
  SDL_FreeSurface(s);
  sprite("feet", {0, -0.5f});
  world.step();
  EXPECT_EQ(name(at({0, 0.4f})), "green");   // grows upwards from its feet
  EXPECT_EQ(name(at({0, -0.6f})), "black");
}

TEST_F(SpriteLook, ColourGreyAndBrightness) {
  auto& tinted = sprite("red", {-1.2f, 0});
  tinted.color = {0.5f, 1, 1, 1};
  auto& grey = sprite("red", {0, 0});
  grey.effect.grey = 1;
  auto& bright = sprite("blue", {1.2f, 0});
  bright.effect.brightness = 1;
  world.step();
  eng::Color t = at({-1.2f, 0});
  // The tint multiplies the sprite's own colour: full red x 0.5 = 0.5.
  EXPECT_NEAR(t.r, 0.5f, 0.01f);
  eng::Color g = at({0, 0});
  EXPECT_NEAR(g.r, g.g, 0.01f);
  EXPECT_NEAR(g.g, g.b, 0.01f);
  EXPECT_GT(g.r, 0.2f);
  eng::Color b = at({1.2f, 0});
  EXPECT_NEAR(b.b, 1.0f, 0.01f);  // already full: stays full, never wraps
  bright.effect.brightness = -0.5f;
  world.step();
  EXPECT_NEAR(at({1.2f, 0}).b, 0.5f, 0.02f);
}

TEST_F(SpriteLook, MissingSpriteDrawsThePlaceholderAndLogsOnce) {
  int errors = 0;
  // The listener is added before the sprite is named, so an error logged as early as that is
  // counted too. It also goes on receiving messages while the console is off.
  int token = eng::log::subscribe([&](eng::LogLevel l, const std::string& m) {
    if (l == eng::LogLevel::Error && m.find("no_such_sprite") != std::string::npos) ++errors;
  });
  eng::log::setConsoleEnabled(false);
  auto& s = sprite("no_such_sprite", {0, 0});
  world.stepFrames(3);
  EXPECT_TRUE(r->sprites()->isPlaceholder(*s.sprite()));
  EXPECT_EQ(r->sprites()->find("no_such_sprite"), nullptr);
  eng::Color c = at({0, 0});
  EXPECT_TRUE((c.r > 0.9f && c.b > 0.9f && c.g < 0.1f) || name(c) == "black");  // the checker
  EXPECT_EQ(errors, 1);
  eng::log::setConsoleEnabled(true);
  // The listener refers to the local counter, so it must be removed before the test returns.
  eng::log::unsubscribe(token);
}

TEST_F(SpriteLook, ScreenshotWritesThePng) {
  sprite("red", {0, 0});
  world.step();
  // The process id keeps test processes running at the same time from sharing a file.
  auto file = std::filesystem::temp_directory_path() / ("vardel-shot-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(r->saveScreenshot(file));
  SDL_Surface* s = IMG_Load(file.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 400);
  EXPECT_EQ(s->h, 200);
  SDL_FreeSurface(s);
  std::filesystem::remove(file);
}

// ---------------------------------------------------------------- library

class SpriteIndex : public ::testing::Test {
 protected:
  // Leaves two equal 64 x 32 images in an emptied folder: one for the index to cut up, one that no
  // index mentions. The driver hint has to come before the video start, and no real display is
  // then needed. The tiny target exists only to give the library a renderer.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("vardel-sprites-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    IMG_SavePNG(s, (dir / "sheet.png").string().c_str());
    IMG_SavePNG(s, (dir / "loose.png").string().c_str());
    SDL_FreeSurface(s);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(target);
    eng::log::setConsoleEnabled(false);
  }
  void TearDown() override {
    eng::log::setConsoleEnabled(true);
    // The renderer draws into the target surface, so it goes first. A library local to a test body
    // is already gone by now.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::filesystem::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // library is built. A second call replaces the first text.
  void index(const std::string& text) { std::ofstream(dir / "index.json") << text; }
  std::filesystem::path dir;
  SDL_Surface* target = nullptr;
  SDL_Renderer* sdl = nullptr;
};

TEST_F(SpriteIndex, SheetsAliasesAndLooseImages) {
  index(R"({"sheets": [{"image": "sheet.png", "pixelsPerUnit": 32, "sprites": {
      "a": {"x": 0, "y": 0, "w": 32, "h": 32},
      "b": {"x": 32, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.1]},
      "outside": {"x": 40, "y": 0, "w": 32, "h": 32}}}],
    "aliases": {"alias_b": "b"}})");
  eng::SpriteLibrary lib(sdl, dir);
  const eng::Sprite* a = lib.find("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->pivot, (Vec2{0.5f, 0.5f}));
  // 32 pixels at 32 pixels per unit make one unit. The pivot was left out of the index and falls
  // back to the centre.
  EXPECT_EQ(a->worldSize(), (Vec2{1, 1}));
  const eng::Sprite* b = lib.find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->rect.x, 32);
  EXPECT_FLOAT_EQ(b->pivot.y, 0.1f);
  EXPECT_EQ(lib.find("alias_b"), b);
  // Its right edge would be 40 + 32 = 72 on a sheet 64 wide, so the entry is dropped while its
  // neighbours stay.
  EXPECT_EQ(lib.find("outside"), nullptr);
  // Found by file name without its ending, as one whole-image sprite at the default 100 pixels per
  // unit.
  const eng::Sprite* loose = lib.find("loose");
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->width(), 64);
  EXPECT_FLOAT_EQ(loose->pixelsPerUnit, 100);
  EXPECT_EQ(lib.find("../sheet"), nullptr);
  EXPECT_TRUE(lib.isPlaceholder(lib.get("nothing")));
}

// The texts fail at different depths: no JSON at all, an array in place of an object, unusable
// sheets, then unusable sprites in a good sheet. Each round builds a new library on the rewritten
// index.
TEST_F(SpriteIndex, BadIndexesGiveAnEmptyLibraryNotACrash) {
  for (const char* text : {"{not json", "[1, 2]", R"({"sheets": [{"image": "missing.png"}, 5, {"image": "../x.png"}]})",
                           R"({"sheets": [{"image": "sheet.png", "sprites": {"a": {"x": -1, "w": 2, "h": 2}, "b": 3}}]})"}) {
    index(text);
    eng::SpriteLibrary lib(sdl, dir);
    EXPECT_EQ(lib.find("a"), nullptr) << text;
    EXPECT_TRUE(lib.isPlaceholder(lib.get("a"))) << text;
    EXPECT_NE(lib.find("loose"), nullptr) << text;  // loose images still load
  }
}

// Asks has() rather than get(), because get() answers an unknown name with the placeholder and
// would hide a missing picture.
TEST(StarterArt, EverySpriteTheStarterSetNamesResolves) {
  eng::World world;
  auto& r = world.service<eng::Renderer>();
  ASSERT_TRUE(r.open(world, true, 64, 64));
  for (const char* n : {"road", "grass", "build_slot", "tower_archer_1", "tower_mage_3", "tower_cannon_2",
                        "tower_barracks_1", "enemy_goblin_run_0", "enemy_orc_die_3", "enemy_wolf_attack_2",
                        "hero_knight_idle_0", "hero_ranger_build_2", "soldier_run_3", "ui_panel", "ui_button",
                        "icon_heart", "icon_coin", "icon_gem", "icon_star", "coin", "particle_dot", "line_dash"})
    EXPECT_TRUE(r.sprites()->has(n)) << n;
}

}  // namespace
