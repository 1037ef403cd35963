/*
 * Turns a stat record into a live unit's stats at each spawn. An Init first fills BaseDatabase
 * through GetCloneBaseData, then has CommonInit write that record onto the BaseObject and its
 * health, movement and attacks. Enemies and heroes change a clone of their record before that
 * step, while a local unit reads its own record directly. Attacks hold damage as a negative number
 * and records as a positive one, so record attacks are subtracted.
 */
#include "units/Setup_Data.h"

#include "battle/GamePlay_Data.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/UnitHooks.h"
#include "units/combat/BaseAttack.h"
#include "units/combat/BattleManager.h"
#include "units/skills/SkillActiveController.h"
#include "units/heroes/HeroEquipmentBonus.h"

// ---------------------------------------------------------------- Setup_Data

void Setup_Data::awake() {
  // The record itself is fetched at set-up, once the template has named it.
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
}

// Saves the template's own hit points and damage before CommonInit first overwrites them. A second
// reading would pick up values that already include a record, hence the flag.
void Setup_Data::captureTemplate() {
  if (captured_) return;
  ::BaseObject* unit = BaseObject.get();
  if (!unit) return;
  captured_ = true;
  if (HeathObject* heath = unit->Heath.get()) templateMaxHp_ = heath->MaxHP;
  // A null handle still gets a 0 entry, which keeps the indexes in step with TypeAttacks.
  for (auto& h : unit->TypeAttacks) templateDamage_.push_back(h ? h->damage.value : 0.f);
}

void Setup_Data::Init() {
  // A fresh record at each spawn: an enemy's scaling follows the wave.
  GetCloneBaseData();
  CommonInit();
  IsLoadData = true;
}

// Needs BaseDatabase filled beforehand, and a hero's level gains too. The stats are assigned, not
// added to, so a bonus on the same fields has to be applied after this call.
void Setup_Data::CommonInit() {
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
  ::BaseObject* unit = BaseObject.get();
  const UnitCloudData* record = BaseDatabase.get();
  if (unit && record) {
    captureTemplate();
    unit->Init();
    // The record's extent is how far beyond its reach a unit goes hunting.
    unit->RangeHunting = record->range + record->rangeExtent;
    unit->ConfigRangeAttack = record->range;
    if (!record->TypesTargetAtk.empty()) unit->TargetAtkMoving = record->TypesTargetAtk;
    // Stops at the shorter list: an attack without a record entry keeps its present damage.
    for (size_t i = 0; i < unit->TypeAttacks.size() && i < record->NormalAttacks.size(); ++i) {
      BaseAttack* attack = unit->TypeAttacks[i].get();
      if (!attack) continue;
      // A level entry replaces the template's damage instead of adding to it. With a level entry
      // of -6 and a record attack of 8 the attack ends at -6 - 8 = -14.
      const float base = i < levelDamage_.size() ? levelDamage_[i] : (i < templateDamage_.size() ? templateDamage_[i] : 0.f);
      attack->damage.value = base - record->NormalAttacks[i];
    }
    if (record->timeAttack > 0) unit->TimeAttack = record->timeAttack;
    if (HeathObject* heath = unit->Heath.get()) {
      heath->MaxHP = templateMaxHp_ + levelHp_ + record->maxHp;
      heath->Armor = record->armor;
      heath->MDef = record->MDef;
    }
    if (MoveObject* move = unit->Movement.get()) {
      move->movingType = record->movingType;
      move->ConfigSpeedMoving = record->speedMove;
    }
  } else if (unit) {
    unit->Init();
  }
  if (unit) unit->InitAllModules();
}

// Reads the record, not the live unit, so template values and level gains are left out. Without a
// record the struct's defaults come back.
ICharacterInfomation Setup_Data::GetInformation() const {
  ICharacterInfomation info;
  if (const UnitCloudData* record = BaseDatabase.get()) {
    info.icon = record->Icon;
    info.name = record->VisualName;
    info.describe = record->Describe;
    info.damage = record->GetNormalDamage();
    // A record without an attack time reads as not striking, not as infinity.
    info.attacksPerSecond = record->timeAttack > 0 ? 1 / record->timeAttack : 0;
    info.range = record->range;
    info.hp = record->maxHp;
  }
  return info;
}

// ---------------------------------------------------------------- Setup_Enemy

float Setup_Enemy::StageHpFactor(int stage) {
  // Stage 10 gives 1.4 and stage 40 gives 2.4; stages up to 5 and beyond 40 stay at 1.
  if (stage >= 6 && stage <= 10) return 1 + 0.04f * stage;
  // Stages 21 to 40 go on as 11 to 20 do, so enemies keep getting tougher.
  if (stage >= 11 && stage <= 40) return 1 + 0.035f * stage;
  return 1;
}

// A flat amount for each attack: 0.6 at stage 6, 4.6 at stage 40.
float Setup_Enemy::StageAttackBonus(int stage) {
  if (stage >= 6 && stage <= 10) return 0.1f * stage;
  if (stage >= 11 && stage <= 40) return 0.115f * stage;
  return 0;
}

// The stage bonus is added before the wave multiplies. On hard at stage 10 with a wave factor of
// 0.5, 100 hit points become 156, then 218.4, then 327.6, and an attack of 10 becomes 11, then
// 16.5. Beyond stage 40 the wave factor alone applies. The record changes in place, so a second
// call on the same copy would compound.
void Setup_Enemy::CaculateData(UnitCloudData& record, int stage, GameLevel level, GameMode mode, float wave) {
  if (mode != GameMode::normal) return;
  std::vector<float> attacks = record.NormalAttacks;
  if (stage <= 40) {
    if (level == GameLevel::hard) record.maxHp = record.maxHp * 1.3f * 1.2f;
    else if (level == GameLevel::veryHard) record.maxHp *= 3.2f;
    record.maxHp *= StageHpFactor(stage);
    const float bonus = StageAttackBonus(stage);
    for (float& a : attacks) a += bonus;
  }
  record.maxHp *= 1 + wave;
  for (float& a : attacks) a *= 1 + wave;
  record.NormalAttacks = std::move(attacks);
}

// Wave 5 of 20 reads the curve at 0.25. The battle's current curve is preferred to the stage's
// own, and with neither the factor is 0, which leaves the stats as they are.
float Setup_Enemy::WaveFactor() {
  const int waves = GamePlay_Data::MaxWave();
  // A stage without waves has no progress to scale by.
  const float progress = waves > 0 ? static_cast<float>(GamePlay_Data::WaveCurrent()) / static_cast<float>(waves) : 0.f;
  std::shared_ptr<const LevelProgress> curve = GameSetup::CurrentLevelProgress;
  if (!curve) curve = VardelCloudSetting::GetLevelProgress(GameSetup::stageSelect());
  return curve ? curve->GetInterpolatedValue(progress) : 0.f;
}

void Setup_Enemy::GetCloneBaseData() {
  std::shared_ptr<EnemyCloudData> record = VardelCloudSetting::Instance().GetEnemiesData(enemyID);
  if (!record) {
    eng::log::error("Enemy {}: no enemy record for \"{}\"", gameObject().name(), ExtensionMethods::ToStringCached(enemyID));
    // Drops the record of an earlier spawn, so CommonInit starts the unit without writing stale
    // stats.
    BaseDatabase.reset();
    return;
  }
  BaseDatabase = record->Clone();
  if (GameSetup::gameMode == GameMode::normal)
    CaculateData(*BaseDatabase, GameSetup::stageSelect(), GameSetup::gameLevel, GameSetup::gameMode, WaveFactor());
}

void Setup_Enemy::Init() {
  GetCloneBaseData();
  CommonInit();
  ::BaseObject* unit = BaseObject.get();
  if (unit) {
    unit->ConfigName = ExtensionMethods::ToStringCached(enemyID);
    if (HeathObject* heath = unit->Heath.get())
      if (const auto* record = dynamic_cast<const EnemyCloudData*>(BaseDatabase.get())) {
        heath->KillPrice = record->price;
        heath->KillSoul = record->Soul;
      }
    // Comes after CommonInit, where the unit gets its fresh id, so onDisable removes the skin
    // under the id it was added with.
    if (BattleManager* registry = BattleManager::Instance()) registry->AddRenderEnemy(unit->IDObject, Skin.get());
  }
  IsLoadData = true;
}

void Setup_Enemy::onDisable() {
  const ::BaseObject* unit = BaseObject.get();
  if (BattleManager* registry = BattleManager::Instance(); registry && unit) registry->RemoveRenderEnemy(unit->IDObject);
}

// ---------------------------------------------------------------- Setup_Hero

void Setup_Hero::GetCloneBaseData() {
  std::shared_ptr<HeroCloudData> record =
      VardelCloudSetting::Instance().GetHeroData(ExtensionMethods::ToStringCached(heroID));
  if (!record) {
    eng::log::error("Hero {}: no hero record for \"{}\"", gameObject().name(), ExtensionMethods::ToStringCached(heroID));
    _heroData.reset();
    BaseDatabase.reset();
    return;
  }
  // Both pointers share one clone, so equipment written through _heroData is also what CommonInit
  // reads from BaseDatabase.
  _heroData = std::static_pointer_cast<HeroCloudData>(record->Clone());
  BaseDatabase = _heroData;
}

void Setup_Hero::awake() {
  Setup_Data::awake();
  if (!skillActive) skillActive = getComponent<SkillActiveController>();
}

// Builds the stats in layers: equipment alters the cloned record, level gains are prepared,
// CommonInit writes both onto the unit, and equipment then acts on the unit itself.
void Setup_Hero::Init() {
  GetCloneBaseData();
  // The pieces the hero wears act on its own copy of the record.
  const EquipmentAbilities worn = WornEquipmentAbilities(heroID);
  if (_heroData) ApplyWornEquipment(*_heroData, worn);
  ::BaseObject* unit = BaseObject.get();
  levelDamage_.clear();
  levelHp_ = 0;
  if (unit && _heroData) {
    unit->ConfigName = ExtensionMethods::ToStringCached(heroID);
    const int n = GameDatas::GetHeroLevel(heroID);
    const float damageGain = _heroData->UpgradeBase.GetNumber(ParameterPerk::Damage);
    const float hpGain = _heroData->UpgradeBase.GetNumber(ParameterPerk::HP);
    // Each level adds its gain on the record's attacks and hit points.
    levelDamage_.assign(unit->TypeAttacks.size(), -damageGain * static_cast<float>(n));
    levelHp_ = hpGain * static_cast<float>(n);
    if (HeathObject* heath = unit->Heath.get()) {
      heath->CanRevive = true;
      heath->TimeRevive = _heroData->timeReborn;
    }
    if (SkillActiveController* skill = skillActive.get()) {
      skill->RateReloadSkill = _heroData->timeLoadMainSkill;
      skill->Stack = _heroData->stackSkill;
      const float skillGain = _heroData->UpgradeBase.GetNumber(ParameterPerk::DamageSkill);
      // The skill's hit takes damageSkill, negated like other damage: 50 with a gain of 5 at n = 3
      // gives -50 - 15 = -65.
      if (BaseAttack* hit = skill->Hit()) hit->damage.value = -_heroData->damageSkill - skillGain * static_cast<float>(n);
    }
  }
  CommonInit();
  // Has to follow CommonInit, whose assignments would overwrite bonuses placed on the same fields.
  if (unit) ApplyWornEquipment(*unit, worn);
  if (SkillActiveController* skill = skillActive.get()) skill->Init();
  // Map control knows heroes by their tag.
  gameObject().setTag(kHeroTag);
  if (UnitHooks::initAddHero) UnitHooks::initAddHero(heroID, *this);
  IsLoadData = true;
}

// ---------------------------------------------------------------- Setup_Local

void Setup_Local::Init() {
  GetCloneBaseData();
  CommonInit();
  IsLoadData = true;
  ::BaseObject* unit = BaseObject.get();
  // CommonInit has just set MaxHP without this bonus, so a non-zero one is handed to GrossHP
  // afterwards.
  if (HeathObject* heath = unit ? unit->Heath.get() : nullptr; heath && heath->bonusMaxHp != 0)
    heath->GrossHP(heath->bonusMaxHp, heath->sizeBonus, false);
}

ICharacterInfomation Setup_Local::GetInformation() const {
  ICharacterInfomation info = Setup_Data::GetInformation();
  info.icon = avatar;
  info.name = "Trooper";
  info.describe = "Brave soldiers";
  return info;
}
