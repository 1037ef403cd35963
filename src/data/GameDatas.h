#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/ContentIDs.h"
#include "foundation/Dictionary.h"

// A hero's pieces of equipment by slot key: (kind, rank, level, worn).
using HeroEquipments = Dictionary<int, std::tuple<EquipmentID, int, int, bool>>;

// The player's persistent progress and economy. Every member reads or writes
// its own entry of the preference store (through SavePrefs) when used; there
// is no copy in memory, so two readers never disagree and nothing needs
// loading or saving. Setters post their change on the event bus so that open
// menus refresh.
class GameDatas {
 public:
  static constexpr int stageQuestRequire = 1;
  static constexpr int stageTournamentRequire = 12;
  static constexpr int stageArenaRequire = 16;
  static constexpr int stagePopRate = 4;
  static constexpr int stageEquipmentRequire = 19;
  static constexpr int maxKeyTailent = 3;
  static constexpr int maxTailentSoul = 300;
  // Hero-deck slot i opens once StageCurrent reaches entry i.
  static inline const std::vector<int> stagesRequireUnlockHeroSlot{0, 3, 5};

  // ---- Progress
  static int WorldMapIndex();
  static void WorldMapIndex(int value);  // posts WorldMapChanged (int)
  // The highest unlocked stage; it never goes down.
  static int StageCurrent();
  static void StageCurrent(int value);
  static int GetStarsStage(int stage, GameLevel gameLevel);
  static void SetStarsStage(int stage, GameLevel gameLevel, int value);  // keeps the best
  static int GetStarsOldStage(int stage, GameLevel gameLevel);
  static void SetStarsOldStage(int stage, GameLevel gameLevel, int value);
  static bool GetKeyLevel(int level);
  static void setKeyLevel(int level, bool value);
  static bool ShowEnemyInfor(EnemyID enemyID);
  static void SetShowEnemy(EnemyID enemyID);
  static bool tutorialSelectWorldMap();
  static void tutorialSelectWorldMap(bool value);

  // ---- Currencies; each setter posts its change with the new balance (int).
  // A balance is never stored below 0. Every gain of gems or quest points
  // counts towards the earn-gem quest.
  static int Gem();
  static void Gem(int value);
  static int QuestPoint();
  static void QuestPoint(int value);
  static int Crystal();
  static void Crystal(int value);
  static int Badges();
  static void Badges(int value);

  // ---- Decks (identifiers saved as numbers); setters post the list itself.
  static std::vector<TowerID> towersUsed();
  static void towersUsed(const std::vector<TowerID>& value);
  static std::vector<HeroID> heroesUsed();
  static void heroesUsed(const std::vector<HeroID>& value);
  static std::vector<ItemID> itemsUsed();
  static void itemsUsed(const std::vector<ItemID>& value);

  // ---- Heroes
  static int GetHeroLevel(HeroID heroID);
  static void SetHeroLevel(HeroID heroID, int value);
  static int GetHeroExpCurrent(HeroID heroID);
  static void SetHeroExpCurrent(HeroID heroID, int value);
  static int GetHeroSkin(HeroID heroID);
  static void SetHeroSkin(HeroID heroID, int value);  // posts HeroSkinChanged (HeroID)
  static bool IsHeroSkinUnlocked(HeroID heroID, int index);
  static void UnlockHeroSkin(HeroID heroID, int index);  // posts HeroSkinChanged (HeroID)
  static bool IsUnlockedHero(HeroID heroID);
  static void UnlockHero(HeroID heroID);
  static bool IsUnlockedIntrinsicHero(HeroID heroID, int index);
  static void UnlockIntrinsicHero(HeroID heroID, int index);
  static int GetHeroSkillLevel(HeroID heroID, std::string_view skillName);
  static void SetHeroSkillLevel(HeroID heroID, std::string_view skillName, int value);
  static PetID GetPetEquippedHero(HeroID heroID);
  static void SetPetEquippedHero(HeroID heroID, PetID petID);
  static HeroEquipments GetEquipmentHero(HeroID heroID);
  static void SetEquipmentHero(HeroID heroID, const HeroEquipments& equipments);

  // ---- Pets, items, towers
  static int GetPetLevel(PetID petID);
  static void SetPetLevel(PetID petID, int value);
  static bool IsUnlockedPet(PetID petID);
  static void UnlockPet(PetID petID);
  static int GetItemQuantity(ItemID itemID);
  static void SetItemQuantity(ItemID itemID, int value);  // posts ItemsQuantityChanged (ItemID)
  static bool IsUnlockedTower(TowerID towerID);
  static void UnlockTower(TowerID towerID);
  static int GetTowerSkillLevel(TowerID towerID);
  static void SetTowerSkillLevel(TowerID towerID, int value);

  // ---- Player
  static std::string playerID() { return "Test"; }
  static std::string playerName();
  static void playerName(std::string_view value);  // posts PlayerNameChanged (std::string)
  static int Graphic();
  static void Graphic(int value);  // posts GraphicChanged (int)

  // ---- Derived
  // Every star won; 999 with the open-map switch.
  static int GetStars();
  // Stars of one difficulty over stages 1..StageCurrent.
  static int GetStars(GameLevel gameLevel);
  static int maxSlotHero();
  // The stage that opens the next hero slot; 0 once all are open.
  static int stageRequireUnlockHeroSlot();
  // Puts the hero into deck slot `index` (replacing the hero there, or
  // appended past the end); returns the deck as saved afterwards.
  static std::vector<HeroID> ChangeHeroesDeck(HeroID heroID, int index);
  // Enough talent keys gathered (the plain entry "CurrentKeyTailent").
  static bool TailentOpen();
};
