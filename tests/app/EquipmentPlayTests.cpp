// Equipment played by hand: Arden holds four armours and a skull in the
// save; on the hero board, by clicks, the skull is worn and three armours
// (the first of them worn) are forged into one of rank 2. After a restart
// on the same data folder the pieces are as they were left, and the next
// battle's Arden takes less damage and may crit by what it wears.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameBoot.h"
#include "battle_ui/HeroManager.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/equipment/HeroEquipment.h"
#include "menu/equipment/HeroEquipmentSmithy.h"
#include "menu/equipment/HeroEquipmentUsedTable.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BaseAttack.h"
#include "units/heroes/HeroEquipmentBonus.h"

namespace {

namespace fs = std::filesystem;
using Piece = HeroCloudData::Equipment;
// Seconds per frame: the default wait of 400 frames covers 20 seconds of game time.
constexpr double kDt = 0.05;

// Holds what must outlast a single world: the data folder, which both halves of the test open, and
// the log capture, which gathers errors from both.
class EquipmentPlay : public ::testing::Test {
 protected:
  EquipmentPlay() {
    dir = fs::temp_directory_path() / ("vardel-equipment-play-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~EquipmentPlay() override { fs::remove_all(dir); }

  // Steps the world until `done` holds or the frames run out. Calls whose condition is always
  // false are plain delays, with the result ignored: 20 frames let 1 second pass for popups to
  // come and go.
  static bool wait(eng::World& world, const std::function<bool()>& done, int frames = 400) {
    return game_boot::run(world, done, frames, kDt);
  }
  // A returning player's start on the test's data folder, in the menu with
  // its arrival popups put away.
  static LoadingManager* boot(eng::World& world, const fs::path& dir) {
    // EXPECT is used here because gtest's ASSERT macros return without a value and so cannot stand
    // in a function that returns a pointer.
    EXPECT_TRUE(world.prefs().open(dir));
    EXPECT_TRUE(world.service<eng::Renderer>().open(world, true, 1280, 720));
    world.service<eng::Renderer>().setDrawing(false);
    LoadingManager* lm = game_boot::bootPastTapPrompt(world);
    if (!lm) return nullptr;
    // Being in scene 1 is not enough: the loader may still be at work, and clicks should wait
    // until it has finished.
    if (!wait(world, [&] { return world.scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); }, 600))
      return nullptr;
    wait(world, [] { return false; }, 20);
    PopupManager::Instance()->HideAllPopup();
    wait(world, [] { return false; }, 20);
    return lm;
  }
  static PopupHeroSetup* openHeroBoard(eng::World& world, test_support::Mouse& mouse) {
    std::vector<eng::Button*> buttons = world.findObjectsOfType<eng::Button>();
    if (!mouse.click(buttons, "ButtonHero")) return nullptr;
    PopupHeroSetup* board = nullptr;
    // The board is looked up again on each frame because it may not exist until the click has been
    // handled. Waiting for IsShowing to end keeps later clicks off a board still opening.
    wait(world, [&] {
      board = world.findObjectOfType<PopupHeroSetup>();
      return board && board->gameObject().activeInHierarchy() && !board->IsShowing();
    }, 60);
    return board;
  }
  // Returns the first active object that matches, or null. Inactive ones are skipped, so what is
  // found can be clicked or is present in the battle.
  template <class T>
  static T* find(eng::World& world, const std::function<bool(T&)>& which) {
    for (T* t : world.findObjectsOfType<T>())
      if (t->gameObject().activeInHierarchy() && which(*t)) return t;
    return nullptr;
  }

  fs::path dir;
  testing_support::LogCapture log;
};

TEST_F(EquipmentPlay, WornAndForgedOnTheBoardByClicksKeptAfterARestartAndWornInTheNextBattle) {
  const fs::path shots = fs::temp_directory_path() / "vardel-equipment-play";
  fs::create_directories(shots);
  {
    eng::World world;
    test_support::Mouse mouse{world, kDt};
    ASSERT_TRUE(boot(world, dir));
    GameDatas::StageCurrent(19);
    GameDatas::UnlockHero(HeroID::Arden);
    GameDatas::heroesUsed({HeroID::Arden});
    auto arden = ResourcesData::GetHeroDatabase(HeroID::Arden);
    ASSERT_TRUE(arden);
    // The fields are id, rank, level and worn. Pieces get their keys in the order they are added,
    // and the rest of the test refers to them by those keys. The armours have different levels so
    // that the result shows which one the forged piece took after.
    arden->AddEquipment({EquipmentID::armor, 1, 4, true});   // 0: worn
    arden->AddEquipment({EquipmentID::armor, 1, 2, false});  // 1
    arden->AddEquipment({EquipmentID::skull, 2, 1, false});  // 2
    arden->AddEquipment({EquipmentID::armor, 1, 1, false});  // 3
    arden->AddEquipment({EquipmentID::armor, 1, 9, false});  // 4

    PopupHeroSetup* board = openHeroBoard(world, mouse);
    ASSERT_TRUE(board);
    wait(world, [] { return false; }, 10);
    // Arden's panel shows the worn armour in its row.
    HeroEquipmentUsedTable* row = world.findObjectOfType<HeroEquipmentUsedTable>();
    ASSERT_TRUE(row && row->database);
    ASSERT_EQ(row->database->heroID, HeroID::Arden) << "the board opens on its first hero";
    ASSERT_TRUE(row->previews[0]->gameObject().activeInHierarchy());
    EXPECT_EQ(row->previews[0]->key(), 0);
    ASSERT_TRUE(mouse.click(board->gameObject(), "TabButtonEquipment"));
    HeroEquipment* tab = world.findObjectOfType<HeroEquipment>();
    ASSERT_TRUE(tab && tab->gameObject().activeInHierarchy());

    // The skull: tapped, worn.
    ASSERT_TRUE(tab->previews.count(2));
    mouse.click(tab->previews.at(2)->gameObject());
    ASSERT_TRUE(mouse.click(tab->gameObject(), "ButtonEquip"));
    // Field 3 of the piece is its worn flag.
    EXPECT_TRUE(std::get<3>(*arden->GetEquipments().tryGet(2)));
    // Drawing is off for most of the test; it needs to be on for a couple of frames before a
    // screenshot has a picture to save.
    world.service<eng::Renderer>().setDrawing(true);
    wait(world, [] { return false; }, 2);
    world.service<eng::Renderer>().saveScreenshot(shots / "tab.png");

    // The forge: the worn armour first, then two more; forged.
    ASSERT_TRUE(mouse.click(tab->gameObject(), "ButtonSmithy"));
    HeroEquipmentSmithy* forge = tab->equipmentSmithy.get();
    ASSERT_TRUE(forge && forge->gameObject().activeInHierarchy());
    // Key 1 is left out on purpose, to show that the forge uses up the chosen pieces and no other.
    // Key 0 goes first because the forged piece is expected to keep its key, level and worn flag.
    for (int key : {0, 3, 4}) {
      auto* cell = find<HeroEquipmentSmithyItem>(world, [&](HeroEquipmentSmithyItem& c) { return c.preview->key() == key; });
      ASSERT_TRUE(cell) << key;
      mouse.click(cell->gameObject());
    }
    ASSERT_EQ(forge->packs.size(), 3u);
    wait(world, [] { return false; }, 2);
    world.service<eng::Renderer>().saveScreenshot(shots / "forge.png");
    ASSERT_TRUE(mouse.click(forge->gameObject(), "ButtonForge"));
    wait(world, [] { return false; }, 2);
    world.service<eng::Renderer>().saveScreenshot(shots / "forged.png");
    ASSERT_TRUE(mouse.click(forge->gameObject(), "ButtonOk"));
    ASSERT_TRUE(mouse.click(forge->gameObject(), "ButtonBack"));
    world.service<eng::Renderer>().setDrawing(false);
    // Five pieces, less the three put in, plus the one made.
    EXPECT_EQ(arden->GetEquipments().size(), 3u);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }
  {
    // A new world on the same folder stands for the restart. The first world is gone by now, so
    // the pieces can come only from what was stored.
    eng::World world;
    test_support::Mouse mouse{world, kDt};
    LoadingManager* lm = boot(world, dir);
    ASSERT_TRUE(lm);
    HeroEquipments pieces = GameDatas::GetEquipmentHero(HeroID::Arden);
    ASSERT_EQ(pieces.size(), 3u);
    // The forged armour has rank 2 and keeps level 4 from key 0, not level 1 or 9 from keys 3 and
    // 4. The spare armour and the skull are unchanged under their old keys.
    EXPECT_EQ(*pieces.tryGet(0), (Piece{EquipmentID::armor, 2, 4, true}));
    EXPECT_EQ(*pieces.tryGet(1), (Piece{EquipmentID::armor, 1, 2, false}));
    EXPECT_EQ(*pieces.tryGet(2), (Piece{EquipmentID::skull, 2, 1, true}));

    PopupHeroSetup* board = openHeroBoard(world, mouse);
    ASSERT_TRUE(board);
    wait(world, [] { return false; }, 10);
    HeroEquipmentUsedTable* row = world.findObjectOfType<HeroEquipmentUsedTable>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->previews[0]->key(), 0);
    EXPECT_EQ(pieceRank(row->previews[0]->equipment), 2);
    // The row closes up over pieces not worn: key 1 is skipped, so the skull takes the second
    // place and the third stays hidden.
    EXPECT_EQ(row->previews[1]->key(), 2);
    EXPECT_FALSE(row->previews[2]->gameObject().activeSelf());
    board->HidePopup();
    wait(world, [] { return false; }, 20);

    // The next battle (stage 4: the maps shipped so far): Arden's defences and
    // attacks carry what it wears.
    const EquipmentAbilities worn = WornEquipmentAbilities(HeroID::Arden);
    // That is 0.0195 for the armour, and 0.03 for the skull on the next line.
    EXPECT_FLOAT_EQ(worn.reduceDamageReceived, 1.5f * 1.3f * 0.01f);  // rank 2, level 4
    EXPECT_FLOAT_EQ(worn.increaseRatioCrit, 1.5f * 0.02f);            // rank 2, level 1
    game_boot::launchBattle(*lm, 4);
    BaseObject* hero = nullptr;
    ASSERT_TRUE(wait(world, [&] {
      hero = find<BaseObject>(world, [](BaseObject& u) {
        // The cast gives null for units that are not heroes. IsLoadData must hold too, or the
        // stats could be read before they are filled in.
        auto* setup = dynamic_cast<Setup_Hero*>(u.SetupData.get());
        return setup && setup->heroID == HeroID::Arden && setup->IsLoadData;
      });
      return hero && !lm->IsLoading();
    }, 1200));
    auto record = VardelCloudSetting::Instance().GetHeroData("Arden");
    ASSERT_TRUE(record && hero->Heath);
    // The reduction is folded into the defence value rather than applied to each hit. If the
    // record's armour were 20, a hit of 100 would let through 83.33; cutting that by 0.0195 gives
    // 81.71, which takes an armour of about 22.39.
    EXPECT_FLOAT_EQ(hero->Heath->Armor, DefenceWithReduction(record->armor, worn.reduceDamageReceived));
    EXPECT_FLOAT_EQ(hero->Heath->MDef, DefenceWithReduction(record->MDef, worn.reduceDamageReceived));
    // A hit of 100 physical damage lets through 1.95 % less than without the armour.
    const float plain = 100 / (1 + record->armor * 0.01f);
    EXPECT_NEAR(hero->Heath->TotalDmgPhysicsTake(100), plain * (1 - worn.reduceDamageReceived), 0.01f);
    // Without this check, a hero with no attacks would pass the final count as 0 equal to 0.
    ASSERT_FALSE(hero->TypeAttacks.empty());
    int crits = 0;
    for (auto& h : hero->TypeAttacks)
      for (auto& fx : h->damage.Effects)
        if (fx && fx->gameObject().name() == "EquipmentCrit") {
          EXPECT_FLOAT_EQ(fx->RatioBegin, worn.increaseRatioCrit);
          ++crits;
        }
    // The total must match the number of attacks: one crit effect for each, so a missing or a
    // doubled one changes the count.
    EXPECT_EQ(crits, static_cast<int>(hero->TypeAttacks.size()));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }
}

}  // namespace
