#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/AudioManager.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "menu/PopupSettingsMenu.h"

// The game's popups as the start screen has them: the shipped language
// tables, a preference store in a data folder of the test's own (so a
// "restart" opens it again), the audio and popup managers.
class MenuPopupTest : public ::testing::Test {
 protected:
  MenuPopupTest() {
    dir = std::filesystem::temp_directory_path() /
          ("vardel-menu-popups-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::log::setConsoleEnabled(false);
    token = eng::log::subscribe([this](eng::LogLevel level, const std::string& m) {
      if (level >= eng::LogLevel::Warning) problems.push_back(m);
    });
    language::SetSystemLanguageSource([] { return std::string("English"); });
  }
  ~MenuPopupTest() override {
    world.reset();
    closeStore();
    language::SetSystemLanguageSource({});
    language::LanguageManager::Reload();
    eng::log::unsubscribe(token);
    eng::log::setConsoleEnabled(true);
    std::filesystem::remove_all(dir);
  }

  // A fresh start of the game on the test's data folder; with `draw`, onto
  // an offscreen target of the screen's size.
  void boot(eng::Vec2 screen = {1920, 1080}, bool draw = false) {
    world.reset();
    closeStore();
    store = std::make_unique<eng::Prefs>();
    store->open(dir);
    setFoundationPrefs(store.get());
    language::LanguageManager::Reload();
    world = std::make_unique<eng::World>();
    // The renderer first: the world draws before the interface over it.
    if (draw) {
      EXPECT_TRUE(world->service<eng::Renderer>().open(*world, true, static_cast<int>(screen.x),
                                                       static_cast<int>(screen.y)));
    }
    world->scenes().registerScene(1, "Menu", [](eng::World& w, const eng::Scene&) { PopupSettingsMenu::Register(w); });
    world->addStartHook(&PopupManager::CreateInstance);
    world->addStartHook(&AudioManager::CreateInstance);
    world->service<eng::UiSystem>().setScreenSize(screen);
    world->scenes().loadScene(1);
    world->step();
  }
  void closeStore() {
    setFoundationPrefs(nullptr);
    store.reset();
  }

  PopupManager& manager() { return *PopupManager::Instance(); }
  void run(double seconds) { world->stepFrames(static_cast<int>(seconds * 60 + 0.5)); }
  PopupSettingsMenu& openSettings() {
    PopupSettingsMenu* p = manager().ShowImmediately<PopupSettingsMenu>();
    EXPECT_NE(p, nullptr);
    run(0.3);
    return *p;
  }
  // A press and release at `fraction` across `target` as drawn (0.5: its centre).
  void tap(const eng::Component& target, float fraction = 0.5f) {
    world->step();
    eng::Rect r = eng::rectTransformOf(target.gameObject()).worldRect();
    eng::Vec2 p{r.x + r.width * fraction, r.y + r.height / 2};
    eng::UiSystem& ui = world->service<eng::UiSystem>();
    ui.submitPointer(0, p, true);
    ui.submitPointer(0, p, false);
    world->step();
  }
  template <class C = eng::Button>
  static C& named(const eng::Component& root, const std::string& name) {
    std::vector<C*> all;
    root.gameObject().getComponentsInChildren(all, true);
    for (C* c : all)
      if (c->gameObject().name() == name) return *c;
    ADD_FAILURE() << "nothing named " << name;
    return *all.front();
  }
  static std::string textOf(const eng::Component& root, const std::string& name) {
    eng::Transform* t = root.transform().find(name);
    if (!t) return "<no " + name + ">";
    eng::Text* text = t->gameObject().getComponentInChildren<eng::Text>(true);
    return text ? text->text() : "<no text>";
  }

  std::filesystem::path dir;
  std::unique_ptr<eng::Prefs> store;
  std::unique_ptr<eng::World> world;
  std::vector<std::string> problems;
  int token = 0;
};
