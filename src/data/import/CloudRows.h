#pragma once
#include <string>
#include <vector>

#include "data/LevelProgress.h"
#include "data/PerkCloudData.h"
#include "data/UnitCloudData.h"
#include "data/import/SheetImporter.h"
#include "foundation/Dictionary.h"

// Spreadsheet rows of the cloud tables that only the importer needs; each
// field is filled from the sheet column of the same name.

// A hero's row: its unit stats and what the hero needs beside them.
struct RawHeroCloudData : RawUnitCloudData {
  float timeReborn = 0, timeMainSkill = 0, timeLoadMainSkill = 0;
  int stackSkill = 0;
  float damageSkill = 0;
  int AmountSkin = 0;
  Dictionary<std::string, std::string> UpgradeBase;  // parameter name -> value text
  bool Playable = false;
  std::vector<std::string> PassiveLvs;  // PerkID names
};

// One level of a tower (or of a barracks' soldiers): `Name` is the tower's
// TowerID name, `Level` its level tuple (tier, branch-1 level, branch-2 level).
struct RawTowerLevel : RawUnitCloudData {
  int price = 0;
  std::vector<int> Level;
  Dictionary<std::string, std::string> ValueBase;
};

// The field registry of every row type the cloud tables are imported from.
template <>
const SheetFields<RawLevelProgress>& SheetFieldsOf<RawLevelProgress>();
template <>
const SheetFields<RawEnemyCloudData>& SheetFieldsOf<RawEnemyCloudData>();
template <>
const SheetFields<RawHeroCloudData>& SheetFieldsOf<RawHeroCloudData>();
template <>
const SheetFields<RawTowerLevel>& SheetFieldsOf<RawTowerLevel>();
template <>
const SheetFields<PerkCloud>& SheetFieldsOf<PerkCloud>();
