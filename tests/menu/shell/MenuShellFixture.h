#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/GameDatas.h"
#include "engine/core/Clock.h"
#include "engine/ui/UiSystem.h"
#include "foundation/FoundationServices.h"
#include "menu/GameMenuPopup.h"
#include "menu/MenuPopupFixture.h"
#include "menu/MenuScene.h"
#include "menu/UiMenuManager.h"

// The menu scene as the game builds it, on a data folder of the test's own
// and a device clock the test moves by hand. The on-load sequence is run by
// the test (there is no loader to announce the scene).
class MenuShellTest : public MenuPopupTest {
 protected:
  MenuShellTest() { setFoundationClock(&clock); }
  ~MenuShellTest() override {
    world.reset();
    setFoundationClock(nullptr);
  }

  // A fresh menu; with `draw`, onto an offscreen target of the screen's size.
  void bootMenu(eng::Vec2 screen = {1920, 1080}, bool draw = false) {
    world.reset();
    closeStore();
    store = std::make_unique<eng::Prefs>();
    store->open(dir);
    setFoundationPrefs(store.get());
    language::LanguageManager::Reload();
    world = std::make_unique<eng::World>();
    if (draw) {
      EXPECT_TRUE(world->service<eng::Renderer>().open(*world, true, static_cast<int>(screen.x),
                                                       static_cast<int>(screen.y)));
    }
    world->scenes().registerScene(1, "Menu", [](eng::World& w, const eng::Scene&) { MenuScene::Build(w); });
    world->addStartHook(&PopupManager::CreateInstance);
    world->addStartHook(&AudioManager::CreateInstance);
    world->service<eng::UiSystem>().setScreenSize(screen);
    world->scenes().loadScene(1);
    world->step();
  }
  // Everything saved so far forgotten (the frontier stage never goes down,
  // so cases of a table start from an empty store).
  void freshStore() {
    world.reset();
    closeStore();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  // Runs `look` on a fresh menu drawn offscreen at each phone screen size,
  // in each language before it is set.
  void forEachLook(const std::function<void(eng::Vec2 size, const char* lang)>& look) {
    for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}})
      for (const char* lang : {"English", "French"}) {
        freshStore();
        bootMenu(size, true);
        look(size, lang);
      }
  }
  // The menu once more, as after a battle: a new scene on the same store.
  void reloadMenu() {
    world->scenes().loadScene(1);
    world->step();
    world->step();
  }

  GameMenuPopup& onLoad() {
    GameMenuPopup* p = world->findObjectOfType<GameMenuPopup>();
    EXPECT_NE(p, nullptr);
    return *p;
  }
  UiMenuManager& menu() { return *UiMenuManager::Instance(); }

  // The popups on screen, bottom first (the manager keeps later ones above).
  std::vector<std::string> shownPopups() {
    std::vector<std::string> names;
    for (eng::Transform* t : manager().transform().children())
      if (t->gameObject().activeSelf() && t->gameObject().getComponent<Popup>()) names.push_back(t->gameObject().name());
    return names;
  }

 public:
  // The live instance of popup type P (tables of cases call it).
  template <class P>
  P* live() {
    return dynamic_cast<P*>(manager().FindInstance(std::type_index(typeid(P))));
  }

 protected:
  template <class P>
  bool isShown() {
    P* p = live<P>();
    return p && p->gameObject().activeSelf();
  }

  // A press and release at the screen point of `target`'s centre.
  void click(const eng::Component& target) {
    world->step();
    eng::Rect r = eng::rectTransformOf(target.gameObject()).worldRect();
    eng::Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
    eng::UiSystem& ui = world->service<eng::UiSystem>();
    ui.submitPointer(0, p, true);
    world->step();
    ui.submitPointer(0, p, false);
    world->step();
  }
  eng::Button& menuButton(const std::string& name) { return named(menu(), name); }

  void advanceClock(int seconds) { clock.advance(std::chrono::seconds(seconds)); }

  // 1 March 2025, 10:00 UTC, an hour ahead locally.
  eng::ManualClock clock{std::chrono::system_clock::time_point(std::chrono::seconds(1740823200)),
                         std::chrono::seconds(3600)};
};
