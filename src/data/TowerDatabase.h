#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseData.h"
#include "data/ContentIDs.h"
#include "data/DataAsset.h"
#include "data/TowerLevel.h"

// The stats of one tower level.
class TowerData : public AttackData {
 public:
  int price = 0;  // gold to build or upgrade to this level

  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<TowerData>(*this); }
  void Read(ContentReader& r) override {
    AttackData::Read(r);
    r.field("price", price, bounds::kPrice);
  }
};

class TowerIceData : public TowerData {
 public:
  float timeLoadSnowman = 0, timeLoadSnowball = 0, timeLifeSnowball = 0, damageSnowball = 0;

  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<TowerIceData>(*this); }
  void Read(ContentReader& r) override;
};

class TowerTurretData : public TowerData {
 public:
  float timeRocketAction = 0, damageRocket = 0, timeAroundAction = 0, damageAround = 0, timeSun = 0,
        timeSunLastBranch = 0;

  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<TowerTurretData>(*this); }
  void Read(ContentReader& r) override;
};

class TowerWizardData : public TowerData {
 public:
  float damageBurn = 0, timeBurn = 0, timeGhostAction = 0, timeHypnosis = 0, timeChicken = 0, rangeHeal = 0,
        damageHeal = 0, timeHealAction = 0, damageAOE = 0;

  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<TowerWizardData>(*this); }
  void Read(ContentReader& r) override;
};

// A tower kind's definition: stats of every level, menu pictures and texts,
// merge buff, ability prices and unlock rule. Unlock and ability level live
// in GameDatas. One subclass per tower kind adds its ability values.
class TowerDatabase : public DataAsset {
 public:
  TowerID towerID = TowerID::none;
  std::string icon;
  std::string iconInventory;
  std::vector<std::string> iconAbilities;  // ability k at k - 1
  std::vector<std::string> iconUpgraderBranch1;
  std::vector<std::string> iconUpgraderBranch2;
  std::string preview;
  std::string previewGray;
  std::vector<int> priceUpgradeAbilities;  // badges for ability k at k - 1
  int order = 0;
  bool combine = true;
  std::string source;
  std::vector<std::string> branchLastSounds;
  std::string mergeAbilityDescribe;
  TypeMergeBuff mergeAbility = TypeMergeBuff::Range;
  float valueMergeAbility = 0;
  std::vector<std::shared_ptr<BaseData>> dataNormals;  // tier t at t - 1
  std::vector<std::shared_ptr<BaseData>> dataBranch1;  // branch level a at a - 1
  std::vector<std::shared_ptr<BaseData>> dataBranch2;
  bool unlockAwake = false;  // owned from the start
  int priceUnlock = 0;       // crystals
  int stageOpen = 0;

  virtual ~TowerDatabase() = default;

  // The ability's description with its values; empty outside 1..4.
  virtual std::string GetAbilityDescribe(int index) const = 0;
  // The authored stats of a level (a TowerData), or nullptr for a level the
  // tower does not have. Golem and electric towers answer a changed copy.
  virtual std::shared_ptr<BaseData> GetData(TowerLevel level) const;

  // Gold to build the tower: the price of (1, 0, 0).
  int price() const;
  // Entries of the normal levels (0), of branch 1 (1) or 2 (2); else 0.
  int GetMaxNode(int branch) const;
  std::string towerName() const;
  std::string GetAbilityName(int index) const;
  std::string GetDescribe(TowerLevel level) const;
  bool unlocked() const;
  void Unlock() const;
  bool equipped() const;
  // Abilities bought, 0 to 4, in order.
  int skillLevel() const;
  void skillLevel(int value) const;
  bool IsUnlockedSkill(int skillIndex) const { return skillLevel() >= skillIndex; }
  void UpgradeSkillLevel() const { skillLevel(skillLevel() + 1); }
  // Unlocked, fewer than three abilities and badges for the next one.
  bool canUpgradeSkill() const;
  // Sound of picking the tower on the tower board; empty without one.
  std::string sound() const { return branchLastSounds.empty() ? std::string() : branchLastSounds.front(); }
  const std::string& GetSource() const { return source; }

  virtual void Read(ContentReader& r);
  // The tower kind an authored object names in "towerID", read; logged and
  // nullptr for a kind the game has no tower for.
  static std::shared_ptr<TowerDatabase> Read(const Json& object, const std::string& source);

 protected:
  // The ability text of `index` filled with `values`; empty outside 1..4.
  std::string AbilityText(int index, const std::vector<float>& values) const;
  // The ability text as written.
  std::string AbilityTextAsIs(int index) const;
};

// Barracks: soldiers per level.
class TrooperDatabase : public TowerDatabase {
 public:
  int countSoldierAbility1 = 0;
  float ratioHealthyAbility2 = 0;
  float ratioRevivalAbility3 = 0;
  int countSoldierAbility4 = 0;
  std::vector<std::string> soldierSourceNormals, soldierSourceBranch1, soldierSourceBranch2;

  std::string GetAbilityDescribe(int index) const override;
  // The soldier template of (tier, branch number, level within the branch);
  // empty when there is none.
  std::string GetSoldierSource(TowerLevel level) const;
  void Read(ContentReader& r) override;
};

class ArcherDatabase : public TowerDatabase {
 public:
  float percentageAbility1 = 0, percentageAbility2 = 0, ratioXSpeedAbility3 = 0, percentageAbility4 = 0;

  std::string GetAbilityDescribe(int index) const override;
  void Read(ContentReader& r) override;
};

class WizardDatabase : public TowerDatabase {
 public:
  float percentageAbility1 = 0, damageAbility1 = 0, timeAbility1 = 0, timeAbility2 = 0, timeAbility3 = 0,
        percentageAbility4 = 0, timeAbility4 = 0;

  std::string GetAbilityDescribe(int index) const override;
  void Read(ContentReader& r) override;
};

class TurretDatabase : public TowerDatabase {
 public:
  float percentageAbility1 = 0, ratioDamageAbility1 = 0, ratioRangeExplosiveAbility2 = 0, percentageStunAbility3 = 0,
        timeStunAbility3 = 0;

  std::string GetAbilityDescribe(int index) const override;
  void Read(ContentReader& r) override;
};

// Ability 2 widens the range, ability 3 raises the damage.
class GolemDatabase : public TowerDatabase {
 public:
  float ratioRangeAbility2 = 1, ratioDamageAbility3 = 1;

  std::string GetAbilityDescribe(int index) const override;
  std::shared_ptr<BaseData> GetData(TowerLevel level) const override;
  void Read(ContentReader& r) override;
};

// Ability 4 widens the range.
class ElectricDatabase : public TowerDatabase {
 public:
  float percentageAbility1 = 0, timeElectricShockAbility1 = 0, timeElectricShockAbility2 = 0,
        intensityElectricShockAbility3 = 0, percentageRangeAbility4 = 0;

  std::string GetAbilityDescribe(int index) const override;
  std::shared_ptr<BaseData> GetData(TowerLevel level) const override;
  void Read(ContentReader& r) override;
};

class IceDatabase : public TowerDatabase {
 public:
  float percentageAbility1 = 0, percentageAbility2 = 0, percentageAbility3 = 0, percentageAbility4 = 0;

  std::string GetAbilityDescribe(int index) const override;
  void Read(ContentReader& r) override;
};

class AlienDatabase : public TowerDatabase {
 public:
  int percentageAbility1 = 0;
  float xDamageAbility1 = 0;
  int percentageAbility2 = 0;
  float timeRopeAbility2 = 0, ratioHpAbility3 = 0, ratioDamageAbility4 = 0;
  std::vector<std::string> soldierSourceNormals, soldierSourceBranch1, soldierSourceBranch2;

  std::string GetAbilityDescribe(int index) const override;
  std::string GetSoldierSource(TowerLevel level) const;
  void Read(ContentReader& r) override;
};

// A built tower's level and its working copy of the stats.
class Tower_Data : public Base_Data {
 public:
  std::shared_ptr<const TowerDatabase> database;
  std::function<void(TowerLevel)> onLevelChanged;

  TowerLevel Level() const { return level; }
  // Stores the level, copies its stats and tells onLevelChanged.
  void Level(TowerLevel value);
  void Init() override { Level({1, 0, 0}); }
  TowerLevel GetNextLevel(int branch) const;
  virtual void LevelUp();
  void SetBranch(int branch) {
    level.x = 4;
    level.y = branch;
  }

 private:
  TowerLevel level;
};
