// Where pieces of equipment come from: three-star wins from stage 19 find a
// rank-1 piece for the hero who leads the deck.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/GameDatas.h"
#include "data/Gift.h"
#include "data/HeroCloudData.h"
#include "foundation/ExtensionMethods.h"

namespace {

using Piece = HeroCloudData::Equipment;

// Gifts are read from JSON as authored data would be, and the hero's pieces are fetched anew
// through GameDatas. piecesOf returns by value, so call it after Use() to see the new pieces.
class EquipmentGiftTest : public DataTest {
 protected:
  static std::shared_ptr<Gift> read(const char* json) { return Gift::Read(Json::parse(json), "test"); }
  static HeroEquipments piecesOf(HeroID id) { return GameDatas::GetEquipmentHero(id); }
};

// The first hero in the used list is the leader and receives all pieces of the gift, here two
// equal rings, and the second hero gets none. With an empty deck the gift falls to a hero the
// player owns.
TEST_F(EquipmentGiftTest, TheLeaderOfTheDeckGetsThePiecesElseTheFirstOwnedHero) {
  auto gift = read(R"({"kind": "EquipmentGift", "name": "Equipment", "count": 2, "equipmentID": "ring",
                       "rank": 2, "level": 4})");
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->GetGiftType(), "Equipmentring");
  // The shown name comes from the text key of the equipment kind, not from the "name" in the JSON.
  EXPECT_EQ(gift->GetName(), language::LanguageManager::GetText("equipment_name_ring"));
  GameDatas::heroesUsed({HeroID::RedDeath, HeroID::Arden});
  gift->Use();
  HeroEquipments red = piecesOf(HeroID::RedDeath);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_EQ(*red.tryGet(1), (Piece{EquipmentID::ring, 2, 4, false}));
  EXPECT_TRUE(piecesOf(HeroID::Arden).size() == 0);

  GameDatas::heroesUsed({});
  GameDatas::UnlockHero(HeroID::Arden);
  read(R"({"kind": "EquipmentGift", "name": "Equipment", "count": 1, "equipmentID": "clock", "rank": 9,
           "level": 0})")
      ->Use();
  // Out-of-range authoring is held to the caps.
  EXPECT_EQ(*piecesOf(HeroID::Arden).tryGet(0), (Piece{EquipmentID::clock, 5, 1, false}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Reading a bad gift still yields an object, so Use() can be called on it. Neither a count of 0
// nor the kind "none" adds a piece, and an error is recorded.
TEST_F(EquipmentGiftTest, ABadGiftGivesNothingAndSaysWhy) {
  GameDatas::heroesUsed({HeroID::Arden});
  read(R"({"kind": "EquipmentGift", "name": "Equipment", "count": 0, "equipmentID": "ring"})")->Use();
  read(R"({"kind": "EquipmentGift", "name": "Equipment", "count": 1, "equipmentID": "none"})")->Use();
  EXPECT_EQ(piecesOf(HeroID::Arden).size(), 0u);
  EXPECT_FALSE(errors.empty());
}

TEST_F(EquipmentGiftTest, ThreeStarWinsFromStage19FindOneKindPerStage) {
  // Collects the equipment kinds among the gifts of a normal win, without the one-time gifts. A
  // stage that has no table gives an empty list, the same as a stage whose table holds no
  // equipment.
  auto equipmentIn = [](int stage, int stars) {
    std::vector<std::string> kinds;
    auto table = ResourcesData::GetRewardsVictory(stage);
    if (!table) return kinds;
    for (const auto& gift : table->GetGifts(GameLevel::normal, stars, false))
      if (auto* e = dynamic_cast<EquipmentGift*>(gift.get())) {
        EXPECT_EQ(e->count, 1);
        EXPECT_EQ(e->rank, 1);
        EXPECT_EQ(e->templates, "icon_equipment_" + ExtensionMethods::ToStringCached(e->equipmentID));
        kinds.push_back(ExtensionMethods::ToStringCached(e->equipmentID));
      }
    return kinds;
  };
  EXPECT_TRUE(equipmentIn(18, 3).empty());
  // The same stage gives nothing at two stars. Armor comes back at stage 29, ten stages later.
  EXPECT_EQ(equipmentIn(19, 3), std::vector<std::string>{"armor"});
  EXPECT_TRUE(equipmentIn(19, 2).empty());
  EXPECT_EQ(equipmentIn(20, 3), std::vector<std::string>{"shoes"});
  EXPECT_EQ(equipmentIn(29, 3), std::vector<std::string>{"armor"});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
