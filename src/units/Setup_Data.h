#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/HeroCloudData.h"
#include "data/UnitCloudData.h"
#include "engine/core/SceneObject.h"

class BaseAttack;
class BaseObject;
class SkillActiveController;
namespace eng {
class RendererComponent;
}

// What the pause board shows of a unit.
struct ICharacterInfomation {
  std::string icon;
  std::string name;
  std::string describe;
  float damage = 0;          // the first attack
  float attacksPerSecond = 0;  // 0 for a unit that does not strike
  float range = 0;
  float hp = 0;
};

// A unit's set-up module, run on the unit's first frame after each spawn: a
// fresh id, the stat record's values written onto the unit on top of the
// template's own (read once, so a reused object never piles them up), then
// the unit's modules started.
class Setup_Data : public eng::Component {
 public:
  std::shared_ptr<UnitCloudData> BaseDatabase;  // the record in use
  bool IsLoadData = false;
  eng::Handle<::BaseObject> BaseObject;
  eng::Handle<BaseAttack> NormalAtk;

  // Fetches the record in use into BaseDatabase (null for a unit without).
  virtual void GetCloneBaseData() {}
  virtual void Init();
  virtual ICharacterInfomation GetInformation() const;

  void awake() override;

 protected:
  // Writes the record onto the unit; a unit without one only starts its
  // modules.
  void CommonInit();
  // Hero levels: replaces the template's attack values and adds hit points.
  std::vector<float> levelDamage_;
  float levelHp_ = 0;

 private:
  void captureTemplate();
  bool captured_ = false;
  float templateMaxHp_ = 0;
  std::vector<float> templateDamage_;
};

// An enemy's set-up: a copy of its record scaled by difficulty, stage and
// wave (the shipped table never changes), its name, kill price and souls.
class Setup_Enemy : public Setup_Data {
 public:
  ::EnemyID enemyID = ::EnemyID::none;
  eng::Handle<eng::RendererComponent> Skin;

  void GetCloneBaseData() override;
  void Init() override;
  void onDisable() override;

  // The battle's scaling on a copied record: in the normal mode only,
  // difficulty and stage tier up to stage 40, then the wave factor `wave`.
  static void CaculateData(UnitCloudData& record, int stage, GameLevel level, GameMode mode, float wave);
  // The wave factor of the battle in progress (0 without waves).
  static float WaveFactor();
  // Hit-point factor and attack addition of a stage's tier.
  static float StageHpFactor(int stage);
  static float StageAttackBonus(int stage);
};

// A hero's set-up: its record copied, its level's gains and revive time.
class Setup_Hero : public Setup_Data {
 public:
  static constexpr const char* kHeroTag = "Hero";

  std::shared_ptr<HeroCloudData> _heroData;
  eng::Handle<SkillActiveController> skillActive;  // the one on the hero when unset
  HeroID heroID = HeroID::none;

  void GetCloneBaseData() override;
  void Init() override;
  void awake() override;
};

// The set-up of a unit whose record comes with its template (barracks
// soldiers and summons); the record is used as it is.
class Setup_Local : public Setup_Data {
 public:
  std::shared_ptr<UnitCloudData> LocalData = std::make_shared<UnitCloudData>();
  std::string avatar;

  void GetCloneBaseData() override { BaseDatabase = LocalData; }
  void Init() override;
  ICharacterInfomation GetInformation() const override;
};
