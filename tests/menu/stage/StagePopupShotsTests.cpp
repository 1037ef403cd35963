// The stage popup drawn offscreen at the game's two screen sizes, in English
// and French: a new player's first stage, and a later stage with a full deck
// and item loadout. Its labels come from the tables and lie inside the panel.
// The pictures are left in the temporary folder ("vardel-stage-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu/stage/StagePopupFixture.h"

namespace {

namespace fs = std::filesystem;

TEST_F(StagePopupTest, ThePopupDrawsItsStageAndLoadoutInBothLanguagesAndSizes) {
  const fs::path out = fs::temp_directory_path() / "vardel-stage-shots";
  fs::create_directories(out);
  struct Shot {
    const char* name;
    int stage;
    bool fullDeck;
  };
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    for (const char* lang : {"English", "French"}) {
      store.deleteAll();
      boot(size, true);
      language::LanguageManager::language(lang);
      for (const Shot shot : {Shot{"stage1", 1, false}, Shot{"stage7", 7, true}}) {
        if (shot.fullDeck) {
          GameDatas::StageCurrent(8);
          for (HeroID h : {HeroID::fariosArcher, HeroID::RedDeath, HeroID::AhShi}) GameDatas::UnlockHero(h);
          GameDatas::heroesUsed({HeroID::Arden, HeroID::fariosArcher, HeroID::RedDeath});
          for (int i = 0; i < 7; ++i) GameDatas::SetItemQuantity(static_cast<ItemID>(i), 2 + i);
          GameDatas::itemsUsed({ItemID::hellfire, ItemID::dynamicBox, ItemID::magicHand, ItemID::stuny, ItemID::energyBox});
          GameDatas::SetStarsStage(7, GameLevel::normal, 3);
        }
        PopupSelectStage& p = open(shot.stage);
        run(1.0);
        const std::string where = std::string(shot.name) + "_" + lang + "_" + std::to_string(int(size.x));
        ASSERT_TRUE(world->service<eng::Renderer>().saveScreenshot(out / (where + ".png"))) << where;
        const eng::Rect panel = p._popupPanel->worldRect();
        EXPECT_GE(panel.x, 0) << where;
        EXPECT_LE(panel.x + panel.width, size.x + 1) << where;
        std::vector<eng::Text*> labels;
        p.gameObject().getComponentsInChildren(labels);
        int checked = 0;
        for (eng::Text* t : labels) {
          if (t->text().empty()) continue;
          EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << ": " << t->text();
          const eng::Rect box = t->rectTransform().worldRect();
          EXPECT_GE(box.x, panel.x - 1) << where << ": " << t->text();
          EXPECT_LE(box.x + box.width, panel.x + panel.width + 1) << where << ": " << t->text();
          ++checked;
        }
        EXPECT_GE(checked, 12) << where;
        EXPECT_TRUE(problems.empty()) << where << ": " << problems.front();
        p.HidePopup();
        run(0.4);
      }
    }
  }
}

}  // namespace
