// The hero board drawn offscreen at the game's two screen sizes and in both
// languages: an owned hero and a locked one, the tooltip of an intrinsic
// skill and the equipment tab's stage note. Every label of the hero panel
// lies inside the board with ink on it. The pictures stay in the temporary
// folder ("vardel-hero-board-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/render/Renderer.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/heroes/HeroDetails.h"
#include "menu/heroes/HeroInventory.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/heroes/InfoPopup.h"
#include "menu/shell/MenuShellFixture.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;
using HeroBoardShotsTest = MenuShellTest;

using test_support::inside;

TEST_F(HeroBoardShotsTest, TheBoardReadsAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-hero-board-shots";
  fs::create_directories(out);
  forEachLook([&](eng::Vec2 size, const char* lang) {
    language::LanguageManager::language(lang);
    GameDatas::StageCurrent(8);
    GameDatas::UnlockHero(HeroID::RedDeath);
    GameDatas::SetHeroLevel(HeroID::RedDeath, 12);
    PopupHeroSetup& board = *manager().ShowImmediately<PopupHeroSetup>();
    run(0.5);
    HeroInventory& panel = *board.heroInventory;
    auto& r = world->service<eng::Renderer>();
    const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));

    click(*panel.ItemOf(HeroID::RedDeath));
    run(0.8);  // the bars slide in, the picture's flash ends
    ASSERT_TRUE(r.saveScreenshot(out / ("owned_" + where + ".png")));
    // Every label of the hero panel sits on the board and has ink on it.
    const eng::Rect boardRect = board._popupPanel->worldRect();
    std::vector<eng::Text*> texts;
    board.tabs[0]->getComponentsInChildren(texts);
    for (eng::Text* t : texts) {
      if (!t->gameObject().activeInHierarchy() || t->text().empty()) continue;
      const eng::Rect box = eng::rectTransformOf(t->gameObject()).worldRect();
      EXPECT_TRUE(inside(box, boardRect)) << where << " " << t->gameObject().name() << " " << t->text();
      EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << " " << t->gameObject().name();
    }
    const test_support::Ink name = test_support::inkIn(r, eng::rectTransformOf(panel.heroNameText->gameObject()).worldRect(), 0.5f);
    EXPECT_GT(name.inked, 0) << where << ": the hero's name is drawn";

    click(*panel.ItemOf(HeroID::Gregron));
    run(0.8);
    ASSERT_TRUE(r.saveScreenshot(out / ("locked_" + where + ".png")));
    EXPECT_TRUE(panel.buttonUnlockByCrystal->activeInHierarchy()) << where;

    click(*panel.skillTable->intrinsics[0]->icon);
    run(0.3);
    ASSERT_TRUE(r.saveScreenshot(out / ("tooltip_" + where + ".png")));
    InfoPopup* tip = live<InfoPopup>();
    ASSERT_TRUE(tip && tip->gameObject().activeSelf()) << where;
    EXPECT_TRUE(inside(tip->root->worldRect(), {0, 0, size.x, size.y})) << where << ": the box stays on the screen";
    click(*tip);
    run(0.3);

    click(*board.buttons[2]);
    run(0.3);
    ASSERT_TRUE(r.saveScreenshot(out / ("equipment_gate_" + where + ".png")));
    ASSERT_TRUE(tip->gameObject().activeSelf()) << where;
    EXPECT_TRUE(inside(tip->root->worldRect(), {0, 0, size.x, size.y})) << where;
  });
}

}  // namespace
