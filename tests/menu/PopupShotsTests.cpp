// Each popup drawn offscreen at the two screen sizes the game is laid out
// for, in English and in French: its texts are drawn, read against their
// panel, and come from the tables. The pictures are left in the temporary
// folder ("vardel-popup-shots") for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupLanguages.h"
#include "foundation/popups/PopupNotice.h"
#include "menu/MenuPopupFixture.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;

using test_support::contrast;
using test_support::luminance;

struct Shot {
  const char* name;
  std::function<Popup*(PopupManager&)> open;
};

class PopupShotsTest : public MenuPopupTest {
 protected:
  // Checks every label of `popup` that has text: it is laid out inside the
  // screen, comes from the tables, and its brightest pixels stand out from
  // the panel behind it.
  void checkLabels(Popup& popup, eng::Renderer& r, const std::string& where) {
    eng::Rect panel = popup._popupPanel->worldRect();
    // The panel's inside, just below its top frame, left of centre.
    eng::Color behind = r.readPixel(static_cast<int>(panel.x + panel.width * 0.1f),
                                    static_cast<int>(panel.y + panel.height * 0.5f));
    std::vector<eng::Text*> labels;
    popup.gameObject().getComponentsInChildren(labels);
    int checked = 0;
    for (eng::Text* t : labels) {
      if (t->text().empty() || t->gameObject().name() == "Value") continue;
      EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << ": " << t->text();
      eng::Rect box = t->rectTransform().worldRect();
      EXPECT_GE(box.x, panel.x - 1) << where << ": " << t->text();
      EXPECT_LE(box.x + box.width, panel.x + panel.width + 1) << where << ": " << t->text();
      // The pixels of the label that differ most from its surroundings.
      eng::Color around = r.readPixel(static_cast<int>(box.x + 2), static_cast<int>(box.y + 2));
      float lb = luminance(around), best = lb;
      int inked = 0;
      for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); y += 1)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); x += 2) {
          float l = luminance(r.readPixel(x, y));
          if (contrast(l, lb) > 3) ++inked;
          best = std::max(best, l);
        }
      EXPECT_GT(inked, 20) << where << ": \"" << t->text() << "\" is not drawn";
      EXPECT_GE(contrast(best, lb), 4.5f) << where << ": \"" << t->text() << "\" reads poorly";
      ++checked;
    }
    EXPECT_GE(checked, 1) << where;
    EXPECT_LT(luminance(behind), 0.1f) << where << ": the panel is dark so light text reads";
  }
};

TEST_F(PopupShotsTest, EveryPopupShowsItsTextsReadablyInBothLanguagesAndSizes) {
  const fs::path out = fs::temp_directory_path() / "vardel-popup-shots";
  fs::create_directories(out);
  const Shot shots[] = {
      {"settings", [](PopupManager& m) -> Popup* { return m.ShowImmediately<PopupSettingsMenu>(); }},
      {"languages", [](PopupManager& m) -> Popup* { return m.ShowImmediately<PopupLanguages>(); }},
      {"confirm",
       [](PopupManager& m) -> Popup* {
         NotificationManager::PushNoticeNotEnoughGem();
         return m.InstantiatePopup<PopupConfirm>();
       }},
      {"notice",
       [](PopupManager& m) -> Popup* {
         NotificationManager::PushNotice(language::LanguageManager::GetText("notice_noInternet"));
         return m.InstantiatePopup<PopupNotice>();
       }},
  };
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    for (const char* lang : {"English", "French"}) {
      boot(size, true);
      auto& r = world->service<eng::Renderer>();
      language::LanguageManager::language(lang);
      for (const Shot& shot : shots) {
        manager().HideAllPopup();
        Popup* popup = shot.open(manager());
        ASSERT_NE(popup, nullptr) << shot.name;
        run(0.4);
        std::string where = std::string(shot.name) + "_" + lang + "_" + std::to_string(int(size.x));
        ASSERT_TRUE(r.saveScreenshot(out / (where + ".png")));
        checkLabels(*popup, r, where);
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
