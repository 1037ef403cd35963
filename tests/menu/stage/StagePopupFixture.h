#pragma once
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "foundation/popups/PopupNotice.h"
#include "menu/stage/MapInfomation.h"
#include "menu/stage/PopupSelectStage.h"
#include "services/AdManager.h"
#include "services/Analytics.h"

// An ad network that keeps the rewarded completion it is handed: the test
// plays the watched ad by calling it, or a closed one by never doing so.
struct HeldAdNetwork : AdMediation {
  std::function<void()> pending;
  std::string place;
  int requests = 0;
  void ShowRewardEvent(std::function<void()> success, std::string_view p) override {
    ++requests;
    pending = std::move(success);
    place = std::string(p);
  }
};

// The menu scene as far as the stage popup needs it: the popup manager, the
// audio manager, the scene loader (booted to the menu, as after the start
// screen), an ad service over HeldAdNetwork with rewarded ads switched on,
// the shipped registry and texts, and an in-memory store. Analytics events,
// ad notices and log warnings are collected.
class StagePopupTest : public ::testing::Test {
 protected:
  StagePopupTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    eng::log::setConsoleEnabled(false);
    token = eng::log::subscribe([this](eng::LogLevel level, const std::string& m) {
      if (level >= eng::LogLevel::Warning) problems.push_back(m);
    });
    language::SetSystemLanguageSource([] { return std::string("English"); });
    language::LanguageManager::Reload();
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    AdManager::pushNotice = [this](const std::string& text) { adNotices.push_back(text); };
    Analytics::SetBackend([this](std::string_view name, const std::vector<Analytics::Parameter>& p) {
      events.push_back({std::string(name), p});
    });
    GameSetup::stageSelect(1);
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
  }
  ~StagePopupTest() override {
    world.reset();
    GameSetup::bonus = 0;
    Analytics::SetBackend({});
    AdManager::pushNotice = nullptr;
    eng::app::forceReachability(-1);
    language::SetSystemLanguageSource({});
    language::LanguageManager::Reload();
    setFoundationPrefs(nullptr);
    eng::log::unsubscribe(token);
    eng::log::setConsoleEnabled(true);
  }

  // The menu with its loader ready; with `draw`, onto an offscreen target.
  void boot(eng::Vec2 screen = {1920, 1080}, bool draw = false) {
    world.reset();
    world = std::make_unique<eng::World>();
    if (draw) {
      EXPECT_TRUE(world->service<eng::Renderer>().open(*world, true, static_cast<int>(screen.x),
                                                       static_cast<int>(screen.y)));
    }
    world->prefs().setInt(LoadingManager::kFirstPlayKey, 1);  // not the first run: the start screen leads to the menu
    world->scenes().registerScene(1, "Menu", [this](eng::World& w, const eng::Scene&) {
      eng::createCanvas("UiMenu");
      if (menuExtras) menuExtras(w);
      if (!withAds) return;
      eng::SceneObject& o = w.createObject("Ads");
      network = &o.addComponent<HeldAdNetwork>();
      AdManager& ads = o.addComponent<AdManager>();
      ads.AdController = network;
      ads.RewardEnabled = true;
    });
    world->scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) { w.createObject("GamePlay"); });
    world->addStartHook(&EventDispatcher::Init);
    world->addStartHook(&PopupManager::CreateInstance);
    world->addStartHook(&AudioManager::CreateInstance);
    world->service<eng::UiSystem>().setScreenSize(screen);
    RegisterFoundationPopups(*world);
    PopupSelectStage::Register(*world);
    world->scenes().loadScene(1);
    world->step();
    world->createObject("Loader").addComponent<LoadingManager>();
    world->step();
    ASSERT_TRUE(world->stepUntil([] { return !LoadingManager::Instance()->IsLoading(); }, 2000));
    LoadingManager::Instance()->TapToContinue();
    world->step();
    problems.clear();
  }

  PopupManager& manager() { return *PopupManager::Instance(); }
  LoadingManager& loader() { return *LoadingManager::Instance(); }
  // Frames of 1/60 s (the loader asks for 100 a second; these are slower).
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) world->step(1.0 / 60);
  }

  // The popup shown with `data` and its entry animation over.
  PopupSelectStage& open(std::any data) {
    PopupSelectStage* p = manager().ShowImmediately<PopupSelectStage>(std::move(data));
    EXPECT_NE(p, nullptr);
    run(0.5);
    return *p;
  }
  PopupSelectStage& popup() {
    return *dynamic_cast<PopupSelectStage*>(manager().FindInstance(typeid(PopupSelectStage)));
  }
  MapInfomation& info() { return *popup().mapInfomation; }
  MapLevelItem& item(const char* level) { return named<MapLevelItem>(popup(), level); }

  // A press and release at the centre of `target` as drawn, as a finger
  // would: it fails when the target is hidden or covered.
  void tap(const eng::Component& target) {
    world->step();
    eng::Rect r = eng::rectTransformOf(target.gameObject()).worldRect();
    eng::Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
    eng::UiSystem& ui = world->service<eng::UiSystem>();
    ui.submitPointer(0, p, true);
    ui.submitPointer(0, p, false);
    world->step();
  }
  void tap(const std::string& name) { tap(named<eng::Button>(popup(), name)); }

  template <class C>
  static C& named(const eng::Component& root, const std::string& name) {
    std::vector<C*> all;
    root.gameObject().getComponentsInChildren(all, true);
    for (C* c : all)
      if (c->gameObject().name() == name) return *c;
    ADD_FAILURE() << "nothing named " << name;
    return *all.front();
  }
  static bool shown(const eng::Handle<eng::SceneObject>& o) { return o.get() && o->activeSelf(); }
  template <class C>
  static bool shown(const eng::Handle<C>& c) {
    return c.get() && c->gameObject().activeSelf();
  }
  PopupNotice* notice() {
    auto* n = dynamic_cast<PopupNotice*>(manager().FindInstance(typeid(PopupNotice)));
    return n && n->gameObject().activeSelf() ? n : nullptr;
  }
  // The "level_Play_Choose" events sent, by their level.
  std::vector<std::string> levelStarts() const {
    std::vector<std::string> out;
    for (const auto& [name, params] : events)
      if (name == "level_Play_Choose")
        for (const auto& p : params)
          if (p.name == "level_Start") out.push_back(std::get<std::string>(p.value));
    return out;
  }

  struct Event {
    std::string name;
    std::vector<Analytics::Parameter> params;
  };

  eng::Prefs store;
  std::unique_ptr<eng::World> world;
  bool withAds = true;
  // More of the menu scene, made with it.
  std::function<void(eng::World&)> menuExtras;
  HeldAdNetwork* network = nullptr;
  std::vector<std::string> problems;
  std::vector<std::string> adNotices;
  std::vector<Event> events;
  int token = 0;
};
