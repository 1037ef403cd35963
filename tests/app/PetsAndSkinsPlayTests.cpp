// Skins and pets in the whole game, by mouse: a returning player with
// crystals opens the hero board from the menu, buys Arden's second skin and
// wears it, unlocks the angel on the pet tab and gives it to Arden. After a
// restart on the same data folder the board still shows both, and in the
// next battle Arden comes in the skin's body with the angel beside it. The
// board's pages are saved as pictures ("vardel-pets-skins-play" in the
// temporary folder) for a look.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/heroes/HeroInventory.h"
#include "menu/pets/HeroEquippedPet.h"
#include "menu/pets/HeroSkinTable.h"
#include "menu/pets/PetInventory.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"
#include "units/pets/PetCompanion.h"

namespace {

using test_support::shownPopup;

namespace fs = std::filesystem;
// Game time handed to the loop for a frame, so a limit of 600 frames stands for 30 seconds and one
// of 40 for 2 seconds.
constexpr double kDt = 0.05;
using test_support::Mouse;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

// Owns the save folder rather than the world, so a test can open two worlds one after the other on
// the same data. What the second world knows of the first has to come through that folder.
class PetsAndSkinsPlay : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time apart. The folder is also
  // cleared here, because a run that was killed leaves it behind and a later process may get the
  // same id.
  PetsAndSkinsPlay() {
    dir = fs::temp_directory_path() / ("vardel-pets-skins-save-" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  ~PetsAndSkinsPlay() override { fs::remove_all(dir); }

  // The game booted on the test's data folder, at the menu.
  LoadingManager* boot(eng::World& world) {
    // The store is opened before the boot, so that what the game reads while starting comes from
    // the test's folder.
    EXPECT_TRUE(world.prefs().open(dir));
    EXPECT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
    LoadingManager* lm = game_boot::bootPastTapPrompt(world);
    EXPECT_TRUE(lm);
    // EXPECT records a failure and carries on, and ASSERT cannot be used in a function that
    // returns a value, so the null is returned by hand for the caller to assert on.
    if (!lm) return nullptr;
    EXPECT_TRUE(wait(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }));
    // A condition that is never true turns the wait into a plain run of ten frames, and its result
    // is ignored. The frames give the arrival popups time to come up before they are hidden, since
    // one left open would lie over the menu's buttons.
    wait(world, [] { return false; }, 10);
    PopupManager::Instance()->HideAllPopup();
    return lm;
  }
  static bool wait(eng::World& world, const std::function<bool()>& done, int frames = 600) {
    return game_boot::run(world, done, frames, kDt);
  }
  // The board opened from the menu's hero button, on Arden.
  PopupHeroSetup* openBoardOnArden(eng::World& world, Mouse& mouse) {
    // The button is found by its object name among the buttons of the world, so the menu must
    // already be the active scene.
    EXPECT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonHero"));
    EXPECT_TRUE(wait(world, [] { return shownPopup<PopupHeroSetup>() != nullptr; }, 40));
    PopupHeroSetup* board = shownPopup<PopupHeroSetup>();
    if (!board) return nullptr;
    HeroInventoryItem* arden = board->heroInventory->ItemOf(HeroID::Arden);
    EXPECT_NE(arden, nullptr);
    if (arden) mouse.click(arden->gameObject());
    EXPECT_EQ(board->heroInventory->heroSelected()->heroID, HeroID::Arden);
    return board;
  }
  // Drawing is on for just the two frames before the picture is saved; the long waits elsewhere
  // run without it.
  void shot(eng::World& world, const std::string& name) {
    eng::Renderer& r = world.service<eng::Renderer>();
    r.setDrawing(true);
    wait(world, [] { return false; }, 2);
    r.setDrawing(false);
    const fs::path out = fs::temp_directory_path() / "vardel-pets-skins-play";
    fs::create_directories(out);
    EXPECT_TRUE(r.saveScreenshot(out / (name + ".png")));
  }

  fs::path dir;
};

// The first world lives in an inner block and is gone before the second one is made, which is what
// makes this a restart. The log is declared ahead of both, so it gathers errors from the two runs.
TEST_F(PetsAndSkinsPlay, ASkinBoughtAndAPetGivenOnTheBoardAreWornAfterARestartAndInTheNextBattle) {
  testing_support::LogCapture log;
  {
    eng::World world;
    Mouse mouse{world};
    ASSERT_TRUE(boot(world));
    GameDatas::StageCurrent(6);
    // Exactly the price of both purchases: 500 - 300 for the skin leaves 200, and 200 - 200 for
    // the angel leaves 0.
    GameDatas::Crystal(500);
    PopupHeroSetup* board = openBoardOnArden(world, mouse);
    ASSERT_TRUE(board);
    HeroSkinTable& skins = *board->heroInventory->skinTable;
    // Cells count from zero, so cell 1 is the second skin; the same 1 comes back from GetHeroSkin
    // and in the skeleton's name.
    ASSERT_TRUE(skins.Cell(1));
    mouse.click(*skins.Cell(1)->buttonUnlockByCrystal);
    EXPECT_EQ(GameDatas::Crystal(), 200) << "the second skin costs 300";
    // Buying does not wear the skin: the purchase brings up a select button, which takes a click
    // of its own. Without that button the next click would hit nothing, hence the assert.
    ASSERT_TRUE(skins.Cell(1)->buttonSelect->activeInHierarchy());
    mouse.click(*skins.Cell(1)->buttonSelect);
    EXPECT_EQ(GameDatas::GetHeroSkin(HeroID::Arden), 1);
    shot(world, "hero_panel");

    ASSERT_TRUE(mouse.click(board->gameObject(), "TabButtonPets"));
    PetInventory* pets = board->gameObject().getComponentInChildren<PetInventory>();
    ASSERT_TRUE(pets);
    PetInventoryItem* angel = pets->Item(PetID::angel);
    ASSERT_TRUE(angel);
    mouse.click(*angel->buttonUnlockByCrystal);
    EXPECT_EQ(GameDatas::Crystal(), 0) << "the angel costs 200";
    // The pet follows the same two steps as the skin, unlocking first and equipping after. Once it
    // is equipped the remove button is shown.
    ASSERT_TRUE(angel->buttonEquip->activeInHierarchy());
    mouse.click(*angel->buttonEquip);
    EXPECT_EQ(GameDatas::GetPetEquippedHero(HeroID::Arden), PetID::angel);
    EXPECT_TRUE(angel->buttonRemove->activeInHierarchy());
    shot(world, "pet_tab");
    ASSERT_TRUE(mouse.click(board->gameObject(), "ButtonClose"));
    // Lets the close play out before the block ends and the world is destroyed.
    wait(world, [] { return false; }, 10);
  }
  // A restart on the same data folder.
  eng::World world;
  Mouse mouse{world};
  LoadingManager* lm = boot(world);
  ASSERT_TRUE(lm);
  PopupHeroSetup* board = openBoardOnArden(world, mouse);
  ASSERT_TRUE(board);
  HeroSkinTable& skins = *board->heroInventory->skinTable;
  ASSERT_TRUE(skins.Cell(1));
  // Nothing was clicked on the skin table in this run, so the mark has to come from the saved
  // data.
  EXPECT_TRUE(skins.Cell(1)->selectedObj->activeInHierarchy()) << "the second skin is still worn";
  HeroEquippedPet& picture = *board->heroInventory->heroEquippedPet;
  EXPECT_TRUE(picture.image->enabled()) << "Arden still carries a pet";
  // Asserted because the next line reads the sprite's name through this pointer.
  ASSERT_TRUE(picture.image->sprite());
  EXPECT_EQ(picture.image->sprite()->name, "pet_large_angel");
  ASSERT_TRUE(mouse.click(board->gameObject(), "ButtonClose"));
  wait(world, [] { return false; }, 10);

  game_boot::launchBattle(*lm, 3);
  BaseObject* hero = nullptr;
  ASSERT_TRUE(wait(
      world,
      [&] {
        // Cleared on every call, so that a unit found in an earlier frame and destroyed since is
        // not kept as a stale pointer.
        hero = nullptr;
        for (BaseObject* u : world.findObjectsOfType<BaseObject>()) {
          // The cast gives null for units whose setup is not a hero's, which skips them.
          // IsLoadData holds the search back until the hero's setup has been loaded, as the checks
          // below depend on it.
          auto* setup = dynamic_cast<Setup_Hero*>(u->SetupData.get());
          if (setup && setup->heroID == HeroID::Arden && setup->IsLoadData) hero = u;
        }
        return hero && !lm->IsLoading();
      },
      1200));
  eng::Transform* visual = hero->transform().find("Visual");
  ASSERT_TRUE(visual);
  auto* body = visual->gameObject().getComponent<eng::SkeletonAnimation>();
  ASSERT_TRUE(body && body->skeletonData());
  EXPECT_EQ(body->skeletonData()->name(), "skin_Arden_1") << "Arden comes in its second skin";

  PetCompanion* companion = nullptr;
  ASSERT_TRUE(wait(
      world,
      [&] {
        // Cleared for the same reason as the hero above. The wait also asks for Pet(), because the
        // companion can be there before its pet is, and the pet is dereferenced right after.
        companion = nullptr;
        for (PetCompanion* c : world.findObjectsOfType<PetCompanion>())
          if (c->heroID == HeroID::Arden) companion = c;
        return companion && companion->Pet();
      },
      200));
  BaseObject& angel = *companion->Pet();
  EXPECT_EQ(companion->pet->petID, PetID::angel);
  EXPECT_FLOAT_EQ(angel.Heath->MaxHP, 200) << "the angel at level 1";
  // Two seconds of play before the distance is measured, so the pet has time to take up its place.
  wait(world, [] { return false; }, 40);
  // Measured on x and y alone, so a difference in depth does not count.
  EXPECT_LT(eng::Vec2::distance(angel.transform().position().xy(), hero->transform().position().xy()), 2.5f)
      << "beside its hero";
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
