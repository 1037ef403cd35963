#include "units/Setup_Data.h"

#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/combat/BaseAttack.h"

void Setup_Data::Init() {
  BaseObject* unit = getComponent<BaseObject>();
  if (unit) unit->Init();
  if (std::shared_ptr<UnitCloudData> record = GetCloneBaseData()) WriteStats(*record);
  if (unit) unit->InitAllModules();
  IsLoadData = true;
}

void Setup_Data::WriteStats(const UnitCloudData& record) {
  BaseObject* unit = getComponent<BaseObject>();
  if (!unit) return;
  if (!record.TypesTargetAtk.empty()) unit->TargetAtkMoving = record.TypesTargetAtk;
  unit->ConfigRangeAttack = record.range;
  unit->RangeHunting = record.range + record.rangeExtent;
  for (size_t i = 0; i < unit->TypeAttacks.size() && i < record.NormalAttacks.size(); ++i)
    if (BaseAttack* attack = unit->TypeAttacks[i].get()) attack->damage.value = -record.NormalAttacks[i];
  if (record.timeAttack > 0) unit->TimeAttack = record.timeAttack;
  if (HeathObject* heath = unit->Heath.get()) {
    if (templateMaxHp_ < 0) templateMaxHp_ = heath->MaxHP;
    heath->MaxHP = templateMaxHp_ + record.maxHp;
    heath->Armor = record.armor;
    heath->MDef = record.MDef;
  }
  if (MoveObject* move = unit->Movement.get()) {
    move->movingType = record.movingType;
    move->ConfigSpeedMoving = record.speedMove;
  }
}

std::shared_ptr<UnitCloudData> Setup_Enemy::GetCloneBaseData() {
  std::shared_ptr<EnemyCloudData> record = VardelCloudSetting::Instance().GetEnemiesData(enemyID);
  if (!record) {
    eng::log::error("Enemy {}: no enemy record for \"{}\"", gameObject().name(), ExtensionMethods::ToStringCached(enemyID));
    return nullptr;
  }
  return record->Clone();
}

void Setup_Enemy::Init() {
  BaseObject* unit = getComponent<BaseObject>();
  if (unit) unit->ConfigName = ExtensionMethods::ToStringCached(enemyID);
  if (std::shared_ptr<EnemyCloudData> record = VardelCloudSetting::Instance().GetEnemiesData(enemyID)) {
    if (HeathObject* heath = unit ? unit->Heath.get() : nullptr) {
      heath->KillPrice = record->price;
      heath->KillSoul = record->Soul;
    }
  }
  Setup_Data::Init();
}
