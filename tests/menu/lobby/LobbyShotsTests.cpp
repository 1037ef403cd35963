// The lobby drawn offscreen at the game's two screen sizes, in English and
// in French, before and during the matching wait: every shown text comes
// from the tables, fits its box and lies on the screen, and the buttons keep
// apart. The pictures stay in the temporary folder ("vardel-lobby-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/lobby/LobbyFixture.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;

// Strict comparisons let boxes share an edge: one from x 0 to 10 and one from x 10 to 20 don't
// overlap, because 10 < 10 is false.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

using LobbyShotsTest = LobbyTest;

TEST_F(LobbyShotsTest, TheLobbyAndItsMatchingWaitReadAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-lobby-shots";
  fs::create_directories(out);
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    for (const char* lang : {"English", "French"}) {
      // Each size and language boots again, so the wait started in the round before can't carry
      // over into this one.
      bootLobby(size, true);
      // Set once the lobby is already built, so its texts have to follow a change of language and
      // not just start out in it.
      language::LanguageManager::language(lang);
      const eng::Rect screen{0, 0, size.x, size.y};
      // The order matters: the matching state is reached by a click from the plain lobby, in the
      // same world.
      for (const char* state : {"lobby", "matching"}) {
        if (std::string(state) == "matching") ASSERT_TRUE(clickButton("ButtonMatch"));
        runSeconds(0.5);
        // Gives each picture its own name, such as matching_French_1280, so no round overwrites
        // another's.
        const std::string where = std::string(state) + "_" + lang + "_" + std::to_string(int(size.x));
        ASSERT_TRUE(world->service<eng::Renderer>().saveScreenshot(out / (where + ".png")));

        std::vector<eng::Text*> texts;
        cam().getComponentsInChildren(texts);
        int shownTexts = 0;
        for (eng::Text* t : texts) {
          // Hidden texts are skipped, as each state shows only part of what lies under the camera.
          if (!t->gameObject().activeInHierarchy()) continue;
          ++shownTexts;
          const std::string& name = t->gameObject().name();
          EXPECT_FALSE(t->text().empty()) << where << " " << name;
          EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << " " << name;
          eng::RectTransform& rt = eng::rectTransformOf(t->gameObject());
          // One unit of slack for rounding: a box 30 high accepts text up to 31.
          EXPECT_LE(t->preferredHeight(), rt.sizeDelta().y + 1) << where << " " << name << ": " << t->text();
          EXPECT_TRUE(test_support::inside(rt.worldRect(), screen)) << where << " " << name;
        }
        // Without a minimum, a lobby that showed no text at all would pass the loop above
        // unnoticed.
        EXPECT_GE(shownTexts, 6) << where;

        std::vector<eng::Button*> buttons;
        cam().getComponentsInChildren(buttons);
        std::vector<std::pair<std::string, eng::Rect>> placed;
        for (eng::Button* b : buttons) {
          if (!b->gameObject().activeInHierarchy()) continue;
          const eng::Rect box = eng::rectTransformOf(b->gameObject()).worldRect();
          EXPECT_TRUE(test_support::inside(box, screen)) << where << " " << b->gameObject().name();
          // Comparing with the boxes placed so far tests each pair once: the third button meets
          // the first and the second.
          for (auto& [other, rect] : placed)
            EXPECT_FALSE(overlap(box, rect)) << where << " " << b->gameObject().name() << " / " << other;
          placed.emplace_back(b->gameObject().name(), box);
        }
      }
    }
  }
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
