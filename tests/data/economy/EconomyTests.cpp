/*
 * Checks how gems and crystals are spent and saved, and what the VIP levels give. GamePurchaser
 * compares the price with the balance in GameDatas, takes it, and only then runs the callback.
 * GameDatas writes through whichever preferences store is installed, which lets one test swap in a
 * store on disk and reopen it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataFixture.h"
#include "data/GameDatas.h"
#include "data/economy/GamePurchaser.h"
#include "data/economy/VipBenefit.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/NotificationManager.h"

namespace {

using EconomyTest = DataTest;

TEST_F(EconomyTest, SpendingChecksThenPaysBeforeTheCallback) {
  GameDatas::Gem(100);
  int seen = -1;
  // The price equals the whole balance, which is still enough. The callback reads 0, so the
  // payment is made before it runs.
  GamePurchaser::UseGem(100, [&] { seen = GameDatas::Gem(); });
  EXPECT_EQ(seen, 0);

  GameDatas::Gem(99);
  bool called = false;
  GamePurchaser::UseGem(100, [&] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(GameDatas::Gem(), 99);

  auto& crystals = listen(EventID::CrystalChanged);
  // A price of 0 goes through as a purchase and still posts the change event once. The callback
  // can be left out.
  GamePurchaser::UseCrystal(0);
  EXPECT_EQ(crystals.size(), 1u);
}

TEST_F(EconomyTest, ANegativePriceNeverPaysThePlayer) {
  GameDatas::Gem(10);
  GameDatas::Crystal(10);
  bool called = false;
  // Subtracting -500 from 10 would leave 510, so a negative price is refused with a logged error,
  // and neither the balance nor the callback is touched.
  GamePurchaser::UseGem(-500, [&] { called = true; });
  GamePurchaser::UseCrystal(-500, [&] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(GameDatas::Gem(), 10);
  EXPECT_EQ(GameDatas::Crystal(), 10);
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(EconomyTest, BalancesSurviveARestartOfTheStore) {
  // The process id in the name keeps test runs at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("vardel_economy_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    eng::Prefs disk;
    ASSERT_TRUE(disk.open(dir));
    setFoundationPrefs(&disk);
    GameDatas::Gem(500);
    GameDatas::Crystal(80);
    // The gems end at 500 - 120 = 380. The crystals end at 80 + 15 = 95, since the later request
    // for 200 is more than they hold.
    GamePurchaser::UseGem(120);
    auto earned = Gift::Read(Json::parse(R"({"kind": "CrystalGift", "name": "Crystal", "count": 15})"), "test");
    earned->Use();
    GamePurchaser::UseCrystal(200);  // too few: nothing spent
    disk.save();
    // The fixture's store is put back before the block ends, because the installed pointer would
    // otherwise outlive the local disk store.
    setFoundationPrefs(&store);
  }
  {
    eng::Prefs disk;
    ASSERT_TRUE(disk.open(dir));
    setFoundationPrefs(&disk);
    EXPECT_EQ(GameDatas::Gem(), 380);
    EXPECT_EQ(GameDatas::Crystal(), 95);
    setFoundationPrefs(&store);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(EconomyTest, VipBenefitsAddUpByLevel) {
  EXPECT_FLOAT_EQ(VipBenefit::GetBenefit(7).ratioDamageItem, 0.2f);
  EXPECT_FLOAT_EQ(VipBenefit::GetBenefit(6).ratioDamageItem, 0.1f);
  EXPECT_TRUE(VipBenefit::GetBenefit(6).rebornHeroImediate);
  EXPECT_EQ(VipBenefit::GetBenefit(0), VipBenefit());
  // Levels above 10 read as level 10.
  EXPECT_EQ(VipBenefit::GetBenefit(25), VipBenefit::GetBenefit(10));
  EXPECT_EQ(VipBenefit::current(), VipBenefit());  // the VIP level is capped at 0
}

TEST_F(EconomyTest, VipTextsListWhatALevelAdds) {
  useTexts(
      "vip_benefit_NoBenefit\tNo benefit\nvip_benefit_goldAddition\t+{0} start gold\n"
      "vip_benefit_ratioDamageItem\tItems +{0}%\nvip_includePrevios\tIncludes previous levels\n");
  // The benefit's own text keeps the "No benefit" line at level 1. VIPDatabase::describes leaves
  // it out and closes with the coloured line about previous levels.
  EXPECT_EQ(VipBenefit::GetBenefit(1).GetDescribes(),
            (std::vector<std::string>{"No benefit", "+100 " + TextIcon::gold + " start gold"}));
  VIPDatabase one;
  one.level = 1;
  auto lines = one.describes();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "+100 " + TextIcon::gold + " start gold");
  EXPECT_EQ(lines[1], "<color=#FFEB04FF>Includes previous levels</color>");
  EXPECT_EQ(one.vipName(), "VIP 1");

  VIPDatabase seven;
  seven.level = 7;
  auto added = seven.describes();
  // The line shows the total of 20% reached at level 7, not the step of 10% from level 6, so the
  // lower figure must not appear as well.
  EXPECT_NE(std::find(added.begin(), added.end(), "Items +20%"), added.end());
  EXPECT_EQ(std::find(added.begin(), added.end(), "Items +10%"), added.end());
}

}  // namespace
