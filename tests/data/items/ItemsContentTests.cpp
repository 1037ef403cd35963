/*
 * Checks the rules that item, map and equipment data compute from their fields: how much stock a
 * battle may take, how a stage is titled, and how bonuses and prices grow. Each test fills a
 * database object by hand and, where text is shown, supplies the texts as lines of key, tab and
 * text. Battle stock also depends on the items registered through GameDatas::itemsUsed, so the
 * order of those calls matters.
 */
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/EquipmentDatabase.h"
#include "data/GameDatas.h"
#include "data/ItemDatabase.h"
#include "data/MapDatabase.h"

namespace {

using ItemsContentTest = DataTest;

// With 7 owned and a cap of 3, count() is 3. Once the item is chosen for battle the inventory
// shows 7 - 3 = 4, and choosing another item instead brings it back to 7.
TEST_F(ItemsContentTest, ABattleTakesTheStockUpToItsCapAndTheRestStaysBehind) {
  ItemDatabase item;
  item.itemID = ItemID::stuny;
  item.maxUsed = 3;
  auto& posts = listen(EventID::ItemsQuantityChanged);
  item.quantity(7);
  EXPECT_EQ(posts.size(), 1u);
  EXPECT_EQ(item.count(), 3);
  GameDatas::itemsUsed({ItemID::stuny});
  EXPECT_EQ(item.countInventory(), 4);
  GameDatas::itemsUsed({ItemID::hellfire});
  EXPECT_EQ(item.countInventory(), 7);
  item.quantity(0);
  EXPECT_EQ(item.count(), 0);
  EXPECT_EQ(item.countInventory(), 0);
}

TEST_F(ItemsContentTest, StageTitlesNumberTheStage) {
  useTexts("stage_name_12\tFrozen Pass\nstage_mission_2\tKeep all lives\n");
  MapDatabase map;
  map.stage = 12;
  EXPECT_EQ(map.mapName(), "12. Frozen Pass");
  auto missions = map.GetMissionDatas();
  ASSERT_EQ(missions.size(), 3u);
  // Mission text keys count from 1 while the list counts from 0, so stage_mission_2 lands at index
  // 1.
  EXPECT_EQ(missions[1].first, "Keep all lives");
  EXPECT_TRUE(missions[2].second);
}

// A member pointer picks the one bonus each case looks at, so a single loop covers different
// fields. Rank 0 still gives a bonus for gold, and adding two sets of abilities adds them field by
// field.
TEST_F(ItemsContentTest, EquipmentBonusesGrowWithRankAndLevel) {
  struct Case {
    EquipmentID kind;
    int rank, level;
    float EquipmentAbilities::*field;
    float value;
  } cases[] = {
      {EquipmentID::armor, 1, 1, &EquipmentAbilities::reduceDamageReceived, 0.01f},
      {EquipmentID::armor, 5, 30, &EquipmentAbilities::reduceDamageReceived, 0.117f},
      {EquipmentID::clock, 3, 10, &EquipmentAbilities::decreaseTimeRevivalHero, 1.9f},
      {EquipmentID::stun, 1, 11, &EquipmentAbilities::increaseRatioStun, 0.014f},
      {EquipmentID::gold, 0, 1, &EquipmentAbilities::increasePecentageGoldFromKillEnemies, 0.02f},
  };
  for (const Case& c : cases) {
    EquipmentDatabase kind;
    kind.equipmentID = c.kind;
    EquipmentAbilities a = kind.GetAbilities(c.rank, c.level);
    EXPECT_NEAR(a.*c.field, c.value, 1e-6f) << static_cast<int>(c.kind) << " rank " << c.rank << " level " << c.level;
    EXPECT_FLOAT_EQ((a + a).*c.field, 2 * (a.*c.field));
  }
  // With no kind set there are no bonuses, whatever the rank and level.
  EquipmentDatabase none;
  EXPECT_TRUE(none.GetAbilities(5, 30).GetDescribes().empty());
  EXPECT_EQ(none.GetAbilities(5, 30).GetDescribesParagraph(), "");
}

TEST_F(ItemsContentTest, EquipmentCapsAndPrices) {
  EXPECT_EQ(EquipmentDatabase::levelMax, 30);
  EXPECT_EQ(EquipmentDatabase::rankMax, 5);
  EquipmentDatabase kind;
  EXPECT_EQ(kind.GetPriceUpgradeLevel(1), 46);
  // Level 29 is the last one below the cap of 30. The price rises by 168 over these 28 levels, 6 a
  // level on average.
  EXPECT_EQ(kind.GetPriceUpgradeLevel(29), 214);
}

TEST_F(ItemsContentTest, BonusLinesShowPercentsExceptSeconds) {
  useTexts(
      "equipment_ability_reduceDamageReceived_describe\tArmor {0}%\n"
      "equipment_ability_decreaseTimeRevivalHero_describe\tRevive {0}s faster\n");
  EquipmentDatabase armor;
  armor.equipmentID = EquipmentID::armor;
  EquipmentDatabase clock;
  clock.equipmentID = EquipmentID::clock;
  EquipmentAbilities both = armor.GetAbilities(5, 30) + clock.GetAbilities(3, 10);
  // Fractions are shown times 100, so 0.117 reads 11.7, while seconds are shown as they are.
  // Bonuses that are zero get no line, and in the paragraph form the last line ends with a newline
  // too.
  EXPECT_EQ(both.GetDescribes(), (std::vector<std::string>{"Armor 11.7%", "Revive 1.9s faster"}));
  EXPECT_EQ(both.GetDescribesParagraph(), "Armor 11.7%\nRevive 1.9s faster\n");
}

}  // namespace
