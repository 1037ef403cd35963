#pragma once
#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "units/perks/Perk.h"

class AtkEndPathController;
class AutoAttack;
class BaseAttack;
class BaseObject;
class BaseTower;

// The perks of the archer and bomb towers. Taking one changes every tower of
// its kind standing on the map; a level-up changes them again with the new
// level's numbers; a tower set up later gets the perk from its set-up
// (ApplyOwnedTowerPerks). None of them has per-frame work.

// ArcherCrit: every archer tower gets a crit shot beside its normal one,
// picked with a weight of the level's share of the tower's own attacks.
class ArcherBuffCrit : public Perk {
 public:
  std::vector<eng::Handle<BaseTower>> archers;
  std::vector<eng::Handle<BaseAttack>> atks;  // the crit shots made
  const eng::Template* AtkEffect = nullptr;   // the crit shot

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void OnUpLevel() override;
  // Gives the archer tower its crit shot (once: a tower that has one, taken
  // again from its pool, gets its weight and damage refreshed).
  void AddCrit(BaseTower* tower);
  // The crit shot's weight on `unit` at this level: the nearest integer,
  // halves to even, to Ratio per level x the weight of the unit's attacks
  // other than this perk's crit shots x (level + 1).
  int CritWeight(const BaseObject& unit) const;
};

// BombRange: turret shells burst over a wider area and fly bigger.
class BombRange : public Perk {
 public:
  std::vector<eng::Handle<BaseTower>> turrets;
  std::vector<eng::Handle<BaseAttack>> atks;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void OnUpLevel() override;
  void AddRangeExp(BaseTower* tower);

 private:
  void apply(BaseAttack& attack);
};

// BombRocket: rocket turrets (branch A) fire at the walker nearest the
// castle, with faster rockets.
class BombRocket : public Perk {
 public:
  std::vector<eng::Handle<BaseTower>> turrets;
  std::vector<eng::Handle<AtkEndPathController>> atks;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void OnUpLevel() override;
  void AddRangeExp(BaseTower* tower);

 private:
  void apply(AtkEndPathController& controller);
};

// BombStun: stun turrets (branch B) fire their stun shell more often, harder
// and with a longer stun.
class BombStun : public Perk {
 public:
  std::vector<eng::Handle<BaseTower>> turrets;
  std::vector<eng::Handle<AutoAttack>> atks;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void OnUpLevel() override;
  void AddRangeExp(BaseTower* tower);

 private:
  void apply(AutoAttack& launcher);
};

// The owned archer and bomb perks put on a tower that has just been set up:
// an archer gets ArcherCrit; a turret BombRange, and on a branch BombRocket
// (branch A) or BombStun (branch B).
void ApplyOwnedTowerPerks(BaseTower& tower);
