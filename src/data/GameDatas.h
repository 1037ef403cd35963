#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/ContentIDs.h"
#include "foundation/DateTime.h"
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

  // ---- Saved dates: the time at which something is available again. The
  // zero date (year 1) means "now" and is what an absent, emptied or damaged
  // entry reads as. Dates are kept as their JSON text.
  // Storing the zero date empties the entry.
  static void SetTimeSave(std::string_view key, DateTime value);
  // With isTimeNow, an absent entry is first set to the device clock's now.
  static DateTime GetTimeSave(std::string_view key, bool isTimeNow);

  static DateTime timeTargetWatchVideoGemShop();
  static void timeTargetWatchVideoGemShop(DateTime value);
  static DateTime timeThankYou();
  static void timeThankYou(DateTime value);
  static DateTime timeAdsReward();
  static void timeAdsReward(DateTime value);  // posts TimeAdsRewardChanged (DateTime)
  static DateTime timeClaimDailyGift();       // the first read stores now
  static void timeClaimDailyGift(DateTime value);
  static DateTime GetTimeLoadItem(ItemID itemID);
  static void SetTimeLoadItem(ItemID itemID, DateTime value);
  static DateTime GetTimeLifeBoardSale(std::string_view boardName);
  static void SetTimeLifeBoardSale(std::string_view boardName, DateTime value);
  static DateTime GetTimeRebornBoardSale(std::string_view boardName);
  static void SetTimeRebornBoardSale(std::string_view boardName, DateTime value);
  static DateTime GetTimePopBoardSale(std::string_view boardName);
  static void SetTimePopBoardSale(std::string_view boardName, DateTime value);
  static DateTime timePopBoardLevelupBattlePass();
  static void timePopBoardLevelupBattlePass(DateTime value);
  static DateTime timeLifeReserveBox();
  static void timeLifeReserveBox(DateTime value);
  static DateTime timePopReserveBox();
  static void timePopReserveBox(DateTime value);
  static DateTime timeGetFirstReward();
  static void timeGetFirstReward(DateTime value);
  static DateTime timeFirstOpen();
  static void timeFirstOpen(DateTime value);
  static DateTime timeWatchInterstitial();
  static void timeWatchInterstitial(DateTime value);
  static DateTime timeLifeBoardThankYou();
  static void timeLifeBoardThankYou(DateTime value);
  static DateTime timePopRate();
  static void timePopRate(DateTime value);
  static DateTime timeBattlePass();
  static void timeBattlePass(DateTime value);

  // ---- Counters of the timed boards
  static int countClaimVideoGemShop();
  static void countClaimVideoGemShop(int value);
  static int indexAdsReward();  // step of the ad reward ladder, from 1
  static void indexAdsReward(int value);  // posts IndexAdsRewardChanged (int)
  static int adsRewardGemStore();
  static void adsRewardGemStore(int value);
  static int adsRewardCrystalStore();
  static void adsRewardCrystalStore(int value);
  static int dayClaimDailyGift();  // from 1
  static void dayClaimDailyGift(int value);  // posts DayClaimDailyGiftChanged
  static int GetCountPopBoardSale(std::string_view boardName);
  static void SetCountPopBoardSale(std::string_view boardName, int value);
  static std::string boardSalePopEnd();  // empty when never set
  static void boardSalePopEnd(std::string_view value);
  static PetID salePetID();
  static void salePetID(PetID value);
  static HeroID saleHeroID();
  static void saleHeroID(HeroID value);
  static int countPopBoardLevelup();
  static void countPopBoardLevelup(int value);
  static int countOpenBoardHero();
  static void countOpenBoardHero(int value);
  static bool hasFirstReward();
  static void hasFirstReward(bool value);
  static int countNoticeFirstReward();
  static void countNoticeFirstReward(int value);
  static int GetCountPlayTournament(TournamentType tournamentType);
  static void SetCountPlayTournament(TournamentType tournamentType, int value);
  static bool claimThankYou();
  static void claimThankYou(bool value);
  static bool rateOnStore();
  static void rateOnStore(bool value);

  // ---- Battle pass
  static int battlePassLevel();  // from 1
  static void battlePassLevel(int value);  // posts BattlePassLevelChanged (int)
  static int battlePassPoint();
  // Points past the current level's need climb levels (a total exactly equal
  // to the need stays with a full bar); posts BattlePassPointChanged (int).
  static void battlePassPoint(int value);
  static bool GetBattlePassFreeClaimed(int level);
  static void SetBattlePassFreeClaimed(int level, bool value);
  // Points needed to leave `level`: 50 + 25 x level.
  static int GetBattlePassPointForLevel(int level);
  static void ResetBattlePass();

  // ---- VIP. The level is capped by maxVIPLevel, which is 0 for now: the
  // level never rises and the bar reads full.
  static constexpr int maxVIPLevel() { return 0; }
  static int playerLevel();
  static void playerLevel(int value);  // posts VIPLevelChanged
  static int playerExpCurrent();
  static void playerExpCurrent(int value);  // posts PlayerExpCurrentChanged
  static bool GetClaimedRewardVIP(int level);
  static void SetClaimedRewardVIP(int level, bool value);
  static int ExpPlayerForLevel(int level);
};
