/*
 * Tests the saved player progress that GameDatas reads and writes: its starting values, save keys,
 * rules on change, events and survival of a restart. Most tests start on the fixture's empty
 * in-memory store, call setters, and look at the result from one of three sides: the getter, the
 * raw entry in SavePrefs, or the events posted. Gains of gems and quest points also feed a counter
 * in QuestValue, which is read back here. Values left by one call influence the next, so the order
 * of calls inside a test counts.
 */
#include "data/GameDatas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "DataFixture.h"
#include "data/QuestValue.h"
#include "foundation/SavePrefs.h"

namespace {

class GameDatasTest : public DataTest {};

using Heroes = std::vector<HeroID>;
using Towers = std::vector<TowerID>;
using Items = std::vector<ItemID>;

}  // namespace

// Nothing has been saved yet, so the getters answer with their defaults. Some of these are real
// content: a deck of one hero, four towers and two items.
TEST_F(GameDatasTest, AFreshStoreReadsTheStartingValues) {
  EXPECT_EQ(GameDatas::StageCurrent(), 1);
  EXPECT_EQ(GameDatas::WorldMapIndex(), 1);
  EXPECT_EQ(GameDatas::Gem(), 0);
  EXPECT_EQ(GameDatas::Crystal(), 0);
  EXPECT_EQ(GameDatas::Badges(), 0);
  EXPECT_EQ(GameDatas::QuestPoint(), 0);
  EXPECT_EQ(GameDatas::heroesUsed(), Heroes{HeroID::Arden});
  EXPECT_EQ(GameDatas::towersUsed(), (Towers{TowerID::turret, TowerID::trooper, TowerID::archer, TowerID::wizard}));
  EXPECT_EQ(GameDatas::itemsUsed(), (Items{ItemID::hellfire, ItemID::dynamicBox}));
  // Covers the hero identifiers 0 to 16, which read as level 1 without an entry.
  for (int id = 0; id <= 16; ++id) EXPECT_EQ(GameDatas::GetHeroLevel(static_cast<HeroID>(id)), 1);
  EXPECT_EQ(GameDatas::GetPetLevel(PetID::bunny), 1);
  EXPECT_EQ(GameDatas::GetPetEquippedHero(HeroID::Arden), PetID::none);
  EXPECT_TRUE(GameDatas::GetEquipmentHero(HeroID::Arden).empty());
  EXPECT_TRUE(GameDatas::IsHeroSkinUnlocked(HeroID::Crogi, 0));
  EXPECT_FALSE(GameDatas::IsHeroSkinUnlocked(HeroID::Crogi, 1));
  // Arden stands in the starting deck without an unlock entry, so being in the deck and being
  // unlocked are separate facts.
  EXPECT_FALSE(GameDatas::IsUnlockedHero(HeroID::Arden));
  EXPECT_EQ(GameDatas::Graphic(), 2);
  EXPECT_EQ(GameDatas::playerName(), "test");
  EXPECT_EQ(GameDatas::playerID(), "Test");
  EXPECT_EQ(GameDatas::GetStars(), 0);
  EXPECT_FALSE(GameDatas::TailentOpen());
}

// Each member writes its own entry under its exact key (read back raw).
TEST_F(GameDatasTest, MembersUseTheirSaveKeys) {
  struct Case {
    // The raw name in the store. Many keys contain enumerator names, as in StarsLevelhardStage5,
    // and a key that changes would no longer find the entry in an existing save.
    const char* key;
    std::function<void()> set;
    int expected;
  };
  // Flags are saved as 1 and an enumerator as its number, as with the pet ducky, which is stored
  // as 8.
  const Case cases[] = {
      {"WorldMapIndex", [] { GameDatas::WorldMapIndex(4); }, 4},
      {"StageCurrent", [] { GameDatas::StageCurrent(9); }, 9},
      {"StarsLevelhardStage5", [] { GameDatas::SetStarsStage(5, GameLevel::hard, 2); }, 2},
      {"StarsOldLevelveryHardStage12", [] { GameDatas::SetStarsOldStage(12, GameLevel::veryHard, 1); }, 1},
      {"KeyLevel7", [] { GameDatas::setKeyLevel(7, true); }, 1},
      {"EnemyShowedenemy42", [] { GameDatas::SetShowEnemy(EnemyID::enemy42); }, 1},
      {"TutorialSelectWorldMap", [] { GameDatas::tutorialSelectWorldMap(true); }, 1},
      {"Gem", [] { GameDatas::Gem(250); }, 250},
      {"QuestPoint", [] { GameDatas::QuestPoint(30); }, 30},
      {"Crystal", [] { GameDatas::Crystal(12); }, 12},
      {"Badges", [] { GameDatas::Badges(8); }, 8},
      {"HeroLevelArden", [] { GameDatas::SetHeroLevel(HeroID::Arden, 6); }, 6},
      {"HeroExpCurrentMoonFang", [] { GameDatas::SetHeroExpCurrent(HeroID::MoonFang, 77); }, 77},
      {"HeroSkinCrogi", [] { GameDatas::SetHeroSkin(HeroID::Crogi, 2); }, 2},
      {"HeroCrogiSkin2Unlocked", [] { GameDatas::UnlockHeroSkin(HeroID::Crogi, 2); }, 1},
      {"HeroUnlockedNonja", [] { GameDatas::UnlockHero(HeroID::Nonja); }, 1},
      {"HeroIntrinsic2UnlockedArden", [] { GameDatas::UnlockIntrinsicHero(HeroID::Arden, 2); }, 1},
      {"HeroArdenSkillmainLevel", [] { GameDatas::SetHeroSkillLevel(HeroID::Arden, "main", 3); }, 3},
      {"PetEquippedHeroAhShi", [] { GameDatas::SetPetEquippedHero(HeroID::AhShi, PetID::ducky); }, 8},
      {"PetLevelbats", [] { GameDatas::SetPetLevel(PetID::bats, 4); }, 4},
      {"PetUnlockedgobest", [] { GameDatas::UnlockPet(PetID::gobest); }, 1},
      {"QuantityItemitem_vesk", [] { GameDatas::SetItemQuantity(ItemID::item_vesk, 5); }, 5},
      {"TowerUnlockedfridge", [] { GameDatas::UnlockTower(TowerID::fridge); }, 1},
      {"TowerSkillLevelice", [] { GameDatas::SetTowerSkillLevel(TowerID::ice, 3); }, 3},
      {"Graphic", [] { GameDatas::Graphic(1); }, 1},
  };
  for (const Case& c : cases) {
    c.set();
    // No case expects -999, so a missing or misnamed entry cannot pass for a saved value.
    EXPECT_EQ(SavePrefs::GetInt(c.key, -999), c.expected) << c.key;
  }
  GameDatas::playerName("Mira");
  EXPECT_EQ(SavePrefs::GetString("PlayerName", ""), "Mira");
  GameDatas::towersUsed({TowerID::ice, TowerID::trooper});
  // Lists are saved as JSON arrays of enumerator numbers in the given order: ice is 6 and trooper
  // 0.
  EXPECT_EQ(SavePrefs::GetString("TowersUsed", ""), "[6,0]");
  GameDatas::heroesUsed({HeroID::Crogi});
  EXPECT_EQ(SavePrefs::GetString("HeroesUsed", ""), "[8]");
  GameDatas::itemsUsed({ItemID::stuny});
  EXPECT_EQ(SavePrefs::GetString("ItemsUsed", ""), "[3]");
  GameDatas::SetEquipmentHero(HeroID::Arden, {{3, {EquipmentID::ring, 2, 5, true}}});
  // The key 3 becomes text, since JSON object keys are text, and the four parts of the tuple
  // become Item1 to Item4, with the ring as number 7.
  EXPECT_EQ(SavePrefs::GetString("EquipmentsHeroArden", ""), R"({"3":{"Item1":7,"Item2":2,"Item3":5,"Item4":true}})");
}

TEST_F(GameDatasTest, ProgressOnlyMovesForward) {
  GameDatas::StageCurrent(7);
  // A lower stage is ignored, so the 7 stays.
  GameDatas::StageCurrent(3);
  EXPECT_EQ(GameDatas::StageCurrent(), 7);
  GameDatas::SetStarsStage(5, GameLevel::hard, 3);
  GameDatas::SetStarsStage(5, GameLevel::hard, 2);
  EXPECT_EQ(GameDatas::GetStarsStage(5, GameLevel::hard), 3);
  // Each difficulty keeps its own stars: the 3 won on hard leave normal at 0.
  EXPECT_EQ(GameDatas::GetStarsStage(5, GameLevel::normal), 0);
  // Stars already shown never trail the stars won.
  GameDatas::SetStarsOldStage(5, GameLevel::hard, 1);
  // Comes out as the higher of the two counts: 1 shown against 3 won gives 3.
  EXPECT_EQ(GameDatas::GetStarsOldStage(5, GameLevel::hard), 3);
}

TEST_F(GameDatasTest, StarsAreSummedUpToTheHighestUnlockedStage) {
  GameDatas::StageCurrent(3);
  GameDatas::SetStarsStage(1, GameLevel::normal, 3);
  GameDatas::SetStarsStage(3, GameLevel::normal, 2);
  GameDatas::SetStarsStage(2, GameLevel::hard, 1);
  GameDatas::SetStarsStage(2, GameLevel::veryHard, 1);
  GameDatas::SetStarsStage(4, GameLevel::normal, 3);  // beyond StageCurrent
  // Stages 1 to 3 on normal give 3 + 0 + 2 = 5; the 3 stars of stage 4 are not counted.
  EXPECT_EQ(GameDatas::GetStars(GameLevel::normal), 5);
  // Without a difficulty the three are added together: 5 normal, 1 hard and 1 very hard.
  EXPECT_EQ(GameDatas::GetStars(), 7);
  // The open map switch replaces the sum with a flat 999, whatever the store holds.
  useSettings(true, false);
  EXPECT_EQ(GameDatas::GetStars(), 999);
}

TEST_F(GameDatasTest, DeveloperSwitchesChangeTheDefaults) {
  useSettings(true, true);
  EXPECT_EQ(GameDatas::StageCurrent(), 30);  // every shipped stage
  EXPECT_EQ(GameDatas::Badges(), 9999);
  // The 9999 only stands in for a missing entry; once 40 is saved, that is what the getter
  // returns, even with the switch on.
  GameDatas::Badges(40);
  EXPECT_EQ(GameDatas::Badges(), 40);
}

TEST_F(GameDatasTest, GainsOfGemsAndQuestPointsCountForTheEarnGemQuest) {
  // The counter adds the rise over the previous balance, not the new balance itself: 100, then 50
  // more for 150. The fall to 120 takes nothing off, and 30 quest points bring it to 180.
  GameDatas::Gem(100);
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 100);
  GameDatas::Gem(150);
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 150);
  GameDatas::Gem(120);  // spending
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 150);
  GameDatas::QuestPoint(30);
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 180);
  // Crystals and badges do not feed this counter, so 500 of each leave it at 180.
  GameDatas::Crystal(500);
  GameDatas::Badges(500);
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 180);
}

TEST_F(GameDatasTest, ABalanceNeverGoesBelowZeroNorCountsAFalseGain) {
  GameDatas::Gem(50);
  // The balance is cut to 0 and the overspend is logged as one error.
  GameDatas::Gem(-20);  // an overspend
  EXPECT_EQ(GameDatas::Gem(), 0);
  EXPECT_EQ(errors.size(), 1u);
  GameDatas::Crystal(-1);
  EXPECT_EQ(GameDatas::Crystal(), 0);
  // A damaged negative balance in the store: only the real gain counts.
  SavePrefs::SetInt("Gem", -1000);
  // The earlier Gem(50) already raised the counter, so it starts again from 0 here.
  QuestValue::countEarnGemQuest(0);
  // Measured from -1000 the gain would be 1010; it is measured from 0 and comes to 10.
  GameDatas::Gem(10);
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 10);
  // The counter saturates instead of wrapping.
  QuestValue::countEarnGemQuest(2'000'000'000);
  // The gain is 999,999,990, which would bring the counter to almost 3,000,000,000, past the
  // 32-bit int limit of 2,147,483,647. A wrapped sum would come out negative.
  GameDatas::Gem(1'000'000'000);
  EXPECT_GT(QuestValue::countEarnGemQuest(), 0);
}

TEST_F(GameDatasTest, SettersPostTheirEventWithTheNewValue) {
  // The listeners go in before the setters run, because a post made earlier would not be recorded.
  auto& world = listen(EventID::WorldMapChanged);
  auto& gem = listen(EventID::GemChanged);
  auto& questPoint = listen(EventID::QuestPointChanged);
  auto& crystal = listen(EventID::CrystalChanged);
  auto& badges = listen(EventID::BadgesChanged);
  auto& towers = listen(EventID::TowersUsedChanged);
  auto& heroes = listen(EventID::HeroesUsedChanged);
  auto& items = listen(EventID::ItemsUsedChanged);
  auto& skin = listen(EventID::HeroSkinChanged);
  auto& quantity = listen(EventID::ItemsQuantityChanged);
  auto& player = listen(EventID::PlayerNameChanged);
  auto& graphic = listen(EventID::GraphicChanged);

  GameDatas::WorldMapIndex(3);
  GameDatas::Gem(40);
  GameDatas::QuestPoint(7);
  GameDatas::Crystal(9);
  GameDatas::Badges(11);
  GameDatas::towersUsed({TowerID::alien});
  GameDatas::heroesUsed({HeroID::Pitcher, HeroID::Arden});
  GameDatas::itemsUsed({ItemID::energyBox});
  GameDatas::SetHeroSkin(HeroID::TechMan, 1);
  GameDatas::UnlockHeroSkin(HeroID::Newturn, 2);
  GameDatas::SetItemQuantity(ItemID::magicHand, 4);
  GameDatas::playerName("Ola");
  GameDatas::Graphic(0);

  // Hands back an empty any when nothing was heard. The any_cast on it then throws, so the test
  // fails without reading a missing element.
  auto one = [](const std::vector<std::any>& heard) {
    EXPECT_EQ(heard.size(), 1u);
    return heard.empty() ? std::any() : heard.front();
  };
  EXPECT_EQ(std::any_cast<int>(one(world)), 3);
  EXPECT_EQ(std::any_cast<int>(one(gem)), 40);
  EXPECT_EQ(std::any_cast<int>(one(questPoint)), 7);
  EXPECT_EQ(std::any_cast<int>(one(crystal)), 9);
  EXPECT_EQ(std::any_cast<int>(one(badges)), 11);
  EXPECT_EQ(std::any_cast<Towers>(one(towers)), Towers{TowerID::alien});
  EXPECT_EQ(std::any_cast<Heroes>(one(heroes)), (Heroes{HeroID::Pitcher, HeroID::Arden}));
  EXPECT_EQ(std::any_cast<Items>(one(items)), Items{ItemID::energyBox});
  // Choosing and unlocking a skin post the same event, with the hero as argument and not the
  // skin's number.
  ASSERT_EQ(skin.size(), 2u);
  EXPECT_EQ(std::any_cast<HeroID>(skin[0]), HeroID::TechMan);
  EXPECT_EQ(std::any_cast<HeroID>(skin[1]), HeroID::Newturn);
  // The event names the item and not the amount, so a listener has to ask for the new quantity
  // itself.
  EXPECT_EQ(std::any_cast<ItemID>(one(quantity)), ItemID::magicHand);
  EXPECT_EQ(std::any_cast<std::string>(one(player)), "Ola");
  EXPECT_EQ(std::any_cast<int>(one(graphic)), 0);
}

TEST_F(GameDatasTest, QuietSettersPostNothing) {
  // Listens to the events numbered 1 to 47 at once, so that a post of an unexpected kind is caught
  // too.
  for (int id = 1; id <= 47; ++id) listen(static_cast<EventID>(id));
  GameDatas::StageCurrent(5);
  GameDatas::SetStarsStage(2, GameLevel::normal, 3);
  GameDatas::SetHeroLevel(HeroID::Arden, 2);
  GameDatas::UnlockTower(TowerID::golem);
  GameDatas::UnlockPet(PetID::angel);
  GameDatas::SetPetEquippedHero(HeroID::Arden, PetID::angel);
  GameDatas::UnlockHero(HeroID::Arden);  // already in the deck: no deck change
  for (const auto& [id, heard] : posts) EXPECT_TRUE(heard.empty()) << id;
}

TEST_F(GameDatasTest, HeroSlotsOpenAtStagesThreeAndFive) {
  // Both arrays are indexed by stage - 1. A next stage of 0 means that no further slot is to come,
  // since three are open from stage 5 on.
  const int expectedSlots[] = {1, 1, 2, 2, 3, 3};
  const int expectedNext[] = {3, 3, 5, 5, 0, 0};
  // The loop has to run upward, because StageCurrent keeps the highest stage set.
  for (int stage = 1; stage <= 6; ++stage) {
    GameDatas::StageCurrent(stage);
    EXPECT_EQ(GameDatas::maxSlotHero(), expectedSlots[stage - 1]) << stage;
    EXPECT_EQ(GameDatas::stageRequireUnlockHeroSlot(), expectedNext[stage - 1]) << stage;
  }
}

TEST_F(GameDatasTest, ChangeHeroesDeckReplacesOrAppends) {
  auto& posted = listen(EventID::HeroesUsedChanged);
  // Index 3 and index -1 are refused: the deck comes back unchanged and no event is posted.
  EXPECT_EQ(GameDatas::ChangeHeroesDeck(HeroID::MoonFang, 3), Heroes{HeroID::Arden});
  EXPECT_EQ(GameDatas::ChangeHeroesDeck(HeroID::MoonFang, -1), Heroes{HeroID::Arden});
  EXPECT_EQ(GameDatas::ChangeHeroesDeck(HeroID::Arden, 0), Heroes{HeroID::Arden});  // already there
  EXPECT_TRUE(posted.empty());
  // Index 2 lies past the end of a deck of one, so the hero is appended and lands at index 1.
  EXPECT_EQ(GameDatas::ChangeHeroesDeck(HeroID::MoonFang, 2), (Heroes{HeroID::Arden, HeroID::MoonFang}));
  EXPECT_EQ(posted.size(), 1u);
  GameDatas::heroesUsed({HeroID::Arden});
  // Index 0 is taken by Arden, whom the new hero replaces. The next line shows that the returned
  // deck is also the saved one.
  EXPECT_EQ(GameDatas::ChangeHeroesDeck(HeroID::MoonFang, 0), Heroes{HeroID::MoonFang});
  EXPECT_EQ(GameDatas::heroesUsed(), Heroes{HeroID::MoonFang});
}

TEST_F(GameDatasTest, UnlockingAHeroFillsADeckWithRoom) {
  GameDatas::UnlockHero(HeroID::Crogi);
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::Arden, HeroID::Crogi}));
  EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::Crogi));
  GameDatas::UnlockHero(HeroID::Nonja);
  // Arden, Crogi and Nonja fill the three places. Pitcher is still unlocked, only not put in the
  // deck.
  GameDatas::UnlockHero(HeroID::Pitcher);  // the deck is full
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::Arden, HeroID::Crogi, HeroID::Nonja}));
  EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::Pitcher));
  GameDatas::heroesUsed({});
  // The deck is empty and has room, so it is the identifier none itself that is kept out; its
  // unlock entry is written all the same.
  GameDatas::UnlockHero(HeroID::none);
  EXPECT_TRUE(GameDatas::heroesUsed().empty());
  EXPECT_EQ(SavePrefs::GetInt("HeroUnlockednone", 0), 1);
}

TEST_F(GameDatasTest, SavedListsReadEmptyWhenEmptyAndTheDefaultWhenDamaged) {
  SavePrefs::SetString("TowersUsed", "");
  EXPECT_TRUE(GameDatas::towersUsed().empty());
  EXPECT_TRUE(errors.empty());
  // Four kinds of damage: a null, a text cut short, an object with an unfitting key and value, and
  // a list whose entry is text. Each must give the default and not a partly read list.
  const char* damaged[] = {"null", "[3, 0,", "{\"a\":1}", "[\"x\"]"};
  for (const char* text : damaged) {
    // Adds the damaged text to the message of a check that fails in this round.
    SCOPED_TRACE(text);
    SavePrefs::SetString("TowersUsed", text);
    SavePrefs::SetString("HeroesUsed", text);
    SavePrefs::SetString("ItemsUsed", text);
    SavePrefs::SetString("EquipmentsHeroArden", text);
    EXPECT_EQ(GameDatas::towersUsed(), (Towers{TowerID::turret, TowerID::trooper, TowerID::archer, TowerID::wizard}));
    EXPECT_EQ(GameDatas::heroesUsed(), Heroes{HeroID::Arden});
    EXPECT_EQ(GameDatas::itemsUsed(), (Items{ItemID::hellfire, ItemID::dynamicBox}));
    EXPECT_TRUE(GameDatas::GetEquipmentHero(HeroID::Arden).empty());
  }
  // Four texts times four saved entries, with one error for each read.
  EXPECT_EQ(errors.size(), 16u);
  SavePrefs::SetString("TowersUsed", "[3, 0, 1, 2]");  // the authored form with blanks reads too
  EXPECT_EQ(GameDatas::towersUsed().size(), 4u);
}

TEST_F(GameDatasTest, TalentsOpenWithThreeKeysInThePlainEntry) {
  // Written through the store itself and not through SavePrefs. Three keys are the threshold: 2
  // keeps the talents shut.
  store.setInt("CurrentKeyTailent", 2);
  EXPECT_FALSE(GameDatas::TailentOpen());
  store.setInt("CurrentKeyTailent", 3);
  EXPECT_TRUE(GameDatas::TailentOpen());
}

TEST_F(GameDatasTest, EveryMemberSurvivesARestartOfTheStore) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "gamedatas-restart";
  // A folder left by an earlier run would bring in old values, and progress such as the stage
  // never goes back, so it is removed first.
  std::filesystem::remove_all(dir);
  HeroEquipments pieces;
  // Key 4 is added before key 1, so that a container sorting by key would be noticed after the
  // reload.
  pieces.add(4, {EquipmentID::skull, 3, 12, false});
  pieces.add(1, {EquipmentID::armor, 1, 1, true});
  {
    // This store is destroyed at the end of the block, so the values read later come from the disk
    // and not from its memory.
    eng::Prefs disk;
    ASSERT_TRUE(disk.open(dir));
    setFoundationPrefs(&disk);
    GameDatas::WorldMapIndex(2);
    GameDatas::StageCurrent(14);
    GameDatas::SetStarsStage(13, GameLevel::veryHard, 2);
    GameDatas::SetStarsOldStage(13, GameLevel::veryHard, 2);
    GameDatas::setKeyLevel(13, true);
    GameDatas::SetShowEnemy(EnemyID::enemy86);
    GameDatas::tutorialSelectWorldMap(true);
    GameDatas::Gem(1234);
    GameDatas::QuestPoint(56);
    GameDatas::Crystal(78);
    GameDatas::Badges(90);
    GameDatas::towersUsed({TowerID::fridge, TowerID::golem});
    GameDatas::itemsUsed({ItemID::item_quorn});
    GameDatas::SetHeroLevel(HeroID::Gregron, 17);
    GameDatas::SetHeroExpCurrent(HeroID::Gregron, 345);
    GameDatas::SetHeroSkin(HeroID::Gregron, 1);
    GameDatas::UnlockHeroSkin(HeroID::Gregron, 1);
    GameDatas::UnlockHero(HeroID::Gregron);
    // Set after UnlockHero, which adds the new hero to a deck with room. The other way round,
    // Gregron would join the two heroes named here and the later comparison would fail.
    GameDatas::heroesUsed({HeroID::Stickman, HeroID::RichMan});
    GameDatas::UnlockIntrinsicHero(HeroID::Gregron, 1);
    GameDatas::SetHeroSkillLevel(HeroID::Gregron, "basic", 9);
    GameDatas::SetPetEquippedHero(HeroID::Gregron, PetID::shaker);
    GameDatas::SetEquipmentHero(HeroID::Gregron, pieces);
    GameDatas::SetPetLevel(PetID::shaker, 6);
    GameDatas::UnlockPet(PetID::shaker);
    GameDatas::SetItemQuantity(ItemID::item_quorn, 3);
    GameDatas::UnlockTower(TowerID::golem);
    GameDatas::SetTowerSkillLevel(TowerID::golem, 4);
    GameDatas::playerName("Rin");
    GameDatas::Graphic(0);
    QuestValue::countStageWin(5);
    QuestValue::countUseItem(2);
    // Written out while the store still exists; the block ends here.
    disk.commit();
  }
  eng::Prefs disk;
  ASSERT_TRUE(disk.open(dir));
  // The foundation was last given the address of the store that is now destroyed, so no getter may
  // run before this call.
  setFoundationPrefs(&disk);
  EXPECT_EQ(GameDatas::WorldMapIndex(), 2);
  EXPECT_EQ(GameDatas::StageCurrent(), 14);
  EXPECT_EQ(GameDatas::GetStarsStage(13, GameLevel::veryHard), 2);
  EXPECT_EQ(GameDatas::GetStarsOldStage(13, GameLevel::veryHard), 2);
  EXPECT_TRUE(GameDatas::GetKeyLevel(13));
  EXPECT_TRUE(GameDatas::ShowEnemyInfor(EnemyID::enemy86));
  EXPECT_TRUE(GameDatas::tutorialSelectWorldMap());
  EXPECT_EQ(GameDatas::Gem(), 1234);
  EXPECT_EQ(GameDatas::QuestPoint(), 56);
  EXPECT_EQ(GameDatas::Crystal(), 78);
  EXPECT_EQ(GameDatas::Badges(), 90);
  EXPECT_EQ(GameDatas::towersUsed(), (Towers{TowerID::fridge, TowerID::golem}));
  EXPECT_EQ(GameDatas::heroesUsed(), (Heroes{HeroID::Stickman, HeroID::RichMan}));
  EXPECT_EQ(GameDatas::itemsUsed(), Items{ItemID::item_quorn});
  EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::Gregron), 17);
  EXPECT_EQ(GameDatas::GetHeroExpCurrent(HeroID::Gregron), 345);
  EXPECT_EQ(GameDatas::GetHeroSkin(HeroID::Gregron), 1);
  EXPECT_TRUE(GameDatas::IsHeroSkinUnlocked(HeroID::Gregron, 1));
  EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::Gregron));
  EXPECT_TRUE(GameDatas::IsUnlockedIntrinsicHero(HeroID::Gregron, 1));
  EXPECT_EQ(GameDatas::GetHeroSkillLevel(HeroID::Gregron, "basic"), 9);
  EXPECT_EQ(GameDatas::GetPetEquippedHero(HeroID::Gregron), PetID::shaker);
  HeroEquipments read = GameDatas::GetEquipmentHero(HeroID::Gregron);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.begin()->first, 4);  // saved order kept
  EXPECT_EQ(read.at(4), std::make_tuple(EquipmentID::skull, 3, 12, false));
  EXPECT_EQ(read.at(1), std::make_tuple(EquipmentID::armor, 1, 1, true));
  EXPECT_EQ(GameDatas::GetPetLevel(PetID::shaker), 6);
  EXPECT_TRUE(GameDatas::IsUnlockedPet(PetID::shaker));
  EXPECT_EQ(GameDatas::GetItemQuantity(ItemID::item_quorn), 3);
  EXPECT_TRUE(GameDatas::IsUnlockedTower(TowerID::golem));
  EXPECT_EQ(GameDatas::GetTowerSkillLevel(TowerID::golem), 4);
  EXPECT_EQ(GameDatas::playerName(), "Rin");
  EXPECT_EQ(GameDatas::Graphic(), 0);
  // The test never sets this counter directly. It comes from the two gains, 1234 + 56 = 1290, and
  // was saved along with the rest.
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 1234 + 56);
  EXPECT_EQ(QuestValue::countStageWin(), 5);
  EXPECT_EQ(QuestValue::countUseItem(), 2);
  // The second store is local to the test, so the fixture's own is put back before that one is
  // destroyed.
  setFoundationPrefs(&store);
}
