#pragma once
#include <memory>
#include <string>

#include "foundation/Dictionary.h"
#include "units/HeathObject.h"
#include "units/combat/BaseEffect.h"
#include "units/perks/Perk.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/SpawnArmy.h"

// The barracks perks: in every barracks one soldier at a time carries the
// perk's buff. Every checkInterval seconds the perk looks at every barracks
// of the map; once RateCheck seconds have gone by since the buff last moved
// there, it moves to a soldier picked at random (perhaps the same one).
// A barracks built later is found by the next look.

// Whom a barracks' buff is on, and when it moves on (-1 before the first).
struct BuffTarget {
  eng::Handle<::HeathObject> HeathObject;
  eng::Handle<ArmyObject> Army;
  // The soldier's life when buffed: a pooled object serving as another
  // soldier since is not the one buffed.
  std::string unitLife;
  double timeTarget = -1;
};

class BarracksPerk : public Perk {
 public:
  Dictionary<eng::Handle<SpawnArmy>, BuffTarget> data;
  float RateCheck = 6;        // seconds the buff stays on one soldier
  float checkInterval = 0.5f;  // seconds between two looks
  double timer = 0;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void Running() override;

 protected:
  // One look at every barracks.
  void CheckPass();
  // The kind's numbers, read once a pass.
  virtual void ReadNumbers() {}
  virtual void BuffOn(ArmyObject& soldier) = 0;
  virtual void BuffOff(ArmyObject& soldier) = 0;
  // Whether a barracks without soldiers keeps its record (else it is looked
  // at as new on the next pass).
  virtual bool KeepsEmptyRecord() const { return false; }

 private:
  void dropDestroyedGroups();
  bool pickAndBuff(SpawnArmy& group, BuffTarget& record);
};

// ArmyBigger: the buffed soldier has more hit points and a bigger body.
class ArmyBigger : public BarracksPerk {
 public:
  void CheckGrossUnit() { CheckPass(); }

 protected:
  void ReadNumbers() override;
  void BuffOn(ArmyObject& soldier) override;
  void BuffOff(ArmyObject& soldier) override;
  bool KeepsEmptyRecord() const override { return true; }

 private:
  float ratio_ = 0;
  float size_ = 0;
};

// ArmyDodge: the buffed soldier wears the wind shield, which blocks a hit
// with the perk's chance.
class ArmyDodge : public BarracksPerk {
 public:
  DamageData dataDmg;  // its first effect is the shield

  void CheckBigAtkUnit() { CheckPass(); }

 protected:
  void ReadNumbers() override;
  void BuffOn(ArmyObject& soldier) override;
  void BuffOff(ArmyObject& soldier) override;
};

// ArmyFaster: the buffed soldier swings an enlarged weapon: more damage and
// a longer reach.
class ArmyFasterPerk : public BarracksPerk {
 public:
  void CheckBigAtkUnit() { CheckPass(); }

 protected:
  void ReadNumbers() override;
  void BuffOn(ArmyObject& soldier) override;
  void BuffOff(ArmyObject& soldier) override;

 private:
  float damage_ = 0;
  float size_ = 0;
};
