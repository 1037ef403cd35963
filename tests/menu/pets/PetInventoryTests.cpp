// The pet list of the hero board and the pet picture on its hero panel,
// driven by taps: pets unlocked with crystals once their stage is reached,
// levelled with gems up to 20, given to the selected hero and taken back.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "data/GameDatas.h"
#include "foundation/AudioManager.h"
#include "foundation/SavePrefs.h"
#include "foundation/TextIcon.h"
#include "menu/pets/PetBoardFixture.h"
#include "menu/widgets/ScrollRectFixed.h"

namespace {

// Which of a pet cell's parts are shown.
struct Shown {
  // The order of these fields matters: visibility() and the expected values in the tests fill them
  // by position, so a new or moved field has to be changed in all of them together.
  bool level, lock, require, unlock, upgrade, equip, remove;
  bool operator==(const Shown&) const = default;
};
// GoogleTest uses this to print a failed comparison with a name beside each flag; without it the
// message would show only raw bytes.
std::ostream& operator<<(std::ostream& o, const Shown& s) {
  return o << "level " << s.level << " lock " << s.lock << " require " << s.require << " unlock " << s.unlock
           << " upgrade " << s.upgrade << " equip " << s.equip << " remove " << s.remove;
}

// Tests write the save first, then call start(), which boots the menu and opens the board on that
// save. After that they tap buttons and compare what the cell shows with what the save holds.
class PetInventoryTest : public PetBoardTest {
 protected:
  // With `draw`, the pictures resolve from the sprite sheets.
  void start(int stage, bool draw = false) {
    // Stage and heroes are saved before the boot, so the cells are built from them. Values a test
    // wrote earlier, such as a pet's level, are kept, because nothing here clears the store.
    GameDatas::StageCurrent(stage);
    GameDatas::UnlockHero(HeroID::Arden);
    GameDatas::UnlockHero(HeroID::fariosArcher);
    boot({1920, 1080}, draw);
    openBoard();
    // Arden is the selected hero from here on, so a tap on an equip button gives the pet to him.
    pick(HeroID::Arden);
  }
  Shown visibility(PetID id) {
    PetInventoryItem& c = cell(id);
    // Listed in the order of the fields of Shown.
    return {shown(c.levelObj),      shown(c.lockObj),     shown(c.requireStageObj), shown(c.buttonUnlockByCrystal),
            shown(c.buttonUpgrade), shown(c.buttonEquip), shown(c.buttonRemove)};
  }
};

TEST_F(PetInventoryTest, OneCellPerPetInTheRegistrysOrder) {
  start(1);
  const auto& registry = ResourcesData::GetPetDatabases();
  ASSERT_EQ(pets->items.size(), registry.size());
  // The records themselves are compared, not their names, so a cell holding a copy of a record
  // would fail too.
  for (size_t i = 0; i < registry.size(); ++i) EXPECT_EQ(pets->items[i]->petDatabase, registry[i]) << i;
  // A second call must find the list already there; adding the cells again would double the count.
  pets->GenerateListPet();
  EXPECT_EQ(pets->items.size(), registry.size()) << "built once";
}

TEST_F(PetInventoryTest, WhatACellOffersFollowsUnlockStageCarrierAndLevel) {
  struct Case {
    const char* name;
    bool unlocked;
    int stage;  // angel asks for stage 3
    bool carried;
    int level;
    Shown expected;
  };
  // Reading down the table: at stage 2 the angel shows the lock and the stage it needs, and at
  // stage 3 the unlock button replaces that stage. Once owned, the level and upgrade button
  // appear. Being carried swaps equip for remove, and level 20 takes the upgrade button away while
  // 19 still has it.
  const Case cases[] = {
      {"locked below its stage", false, 2, false, 1, {false, true, true, false, false, false, false}},
      {"locked at its stage", false, 3, false, 1, {false, true, false, true, false, false, false}},
      {"owned and free", true, 3, false, 1, {true, false, false, false, true, true, false}},
      {"owned and carried", true, 3, true, 1, {true, false, false, false, true, false, true}},
      {"at level 19", true, 3, false, 19, {true, false, false, false, true, true, false}},
      {"at level 20", true, 3, false, 20, {true, false, false, false, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the unlock, level and carrier of the case before would still be in the save.
    store.deleteAll();
    if (c.unlocked) GameDatas::UnlockPet(PetID::angel);
    GameDatas::SetPetLevel(PetID::angel, c.level);
    // The carrier is not the selected hero, so this row also shows that a pet held by someone else
    // offers remove rather than equip.
    if (c.carried) GameDatas::SetPetEquippedHero(HeroID::fariosArcher, PetID::angel);
    start(c.stage);
    EXPECT_EQ(visibility(PetID::angel), c.expected);
  }
}

TEST_F(PetInventoryTest, ACellReadsTheSaveAgainWhenItsPageIsShownAgain) {
  start(2);
  EXPECT_TRUE(shown(cell(PetID::angel).requireStageObj));
  // The stage is raised while the page is hidden, so the new buttons can only come from reading
  // the save at or after the moment the page returns.
  pets->gameObject().setActive(false);
  GameDatas::StageCurrent(3);  // a stage won meanwhile
  pets->gameObject().setActive(true);
  EXPECT_FALSE(shown(cell(PetID::angel).requireStageObj));
  EXPECT_TRUE(shown(cell(PetID::angel).buttonUnlockByCrystal));
}

TEST_F(PetInventoryTest, ACellShowsThePetsNumbersAtItsLevel) {
  // The angel gets a level but is not unlocked, so its texts have to be filled in on a locked cell
  // as well.
  GameDatas::SetPetLevel(PetID::angel, 3);
  start(5, true);
  PetInventoryItem& angel = cell(PetID::angel);
  EXPECT_EQ(text(angel.nameText), "Angel");
  EXPECT_EQ(text(angel.levelText), "3");
  // Two levels above 1 add 10 %, so 10 becomes 11; health below grows the same way, 200 plus 20 %
  // being 240.
  EXPECT_EQ(text(angel.damageText), "11") << "10, +5 % a level above 1";
  EXPECT_EQ(text(angel.healthyText), "240") << "200, +10 % a level above 1";
  EXPECT_EQ(text(angel.rangeText), "1.5");
  // The text shows attacks per second, the inverse of the interval: 1 / 1.2 is 0.833, cut to two
  // decimals.
  EXPECT_EQ(text(angel.speedAttackText), "0.83") << "one attack every 1.2 s";
  EXPECT_EQ(text(angel.crystalUnlockText), TextIcon::crystal + " 200");
  // The price is the current level times 1200, here 3 x 1200.
  EXPECT_EQ(text(angel.gemUpgradeText), TextIcon::gem + " 3600");
  EXPECT_EQ(spriteOf(angel.icon), "pet_large_angel");
  EXPECT_FALSE(text(angel.describeText).empty());
  EXPECT_EQ(text(cell(PetID::gobest).stageRequireText), "Unlocks at stage 23.");

  GameDatas::SetPetLevel(PetID::angel, 19);
  // The level was written straight to the save, so the cell is set up again with the same record
  // before its price is read: 19 x 1200 is 22800.
  angel.Setup(angel.petDatabase);
  EXPECT_EQ(text(angel.gemUpgradeText), TextIcon::gem + " 22800");
}

TEST_F(PetInventoryTest, UnlockingTakesTheCrystalsAndTheCellOpens) {
  // Exactly the price, so this also proves that a balance equal to the cost is enough and ends at
  // zero.
  GameDatas::Crystal(200);
  start(3);
  tap(*cell(PetID::angel).buttonUnlockByCrystal);
  EXPECT_EQ(GameDatas::Crystal(), 0);
  EXPECT_TRUE(GameDatas::IsUnlockedPet(PetID::angel));
  EXPECT_EQ(visibility(PetID::angel), (Shown{true, false, false, false, true, true, false}));
  EXPECT_TRUE(shown(cell(PetID::angel).unlockEffect));
  // A sound still blocked against repeats is taken as the sign that it has just been played.
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("unlock"));
  run(1.0);
  EXPECT_FALSE(shown(cell(PetID::angel).unlockEffect)) << "the flash goes out by itself";
}

TEST_F(PetInventoryTest, ShortOfCurrencyNothingChanges) {
  // Both balances are one short: the angel costs 200 crystals and the servant's first level 1200
  // gems. A check that let an equal or smaller balance through by one would be caught here.
  GameDatas::Crystal(199);
  GameDatas::Gem(1199);
  GameDatas::UnlockPet(PetID::servant);
  start(3);
  tap(*cell(PetID::angel).buttonUnlockByCrystal);
  EXPECT_FALSE(GameDatas::IsUnlockedPet(PetID::angel));
  EXPECT_EQ(GameDatas::Crystal(), 199);
  tap(*cell(PetID::servant).buttonUpgrade);
  EXPECT_EQ(GameDatas::GetPetLevel(PetID::servant), 1);
  EXPECT_EQ(GameDatas::Gem(), 1199);
  // The shortage message is given half a second to appear before it is looked for.
  run(0.5);
  EXPECT_TRUE(shortageShown());
}

TEST_F(PetInventoryTest, LevellingPaysLevelTimes1200GemsUpToTwenty) {
  GameDatas::UnlockPet(PetID::angel);
  GameDatas::SetPetLevel(PetID::angel, 18);
  // The sum covers 18 x 1200 and 19 x 1200 with 5 gems over, so a wrong price on either step shows
  // up in the balance that remains.
  GameDatas::Gem(21600 + 22800 + 5);
  start(3);
  tap(*cell(PetID::angel).buttonUpgrade);
  EXPECT_EQ(GameDatas::GetPetLevel(PetID::angel), 19);
  EXPECT_EQ(GameDatas::Gem(), 22800 + 5);
  EXPECT_EQ(text(cell(PetID::angel).levelText), "19");
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("upgrade_success"));
  tap(*cell(PetID::angel).buttonUpgrade);
  EXPECT_EQ(GameDatas::GetPetLevel(PetID::angel), 20);
  EXPECT_EQ(GameDatas::Gem(), 5);
  EXPECT_FALSE(shown(cell(PetID::angel).buttonUpgrade)) << "20 is the top";
}

TEST_F(PetInventoryTest, GivingAPetToAHeroWithAnotherFreesTheOther) {
  GameDatas::UnlockPet(PetID::angel);
  GameDatas::UnlockPet(PetID::servant);
  start(5, true);
  EXPECT_FALSE(pet->image->enabled()) << "Arden carries nothing yet";
  tap(*cell(PetID::angel).buttonEquip);
  // The raw key is read on purpose: saves hold the pet's number under the hero's name. Renaming
  // the key or renumbering the pets would change what existing saves mean.
  EXPECT_EQ(SavePrefs::GetInt("PetEquippedHeroArden", -1), static_cast<int>(PetID::angel));
  EXPECT_TRUE(pet->image->enabled());
  EXPECT_EQ(spriteOf(pet->image), "pet_large_angel");
  EXPECT_TRUE(shown(cell(PetID::angel).buttonRemove));
  EXPECT_TRUE(cell(PetID::angel).iconHero->enabled());
  // A missing sprite is compared as an empty name, so the test reports a mismatch instead of
  // following a null pointer.
  EXPECT_EQ(cell(PetID::angel).iconHero->sprite() ? cell(PetID::angel).iconHero->sprite()->name : "",
            ResourcesData::GetHeroDatabase(HeroID::Arden)->largeImage());
  EXPECT_FALSE(cell(PetID::servant).iconHero->enabled());

  // The angel is not taken back first. A hero holds one pet, so giving the servant must replace
  // it, and the angel's cell has to refresh although it was not the one tapped.
  tap(*cell(PetID::servant).buttonEquip);
  EXPECT_EQ(GameDatas::GetPetEquippedHero(HeroID::Arden), PetID::servant);
  EXPECT_EQ(spriteOf(pet->image), "pet_large_servant");
  EXPECT_TRUE(shown(cell(PetID::angel).buttonEquip)) << "the angel is free again";
  EXPECT_FALSE(cell(PetID::angel).iconHero->enabled());
  EXPECT_TRUE(shown(cell(PetID::servant).buttonRemove));

  tap(*cell(PetID::servant).buttonRemove);
  EXPECT_EQ(GameDatas::GetPetEquippedHero(HeroID::Arden), PetID::none);
  EXPECT_FALSE(pet->image->enabled());
  EXPECT_TRUE(shown(cell(PetID::servant).buttonEquip));
}

TEST_F(PetInventoryTest, TakingBackAPetTwoHeroesHoldFreesItFromBoth) {
  // An old save can hold one pet on two heroes.
  GameDatas::UnlockPet(PetID::angel);
  GameDatas::SetPetEquippedHero(HeroID::Arden, PetID::angel);
  GameDatas::SetPetEquippedHero(HeroID::fariosArcher, PetID::angel);
  start(5);
  // Arden is the selected hero, yet the archer's hold must go as well; clearing only the selected
  // hero would leave the cell on remove.
  tap(*cell(PetID::angel).buttonRemove);
  EXPECT_EQ(GameDatas::GetPetEquippedHero(HeroID::Arden), PetID::none);
  EXPECT_EQ(GameDatas::GetPetEquippedHero(HeroID::fariosArcher), PetID::none);
  EXPECT_TRUE(shown(cell(PetID::angel).buttonEquip));
}

TEST_F(PetInventoryTest, ThePictureShowsNothingForAPetWithoutARecord) {
  start(5);
  // The picture is turned on with a known pet first, so that the next check sees it being turned
  // off and not merely left off.
  pet->Setup(PetID::angel);
  EXPECT_TRUE(pet->image->enabled());
  // No pet has the number 99; the picture must cope with a value that has no record, not only with
  // none.
  pet->Setup(static_cast<PetID>(99));
  EXPECT_FALSE(pet->image->enabled());
  pet->Setup(PetID::none);
  EXPECT_FALSE(pet->image->enabled());
}

TEST_F(PetInventoryTest, ShowPetScrollsToThePetsCell) {
  start(5);
  ScrollRectFixed& scroll = *pets->scrollRect;
  scrollTo(PetID::gobest);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 0.02f) << "the last pet: the list's bottom";
  scrollTo(PetID::angel);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 0.02f) << "the first pet: its top";
  scrollTo(PetID::ducky);
  // The position runs from 1 at the top to 0 at the bottom, and a pet's share is its index over
  // the count less one. Ducky at 8 of 10 steps gives 0.2.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 8.0f / 10.0f, 0.02f);
}

TEST_F(PetInventoryTest, ShowPetInAListOfOnePetStaysAtTheTop) {
  start(5);
  // A list with a single pet: the scroll's end has no count to divide by.
  for (size_t i = 1; i < pets->items.size(); ++i) pets->items[i]->gameObject().setActive(false);
  // The other cells are hidden before this, since they can no longer be reached through the list
  // once it is cut.
  pets->items.resize(1);
  pets->petInventoryParent->getComponent<eng::RectTransform>()->setSizeDelta({0, pets->cellHeight});
  scrollTo(PetID::angel);
  const float y = pets->scrollRect->verticalNormalizedPosition();
  // With one pet the count less one is zero, and 0 / 0 would give a position that is not a number.
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_EQ(pets->petInventoryParent->getComponent<eng::RectTransform>()->anchoredPosition().y, 0.0f);
}

}  // namespace
