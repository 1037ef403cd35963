#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_ui/EndBoards.h"
#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/stage/PopupSelectStage.h"
#include "menu/widgets/ScrollRectFixed.h"
#include "menu/worldmap/BoardSelectWorldMap.h"
#include "menu/worldmap/WorldMap.h"
#include "menu/worldmap/WorldMapLayout.h"
#include "menu/worldmap/WorldMap_StartZoom.h"

// Whether an object is on screen (active with all its parents).
inline bool shown(const eng::Handle<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }
inline bool shown(const eng::SceneObject* o) { return o && o->activeInHierarchy(); }
inline bool shown(const eng::SceneObject& o) { return o.activeInHierarchy(); }

// The menu scene as far as the map goes: its camera, its canvas with the
// world map, the stage popup and the notices, reached through the loader as
// the game reaches it (the start screen's tap, later a transition back from
// a battle). The preference store lives in the world, so each test starts
// from a fresh store.
class WorldMapTest : public ::testing::Test {
 protected:
  WorldMapTest() {
    eng::log::setConsoleEnabled(false);
    token = eng::log::subscribe([this](eng::LogLevel level, const std::string& m) {
      if (level >= eng::LogLevel::Warning) problems.push_back(m);
    });
    language::SetSystemLanguageSource([] { return std::string("English"); });
  }
  ~WorldMapTest() override {
    world.reset();
    MenuReturnState::Clear();
    language::SetSystemLanguageSource({});
    language::LanguageManager::Reload();
    eng::log::unsubscribe(token);
    eng::log::setConsoleEnabled(true);
  }

  static void buildMenu(eng::World& w, const eng::Scene&) {
    w.createObject("Main Camera").addComponent<eng::Camera>();
    eng::Canvas& canvas = eng::createCanvas("UiMenu");
    WorldMapLayout::Build(w, canvas.transform());
    RegisterFoundationPopups(w);
    PopupSelectStage::Register(w);
    // Until the stage popup has a face of its own, a bare one stands in.
    if (!w.templates().find(PopupSelectStage::kTemplateName)) {
      w.templates().add(eng::Template(
          PopupSelectStage::kTemplateName,
          [](eng::SceneObject& o) { popup_layout::root<PopupSelectStage>(o, "popup_panel_notice", {800, 300}); },
          false));
      PopupHolder::Register<PopupSelectStage>(PopupSelectStage::kTemplateName);
    }
  }

  // The game's first start on a fresh store: the start screen (the battle of
  // the first run is behind us), its tap, and the map ready.
  void boot(eng::Vec2 screen = {1920, 1080}, bool draw = false) {
    world.reset();
    MenuReturnState::Clear();
    world = std::make_unique<eng::World>();
    if (draw) {
      ASSERT_TRUE(world->service<eng::Renderer>().open(*world, true, static_cast<int>(screen.x),
                                                       static_cast<int>(screen.y)));
    }
    language::LanguageManager::Reload();
    world->service<eng::UiSystem>().setScreenSize(screen);
    world->prefs().setInt(LoadingManager::kFirstPlayKey, 1);
    world->scenes().registerScene(1, "Menu", &WorldMapTest::buildMenu);
    world->scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) { w.createObject("Battle"); });
    world->addStartHook(&PopupManager::CreateInstance);
    world->addStartHook(&AudioManager::CreateInstance);
    world->createObject("Loader").addComponent<LoadingManager>();
    world->step();
    loader = LoadingManager::Instance();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(world->stepUntil([&] { return !loader->IsLoading(); }, 2000));
    ASSERT_EQ(world->scenes().activeScene().buildIndex, 1);
    listenForReady();
    loader->TapToContinue();
    ASSERT_TRUE(readyAt >= 0) << "the tap tells the scene it is ready";
  }

  // Back in the menu from a battle that ended as `type` (the store as the
  // test left it), up to the moment the map is told the scene is ready.
  void arrive(ShowStageType type = ShowStageType::Normal) {
    BoardSelectWorldMap::AddAction(type);
    loader->LoadScene(1);
    listenForReady();
    ASSERT_TRUE(world->stepUntil([&] { return readyAt >= 0; }, 2000));
  }

  void listenForReady() {
    readyAt = -1;
    loader->ActionLoadDone.add(
        [this] {
          readyAt = world->time().time;
          readyFrame = world->time().frameCount;
        },
        loader);
  }

  // Game seconds since the map was told the scene is ready.
  double sinceReady() const { return world->time().time - readyAt; }
  // Steps until `seconds` have passed since the scene was ready.
  void until(double seconds) {
    while (sinceReady() < seconds - 1e-6) step();
  }
  void step() {
    world->step();
    eng::input().beginFrame();
  }
  // Frames of `dt` (the loader's frame clock by default) for `seconds`.
  void run(double seconds, double dt = 0) {
    const double end = world->time().time + seconds;
    while (world->time().time < end - 1e-6) {
      if (dt > 0) world->step(dt);
      else world->step();
      eng::input().beginFrame();
    }
  }

  BoardSelectWorldMap& board() const {
    auto* b = world->findObjectOfType<BoardSelectWorldMap>();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  WorldMap& map(int worldIndex) const {
    WorldMap* m = board().GetWorldMap(worldIndex);
    EXPECT_NE(m, nullptr) << "world " << worldIndex;
    return *m;
  }
  SelectWorldItem& item(int worldIndex) const {
    return *board().selectWorldItems.at(static_cast<size_t>(worldIndex - 1)).get();
  }
  StageTarget& marker(int stage) const {
    StageTarget* t = map(BoardSelectWorldMap::WorldOfStage(stage)).GetStages().at(
        static_cast<size_t>((stage - 1) % WorldMap::kStagesPerWorld));
    EXPECT_EQ(t->stage, stage);
    return *t;
  }
  ScrollRectFixed& list() const {
    auto* s = world->findObjectOfType<ScrollRectFixed>();
    EXPECT_NE(s, nullptr);
    return *s;
  }

  // Screen centre of a UI element as drawn.
  static eng::Vec2 centreOf(const eng::Component& c) {
    eng::Rect r = eng::rectTransformOf(c.gameObject()).worldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A click of the mouse through the input layer.
  void click(eng::Vec2 p) {
    eng::Input& in = eng::input();
    in.injectMouseMove(p);
    step();
    in.injectMouseButton(eng::MouseButton::Left, true, p);
    step();
    in.injectMouseButton(eng::MouseButton::Left, false, p);
    step();
  }

  std::unique_ptr<eng::World> world;
  LoadingManager* loader = nullptr;
  double readyAt = -1;
  uint64_t readyFrame = 0;
  std::vector<std::string> problems;
  int token = 0;
};
