// The skin table of the hero board, driven by taps: one cell per skin of the
// selected hero, skins bought with crystals and chosen to be worn, every
// cell following the saved skins.
#include <gtest/gtest.h>

#include "data/GameDatas.h"
#include "foundation/SavePrefs.h"
#include "foundation/TextIcon.h"
#include "menu/pets/PetBoardFixture.h"

namespace {

// Starts each test with Arden unlocked and the board open but no hero picked; a test sets up
// crystals or skins first and then calls pick(), which fills the cells from the saved state.
class HeroSkinTableTest : public PetBoardTest {
 protected:
  void SetUp() override {
    // Saved state is set before the boot, so the menu and the board are built from it.
    GameDatas::StageCurrent(5);
    GameDatas::UnlockHero(HeroID::Arden);
    // Drawn, so the pictures resolve from the sprite sheets.
    boot({1920, 1080}, true);
    openBoard();
  }
  int cellsShown() const {
    int n = 0;
    // The list also holds cells that are put away, so its size is not the number on show; only
    // active ones count.
    for (auto& h : skins->_skins)
      if (h && h->activeSelf()) ++n;
    return n;
  }
};

TEST_F(HeroSkinTableTest, OneCellPerSkinAndTheBaseSkinIsNeverPriced) {
  pick(HeroID::Arden);
  ASSERT_EQ(cellsShown(), 2);
  HeroSkinItemElement& base = skin(0);
  EXPECT_EQ(text(base.titleText), "Arden");
  EXPECT_EQ(spriteOf(base.preview), "icon_intrinsic_Arden_0");
  EXPECT_FALSE(shown(base.priceUnlockText)) << "skin 0 is owned from the start";
  EXPECT_FALSE(shown(base.buttonUnlockByCrystal));
  EXPECT_FALSE(shown(base.buttonSelect));
  EXPECT_TRUE(shown(base.selectedObj)) << "worn";
  HeroSkinItemElement& second = skin(1);
  EXPECT_EQ(spriteOf(second.preview), "icon_intrinsic_Arden_1");
  EXPECT_EQ(text(second.priceUnlockText), TextIcon::crystal + " 300");
  EXPECT_TRUE(shown(second.buttonUnlockByCrystal));
  EXPECT_FALSE(shown(second.buttonSelect));
  EXPECT_FALSE(shown(second.selectedObj));

  // Another hero: the cells go back to the pool and come out again for it.
  pick(HeroID::Crogi);
  // The second cell is hidden rather than removed, which is why the list still has two entries at
  // the end.
  EXPECT_EQ(cellsShown(), 1) << "Crogi has one skin";
  pick(HeroID::Arden);
  EXPECT_EQ(cellsShown(), 2);
  // Still 2 after three picks: Arden's return reuses the cells instead of adding new ones.
  EXPECT_EQ(skins->_skins.size(), 2u);
}

TEST_F(HeroSkinTableTest, ALockedHerosSkinsOfferNoButtonsButShowTheirPrice) {
  // Guards the premise: if this hero came unlocked, the missing buttons below would mean something
  // else.
  ASSERT_FALSE(ResourcesData::GetHeroDatabase(HeroID::RedDeath)->unlocked());
  pick(HeroID::RedDeath);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(shown(skin(i).buttonUnlockByCrystal));
    EXPECT_FALSE(shown(skin(i).buttonSelect));
    EXPECT_FALSE(shown(skin(i).selectedObj));
  }
  EXPECT_EQ(text(skin(1).priceUnlockText), TextIcon::crystal + " 400");
}

TEST_F(HeroSkinTableTest, BuyingASkinTakesItsCrystalsOnceAndOffersToWearIt) {
  // Exactly the price, the smallest sum that buys: 300 - 300 leaves 0. The next test takes 299,
  // one too few.
  GameDatas::Crystal(300);
  pick(HeroID::Arden);
  tap(*skin(1).buttonUnlockByCrystal);
  EXPECT_EQ(GameDatas::Crystal(), 0);
  // Reads the save by its literal key, so renaming the key, which would lose players' purchases,
  // fails here.
  EXPECT_TRUE(SavePrefs::GetInt("HeroArdenSkin1Unlocked", 0) == 1);
  EXPECT_FALSE(shown(skin(1).buttonUnlockByCrystal));
  EXPECT_FALSE(shown(skin(1).priceUnlockText));
  EXPECT_TRUE(shown(skin(1).buttonSelect));
  EXPECT_EQ(GameDatas::GetHeroSkin(HeroID::Arden), 0) << "buying is not wearing";
  EXPECT_FALSE(shortageShown());
}

TEST_F(HeroSkinTableTest, TooFewCrystalsShowTheShortageAndChangeNothing) {
  // One crystal short, so a check that is off by one would let the purchase through.
  GameDatas::Crystal(299);
  pick(HeroID::Arden);
  tap(*skin(1).buttonUnlockByCrystal);
  run(0.5);
  EXPECT_EQ(GameDatas::Crystal(), 299);
  EXPECT_FALSE(GameDatas::IsHeroSkinUnlocked(HeroID::Arden, 1));
  EXPECT_TRUE(shown(skin(1).buttonUnlockByCrystal));
  EXPECT_TRUE(shortageShown()) << "the not-enough notice";
}

TEST_F(HeroSkinTableTest, ChoosingASkinMovesTheWornMarkBetweenCells) {
  // Unlocked before the pick, so the cell offers the choice at once and no crystals are involved.
  GameDatas::UnlockHeroSkin(HeroID::Arden, 1);
  pick(HeroID::Arden);
  tap(*skin(1).buttonSelect);
  // The default of -1 tells a key that was never written from a saved skin 0.
  EXPECT_EQ(SavePrefs::GetInt("HeroSkinArden", -1), 1);
  EXPECT_TRUE(shown(skin(1).selectedObj));
  EXPECT_FALSE(shown(skin(1).buttonSelect));
  EXPECT_FALSE(shown(skin(0).selectedObj)) << "every cell hears the change";
  EXPECT_TRUE(shown(skin(0).buttonSelect));
  // Choosing the base skin again shows the mark moves both ways, and that skin 0 can be worn
  // without an unlock.
  tap(*skin(0).buttonSelect);
  EXPECT_EQ(GameDatas::GetHeroSkin(HeroID::Arden), 0);
  EXPECT_TRUE(shown(skin(0).selectedObj));
  EXPECT_TRUE(shown(skin(1).buttonSelect));
}

TEST_F(HeroSkinTableTest, EveryHeroSkinHasItsPictureAndPrice) {
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    // Names the hero in any failure below, as the same checks run for each one.
    SCOPED_TRACE(hero->Name);
    ASSERT_GE(hero->maxSkin(), 1);
    // These lists are read side by side by skin number, so a hero with three sources needs three
    // prices and three large images. The icons may be more, but not fewer.
    EXPECT_EQ(hero->priceUnlockSkins.size(), hero->sources.size());
    EXPECT_EQ(hero->largeImages.size(), hero->sources.size());
    EXPECT_GE(hero->iconIntrinsics.size(), hero->sources.size()) << "the skin cells' previews";
    EXPECT_EQ(hero->priceUnlockSkins.front(), 0);
    // Starts at 1 because skin 0 is free; a price of 0 on a later skin would give it away.
    for (size_t i = 1; i < hero->priceUnlockSkins.size(); ++i) EXPECT_GT(hero->priceUnlockSkins[i], 0) << i;
  }
}

}  // namespace
