/*
 * Pins pet growth, prices, the level cap and ownership, using a registry of two heroes and one
 * servant pet. Levels and worn pets are set through the records, and the tests read back what the
 * records derive from them. GetData() returns scaled stats while the authored data stays as
 * loaded.
 */
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/GameDatas.h"
#include "data/PetDatabase.h"

namespace {

class PetProgressTest : public DataTest {
 protected:
  PetProgressTest() {
    useRegistry(R"({
      "heroDatabases": [{"name": "Arden", "Name": "Arden", "heroID": "Arden"},
                        {"name": "RedDeath", "Name": "RedDeath", "heroID": "RedDeath"}],
      "petDatabases": [{"name": "servant", "petID": "servant", "unlockAwake": true, "stageRequire": 8,
                        "data": {"damage": 40, "maxHp": 200, "goldProduction": 70}}]})");
  }
  static std::shared_ptr<PetDatabase> servant() { return ResourcesData::GetPetDatabase(PetID::servant); }
};

TEST_F(PetProgressTest, StatsGrowOnACopyByLevel) {
  auto pet = servant();
  EXPECT_EQ(pet->level(), 1);
  auto atOne = std::dynamic_pointer_cast<ServantData>(pet->GetData());
  ASSERT_TRUE(atOne);
  EXPECT_FLOAT_EQ(atOne->damage, 40);
  EXPECT_EQ(atOne->goldProduction, 70);  // the kind's own record is kept

  pet->level(11);
  auto atEleven = std::dynamic_pointer_cast<AttackData>(pet->GetData());
  // Each level above 1 adds 5% of the base: ten steps give 40 + 10 * 2 = 60 damage and 200 + 10 *
  // 20 = 400 maxHp.
  EXPECT_FLOAT_EQ(atEleven->damage, 60);
  EXPECT_FLOAT_EQ(atEleven->maxHp, 400);
  auto atCap = std::dynamic_pointer_cast<AttackData>(pet->GetData(pet->data, PetDatabase::levelMax));
  // The cap is 19 steps above level 1: 40 + 19 * 2 = 78, and 200 + 19 * 20 = 580.
  EXPECT_FLOAT_EQ(atCap->damage, 78);
  EXPECT_FLOAT_EQ(atCap->maxHp, 580);
  EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<AttackData>(pet->data)->damage, 40);  // authored record untouched
}

TEST_F(PetProgressTest, LevelsPricesAndTheCap) {
  auto pet = servant();
  EXPECT_EQ(pet->priceUpgradeForLevel(), 1200);
  // The price is 1200 times the current level: 19 * 1200 = 22800.
  EXPECT_EQ(PetDatabase::PriceUpgradeForLevel(19), 22800);
  auto& upgraded = listen(EventID::PetUpgraded);
  // One level below the cap, so a single upgrade reaches it.
  pet->level(19);
  EXPECT_FALSE(pet->IsMaxLevel());
  pet->UpgradeLevel();
  EXPECT_TRUE(pet->IsMaxLevel());
  ASSERT_EQ(upgraded.size(), 1u);
  EXPECT_EQ(std::any_cast<PetID>(upgraded[0]), PetID::servant);
}

TEST_F(PetProgressTest, OwnedByStageOrUnlockAndWornByTheFirstHeroInOrder) {
  auto pet = servant();
  GameDatas::StageCurrent(7);
  EXPECT_FALSE(pet->unlocked());
  GameDatas::StageCurrent(8);
  EXPECT_TRUE(pet->unlocked());
  EXPECT_FALSE(GameDatas::IsUnlockedPet(PetID::servant));

  EXPECT_EQ(pet->heroEquipped(), HeroID::none);
  // RedDeath puts the pet on first, yet Arden is reported, because Arden comes first in the
  // registry.
  ResourcesData::GetHeroDatabase(HeroID::RedDeath)->EquipPet(PetID::servant);
  ResourcesData::GetHeroDatabase(HeroID::Arden)->EquipPet(PetID::servant);
  EXPECT_EQ(pet->heroEquipped(), HeroID::Arden);
}

}  // namespace
