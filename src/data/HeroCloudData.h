#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/ContentIDs.h"
#include "data/GameDatas.h"
#include "data/PerkCloudData.h"
#include "data/UnitCloudData.h"

// A hero's definition and the rules of hero progression. Progress (unlock,
// level, experience, skills, skins, pet, equipment) is never kept here but
// read from GameDatas at each call, so a board always shows what is saved.
class HeroCloudData : public UnitCloudData {
 public:
  using Equipment = std::tuple<EquipmentID, int, int, bool>;  // kind, rank, level, worn

  HeroID heroID = HeroID::none;
  float timeReborn = 0;  // seconds before the hero revives in battle
  float timeLoadMainSkill = 0;
  int stackSkill = 0;
  float damageSkill = 0;
  std::string IconSkill;
  int AmountSkin = 0;  // not read by the game
  PerkDatas UpgradeBase;  // growth per level: Damage, HP, DamageSkill
  bool Playable = true;   // offered in the menus' hero lists
  std::vector<PerkID> PassiveLvs;  // intrinsic perks 1 and 2
  bool unlockAwake = false;
  int stageOpen = 0;
  int levelMax = 1;
  std::vector<int> levelToUnlockIntrinsic;  // per intrinsic index
  std::vector<std::string> iconIntrinsics;
  std::vector<std::string> largeImages;  // per skin
  int priceUnlock = 0;                   // crystals
  std::vector<int> priceUnlockSkins;     // per skin, crystals
  std::vector<std::string> sources;      // per skin; their count is the number of skins
  std::vector<std::string> sourcesBot;

  // ---- Unlock and level
  // Owned: unlocked by reaching stageOpen (when unlockAwake) or for good.
  bool unlocked() const;
  // Also names the next hero for the hero sale when none is named.
  void Unlock() const;
  int level() const;  // 0 while locked; capped at levelMax
  void level(int value) const;
  bool IsMaxLevel() const;
  // Experience to leave level `level`, in whole thousands.
  static int ExpForLevel(int level);
  int expForLevel() const { return ExpForLevel(level()); }
  int exp() const;  // a full bar at the cap
  // Experience past the need climbs levels; nothing is stored at the cap.
  void exp(int value) const;
  // Gems for the next level from `level`, less what experience already paid
  // and the VIP reduction.
  int PriceUpgradeForLevel(int level) const;
  int priceUpgradeForLevel() const { return PriceUpgradeForLevel(level()); }
  // One level up, unchecked: the board tests the cap and pays first.
  void UpgradeLevel() const;
  bool equipped() const;  // in the battle deck

  // ---- Skills (18 is the top skill level; a locked hero reads as maxed)
  int basicLevel() const;
  void basicLevel(int value) const;
  int mainSkillLevel() const;
  void mainSkillLevel(int value) const;
  bool isBasicMaxLevel() const { return basicLevel() > 17; }
  bool isMainSkillMaxLevel() const { return mainSkillLevel() > 17; }
  int upgradePoint() const { return level() - basicLevel() - mainSkillLevel(); }
  std::string basicName() const;
  std::string basicDescribe() const;
  std::string basicSortDescribe() const;
  std::string mainSkillName() const;
  virtual std::string mainSkillDescribe() const;
  virtual std::string mainSkillSortDescribe() const;

  // ---- Intrinsics: 0 the main skill, 1 and 2 the passive perks, 3 and up
  // the legendary perk.
  std::string GetIntrinsicName(int index) const;
  virtual std::string GetIntrinsicDescribe(int index) const;
  std::string GetIntrinsicDescribeUnlock(int index) const;
  bool IsUnlockedIntrinsic(int index) const;
  std::string GetIconIntrinsic(int index) const;
  void UnlockIntrinsic(int index) const;  // posts IntrinsicHeroUnlocked

  // ---- Skins
  int skinIndex() const;
  void skinIndex(int value) const;
  std::string largeImage() const;
  void UnlockSkin(int index) const;
  bool IsUnlockSkin(int skinIndex) const;
  int maxSkin() const { return static_cast<int>(sources.size()); }
  std::string GetSkinName(int skinIndex) const;

  // ---- Pet
  PetID petEquipped() const;
  void petEquipped(PetID value) const;
  void EquipPet(PetID petID) const;  // posts HeroEquipPetChanged

  // ---- Equipment: each change reads the saved pieces, changes them, saves
  // them and posts HeroEquipmentChanged.
  HeroEquipments GetEquipments() const;
  // Under key 0 when there is none, else the last key in order plus 1.
  void AddEquipment(const Equipment& equipment) const;
  void RemoveEquipment(int id) const;
  // Nullopt (logged, nothing saved) for a key the hero lacks.
  std::optional<std::pair<int, Equipment>> UpgradeRankEquipment(int id) const;
  std::optional<std::pair<int, Equipment>> UpgradeMaxRankEquipment(int id) const;
  // Raises a piece `levels` levels, to the kind's top level at most.
  std::optional<std::pair<int, Equipment>> UpgradeLevelEquipment(int id, int levels) const;
  void UseEquipment(int id) const;
  void UnUseEquipment(int id) const;
  int countEquipmentUsed() const;
  // The forge: `first` goes up one rank (keeping its key, level and worn
  // flag) and `second` and `third` are consumed, in one save, then one
  // HeroEquipmentChanged. So a stop at any moment leaves either the three
  // old pieces or the new one. Nullopt, logged and nothing saved, unless the
  // three keys are distinct pieces of the hero of one kind and rank below
  // the kind's top rank.
  std::optional<std::pair<int, Equipment>> ForgeEquipment(int first, int second, int third) const;
  // Called at each step of ForgeEquipment ("forged" before the save, "saved"
  // before the event): lets the tests stop the process there.
  static inline std::function<void(const char* step)> forgeStepHook;

  std::shared_ptr<UnitCloudData> Clone() const override { return std::make_shared<HeroCloudData>(*this); }
  void Read(ContentReader& r) override;
};
