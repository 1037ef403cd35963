// The tower board drawn offscreen at the two screen sizes, in English and
// French, on an owned tower and on a locked one: every label of the board
// comes from the tables, sits on the board and is drawn, the tower's
// picture is drawn in colour when owned and grey when locked, and the
// lifted deck row shows over its shade. The pictures are left in the
// temporary folder ("vardel-tower-board-shots") for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/render/Renderer.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/ui/PoolingObject.h"
#include "menu/boards/PopupTower.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/towers/TowerEquipTable.h"
#include "menu/towers/TowerInventory.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;
using TowerBoardShotTest = MenuShellTest;

using test_support::inside;

// The most saturated pixel of a box of the last frame: 0 for pure greys.
float colourIn(eng::Renderer& r, const eng::Rect& box) {
  float most = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); y += 2)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); x += 2) {
      const eng::Color c = r.readPixel(x, y);
      most = std::max(most, std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}));
    }
  return most;
}

TEST_F(TowerBoardShotTest, TheBoardReadsAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-tower-board-shots";
  fs::create_directories(out);
  forEachLook([&](eng::Vec2 size, const char* lang) {
    language::LanguageManager::language(lang);
    GameDatas::StageCurrent(12);
    GameDatas::Badges(25);
    GameDatas::UnlockTower(TowerID::golem);
    GameDatas::towersUsed({TowerID::turret, TowerID::none, TowerID::archer, TowerID::golem});
    PopupTower& board = *manager().ShowImmediately<PopupTower>();
    run(0.5);
    TowerInventory& inv = *board.towerInventory;
    auto& r = world->service<eng::Renderer>();
    const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));
    const eng::Rect boardRect = board._popupPanel->worldRect();
    const eng::Transform* ribbon = board._popupPanel->transform().find("Ribbon");

    for (TowerID id : {TowerID::golem, TowerID::electric, TowerID::ice}) {
      click(*inv.ItemOf(id));
      run(0.5);
      const std::string shot = ExtensionMethods::ToStringCached(id) + "_" + where;
      ASSERT_TRUE(r.saveScreenshot(out / (shot + ".png")));
      std::vector<eng::Text*> texts;
      board.gameObject().getComponentsInChildren(texts);
      for (eng::Text* t : texts) {
        if (!t->gameObject().activeInHierarchy() || t->text().empty()) continue;
        if (t->transform().isChildOf(ribbon)) continue;  // the frame's ribbon stands above the board
        const eng::Rect box = eng::rectTransformOf(t->gameObject()).worldRect();
        EXPECT_TRUE(inside(box, boardRect)) << shot << " " << t->gameObject().name() << " " << t->text();
        EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << shot << " " << t->gameObject().name();
        if (t->gameObject().name() == "TowerName" || t->gameObject().name() == "TowerDescribe")
          EXPECT_GT(test_support::inkIn(r, box, 0.4f).inked, 0) << shot << ": " << t->text() << " is drawn";
      }
      SceneObjectRenderer& picture = id == TowerID::golem ? *inv.towerRen : *inv.towerRenGray;
      ASSERT_TRUE(picture.preview()) << shot;
      // The keep's middle, with its mark: away from the coloured stage behind.
      const eng::Rect p = eng::rectTransformOf(*picture.preview()).worldRect();
      const float colour = colourIn(r, {p.x + p.width * 0.35f, p.y + p.height * 0.25f, p.width * 0.3f, p.height * 0.3f});
      if (id == TowerID::golem) EXPECT_GT(colour, 0.15f) << shot << ": an owned tower in colour";
      else EXPECT_LT(colour, 0.05f) << shot << ": a locked tower in grey";
    }

    // The deck row lifted while the golem waits for a slot.
    click(*inv.ItemOf(TowerID::golem));
    click(*inv.buttonEquipped->transform().find("ButtonRemove"));
    click(inv.buttonEquip->transform());
    run(0.3);
    ASSERT_TRUE(r.saveScreenshot(out / ("placing_" + where + ".png")));
    ASSERT_TRUE(inv.equipTable->equipCanvas->activeInHierarchy()) << where;
    EXPECT_GT(test_support::inkIn(r, eng::rectTransformOf(inv.equipTable->describeText->gameObject()).worldRect(), 0.4f)
                  .inked,
              0)
        << where << ": the row's line shows above the shade";
    EXPECT_TRUE(problems.empty()) << where << ": " << problems.front();
  });
}

}  // namespace
