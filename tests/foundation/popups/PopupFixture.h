#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "foundation/LanguageFixture.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"

// A menu scene with the popup manager and the foundation's popups, language
// tables of the test's own, and a 1920x1080 pointer surface: tests press
// buttons where they are drawn.
class PopupScene : public LanguageTest {
 protected:
  static constexpr const char* kTables =
      "KEY\tEnglish\tFrench\n"
      "languageName\tEnglish\tFrançais\n"
      "notice\tNotice\tInformation\n"
      "confirm\tConfirm\tConfirmer\n"
      "continue\tContinue\tContinuer\n"
      "back\tBack\tRetour\n"
      "language\tLanguage\tLangue\n"
      "notice_notEnoughGem\tNot enough {0}.\tPas assez de {0}.\n"
      "notice_notEnoughCrystal\tNo {0} left.\tPlus de {0}.\n"
      "notice_confirmWatchAds\tWatch a video?\tRegarder une vidéo ?\n";

  PopupScene() {
    useTables({{"texts", kTables}});
    world.scenes().registerScene(1, "Menu", [](eng::World& w, const eng::Scene&) { RegisterFoundationPopups(w); });
    world.addStartHook(&PopupManager::CreateInstance);
    ui = &world.service<eng::UiSystem>();
    ui->setScreenSize({1920, 1080});
    world.scenes().loadScene(1);
    world.step();  // start hooks
  }

  PopupManager& manager() { return *PopupManager::Instance(); }
  void run(double seconds) { world.stepFrames(static_cast<int>(std::lround(seconds * 60))); }

  // A press and release at the centre of `target` as drawn on screen.
  void tap(const eng::Component& target) {
    world.step();  // laid out
    eng::Rect r = eng::rectTransformOf(target.gameObject()).worldRect();
    eng::Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
    ui->submitPointer(0, p, true);
    ui->submitPointer(0, p, false);
    world.step();
  }
  // The button under `root` named `name`.
  static eng::Button& buttonNamed(eng::SceneObject& root, const std::string& name) {
    std::vector<eng::Button*> all;
    root.getComponentsInChildren(all, true);
    for (eng::Button* b : all)
      if (b->gameObject().name() == name) return *b;
    ADD_FAILURE() << "no button " << name;
    return *all.front();
  }

  eng::World world;
  eng::UiSystem* ui = nullptr;
};
