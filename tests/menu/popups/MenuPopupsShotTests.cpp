// The menu's small popups drawn over the menu at the game's two screen
// sizes, in English and in French: the settings, the rate popup with four
// stars, the feedback topics, the rate-on-store board and the thank-you
// gift counting down (last: its gems fly over the screen). Every text comes
// from the tables and fits its box inside the panel. The pictures stay in
// the temporary folder ("vardel-menu-popups-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AppServices.h"
#include "engine/render/Renderer.h"
#include "menu/Board_UIs.h"
#include "menu/boards/BoardRateStore.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupThankYou.h"
#include "menu/shell/MenuShellFixture.h"
#include "services/NotificationDevice.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;

using MenuPopupsShotTest = MenuShellTest;

// Every shown text of `root` is a table's text that fits its box, and the
// box lies inside `panel` (a ribbon's title inside `screen`).
void checkTexts(eng::SceneObject& root, const eng::Rect& panel, const eng::Rect& screen, const std::string& where) {
  std::vector<eng::Text*> texts;
  root.getComponentsInChildren(texts);
  int checked = 0;
  for (eng::Text* t : texts) {
    if (t->text().empty() || t->gameObject().name() == "Value") continue;
    EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << ": " << t->text();
    const eng::Rect box = t->rectTransform().worldRect();
    // The boards' ribbon stands over the panel's top edge, on the screen.
    const bool ribbon = t->transform().parent() && t->transform().parent()->gameObject().name() == "Ribbon";
    EXPECT_TRUE(test_support::inside(box, ribbon ? screen : panel))
        << where << ": \"" << t->text() << "\" leaves the " << (ribbon ? "screen" : "panel");
    EXPECT_LE(t->preferredHeight(), t->rectTransform().rect().height + 1) << where << ": \"" << t->text()
                                                                          << "\" is cut";
    ++checked;
  }
  EXPECT_GE(checked, 3) << where;
}

TEST_F(MenuPopupsShotTest, PopupsShowTheirTextsInsideTheirPanelsInBothLanguagesAndSizes) {
  const fs::path out = fs::temp_directory_path() / "vardel-menu-popups-shots";
  fs::create_directories(out);
  const bool wasHeadless = eng::app::headless();
  eng::app::setHeadless(true);
  NotificationDevice::deliverOverride = [](const notify::LocalNotification&) {};
  struct Shot {
    const char* name;
    std::function<eng::SceneObject*()> open;
  } shots[] = {
      {"settings", [this] { return &manager().ShowImmediately<PopupSettingsMenu>()->gameObject(); }},
      {"rate",
       [this] {
         PopupRate* p = manager().ShowImmediately<PopupRate>();
         p->SetStar(4);
         return &p->gameObject();
       }},
      {"feedback", [this] { return &manager().ShowImmediately<PopupFeedback>()->gameObject(); }},
      {"rate_store", [] { return Board_UIs::Instance()->OpenAndReturnBoard(BoardRateStore::kBoardName); }},
      {"thank_you",
       [this] {
         PopupThankYou* p = manager().ShowImmediately<PopupThankYou>();
         p->Claim();
         return &p->gameObject();
       }},
  };
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    bootMenu(size, true);
    NotificationDevice::CreateInstance();
    run(0.5);
    auto& r = world->service<eng::Renderer>();
    for (const char* lang : {"English", "French"}) {
      language::LanguageManager::language(lang);
      for (const Shot& shot : shots) {
        manager().HideAllPopup();
        run(0.25);
        eng::SceneObject* o = shot.open();
        ASSERT_NE(o, nullptr) << shot.name;
        run(0.4);
        const std::string where = std::string(shot.name) + "_" + lang + "_" + std::to_string(int(size.x));
        ASSERT_TRUE(r.saveScreenshot(out / (where + ".png")));
        eng::Transform* panel = o->transform().find("Panel");
        ASSERT_NE(panel, nullptr) << where;
        checkTexts(*o, eng::rectTransformOf(panel->gameObject()).worldRect(), {0, 0, size.x, size.y}, where);
        if (Board_UIs::Instance()->IsBoardOpening(BoardRateStore::kBoardName))
          Board_UIs::Instance()->CloseBoard(BoardRateStore::kBoardName);
      }
    }
  }
  NotificationDevice::deliverOverride = nullptr;
  eng::app::setHeadless(wasHeadless);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
