// The skin table, the pet picture and the pet list drawn offscreen at the
// two screen sizes, in English and French: every text comes from the
// tables and every cell part lies inside its panel. The pictures are left
// in the temporary folder ("vardel-pet-board-shots") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/render/Renderer.h"
#include "foundation/LanguageManager.h"
#include "menu/pets/PetBoardFixture.h"

namespace {

namespace fs = std::filesystem;

// Adds two checks to the pet board fixture and runs them once per screen size and language. The
// picture is saved before the checks, so a box reported outside its panel can be looked up in the
// file named in the message.
class PetBoardShotTest : public PetBoardTest {
 protected:
  // Both rectangles are in world space, so the part may sit at any depth below the box. One unit
  // of slack is allowed on each side: a box from 0 to 100 accepts a part from -1 to 101.
  static void expectInside(const eng::Component& part, eng::Rect box, const std::string& where) {
    const eng::Rect r = eng::rectTransformOf(part.gameObject()).worldRect();
    EXPECT_GE(r.x, box.x - 1) << where;
    EXPECT_GE(r.y, box.y - 1) << where;
    EXPECT_LE(r.x + r.width, box.x + box.width + 1) << where;
    EXPECT_LE(r.y + r.height, box.y + box.height + 1) << where;
  }
  void checkTexts(const eng::Component& root, const std::string& where) {
    std::vector<eng::Text*> labels;
    root.gameObject().getComponentsInChildren(labels);
    for (eng::Text* t : labels) EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << ": " << t->text();
  }
};

TEST_F(PetBoardShotTest, SkinTableAndPetListAreDrawnInsideTheirPanels) {
  const fs::path out = fs::temp_directory_path() / "vardel-pet-board-shots";
  fs::create_directories(out);
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    for (const char* lang : {"English", "French"}) {
      // The save is emptied and filled again before every boot, so all four pictures start from
      // the same state.
      store.deleteAll();
      GameDatas::StageCurrent(6);
      GameDatas::UnlockHero(HeroID::Arden);
      GameDatas::UnlockPet(PetID::angel);
      GameDatas::UnlockPet(PetID::servant);
      GameDatas::SetPetLevel(PetID::servant, 20);
      // The servant is carried and at the top level while the angel is owned and free, so the two
      // cells show different sets of buttons.
      GameDatas::SetPetEquippedHero(HeroID::Arden, PetID::servant);
      boot(size, true);
      language::LanguageManager::language(lang);
      openBoard();
      pick(HeroID::Arden);
      run(0.5);
      const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));
      auto& r = world->service<eng::Renderer>();
      ASSERT_TRUE(r.saveScreenshot(out / ("board_" + where + ".png")));
      checkTexts(board->transform(), where);
      const eng::Rect page = eng::rectTransformOf(pets->gameObject()).worldRect();
      for (auto& item : pets->items) {
        if (!item->gameObject().activeInHierarchy()) continue;
        const eng::Rect cellBox = eng::rectTransformOf(item->gameObject()).worldRect();
        // The buttons are measured whether shown or hidden; only whole cells that are inactive are
        // skipped above.
        for (const auto* part : {item->buttonEquip.get(), item->buttonRemove.get(), item->buttonUpgrade.get(),
                                 item->buttonUnlockByCrystal.get()})
          expectInside(part->transform(), cellBox, where + " " + item->petDatabase->name);
        EXPECT_LE(cellBox.width, page.width + 1) << where;
      }
      for (auto& h : skins->_skins)
        if (h && h->activeSelf())
          expectInside(h->transform(), eng::rectTransformOf(skins->gameObject()).worldRect(), where + " skin cell");
    }
  }
  // Each problem the fixture noted becomes a failure of its own, so one does not hide the next.
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
