/*
 * Pins the rules for hero levels, experience, ownership, intrinsic perks and equipment.
 * HeroProgressTest feeds DataTest a three-hero registry, and its tests change a hero record, then
 * read the result back through the record, GameDatas or the text held by SavePrefs. Event
 * listeners are opened before the calls whose events are counted. ShippedHeroesTest installs no
 * registry of its own and checks that the hero and pet data it gets is consistent.
 */
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/GameDatas.h"
#include "data/HeroCloudData.h"
#include "foundation/SavePrefs.h"

namespace {

class HeroProgressTest : public DataTest {
 protected:
  // The three heroes differ in how they are owned: Arden by stage from stage 1, MoonFang by stage
  // from stage 6, and RedDeath only through Unlock(). The unlock and sale tests depend on this mix
  // and on the order of the list.
  HeroProgressTest() {
    useRegistry(R"({"heroDatabases": [
      {"name": "Arden", "Name": "Arden", "heroID": "Arden", "levelMax": 30, "unlockAwake": true, "stageOpen": 1,
       "levelToUnlockIntrinsic": [1, 5, 10, 20], "PassiveLvs": ["ArdenArmy", "ArdenSkill"]},
      {"name": "RedDeath", "Name": "RedDeath", "heroID": "RedDeath", "levelMax": 30},
      {"name": "MoonFang", "Name": "MoonFang", "heroID": "MoonFang", "levelMax": 30, "unlockAwake": true,
       "stageOpen": 6}]})");
  }
  static std::shared_ptr<HeroCloudData> hero(HeroID id) { return ResourcesData::GetHeroDatabase(id); }
};

// A -1 in either column means that the value is not checked for that level. Levels 0 and 1 share
// the same need of 3000.
TEST_F(HeroProgressTest, ExperienceNeedsAndPricesByLevel) {
  struct Case {
    int level, exp, price;
  } cases[] = {{0, 3000, -1}, {1, 3000, 100},  {2, 4000, 100},  {3, 5000, 200},  {4, 7000, -1},
               {5, 9000, 200}, {6, 11000, 300}, {8, 17000, 400}, {10, 27000, 600}, {15, 85000, 1500},
               {20, -1, 3800}};
  auto arden = hero(HeroID::Arden);
  for (const Case& c : cases) {
    if (c.exp >= 0) {
      EXPECT_EQ(HeroCloudData::ExpForLevel(c.level), c.exp) << "level " << c.level;
    }
    if (c.price < 0) continue;
    // The price is read from the hero's current level, so the level has to be set first;
    // ExpForLevel takes the level as an argument and needs no hero.
    arden->level(c.level);
    EXPECT_EQ(arden->priceUpgradeForLevel(), c.price) << "level " << c.level;
  }
}

TEST_F(HeroProgressTest, ALockedHeroReadsAsMaxedWithNothingOpen) {
  auto red = hero(HeroID::RedDeath);
  EXPECT_FALSE(red->unlocked());
  EXPECT_EQ(red->level(), 0);
  EXPECT_EQ(red->basicLevel(), 18);
  EXPECT_EQ(red->mainSkillLevel(), 18);
  // The negative value agrees with level 0 less the two 18s above: 0 - 18 - 18 = -36.
  EXPECT_EQ(red->upgradePoint(), -36);
  EXPECT_TRUE(red->isBasicMaxLevel());
  EXPECT_FALSE(red->IsUnlockedIntrinsic(0));
  EXPECT_EQ(red->GetIntrinsicName(1), "????");  // no passive perks

  auto moon = hero(HeroID::MoonFang);
  // Stage 5 is one short of MoonFang's stageOpen of 6, and stage 6 itself already counts.
  GameDatas::StageCurrent(5);
  EXPECT_FALSE(moon->unlocked());
  GameDatas::StageCurrent(6);
  EXPECT_TRUE(moon->unlocked());
  // Ownership by stage is worked out when asked; it does not set the unlock flag that GameDatas
  // keeps.
  EXPECT_FALSE(GameDatas::IsUnlockedHero(HeroID::MoonFang));
}

TEST_F(HeroProgressTest, TheLevelCapGivesAFullBarAndNoPrice) {
  auto arden = hero(HeroID::Arden);
  // 40 is above Arden's levelMax of 30, so the setter clamps it.
  arden->level(40);
  EXPECT_EQ(arden->level(), 30);
  EXPECT_TRUE(arden->IsMaxLevel());
  // At the cap exp() reports the full need of level 30, although the stored experience is 0, as
  // the last check shows.
  EXPECT_EQ(arden->exp(), HeroCloudData::ExpForLevel(30));
  EXPECT_EQ(arden->priceUpgradeForLevel(), 0);
  arden->exp(50);  // nothing is stored at the cap
  EXPECT_EQ(GameDatas::GetHeroExpCurrent(HeroID::Arden), 0);
}

TEST_F(HeroProgressTest, ExperienceClimbsLevelsSpendingEachNeed) {
  auto arden = hero(HeroID::Arden);
  arden->level(2);
  arden->exp(10000);  // 4000 at level 2, 5000 at level 3
  // 10000 - 4000 - 5000 leaves 1000, which is below the 7000 needed at level 4, so the climb stops
  // there.
  EXPECT_EQ(arden->level(), 4);
  EXPECT_EQ(arden->exp(), 1000);

  arden->level(9);
  // Opened after level(9), so that only what UpgradeLevel() announces is counted.
  auto& upgraded = listen(EventID::HeroUpgraded);
  arden->UpgradeLevel();
  EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::Arden), 10);
  EXPECT_EQ(GameDatas::GetHeroExpCurrent(HeroID::Arden), 0);
  EXPECT_EQ(upgraded.size(), 1u);
  // Arden's levelToUnlockIntrinsic is 1, 5, 10, 20: level 10 just reaches index 2, while index 3
  // waits for level 20.
  EXPECT_TRUE(arden->IsUnlockedIntrinsic(2));
  EXPECT_FALSE(arden->IsUnlockedIntrinsic(3));
}

TEST_F(HeroProgressTest, UnlockingNamesTheNextHeroForSaleOnlyWhenNoneIsNamed) {
  auto red = hero(HeroID::RedDeath);
  auto& unlocked = listen(EventID::HeroUnlocked);
  red->Unlock();
  EXPECT_TRUE(red->unlocked());
  EXPECT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(GameDatas::saleHeroID(), HeroID::MoonFang);  // Arden owns itself from stage 1
  GameDatas::StageCurrent(6);
  hero(HeroID::MoonFang)->Unlock();
  EXPECT_EQ(GameDatas::saleHeroID(), HeroID::MoonFang);  // already named: left

  // Clearing the name makes the next Unlock() search again. By now Arden is owned by stage and the
  // other two are unlocked, so the search finds nobody.
  GameDatas::saleHeroID(HeroID::none);
  hero(HeroID::MoonFang)->Unlock();
  EXPECT_EQ(GameDatas::saleHeroID(), HeroID::none);  // every hero owned
}

TEST_F(HeroProgressTest, EquipmentKeysFollowTheLastKeyAndSaveInOrder) {
  auto arden = hero(HeroID::Arden);
  auto& changed = listen(EventID::HeroEquipmentChanged);
  for (int i = 0; i < 3; ++i) arden->AddEquipment({EquipmentID::armor, 1, 1, false});
  // The three adds took keys 0, 1 and 2. With 2 removed the last key is 1, so the ring gets key 2
  // again.
  arden->RemoveEquipment(2);
  arden->AddEquipment({EquipmentID::ring, 2, 4, true});
  EXPECT_TRUE(arden->GetEquipments().contains(2));
  EXPECT_EQ(std::get<0>(*arden->GetEquipments().tryGet(2)), EquipmentID::ring);

  // Removing the first key leaves a gap that is not refilled: the keys are 1 and 2, and the next
  // two pieces get 3 and 4.
  arden->RemoveEquipment(0);
  arden->AddEquipment({EquipmentID::clock, 1, 1, false});
  arden->AddEquipment({EquipmentID::gold, 1, 1, false});
  HeroEquipments saved = arden->GetEquipments();
  std::vector<int> keys;
  for (const auto& [k, piece] : saved) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(SavePrefs::GetString("EquipmentsHeroArden", "").substr(0, 5), "{\"1\":");
  // One event for each change: three adds, a remove, an add, a remove and two more adds make 8.
  EXPECT_EQ(changed.size(), 8u);

  // A save whose keys are out of order still gets a fresh key.
  SavePrefs::SetString("EquipmentsHeroArden", R"({"1":{"Item1":1,"Item2":1,"Item3":1,"Item4":false},)"
                                              R"("0":{"Item1":2,"Item2":1,"Item3":1,"Item4":false}})");
  // The last key in this save is 0, but the key after it, 1, is taken, so the new piece gets 2.
  // The saved order of 1 before 0 is kept.
  arden->AddEquipment({EquipmentID::stun, 1, 1, false});
  keys.clear();
  for (const auto& [k, piece] : arden->GetEquipments()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{1, 0, 2}));
}

TEST_F(HeroProgressTest, RanksRiseAndPiecesAreWornByKey) {
  auto arden = hero(HeroID::Arden);
  arden->AddEquipment({EquipmentID::skull, 1, 3, false});
  auto raised = arden->UpgradeRankEquipment(0);
  ASSERT_TRUE(raised);
  // Element 1 of the piece is its rank: it goes from 1 to 2 here, and to 5 with
  // UpgradeMaxRankEquipment. The 3 in element 2 does not limit it.
  EXPECT_EQ(std::get<1>(raised->second), 2);
  EXPECT_EQ(std::get<1>(arden->UpgradeMaxRankEquipment(0)->second), 5);
  // No piece has key 9, so the result is empty and one error is logged.
  EXPECT_FALSE(arden->UpgradeRankEquipment(9));
  EXPECT_EQ(errors.size(), 1u);

  arden->UseEquipment(0);
  EXPECT_EQ(arden->countEquipmentUsed(), 1);
  auto& changed = listen(EventID::HeroEquipmentChanged);
  arden->UseEquipment(7);  // missing: saved unchanged, still announced
  EXPECT_EQ(changed.size(), 1u);
  EXPECT_EQ(arden->countEquipmentUsed(), 1);
  arden->UnUseEquipment(0);
  EXPECT_EQ(arden->countEquipmentUsed(), 0);
}

}  // namespace

namespace {

using ShippedHeroesTest = DataTest;

// Guards the authored data: a hero added with a list of the wrong length fails here, under its own
// name in the trace.
TEST_F(ShippedHeroesTest, EveryHeroCanBeProgressedAndNamesItsIntrinsicPerks) {
  useTexts("ArdenRegen_name\tRegeneration\nLegendary_name\tLegend\n");
  const auto& heroes = ResourcesData::GetHeroDatabases();
  ASSERT_FALSE(heroes.empty());
  for (const auto& hero : heroes) {
    SCOPED_TRACE(hero->Name);
    EXPECT_GT(hero->levelMax, 1);
    EXPECT_GT(hero->timeReborn, 0);
    EXPECT_EQ(hero->levelToUnlockIntrinsic.size(), 4u);
    EXPECT_EQ(hero->iconIntrinsics.size(), 4u);
    // largeImages and priceUnlockSkins need one entry for each entry of sources.
    EXPECT_EQ(hero->largeImages.size(), hero->sources.size());
    EXPECT_EQ(hero->priceUnlockSkins.size(), hero->sources.size());
    EXPECT_GE(hero->maxSkin(), 1);
    EXPECT_TRUE(hero->PassiveLvs.empty() || hero->PassiveLvs.size() == 2u);
    for (PerkID perk : hero->PassiveLvs) EXPECT_TRUE(VardelCloudSetting::GetPerkCloudData(perk)) << static_cast<int>(perk);
    // The cloud settings hold a second record of the same hero, found by Name, and the two must
    // agree on passives and base upgrades.
    auto cloud = VardelCloudSetting::Instance().GetHeroData(hero->Name);
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->PassiveLvs, hero->PassiveLvs);
    EXPECT_FLOAT_EQ(cloud->UpgradeBase.GetNumber(ParameterPerk::Damage), hero->UpgradeBase.GetNumber(ParameterPerk::Damage));
  }
  auto arden = ResourcesData::GetHeroDatabase(HeroID::Arden);
  EXPECT_EQ(arden->GetIntrinsicName(1), "Regeneration");
  EXPECT_EQ(arden->GetIntrinsicName(3), "Legend");
  EXPECT_TRUE(errors.empty());
}

TEST_F(ShippedHeroesTest, EveryPetKeepsItsOwnSkillNumbers) {
  for (const auto& pet : ResourcesData::GetPetDatabases()) {
    SCOPED_TRACE(pet->name);
    // The assert ends the test before the next line dereferences the same cast.
    ASSERT_TRUE(std::dynamic_pointer_cast<PetData>(pet->data));
    EXPECT_GT(std::dynamic_pointer_cast<PetData>(pet->data)->damage, 0);
  }
  auto servant = std::dynamic_pointer_cast<ServantData>(ResourcesData::GetPetDatabase(PetID::servant)->data);
  ASSERT_TRUE(servant);
  // goldProduction exists on ServantData, so this checks that loading kept the specific type and
  // its number.
  EXPECT_EQ(servant->goldProduction, 50);
}

}  // namespace
