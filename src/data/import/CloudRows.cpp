/*
 * Ties sheet column names to the members of each row type that the cloud tables are imported from.
 * Each SheetFieldsOf specialization builds one registry on its first call and hands out the same
 * one afterwards. The importer fills rows through it, and rowsOf in CloudTableImport.cpp compares
 * its names with the tab's header to report missing columns. A new column therefore needs both a
 * member in the row struct and an entry here.
 */
#include "data/import/CloudRows.h"

namespace {

// Shared by the enemy, hero and tower rows, which all derive from RawUnitCloudData. It returns the
// registry it was given, so the caller can chain its own columns after these.
template <class Row>
SheetFields<Row>& addUnitFields(SheetFields<Row>& f) {
  using U = RawUnitCloudData;
  // The strings are the column headers, compared letter for letter, so "maxHp" and "MaxHp" would
  // be two different columns.
  return f.add("Name", &U::Name)
      .add("VisualName", &U::VisualName)
      .add("Describe", &U::Describe)
      .add("MoveType", &U::MoveType)
      .add("TypesTarget", &U::TypesTarget)
      .add("maxHp", &U::maxHp)
      .add("Armor", &U::Armor)
      .add("MDef", &U::MDef)
      .add("speedMove", &U::speedMove)
      .add("CanAttack", &U::CanAttack)
      .add("NormalAttacks", &U::NormalAttacks)
      .add("range", &U::range)
      .add("rangeExtent", &U::rangeExtent)
      .add("timeAttack", &U::timeAttack)
      .add("UnChaos", &U::UnChaos)
      .add("UnStun", &U::UnStun)
      .add("UnSlow", &U::UnSlow)
      .add("UnFreeze", &U::UnFreeze);
}

}  // namespace

template <>
const SheetFields<RawLevelProgress>& SheetFieldsOf<RawLevelProgress>() {
  // The lambda runs once, when the static is initialized, and the reference returned below stays
  // valid for later callers.
  static const SheetFields<RawLevelProgress> fields = [] {
    SheetFields<RawLevelProgress> f;
    // The numbered columns stay separate members here. The curves converter passes the row to
    // LevelProgress::UpdateData and writes the resulting Note and Val lists.
    f.add("Level", &RawLevelProgress::Level)
        .add("Note0", &RawLevelProgress::Note0)
        .add("Note1", &RawLevelProgress::Note1)
        .add("Note2", &RawLevelProgress::Note2)
        .add("Note3", &RawLevelProgress::Note3)
        .add("Note4", &RawLevelProgress::Note4)
        .add("Val0", &RawLevelProgress::Val0)
        .add("Val1", &RawLevelProgress::Val1)
        .add("Val2", &RawLevelProgress::Val2)
        .add("Val3", &RawLevelProgress::Val3)
        .add("Val4", &RawLevelProgress::Val4);
    return f;
  }();
  return fields;
}

template <>
const SheetFields<RawEnemyCloudData>& SheetFieldsOf<RawEnemyCloudData>() {
  static const SheetFields<RawEnemyCloudData> fields = [] {
    using R = RawEnemyCloudData;
    SheetFields<R> f;
    addUnitFields(f)
        .add("Boss", &R::Boss)
        .add("price", &R::price)
        .add("Soul", &R::Soul)
        .add("timeSpawn", &R::timeSpawn)
        .add("BonusPower", &R::BonusPower)
        .add("TotalPower", &R::TotalPower);
    return f;
  }();
  return fields;
}

template <>
const SheetFields<RawHeroCloudData>& SheetFieldsOf<RawHeroCloudData>() {
  static const SheetFields<RawHeroCloudData> fields = [] {
    using R = RawHeroCloudData;
    SheetFields<R> f;
    // PassiveLvs and UpgradeBase are taken as plain text here; the heroes converter checks the
    // perk names and types the parameter values.
    addUnitFields(f)
        .add("timeReborn", &R::timeReborn)
        .add("timeMainSkill", &R::timeMainSkill)
        .add("timeLoadMainSkill", &R::timeLoadMainSkill)
        .add("stackSkill", &R::stackSkill)
        .add("damageSkill", &R::damageSkill)
        .add("AmountSkin", &R::AmountSkin)
        .add("UpgradeBase", &R::UpgradeBase)
        .add("Playable", &R::Playable)
        .add("PassiveLvs", &R::PassiveLvs);
    return f;
  }();
  return fields;
}

template <>
const SheetFields<RawTowerLevel>& SheetFieldsOf<RawTowerLevel>() {
  static const SheetFields<RawTowerLevel> fields = [] {
    using R = RawTowerLevel;
    SheetFields<R> f;
    // Level is the tuple that isStatLevel checks later; nothing is validated at this point.
    addUnitFields(f).add("price", &R::price).add("Level", &R::Level).add("ValueBase", &R::ValueBase);
    return f;
  }();
  return fields;
}

template <>
const SheetFields<PerkCloud>& SheetFieldsOf<PerkCloud>() {
  static const SheetFields<PerkCloud> fields = [] {
    SheetFields<PerkCloud> f;
    // Perk rows share no unit columns, so the whole list is spelled out.
    f.add("perkName", &PerkCloud::perkName)
        .add("Owner", &PerkCloud::Owner)
        .add("TypePerk", &PerkCloud::TypePerk)
        .add("VisualName", &PerkCloud::VisualName)
        .add("Describe", &PerkCloud::Describe)
        .add("Weight", &PerkCloud::Weight)
        .add("CanUse", &PerkCloud::CanUse)
        .add("isPeakCanEarn", &PerkCloud::isPeakCanEarn)
        .add("LevelMax", &PerkCloud::LevelMax)
        .add("ValueBase", &PerkCloud::ValueBase)
        .add("ValueLevel", &PerkCloud::ValueLevel)
        .add("ValueUpgrade", &PerkCloud::ValueUpgrade);
    return f;
  }();
  return fields;
}
