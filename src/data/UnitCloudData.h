#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"

// The stat record shared by heroes, enemies and tower levels: hit points,
// defences, speed, attacks, range, movement class, target classes and
// immunities. The battle scales a Clone(), never the authored record.
class UnitCloudData : public DataAsset {
 public:
  std::string Name;        // code name; for heroes the HeroID name
  std::string VisualName;  // name shown
  std::string Icon;        // image name
  std::string Describe;
  std::string Source;  // object template spawned for the unit
  float maxHp = 0;
  float armor = 0;
  float MDef = 0;
  float speedMove = 0;
  bool CanAttack = false;
  std::vector<float> NormalAttacks;  // damage of attack i at entry i
  float range = 0;
  float rangeExtent = 0;
  float timeAttack = 0;  // seconds between attacks
  MovingType movingType = MovingType::Walk;
  std::vector<MovingType> TypesTargetAtk;
  bool UnChaos = false;
  bool UnStun = false;
  bool UnSlow = false;
  bool UnFreeze = false;

  // A field-by-field copy of the most derived kind. The lists are copied
  // too, so a change to the copy's attacks never reaches the table.
  virtual std::shared_ptr<UnitCloudData> Clone() const { return std::make_shared<UnitCloudData>(*this); }
  virtual void Read(ContentReader& r);

  // Damage of the first attack; 0 without attacks.
  float GetNormalDamage() const { return NormalAttacks.empty() ? 0.f : NormalAttacks.front(); }
  // The target classes named by the texts, in order (duplicates kept): names
  // in their exact case or numbers; anything else is dropped.
  void SetTypesTargetAtk(const std::vector<std::string>& TypesTarget);
};

// An enemy's stat record.
class EnemyCloudData : public UnitCloudData {
 public:
  bool Boss = false;  // costs every life left at the end of its path
  int price = 0;      // gold when killed
  int Soul = 0;       // soul when killed
  float timeSpawn = 0;
  float BonusPower = 0;
  float TotalPower = 0;  // weight in the wave generator's power budget
  ::EnemyID EnemyID = ::EnemyID::none;  // key of the enemy lookups

  std::shared_ptr<UnitCloudData> Clone() const override { return std::make_shared<EnemyCloudData>(*this); }
  void Read(ContentReader& r) override;
};

// A spreadsheet row of a unit (authoring time).
struct RawUnitCloudData {
  std::string Name, VisualName, Describe;
  std::string MoveType;
  std::vector<std::string> TypesTarget;
  int maxHp = 0;
  float Armor = 0, MDef = 0, speedMove = 0;
  bool CanAttack = false;
  std::vector<float> NormalAttacks;
  float range = 0, rangeExtent = 0, timeAttack = 0;
  bool UnChaos = false, UnStun = false, UnSlow = false, UnFreeze = false;
};

struct RawEnemyCloudData : RawUnitCloudData {
  bool Boss = false;
  int price = 0, Soul = 0;
  float timeSpawn = 0, BonusPower = 0, TotalPower = 0;
};
