// The equipment tab, its information panel, the worn row and the forge,
// driven by taps on the built board parts.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/economy/GamePurchaser.h"
#include "engine/render/Renderer.h"
#include "foundation/SavePrefs.h"
#include "foundation/TextIcon.h"
#include "menu/equipment/EquipmentFixture.h"

namespace {

using E = EquipmentID;

TEST_F(EquipmentTest, TheTabListsOneCardPerPieceOrSaysThereAreNone) {
  open();
  EXPECT_TRUE(shown(tab->noticeNoEquipment));
  EXPECT_FALSE(shown(tab->buttonSmithy));
  EXPECT_TRUE(tab->previews.empty());
  // A piece is its kind, rank, level and worn flag. Keys are given in order from 0, so the armour
  // is card 0 and the ring card 1.
  give({{E::armor, 2, 3, false}, {E::ring, 1, 1, true}});
  // The tab hears the change itself.
  EXPECT_FALSE(shown(tab->noticeNoEquipment));
  EXPECT_TRUE(shown(tab->buttonSmithy));
  ASSERT_EQ(tab->previews.size(), 2u);
  EquipmentPreview& ring = *tab->previews.at(1);
  EXPECT_EQ(ring.levelText->text(), "Lv.1");
  EXPECT_TRUE(shown(ring.equippedObj));
  EXPECT_FALSE(shown(tab->previews.at(0)->equippedObj));
  EXPECT_EQ(textOf(*tab, "Worn"), "Worn: 1/7");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(EquipmentTest, TheInformationPanelShowsLevelDescriptionBonusesAndPrice) {
  open();
  give({{E::armor, 2, 3, false}});
  tapCard(0);
  ASSERT_TRUE(info().gameObject().activeInHierarchy());
  EXPECT_EQ(info().levelText->text(), "Level: 3/30");
  EXPECT_EQ(info().describeText->text(), language::LanguageManager::GetText("equipment_describe_armor"));
  // 1.5 (rank 2) x 1.2 (level 3) x 1 % = 1.8 %.
  EXPECT_EQ(info().propertiesText->text(), "Damage taken -1.8%\n");
  // A level costs 40 + 6 x the present level, here 40 + 6 x 3 = 58.
  EXPECT_EQ(info().priceUpgradeText->text(), "58 " + TextIcon::gem);
  EXPECT_TRUE(shown(info().buttonEquip));
  EXPECT_FALSE(shown(info().buttonRemove));
  tap(named(info(), "ButtonEquip"));
  // The hero's stored piece is asked and not the panel; element 3 of a piece is its worn flag.
  EXPECT_TRUE(std::get<3>(*hero->GetEquipments().tryGet(0)));
  // The panel follows the change: now it takes off.
  EXPECT_FALSE(shown(info().buttonEquip));
  EXPECT_TRUE(shown(info().buttonRemove));
  EXPECT_EQ(row->previews[0]->key(), 0);
  EXPECT_TRUE(row->previews[0]->gameObject().activeSelf());
  tap(named(info(), "ButtonRemove"));
  EXPECT_FALSE(std::get<3>(*hero->GetEquipments().tryGet(0)));
  EXPECT_FALSE(row->previews[0]->gameObject().activeSelf());
}

TEST_F(EquipmentTest, WithSevenWornAnUnwornPieceHasNoWearButton) {
  open();
  // Keys 0 to 6 take all seven places, and pieces of one kind count separately. The clock, key 7,
  // then has neither button: it is not worn, and there is no place to wear it.
  for (int i = 0; i < 7; ++i) give({{E::shoes, 1, 1, true}});
  give({{E::clock, 1, 1, false}});
  tapCard(7);
  EXPECT_FALSE(shown(info().buttonEquip));
  EXPECT_FALSE(shown(info().buttonRemove));
  tapCard(3);
  EXPECT_TRUE(shown(info().buttonRemove));
  // Taking off key 3 leaves six worn, which is enough for the clock to be offered its wear button.
  tap(named(info(), "ButtonRemove"));
  tapCard(7);
  EXPECT_TRUE(shown(info().buttonEquip));
}

TEST_F(EquipmentTest, LevelsAreBoughtWithGemsOneOrAsManyAsAffordable) {
  open();
  give({{E::gold, 1, 1, false}, {E::gold, 1, 29, false}});
  GameDatas::Gem(1000);
  tapCard(0);
  tap(named(info(), "ButtonUpgrade"));
  EXPECT_EQ(std::get<2>(*hero->GetEquipments().tryGet(0)), 2);
  // The step from level 1 costs 40 + 6 x 1 = 46.
  EXPECT_EQ(GameDatas::Gem(), 1000 - 46);
  EXPECT_EQ(info().levelText->text(), "Level: 2/30");
  // From level 2: 52 + 58 + ... ; 954 gems reach level 13 (902), not 14 (1020).
  EXPECT_EQ(HeroEquipmentInfomation::PriceLevels(2, 13), 902);
  EXPECT_EQ(HeroEquipmentInfomation::PriceLevels(2, 14), 1020);
  tap(named(info(), "ButtonUpgradeMax"));
  EXPECT_EQ(std::get<2>(*hero->GetEquipments().tryGet(0)), 13);
  EXPECT_EQ(GameDatas::Gem(), 954 - 902);
  // The top level hides both buttons.
  GameDatas::Gem(500);
  tapCard(1);
  tap(named(info(), "ButtonUpgradeMax"));
  EXPECT_EQ(std::get<2>(*hero->GetEquipments().tryGet(1)), 30);
  // One step is left from level 29, at 40 + 6 x 29 = 214, so the purchase stops there with gems to
  // spare.
  EXPECT_EQ(GameDatas::Gem(), 500 - 214);
  EXPECT_FALSE(shown(info().buttonUpgrade));
  EXPECT_FALSE(shown(info().buttonUpgradeMax));
  // Too few gems: the shortage notice, nothing bought.
  GameDatas::Gem(10);
  tapCard(0);
  tap(named(info(), "ButtonUpgradeMax"));
  EXPECT_EQ(std::get<2>(*hero->GetEquipments().tryGet(0)), 13);
  // The next step from level 13 costs 118, so ten gems buy nothing and stay as they were.
  EXPECT_EQ(GameDatas::Gem(), 10);
}

TEST_F(EquipmentTest, TheWornRowShowsTheFirstWornPiecesInDictionaryOrder) {
  open();
  // The unworn ring takes key 0, so the row has to pass over it and begin with key 1.
  give({{E::ring, 1, 1, false}});
  for (int i = 0; i < 8; ++i) give({{E::skull, 1, i + 1, true}});  // keys 1..8, one too many to show
  int seen = 0;
  for (size_t i = 0; i < row->previews.size(); ++i) {
    EquipmentPreview& card = *row->previews[i];
    ASSERT_TRUE(card.gameObject().activeSelf()) << i;
    EXPECT_EQ(card.key(), static_cast<int>(i) + 1);
    ++seen;
  }
  EXPECT_EQ(seen, 7);
  // A tap on a worn card shows its piece on the tab.
  tap(*row->previews[2]);
  // Card 2 holds key 3, because the row begins at key 1; that skull was given level 3.
  EXPECT_EQ(tab->idShowing, 3);
  EXPECT_EQ(info().levelText->text(), "Level: 3/30");
}

TEST_F(EquipmentTest, TheForgeGridHasAtLeast28CellsSortedByKindRankAndLevel) {
  open();
  // Without pieces the tab offers no forge; opened anyway it is all empty cells.
  EXPECT_FALSE(shown(tab->buttonSmithy));
  forge().Show(hero);
  EXPECT_EQ(forge().equipmentItems.size(), 0u);
  EXPECT_EQ(emptyCells(), 28);
  forge().Close();
  give({{E::ring, 1, 1, false}});
  openForge();
  ASSERT_TRUE(forge().gameObject().activeInHierarchy());
  EXPECT_EQ(forge().equipmentItems.size(), 1u);
  EXPECT_EQ(emptyCells(), 27);
  // Takes the ring away so that the thirty pieces added below are the only ones in the grid.
  hero->RemoveEquipment(0);

  const E kinds[] = {E::stun, E::armor, E::gold, E::armor, E::shoes};
  // The remainders mix five kinds with three ranks while the levels fall from 30 to 1, so the
  // pieces are added in an order far from the sorted one.
  for (int i = 0; i < 30; ++i) hero->AddEquipment({kinds[i % 5], 1 + i % 3, 30 - i, false});
  forge().Show(hero);
  ASSERT_EQ(forge().equipmentItems.size(), 30u);
  // Thirty pieces are more than the 28 cells of the smallest grid, so it grows and nothing is left
  // to fill with empty cells.
  EXPECT_EQ(emptyCells(), 0);
  EXPECT_EQ(forge().cellCount(), 30);
  for (size_t i = 1; i < 30; ++i) {
    const EquipmentPiece& a = forge().equipmentItems[i - 1]->preview->equipment;
    const EquipmentPiece& b = forge().equipmentItems[i]->preview->equipment;
    // Tuples compare from the left: rank decides only between equal kinds, and level only between
    // equal ranks.
    EXPECT_LE(std::tuple(int(pieceKind(a)), pieceRank(a), pieceLevel(a)),
              std::tuple(int(pieceKind(b)), pieceRank(b), pieceLevel(b)))
        << i;
  }
}

// Opens the forge on a fixed set of pieces. It holds four matching armours, one more than a
// forging takes, so that tests can see the spare one locked as well as the wrong rank and the
// wrong kind.
class ForgeTest : public EquipmentTest {
 protected:
  // Keys 0..2 armour rank 2, 3 armour rank 1, 4 ring rank 2, 5 armour rank 2.
  void SetUp() override {
    open();
    give({{E::armor, 2, 5, true},
          {E::armor, 2, 2, false},
          {E::armor, 2, 9, false},
          {E::armor, 1, 1, false},
          {E::ring, 2, 1, false},
          {E::armor, 2, 1, false}});
    openForge();
  }
};

TEST_F(ForgeTest, ChoosingOneLocksEveryOtherKindAndRankAndThreeLockTheRest) {
  EXPECT_TRUE(lockedKeys().empty());
  tap(cell(0));
  EXPECT_EQ(chosenKeys(), (std::vector<int>{0}));
  std::vector<int> locked = lockedKeys();
  // Sorted so that the check does not depend on the order in which the locked cells are found.
  std::sort(locked.begin(), locked.end());
  EXPECT_EQ(locked, (std::vector<int>{3, 4}));
  EXPECT_TRUE(shown(cell(0).usedObj));
  EXPECT_TRUE(shown(cell(3).lockedObj));
  EXPECT_EQ(cell(3).star->starImages[0]->color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(cell(1).star->starImages[0]->color, eng::Color::white());
  // Locked cells ignore taps.
  tap(cell(4));
  EXPECT_EQ(chosenKeys(), (std::vector<int>{0}));
  tap(cell(1));
  tap(cell(5));
  EXPECT_EQ(chosenKeys(), (std::vector<int>{0, 1, 5}));
  locked = lockedKeys();
  std::sort(locked.begin(), locked.end());
  // With all three places filled, key 2 is locked although it matches in kind and rank.
  EXPECT_EQ(locked, (std::vector<int>{2, 3, 4}));
  // Three chosen: the result and both descriptions show.
  EXPECT_TRUE(forge().equipmentOut->gameObject().activeSelf());
  EXPECT_EQ(pieceRank(forge().equipmentOut->equipment), 3);
  EXPECT_EQ(forge().equipmentOut->key(), 0);
  EXPECT_TRUE(shown(forge().information));
  // The first chosen piece sets the level: at level 5 its factor is 1 + 0.1 x 4 = 1.4. Only the
  // rank factor differs between the two lines, 1.5 for rank 2 and 2 for rank 3.
  EXPECT_EQ(forge().describeAbilitiesCurrent->text(), "Damage taken -2.1%\n");  // 1.5 x 1.4 x 1 %
  EXPECT_EQ(forge().describeAbilitiesNext->text(), "Damage taken -2.8%\n");     // 2 x 1.4 x 1 %
}

TEST_F(ForgeTest, TakingBackTheFirstMakesTheSecondFirst) {
  tap(cell(1));
  tap(cell(2));
  ASSERT_EQ(chosenKeys(), (std::vector<int>{1, 2}));
  tap(*forge().equipmentIns[0]);
  EXPECT_EQ(chosenKeys(), (std::vector<int>{2}));
  EXPECT_EQ(forge().equipmentIns[0]->preview->key(), 2);
  EXPECT_TRUE(forge().equipmentIns[0]->preview->gameObject().activeSelf());
  EXPECT_FALSE(forge().equipmentIns[1]->preview->gameObject().activeSelf());
  // The piece taken back still matches the one that remains, so its cell can be chosen again.
  EXPECT_FALSE(cell(1).locked);
  // The remaining piece has moved up into place 0, so the same place is tapped again. With nothing
  // chosen there is no kind or rank left to lock by.
  tap(*forge().equipmentIns[0]);
  EXPECT_TRUE(chosenKeys().empty());
  EXPECT_TRUE(lockedKeys().empty());
  // A rank-1 armour chosen first now locks the rank-2 ones.
  tap(cell(3));
  std::vector<int> locked = lockedKeys();
  std::sort(locked.begin(), locked.end());
  EXPECT_EQ(locked, (std::vector<int>{0, 1, 2, 4, 5}));
}

TEST_F(ForgeTest, ForgingWithFewerThanThreeOnlySaysSo) {
  // The whole saved text is kept for comparison, so a change to any piece in it would show.
  const std::string before = SavePrefs::GetString("EquipmentsHeroArden", "");
  tap(named(forge(), "ButtonForge"));
  EXPECT_TRUE(noticeShows("notice_NotEnoughEquipmentEnchane"));
  manager().HideAllPopup();
  run(0.6);
  tap(cell(0));
  tap(cell(1));
  // Two pieces are one short of a forging: the store must stay as it was, and the choice is kept
  // for the player to complete.
  tap(named(forge(), "ButtonForge"));
  EXPECT_EQ(SavePrefs::GetString("EquipmentsHeroArden", ""), before);
  EXPECT_EQ(chosenKeys(), (std::vector<int>{0, 1}));
}

TEST_F(ForgeTest, ForgingMakesOnePieceOfTheNextRankShownOnTheResultBoard) {
  tap(cell(0));
  tap(cell(1));
  tap(cell(2));
  tap(named(forge(), "ButtonForge"));
  HeroEquipments now = hero->GetEquipments();
  // Three of the six pieces go in and one comes out, 6 - 3 + 1 = 4, under the key of the first one
  // chosen.
  EXPECT_EQ(now.size(), 4u);
  EXPECT_EQ(*now.tryGet(0), (Piece{E::armor, 3, 5, true}));  // key, level and worn flag kept
  EXPECT_FALSE(now.contains(1));
  EXPECT_FALSE(now.contains(2));
  EXPECT_TRUE(chosenKeys().empty());
  EXPECT_EQ(forge().equipmentItems.size(), 4u);
  // The grid is filled up to 28 again: four pieces and 24 empty cells.
  EXPECT_EQ(emptyCells(), 24);
  BoardEquipmentUnlocked& board = *forge().boardUnlocked;
  ASSERT_TRUE(board.gameObject().activeInHierarchy());
  EXPECT_EQ(pieceRank(board.preview->equipment), 3);
  // The tab behind has heard it too.
  EXPECT_EQ(tab->previews.size(), 4u);
  tap(named(board, "ButtonOk"));
  EXPECT_FALSE(board.gameObject().activeSelf());
}

TEST_F(EquipmentTest, ThreeRankFourForgeIntoARankFiveThatCannotBeChosenAgain) {
  open();
  give({{E::stun, 4, 1, false}, {E::stun, 4, 2, false}, {E::stun, 4, 3, false}});
  openForge();
  tap(cell(0));
  tap(cell(1));
  tap(cell(2));
  tap(named(forge(), "ButtonForge"));
  ASSERT_EQ(hero->GetEquipments().size(), 1u);
  // The result has level 1 from the first piece chosen, although the other two had levels 2 and 3.
  EXPECT_EQ(*hero->GetEquipments().tryGet(0), (Piece{E::stun, 5, 1, false}));
  tap(named(*forge().boardUnlocked, "ButtonOk"));
  // Rank 5 is the top, so this tap brings up a notice and chooses nothing.
  tap(cell(0));
  EXPECT_TRUE(chosenKeys().empty());
  EXPECT_TRUE(noticeShows("notice_equipment_rankMax"));
}

TEST_F(EquipmentTest, TheTabThePanelAndTheForgeAsDrawn) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "vardel-equipment-shots";
  std::filesystem::create_directories(out);
  for (const char* lang : {"English", "French"}) {
    open({1920, 1080}, true);
    // Clears what the English round left, so that the French round begins with the same pieces and
    // keys.
    GameDatas::SetEquipmentHero(HeroID::Arden, {});
    language::LanguageManager::language(lang);
    give({{E::armor, 2, 3, true}, {E::armor, 2, 1, false}, {E::armor, 2, 8, false}, {E::skull, 1, 1, true},
          {E::clock, 3, 12, false}, {E::gold, 5, 30, true}, {E::stun, 4, 4, false}, {E::ring, 1, 2, false}});
    tapCard(4);
    run(0.3);
    auto& r = world->service<eng::Renderer>();
    ASSERT_TRUE(r.saveScreenshot(out / (std::string("tab_") + lang + ".png")));
    openForge();
    // Keys 0 to 2 are the three rank 2 armours, so the picture shows a full choice with its
    // result.
    tap(cell(0));
    tap(cell(1));
    tap(cell(2));
    run(0.3);
    ASSERT_TRUE(r.saveScreenshot(out / (std::string("forge_") + lang + ".png")));
    tap(named(forge(), "ButtonForge"));
    run(0.3);
    ASSERT_TRUE(r.saveScreenshot(out / (std::string("forged_") + lang + ".png")));
    std::vector<eng::Text*> labels;
    tab->gameObject().getComponentsInChildren(labels);
    // A text missing from the language tables carries "Have no key", so no label on the tab may
    // contain it.
    for (eng::Text* t : labels) EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << t->text();
    EXPECT_TRUE(problems.empty()) << lang << ": " << problems.front();
  }
}

}  // namespace
