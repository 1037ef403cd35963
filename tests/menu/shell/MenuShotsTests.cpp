// The menu drawn offscreen at the game's two screen sizes, in English and in
// French, bare and with the popups of an arrival at stage 4: every button
// lies on the screen, clear of the others, with its name from the tables.
// The pictures stay in the temporary folder ("vardel-menu-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "menu/PointerAnimation.h"
#include "menu/shell/MenuShellFixture.h"

namespace {

namespace fs = std::filesystem;

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

using MenuShotsTest = MenuShellTest;

TEST_F(MenuShotsTest, MenuButtonsFitTheScreenApartWithTheirNames) {
  const fs::path out = fs::temp_directory_path() / "vardel-menu-shots";
  fs::create_directories(out);
  bootMenu();
  GameDatas::StageCurrent(4);  // the stick-man's button comes at stage 4: every button shown
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    for (const char* lang : {"English", "French"}) {
      bootMenu(size, true);
      language::LanguageManager::language(lang);
      run(2);  // the world map's opening zoom
      auto& r = world->service<eng::Renderer>();
      const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));
      ASSERT_TRUE(r.saveScreenshot(out / ("menu_" + where + ".png")));

      std::vector<eng::Button*> buttons;
      menu().gameObject().getComponentsInChildren(buttons);
      std::vector<std::pair<std::string, eng::Rect>> placed;
      for (eng::Button* b : buttons) {
        const std::string& name = b->gameObject().name();
        if (name.rfind("ButtonPlay", 0) != 0 && !b->gameObject().getComponent<PointerAnimation>()) continue;
        eng::Rect box = eng::rectTransformOf(b->gameObject()).worldRect();
        EXPECT_GE(box.x, 0) << where << " " << name;
        EXPECT_GE(box.y, 0) << where << " " << name;
        EXPECT_LE(box.x + box.width, size.x) << where << " " << name;
        EXPECT_LE(box.y + box.height, size.y) << where << " " << name;
        for (auto& [other, rect] : placed) EXPECT_FALSE(overlap(box, rect)) << where << " " << name << " / " << other;
        placed.emplace_back(name, box);
        std::vector<eng::Text*> texts;
        b->gameObject().getComponentsInChildren(texts);
        for (eng::Text* t : texts) {
          EXPECT_FALSE(t->text().empty()) << where << " " << name;
          EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << " " << name;
        }
      }
      EXPECT_EQ(placed.size(), 15u) << where;

      GameDatas::StageCurrent(4);
      onLoad().OnLoadDone();
      run(0.5);
      ASSERT_TRUE(r.saveScreenshot(out / ("menu_arrival_" + where + ".png")));
      EXPECT_EQ(shownPopups(), (std::vector<std::string>{"PopupThankYou", "PopupStickman", "PopupRate"})) << where;
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
